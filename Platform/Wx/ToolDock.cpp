#include "Platform/Wx/ToolDock.h"

#include <wx/aui/framemanager.h>
#include <wx/aui/dockart.h>
#include <wx/frame.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <utility>

namespace Platform
{
namespace
{
// The bar's pane lies flush with the window's edges: the dock takes exactly
// the tools' height, as the fixed bar did, so that a form fitted below it
// keeps its size.
constexpr int paneBorder = 0;

wxRect turned(const wxRect& aRectangle)
{
    return wxRect(aRectangle.y, aRectangle.x, aRectangle.height, aRectangle.width);
}
}

ToolDock::ToolDock(wxWindow* aFrame, const wxString& aCaption, const wxSize& aRowExtent,
                   std::function<void(const Room&)> aMoved)
    : wxPanel(aFrame, wxID_ANY), myFrame(aFrame), myManager(std::make_unique<wxAuiManager>(aFrame, wxAUI_MGR_DEFAULT)),
      myMoved(std::move(aMoved)), myRowExtent(aRowExtent)
{
    SetMinSize(myRowExtent);
    myManager->GetArtProvider()->SetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE, paneBorder);
    // The manager fills the window around its panes with a shade of its own,
    // which would show through the form: it takes the theme's window colour
    // that the form and its panels were always drawn on.
    GdkRGBA* themed = nullptr;
    gtk_style_context_get(gtk_widget_get_style_context(aFrame->GetHandle()), GTK_STATE_FLAG_NORMAL,
                          GTK_STYLE_PROPERTY_BACKGROUND_COLOR, &themed, nullptr);
    if (themed != nullptr)
    {
        myManager->GetArtProvider()->SetColour(wxAUI_DOCKART_BACKGROUND_COLOUR, wxColour(*themed));
        gdk_rgba_free(themed);
    }
    // The foot's dock is a resizable one, so that a bar dragged over it
    // floats, as over the form; it has no sash to size it by.
    myManager->GetArtProvider()->SetMetric(wxAUI_DOCKART_SASH_SIZE, 0);
    myManager->AddPane(this, wxAuiPaneInfo()
                                 .Name("toolBar")
                                 .Caption(aCaption)
                                 .ToolbarPane()
                                 .Top()
                                 .Gripper()
                                 .CloseButton(false)
                                 .BestSize(myRowExtent)
                                 .MinSize(myRowExtent)
                                 .FloatingSize(myRowExtent));
    // A layout moves or sizes the bar, or paints the window around it: its
    // result is looked at once it is done.
    const auto laidOut = [this]() {
        if (!myLayoutSeen)
        {
            myLayoutSeen = true;
            CallAfter([this]() {
                myLayoutSeen = false;
                afterLayout();
            });
        }
    };
    myManager->Bind(wxEVT_AUI_RENDER, [laidOut](wxAuiManagerEvent& anEvent) {
        anEvent.Skip();
        laidOut();
    });
    Bind(wxEVT_SIZE, [laidOut](wxSizeEvent& anEvent) {
        anEvent.Skip();
        laidOut();
    });
    Bind(wxEVT_MOVE, [laidOut](wxMoveEvent& anEvent) {
        anEvent.Skip();
        laidOut();
    });
    // The bar goes only with the View menu's command, which the model runs:
    // a close of its floating window would leave the menu's check wrong.
    myManager->Bind(wxEVT_AUI_PANE_CLOSE, [](wxAuiManagerEvent& anEvent) { anEvent.Veto(); });
    // The manager sits in the window's chain of handlers: it leaves it while
    // the window still stands. (It lives on with the bar, which a floating
    // window of its own may outlive the main window by a moment.)
    myFrame->Bind(wxEVT_DESTROY, &ToolDock::onFrameDestroyed, this);
    myManager->Update();
}

