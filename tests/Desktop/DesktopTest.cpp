/*
 * Gives desktop tests a shared backend and a set of checks on it. SetUp takes the session's
 * backend and stops the test when there is none, and TearDown fails the test on the toolkit
 * complaints gathered since. The checks compare the program's window model with the wx widgets
 * that backend->view() maps it to, and keep screenshots through look. whenModal and whenMessageBox
 * only hand a retrying attempt to backend->later. They are therefore called before the step that
 * opens the dialog, whose own loop then runs the attempt.
 */
#include "tests/Desktop/DesktopTest.h"

#include "Platform/Framework/CommandIds.h"
#include "Platform/Framework/FormView.h"
#include "Platform/Framework/MainFrame.h"
#include "Platform/Window/Window.h"
#include "Platform/Wx/ToolDock.h"
#include "Platform/Wx/WxBackend.h"
#include "Platform/Wx/WxView.h"
#include "tests/Desktop/DesktopSession.h"
#include "tests/Desktop/LayoutCheck.h"

#include <wx/aui/framemanager.h>
#include <wx/app.h>
#include <wx/scrolwin.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include <algorithm>
#include <vector>

namespace
{
// How long whenModal and whenMessageBox keep retrying, counted from their call.
const std::chrono::seconds dialogWait(10);

// Builds one failure message from many lines, each followed by a newline.
std::string joined(const std::vector<std::string>& aLines)
{
    std::string all;
    for (const std::string& line : aLines)
    {
        all += line + "\n";
    }
    return all;
}
}

void DesktopTest::SetUp()
{
    backend = DesktopSession::backend();
    // A fatal failure in SetUp makes gtest skip the test body; the message tells why the session
    // has no backend.
    ASSERT_NE(backend, nullptr) << DesktopSession::problem();
}

// Whatever the toolkit complained of since the last test (or its start) fails this one.
void DesktopTest::TearDown()
{
    const std::vector<std::string> complaints = DesktopSession::takeToolkitComplaints();
    EXPECT_TRUE(complaints.empty()) << joined(complaints);
}

void DesktopTest::look(const Platform::Window& aWindow, const std::string& aName)
{
    backend->settle(400);
    // layoutFaults gives one line per fault, so an empty list passes; the screenshot below is
    // saved even when faults were found.
    const std::vector<std::string> faults = layoutFaults(backend->view(), aWindow, aName);
    EXPECT_TRUE(faults.empty()) << joined(faults);
    EXPECT_TRUE(DesktopSession::saveScreenshot(aName, aWindow)) << aName;
}

namespace
{
// Gathers the shown leaves: a hidden window is skipped with everything under it, and a shown
// window that has children is searched but not added itself.
void collectShownControls(const Platform::Window& aWindow, std::vector<const Platform::Window*>& aControls)
{
    for (const Platform::Window* child : aWindow.children())
    {
        if (!child->isShown())
        {
            continue;
        }
        if (child->children().empty())
        {
            aControls.push_back(child);
        }
        collectShownControls(*child, aControls);
    }
}
}

