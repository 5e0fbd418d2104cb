/*
 * Implements the input test fixture. SetUp skips a test when DesktopSession has no backend, and
 * drains the toolkit's complaints so that TearDown fails only on those raised during the test. The
 * helpers press keys through a DesktopUser and read model and toolkit state inside aUser.look. GTK
 * queries on the wx widgets' handles answer what the model cannot: the focus ring, overlay scroll
 * bars, tool tips and the file chooser's size. toolkitFocus maps the toolkit's focused widget back
 * to a model Window through the backend's view, and tabAndWait waits until that mapping and the
 * model's focus agree.
 */
#include "tests/Desktop/InputTest.h"

#include "tests/Desktop/DesktopSession.h"

#include "Platform/Window/AccessibleName.h"
#include "Platform/Window/Window.h"
#include "Platform/Wx/WxView.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/tglbtn.h>
#include <gtk/gtk.h>
#include <X11/keysym.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// This runs while the program's statics are initialised, so the window manager is requested before
// any test's SetUp.
const bool theWindowManager = DesktopSession::requestWindowManager();
}

namespace Platform
{
void InputTest::SetUp()
{
    if (DesktopSession::backend() == nullptr)
    {
        GTEST_SKIP() << "no desktop: " << DesktopSession::problem();
    }
    // The complaints are taken and dropped, so TearDown's check counts only those raised from here
    // on.
    DesktopSession::takeToolkitComplaints();
}

void InputTest::TearDown()
{
    // Comparing against an empty vector makes a failure print each complaint.
    EXPECT_EQ(std::vector<std::string>(), DesktopSession::takeToolkitComplaints()) << "the toolkit complained";
}

std::vector<int> InputTest::heldArrowSteps(DesktopUser& aUser, const std::function<int()>& aPosition,
                                           std::chrono::milliseconds aHold)
{
    // A held arrow repeats every 100 ms: samples nearer than that hold at most one step.
    const auto oneRepeat = std::chrono::milliseconds(90);
    using Clock = std::chrono::steady_clock;
    std::vector<int> steps;
    bool sampled = false;
    int last = 0;
    Clock::time_point lastTime;
    const auto start = Clock::now();
    while (Clock::now() - start < aHold)
    {
        aUser.look([&]() {
            const int position = aPosition();
            const Clock::time_point now = Clock::now();
            // The first sample only records. An unchanged position adds nothing. lastTime moves on
            // every sample, so the gap is measured to the previous sample. With samples at 0 ms
            // (10), 20 ms (10) and 40 ms (11), the step 1 is kept. A stall that shows 13 only 130
            // ms later drops that step.
            if (sampled && position != last && now - lastTime < oneRepeat)
            {
                steps.push_back(position - last);
            }
            sampled = true;
            last = position;
            lastTime = now;
            return true;
        });
        // The 20 ms pause plus the time look takes sets the sampling interval.
        DesktopUser::pause(std::chrono::milliseconds(20));
    }
    return steps;
}

const Window* InputTest::tabAndWait(DesktopUser& aUser, bool aBackward)
{
    const Window* before = nullptr;
    aUser.look([&before]() {
        before = Window::focus();
        return true;
    });
    if (aBackward)
    {
        aUser.press(XK_Tab, {XK_Shift_L});
    }
    else
    {
        aUser.press(XK_Tab);
    }
    // Both checks are needed: the model's focus must have left before, and the toolkit's focus
    // must map to the same window.
    aUser.waitUntil([before]() { return Window::focus() != before && toolkitFocus() == Window::focus(); },
                    std::chrono::milliseconds(1000));
    return before;
}

void InputTest::hearEditArrivals(DesktopUser& aUser, AccessibilityEvents& anEvents, int aPresses,
                                 std::vector<std::string>& aHeard, std::vector<std::string>& aFaults, bool aBackward)
{
    using Event = AccessibilityEvents::Event;
    for (int press = 0; press < aPresses; ++press)
    {
        // Events queued before the press are taken, so listen gathers only those this arrival
        // causes.
        anEvents.take();
        tabAndWait(aUser, aBackward);
        std::string name;
        aUser.look([&name]() {
            const Window* focus = Window::focus();
            name = focus != nullptr && focus->kind() == WindowKind::Edit ? accessibleName(*focus) : std::string();
            return true;
        });
        // A tab stop that is not an edit, or an edit with no accessible name, adds nothing to
        // aHeard or aFaults.
        if (name.empty())
        {
            continue;
        }
        // The toolkit tells each move twice; the field's selection comes too.
        std::vector<Event> heard;
        // Counts the gathered events of one kind, chosen by member-function pointer, that name
        // this edit.
        const auto count = [&heard, &name](bool (Event::*aKind)() const) {
            return std::count_if(heard.begin(), heard.end(),
                                 [&](const Event& anEvent) { return (anEvent.*aKind)() && anEvent.name == name; });
        };
        // Listening stops once focus has been heard twice and a caret or selection event once for
        // this name. arrivalFaults then judges everything gathered.
        anEvents.listen([&heard](const Event& anEvent) { heard.push_back(anEvent); },
                        [&]() { return count(&Event::focusedNow) >= 2 && count(&Event::caretOrSelection) >= 1; });
        aHeard.push_back(name);
        for (const std::string& fault : AccessibilityEvents::arrivalFaults(heard, name))
        {
            aFaults.push_back(fault);
        }
    }
}

void InputTest::hearSteps(DesktopUser& aUser, AccessibilityEvents& anEvents,
                          const std::function<const Window*()>& aField, const std::string& aName,
                          const std::vector<unsigned long>& someKeys, std::vector<std::string>& aShown,
                          std::vector<std::string>& aTold)
{
    const auto textNow = [&]() {
        std::string text;
        aUser.look([&]() {
            text = aField()->text();
            return true;
        });
        return text;
    };
    for (const unsigned long key : someKeys)
    {
        const std::string before = textNow();
        anEvents.take();
        aUser.press(key);
        // The press is not counted as done until the field's text differs from what it was before
        // the key.
        aUser.waitUntil([&]() { return aField()->text() != before; });
        const std::string now = textNow();
        aShown.push_back(now);
        std::string told;
        // told keeps the last value change named aName. Listening ends when it equals the shown
        // text; otherwise it keeps whatever was last told, or stays empty.
        anEvents.listen(
            [&](const AccessibilityEvents::Event& anEvent) {
                if (anEvent.valueChanged() && anEvent.name == aName)
                {
                    told = anEvent.text;
                }
            },
            [&]() { return told == now; });
        aTold.push_back(told);
    }
}

bool InputTest::isFocusRingShown(wxWindow& aTopLevel)
{
    GtkWidget* handle = aTopLevel.GetHandle();
    // Only a GtkWindow handle carries focus-visible, so any other handle gives false.
    return handle != nullptr && GTK_IS_WINDOW(handle) && gtk_window_get_focus_visible(GTK_WINDOW(handle));
}

bool InputTest::showsRealScrollBar(wxWindow& aWindow, bool aHorizontal)
{
    GtkWidget* handle = aWindow.GetHandle();
    if (handle == nullptr || !GTK_IS_SCROLLED_WINDOW(handle))
    {
        return false;
    }
    GtkScrolledWindow* scrolled = GTK_SCROLLED_WINDOW(handle);
    GtkWidget* bar = aHorizontal ? gtk_scrolled_window_get_hscrollbar(scrolled) : gtk_scrolled_window_get_vscrollbar(scrolled);
    // With overlay scrolling on, the bars show only under the pointer, so the answer is false
    // whatever the bar's state.
    return !gtk_scrolled_window_get_overlay_scrolling(scrolled) && bar != nullptr && gtk_widget_get_mapped(bar);
}

wxRect InputTest::drawingAreaOnScreen(wxWindow& aTopLevel)
{
    GtkWidget* handle = aTopLevel.GetHandle();
    GdkWindow* window = handle != nullptr ? gtk_widget_get_window(handle) : nullptr;
    if (window == nullptr)
    {
        return wxRect();
    }
    int x = 0;
    int y = 0;
    // The origin is the GdkWindow's corner in screen coordinates. The size is the widget's
    // allocation, so an unrealised widget gives an empty rectangle above.
    gdk_window_get_origin(window, &x, &y);
    return wxRect(x, y, gtk_widget_get_allocated_width(handle), gtk_widget_get_allocated_height(handle));
}

wxImage InputTest::screenImage(const wxRect& aPlace)
{
    wxScreenDC screen;
    // The bitmap is at least 1 by 1 pixel, so an empty place still yields an image.
    wxBitmap grab(std::max(1, aPlace.width), std::max(1, aPlace.height), 24);
    {
        // The memory DC is closed at the end of this block, before ConvertToImage, so the bitmap
        // is no longer selected into it.
        wxMemoryDC memory(grab);
        memory.Blit(0, 0, aPlace.width, aPlace.height, &screen, aPlace.x, aPlace.y);
    }
    return grab.ConvertToImage();
}

bool InputTest::isToolTipShown()
{
    bool shown = false;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item != nullptr; item = item->next)
    {
        GtkWidget* window = GTK_WIDGET(item->data);
        // A tool tip is recognised by its widget name or its type name. Any mapped one sets shown.
        const bool tip = g_strcmp0(gtk_widget_get_name(window), "gtk-tooltip") == 0 ||
                         g_strcmp0(G_OBJECT_TYPE_NAME(window), "GtkTooltipWindow") == 0;
        shown = shown || (tip && gtk_widget_get_mapped(window));
    }
    // Only the list is freed; the windows in it are not owned by it.
    g_list_free(windows);
    return shown;
}