ToolDock::~ToolDock()
{
    // The frame still stands while the manager manages it. The bar's own
    // destroy event, sent as its window goes, rises to the frame: the
    // frame's handler must not reach this bar by then.
    if (myManager->GetManagedWindow() != nullptr)
    {
        myFrame->Unbind(wxEVT_DESTROY, &ToolDock::onFrameDestroyed, this);
        if (!myFrame->IsBeingDeleted())
        {
            myManager->DetachPane(this);
            myManager->UnInit();
        }
    }
}

void ToolDock::onFrameDestroyed(wxWindowDestroyEvent& anEvent)
{
    anEvent.Skip();
    // The children's destroy events rise to the frame as well.
    if (anEvent.GetEventObject() != myFrame)
    {
        return;
    }
    if (myManager->GetManagedWindow() != nullptr)
    {
        myManager->UnInit();
    }
    // The bar goes after the frame's own event, among its children.
    myFrame->Unbind(wxEVT_DESTROY, &ToolDock::onFrameDestroyed, this);
}

wxAuiManager* ToolDock::manager() const
{
    return myManager->GetManagedWindow() != nullptr ? myManager.get() : nullptr;
}

void ToolDock::dockCentre(wxWindow& aForm)
{
    dockInRoom(myCentre, aForm, wxAuiPaneInfo().Name("centre").CenterPane().PaneBorder(false));
}

void ToolDock::dockFoot(wxWindow& aBar, int aHeight)
{
    // Inside the bar's layer: it runs along the form's foot, between the
    // bar's sides.
    dockInRoom(myFoot, aBar, wxAuiPaneInfo()
                                 .Name("foot")
                                 .Bottom()
                                 .Layer(0)
                                 .CaptionVisible(false)
                                 .PaneBorder(false)
                                 .Gripper(false)
                                 .CloseButton(false)
                                 .Floatable(false)
                                 .Movable(false)
                                 .BestSize(1, aHeight)
                                 .MinSize(1, aHeight));
}

void ToolDock::dockInRoom(wxWeakRef<wxWindow>& aPlace, wxWindow& aWindow, const wxAuiPaneInfo& aPane)
{
    wxAuiManager* docks = manager();
    if (docks == nullptr || aPlace.get() == &aWindow)
    {
        return;
    }
    // A form or status bar made again takes the place of the old one, which
    // is going (and whose events are no pane's any more).
    if (wxWindow* before = aPlace.get())
    {
        docks->DetachPane(before);
    }
    aPlace = &aWindow;
    docks->AddPane(&aWindow, wxAuiPaneInfo(aPane).Show(aWindow.IsShown()));
    // (The toolkit drops these bindings when the bar goes first.)
    aWindow.Bind(wxEVT_SHOW, &ToolDock::onPaneShown, this);
    aWindow.Bind(wxEVT_DESTROY, &ToolDock::onPaneDestroyed, this);
    layOut();
}

void ToolDock::onPaneShown(wxShowEvent& anEvent)
{
    anEvent.Skip();
    wxAuiManager* docks = manager();
    wxWindow* window = dynamic_cast<wxWindow*>(anEvent.GetEventObject());
    if (docks == nullptr || window == nullptr || myLayingOut)
    {
        return;
    }
    // The manager shows what its panes say: the pane says what the model shows.
    wxAuiPaneInfo& pane = docks->GetPane(window);
    if (pane.IsOk() && pane.IsShown() != anEvent.IsShown())
    {
        pane.Show(anEvent.IsShown());
        layOut();
    }
}

void ToolDock::onPaneDestroyed(wxWindowDestroyEvent& anEvent)
{
    anEvent.Skip();
    // The destroy events of its children rise to it as well.
    wxObject* gone = anEvent.GetEventObject();
    if (gone == nullptr || (gone != myCentre.get() && gone != myFoot.get()))
    {
        return;
    }
    wxAuiManager* docks = manager();
    if (docks != nullptr)
    {
        docks->DetachPane(static_cast<wxWindow*>(gone));
        if (!myFrame->IsBeingDeleted())
        {
            layOut();
        }
    }
}

void ToolDock::layOut()
{
    if (wxAuiManager* docks = manager())
    {
        myLayingOut = true;
        docks->Update();
        myLayingOut = false;
    }
}