void DesktopTest::expectEveryControlScrollsIntoView(const Platform::Window& aView, int aDirections,
                                                    const std::string& aName)
{
    backend->settle(300);
    // Only a wxScrolledWindow can be checked; any other widget, or none, ends the test here.
    wxScrolledWindow* form = dynamic_cast<wxScrolledWindow*>(backend->view().widgetOf(aView));
    ASSERT_NE(form, nullptr) << aName << ": the view does not scroll";
    const wxSize client = form->GetClientSize();
    const wxSize extent = form->GetVirtualSize();
    // aDirections is a bit mask; for each direction asked for, the virtual size must exceed the
    // client size and the scroll range the thumb, so that the bar can move.
    for (const int direction : {wxHORIZONTAL, wxVERTICAL})
    {
        if ((aDirections & direction) != 0)
        {
            const bool vertical = direction == wxVERTICAL;
            EXPECT_GT(vertical ? extent.y : extent.x, vertical ? client.y : client.x) << aName;
            EXPECT_GT(form->GetScrollRange(direction), form->GetScrollThumb(direction))
                << aName << ": no scroll bar " << (vertical ? "down" : "across");
        }
    }
    int stepX = 1;
    int stepY = 1;
    // Scroll positions are counted in these steps, and the control positions below are divided by
    // them, hence the two asserts.
    form->GetScrollPixelsPerUnit(&stepX, &stepY);
    ASSERT_GT(stepX, 0);
    ASSERT_GT(stepY, 0);
    std::vector<const Platform::Window*> controls;
    collectShownControls(aView, controls);
    // A view with no shown leaf control would pass trivially, so it fails instead.
    ASSERT_FALSE(controls.empty());
    for (const Platform::Window* control : controls)
    {
        wxWindow* widget = backend->view().widgetOf(*control);
        ASSERT_NE(widget, nullptr) << aName << ": " << control->describe();
        // Screen to client, then to unscrolled coordinates, which give the control's place in the
        // whole form whatever the current scroll.
        const wxPoint where = form->CalcUnscrolledPosition(form->ScreenToClient(widget->GetScreenPosition()));
        // With steps of 10, a control at (250, 735) scrolls to units (25, 73), so the view starts
        // at (250, 730) and the control lies 5 pixels below its top edge.
        form->Scroll(where.x / stepX, where.y / stepY);
        // Where the control lies is known once what the scroll set off is
        // handled; nothing here waits for the drawing.
        backend->handlePending();
        // The view's client area in screen coordinates, to compare with the control's screen
        // rectangle.
        const wxRect seen(form->ClientToScreen(wxPoint(0, 0)), client);
        const wxRect place = widget->GetScreenRect();
        // A control larger than the view shows its top left corner and what
        // fits beside it (the view scrolls by whole steps).
        const wxRect needed(place.GetPosition(), wxSize(std::min(place.width, client.x - stepX),
                                                        std::min(place.height, client.y - stepY)));
        EXPECT_TRUE(seen.Contains(needed)) << aName << ": " << control->describe() << " at (" << place.x << ", "
                                           << place.y << ") cannot be scrolled into the view at (" << seen.x << ", "
                                           << seen.y << ", " << seen.width << " x " << seen.height << ")";
    }
    // The view is scrolled back to its origin, so that later checks and screenshots see it as it
    // started.
    form->Scroll(0, 0);
    backend->settle(100);
}

void DesktopTest::click(wxWindow* aWidget)
{
    ASSERT_NE(aWidget, nullptr);
    wxUIActionSimulator mouse;
    // The pointer goes to the centre of the widget's screen rectangle before the simulated click.
    mouse.MouseMove(aWidget->GetScreenRect().GetPosition() + wxPoint(aWidget->GetSize().x / 2, aWidget->GetSize().y / 2));
    mouse.MouseClick();
    backend->settle(300);
}

void DesktopTest::whenModal(unsigned aTemplateId, const std::function<void(Platform::Window&)>& anAction)
{
    whenReady(
        [this, aTemplateId, anAction]() {
            // An attempt fails while no modal runs or while another template's dialog does; a
            // template id of 0 accepts any modal.
            Platform::Window* dialog = const_cast<Platform::Window*>(backend->innermostModal());
            if (dialog == nullptr || (aTemplateId != 0 && dialog->templateId() != aTemplateId))
            {
                return false;
            }
            anAction(*dialog);
            return true;
        },
        "dialog " + std::to_string(aTemplateId) + " never came", std::chrono::steady_clock::now() + dialogWait);
}

void DesktopTest::whenMessageBox(const std::function<void()>& anAction)
{
    whenReady(
        [this, anAction]() {
            // Until a message box shows, the attempt reports false and whenReady tries again.
            if (!backend->isMessageBoxShown())
            {
                return false;
            }
            anAction();
            return true;
        },
        "no message box came", std::chrono::steady_clock::now() + dialogWait);
}

void DesktopTest::whenReady(const std::function<bool()>& anAttempt, const std::string& aMissing,
                            std::chrono::steady_clock::time_point aDeadline)
{
    // Each try runs from the backend's later queue; a failed try queues whenReady again with the
    // same deadline, so it keeps retrying until it acts or time runs out.
    backend->later([this, anAttempt, aMissing, aDeadline]() {
        if (anAttempt())
        {
            return;
        }
        // The deadline is checked only after a failed attempt, so an attempt that succeeds late
        // still counts; ADD_FAILURE is non-fatal, since nothing here can end the test from inside
        // the loop.
        if (std::chrono::steady_clock::now() > aDeadline)
        {
            ADD_FAILURE() << aMissing;
            return;
        }
        whenReady(anAttempt, aMissing, aDeadline);
    });
}