wxSize InputTest::fileChooserNeeds()
{
    wxSize needs;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item != nullptr; item = item->next)
    {
        GtkWidget* window = GTK_WIDGET(item->data);
        // When several mapped choosers exist, the last one in the list decides the size.
        if (GTK_IS_FILE_CHOOSER(window) && gtk_widget_get_mapped(window))
        {
            GtkRequisition minimum{};
            gtk_widget_get_preferred_size(window, &minimum, nullptr);
            needs = wxSize(minimum.width, minimum.height);
        }
    }
    g_list_free(windows);
    return needs;
}

WxBackend& InputTest::backend()
{
    // SetUp skips the test when this pointer is null.
    return *DesktopSession::backend();
}

Window* InputTest::toolkitFocus()
{
    wxWindow* focus = wxWindow::FindFocus();
    if (focus == nullptr)
    {
        return nullptr;
    }
    if (Window* window = backend().view().windowOf(focus))
    {
        return window;
    }
    // A tab is a toggle button inside the tab strip, so its focus stands for the tab control's
    // model window.
    Window* parent = dynamic_cast<wxToggleButton*>(focus) != nullptr ? backend().view().windowOf(focus->GetParent())
                                                                      : nullptr;
    return parent != nullptr && parent->kind() == WindowKind::TabControl ? parent : nullptr;
}
}