bool ToolDock::Show(bool aShown)
{
    wxAuiManager* docks = manager();
    if (docks == nullptr || myLayingOut)
    {
        return wxPanel::Show(aShown);
    }
    wxAuiPaneInfo& pane = docks->GetPane(this);
    if (!pane.IsOk() || pane.IsShown() == aShown)
    {
        return wxPanel::Show(aShown);
    }
    pane.Show(aShown);
    layOut();
    return true;
}

wxRect ToolDock::placeTool(const wxRect& aRowPlace) const
{
    return myColumn ? turned(aRowPlace) : aRowPlace;
}

wxSize ToolDock::extent() const
{
    return myColumn ? wxSize(myRowExtent.y, myRowExtent.x) : myRowExtent;
}

void ToolDock::fitPane()
{
    wxAuiManager* docks = manager();
    if (docks == nullptr)
    {
        return;
    }
    wxAuiPaneInfo& pane = docks->GetPane(this);
    const wxSize size = extent();
    if (!pane.IsOk() || (pane.best_size == size && pane.min_size == size))
    {
        return;
    }
    pane.BestSize(size).MinSize(size).FloatingSize(size);
    SetMinSize(size);
    // A floating bar's window, made in the shape the bar had, takes its new
    // shape: its own manager hears of the size first.
    if (pane.IsFloating() && pane.frame != nullptr)
    {
        wxAuiManager* inner = wxAuiManager::GetManager(this);
        if (inner != nullptr && inner != docks)
        {
            inner->GetPane(this).BestSize(size).MinSize(size);
            inner->Update();
        }
        const wxSize client = pane.frame->GetClientSize() - GetSize() + size;
        pane.frame->SetMinSize(wxDefaultSize);
        pane.frame->SetMinClientSize(client);
        pane.frame->SetClientSize(client);
    }
    layOut();
}

ToolDock::Room ToolDock::room() const
{
    Room room;
    const wxAuiPaneInfo& pane = myManager->GetPane(const_cast<ToolDock*>(this));
    if (!pane.IsOk() || !pane.IsShown() || !pane.IsDocked())
    {
        return room;
    }
    // What the bar leaves: the form, and the foot below it, as the manager
    // laid them out.
    const wxAuiPaneInfo& centre = myManager->GetPane(myCentre.get());
    if (!centre.IsOk() || !centre.IsShown())
    {
        return room;
    }
    wxRect left = centre.rect;
    const wxAuiPaneInfo& foot = myManager->GetPane(myFoot.get());
    if (foot.IsOk() && foot.IsShown())
    {
        left.Union(foot.rect);
    }
    const wxSize client = myFrame->GetClientSize();
    room.left = std::max(0, left.x);
    room.top = std::max(0, left.y);
    room.right = std::max(0, client.x - left.GetRight() - 1);
    room.bottom = std::max(0, client.y - left.GetBottom() - 1);
    return room;
}

void ToolDock::afterLayout()
{
    wxAuiManager* docks = manager();
    if (docks == nullptr)
    {
        return;
    }
    const wxAuiPaneInfo& pane = docks->GetPane(this);
    // A hidden bar takes nothing, which the model knows.
    if (!pane.IsOk() || !pane.IsShown())
    {
        return;
    }
    const bool column =
        pane.IsDocked() && (pane.dock_direction == wxAUI_DOCK_LEFT || pane.dock_direction == wxAUI_DOCK_RIGHT);
    if (column != myColumn)
    {
        myColumn = column;
        for (wxWindow* tool : GetChildren())
        {
            tool->SetSize(turned(tool->GetRect()));
        }
        fitPane();
    }
    // The room is measured by the form: none to tell before it comes.
    const wxAuiPaneInfo& centre = docks->GetPane(myCentre.get());
    if (!centre.IsOk() || !centre.IsShown())
    {
        return;
    }
    const Room now = room();
    if (now != myRoom || !myRoomTold)
    {
        myRoom = now;
        myRoomTold = true;
        myMoved(now);
    }
}
}