void DesktopTest::expectTheToolBarDocksAnywhere(Platform::MainFrame& aFrame, const std::string& aProgram)
{
    Platform::WxView& view = backend->view();
    Platform::Window* bar = aFrame.toolBar();
    ASSERT_NE(bar, nullptr);
    // The bar's widget must be a ToolDock with a docking manager; otherwise there is nothing to
    // move, and the test stops.
    auto* dock = dynamic_cast<Platform::ToolDock*>(view.widgetOf(*bar));
    ASSERT_NE(dock, nullptr) << "the tool bar is no pane of the docking manager";
    ASSERT_NE(dock->manager(), nullptr);
    wxWindow* frame = view.widgetOf(aFrame.window());
    const Platform::Window& form = aFrame.activeView()->window();
    // Converts the model's Rectangle (left, top, width(), height()) into a wxRect for comparison
    // with the widgets.
    const auto rectOf = [](const Platform::Rectangle& aRectangle) {
        return wxRect(aRectangle.left, aRectangle.top, aRectangle.width(), aRectangle.height());
    };
    // The form is the manager's centre, and holds its controls: nothing lies over them.
    const wxAuiPaneInfo& centre = dock->manager()->GetPane(view.widgetOf(form));
    EXPECT_TRUE(centre.IsOk() && centre.dock_direction == wxAUI_DOCK_CENTER)
        << "the form is not the docking manager's centre";
    // Each side supplies how to dock the pane, how the bar's screen rectangle must lie against the
    // form's, and whether the tools then stand in a column.
    struct Side
    {
        const char* name;
        std::function<void(wxAuiPaneInfo&)> dock;
        // Where the bar's widget lies against the form's, on the screen.
        std::function<bool(const wxRect&, const wxRect&)> beside;
        bool column;
    };
    // Top comes last, so the bar ends where the View menu checks below expect it; floating accepts
    // any position.
    const std::vector<Side> sides = {
        {"left", [](wxAuiPaneInfo& aPane) { aPane.Left().Dock(); },
         [](const wxRect& aBar, const wxRect& aForm) { return aBar.GetRight() < aForm.x; }, true},
        {"right", [](wxAuiPaneInfo& aPane) { aPane.Right().Dock(); },
         [](const wxRect& aBar, const wxRect& aForm) { return aBar.x > aForm.GetRight(); }, true},
        {"bottom", [](wxAuiPaneInfo& aPane) { aPane.Bottom().Dock(); },
         [](const wxRect& aBar, const wxRect& aForm) { return aBar.y > aForm.GetBottom(); }, false},
        {"floating", [](wxAuiPaneInfo& aPane) { aPane.Float(); },
         [](const wxRect&, const wxRect&) { return true; }, false},
        {"top", [](wxAuiPaneInfo& aPane) { aPane.Top().Dock(); },
         [](const wxRect& aBar, const wxRect& aForm) { return aBar.GetBottom() < aForm.y; }, false},
    };
    for (const Side& side : sides)
    {
        // The pane's info is changed in place, and only Update applies it to the layout.
        side.dock(dock->manager()->GetPane(dock));
        dock->manager()->Update();
        // The bar looks at the layout from the event loop, as the program's own loop runs it.
        for (int pass = 0; pass < 4; ++pass)
        {
            wxTheApp->ProcessPendingEvents();
            backend->settle(100);
        }
        const std::string name = side.name;
        const wxRect client(frame->GetClientSize());
        // The model was told: the view and the status bar fill what the bar leaves.
        const Platform::MainFrame::BarRoom room = aFrame.toolBarRoom();
        // With a client of 800 x 600 and a bar taking 30 at the top, the room left is (0, 30, 800
        // x 570), which the form (0, 30, 800 x 548) and a status bar (0, 578, 800 x 22) must fill
        // exactly.
        const wxRect left = client.Intersect(
            wxRect(room.left, room.top, client.width - room.left - room.right, client.height - room.top - room.bottom));
        wxRect filled = rectOf(form.rectangle());
        if (aFrame.statusBar() != nullptr && aFrame.statusBar()->isShown())
        {
            filled.Union(rectOf(aFrame.statusBar()->rectangle()));
        }
        EXPECT_EQ(left, filled) << name;
        wxWindow* formWidget = view.widgetOf(form);
        ASSERT_NE(formWidget, nullptr) << name;
        // The model's form rectangle must also be where the widget really is.
        EXPECT_EQ(rectOf(form.rectangle()), formWidget->GetRect()) << name;
        const wxRect barOnScreen = dock->GetScreenRect();
        const wxRect formOnScreen = formWidget->GetScreenRect();
        const bool floating = name == "floating";
        // A floating bar is a window of its own, which may stand over the form.
        EXPECT_TRUE(floating || !barOnScreen.Intersects(formOnScreen)) << name << ": the bar lies over the form";
        EXPECT_TRUE(side.beside(barOnScreen, formOnScreen)) << name << ": the bar is not on its side";
        // Only a floating bar has a top-level parent other than the frame.
        EXPECT_EQ(floating, wxGetTopLevelParent(dock) != frame) << name;
        // A docked bar claims room from the frame; a floating one claims none, so its room equals
        // a default BarRoom.
        EXPECT_EQ(floating, room == Platform::MainFrame::BarRoom()) << name;
        // The tools stand in a row, or in a column at the left and right.
        std::vector<wxRect> tools;
        for (const Platform::Window* tool : bar->children())
        {
            // Only button children are compared; other tools, and buttons with no widget, are left
            // out.
            if (wxWindow* widget = tool->kind() == Platform::WindowKind::Button ? view.widgetOf(*tool) : nullptr)
            {
                tools.push_back(widget->GetRect());
            }
        }
        // At least two tools are needed for any order between them to be checked.
        ASSERT_GE(tools.size(), 2u) << name;
        for (std::size_t index = 1; index < tools.size(); ++index)
        {
            const wxRect& before = tools[index - 1];
            const wxRect& now = tools[index];
            // In a column each tool keeps the x of the one before it and starts below its bottom;
            // in a row it keeps the y and starts right of its right edge.
            EXPECT_TRUE(side.column ? now.x == before.x && now.y > before.GetBottom()
                                    : now.y == before.y && now.x > before.GetRight())
                << name << ": tool " << index;
            // Each tool's rectangle must lie wholly within the dock's client size.
            EXPECT_TRUE(wxRect(dock->GetClientSize()).Contains(now)) << name << ": tool " << index << " is cut";
        }
        // One screenshot per side, named after the program and the side.
        look(aFrame.window(), aProgram + "-toolbar-" + name);
    }
    // The View menu hides the status bar, then the tool bar, and shows them
    // again: the form takes what they leave, where the manager puts it too,
    // and each bar shows as the model says.
    const unsigned statusBar = Platform::CommandIds::viewStatusBar;
    const unsigned toolBar = Platform::CommandIds::viewToolBar;
    // Each bar's command is sent twice, alternating with the other's.
    for (const unsigned command : {statusBar, toolBar, statusBar, toolBar})
    {
        aFrame.window().command(static_cast<int>(command));
        for (int pass = 0; pass < 4; ++pass)
        {
            wxTheApp->ProcessPendingEvents();
            backend->settle(100);
        }
        // The failure label names the state the model reports after the command.
        const std::string name = std::string("status bar") + (aFrame.statusBar()->isShown() ? " shown" : " hidden") +
                                 ", tool bar" + (bar->isShown() ? " shown" : " hidden");
        wxRect left(frame->GetClientSize());
        const Platform::MainFrame::BarRoom room = aFrame.toolBarRoom();
        // The form's expected rectangle is the client minus the tool bar's room, without the
        // intersection used above.
        left = wxRect(room.left, room.top, left.width - room.left - room.right, left.height - room.top - room.bottom);
        wxWindow* status = view.widgetOf(*aFrame.statusBar());
        ASSERT_NE(status, nullptr) << name;
        EXPECT_EQ(aFrame.statusBar()->isShown(), status->IsShown()) << name;
        EXPECT_EQ(bar->isShown(), dock->IsShown()) << name;
        if (status->IsShown())
        {
            EXPECT_EQ(rectOf(aFrame.statusBar()->rectangle()), status->GetRect()) << name;
            // A shown status bar takes its height from the bottom of what is left, so the form
            // ends above it.
            left.height -= status->GetSize().y;
        }
        EXPECT_EQ(left, view.widgetOf(form)->GetRect()) << name;
        // Both the manager's placement and the model's rectangle must agree with the form widget.
        EXPECT_EQ(rectOf(form.rectangle()), view.widgetOf(form)->GetRect()) << name;
    }
}
