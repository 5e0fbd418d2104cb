#pragma once

#include "Platform/Framework/MainFrame.h"

#include <wx/panel.h>
#include <wx/weakref.h>

#include <functional>
#include <memory>

class wxAuiManager;
class wxAuiPaneInfo;
class wxShowEvent;
class wxWindowDestroyEvent;

namespace Platform
{
// A main window's tool bar, a pane of the toolkit's docking manager: the user
// drags it by its grip to any side of the window or off it to float, and it
// starts docked at the top. Its tools stand in a row; docked at the left or
// the right they stand in a column, each at its row place turned over the
// diagonal. The window's form and status bar are panes of the manager too,
// in the room the bar leaves, where the window model puts them as well: the
// model is told the room the bar takes of each side.
class ToolDock : public wxPanel
{
public:
    // What the bar takes of each side of the window's client area; all 0
    // while it floats.
    using Room = MainFrame::BarRoom;

    // aFrame: the window it docks in; aCaption: its title while it floats;
    // aRowExtent: what its tools cover in a row; aMoved: told (from the
    // event loop) each time its room changed.
    ToolDock(wxWindow* aFrame, const wxString& aCaption, const wxSize& aRowExtent,
             std::function<void(const Room&)> aMoved);
    ~ToolDock() override;
    ToolDock(const ToolDock&) = delete;
    ToolDock& operator=(const ToolDock&) = delete;

    // Shows or hides the pane, as the window model shows or hides the bar.
    bool Show(bool aShown = true) override;
    // aForm, a child of the window, becomes the manager's centre: it fills
    // the room the bar leaves above the foot.
    void dockCentre(wxWindow& aForm);
    // aBar, a child of the window aHeight high, lies along the foot of the
    // room the bar leaves (a status bar).
    void dockFoot(wxWindow& aBar, int aHeight);

    // Where a tool goes for its place aRowPlace in the row.
    wxRect placeTool(const wxRect& aRowPlace) const;
    bool isColumn() const { return myColumn; }
    Room room() const;
    // The docking manager; nullptr once the window it docks in is going.
    wxAuiManager* manager() const;

private:
    // After each layout of the manager: the tools turn to the bar's side,
    // and the model hears of a new room.
    void afterLayout();
    // Tells the manager the size the tools need now.
    void fitPane();
    wxSize extent() const;
    // The main window goes: the manager leaves its chain of handlers.
    void onFrameDestroyed(wxWindowDestroyEvent& anEvent);
    // aWindow, a pane of the room the bar leaves, in aPlace (instead of the
    // one there): it shows and hides with its window, and goes with it.
    void dockInRoom(wxWeakRef<wxWindow>& aPlace, wxWindow& aWindow, const wxAuiPaneInfo& aPane);
    void onPaneShown(wxShowEvent& anEvent);
    void onPaneDestroyed(wxWindowDestroyEvent& anEvent);
    void layOut();

    wxWindow* myFrame;
    std::unique_ptr<wxAuiManager> myManager;
    // The manager's centre, the form, and the foot below it: together the
    // room the bar leaves.
    wxWeakRef<wxWindow> myCentre;
    wxWeakRef<wxWindow> myFoot;
    std::function<void(const Room&)> myMoved;
    // The tools' extent in a row.
    wxSize myRowExtent;
    bool myColumn = false;
    bool myLayingOut = false;
    bool myLayoutSeen = false;
    Room myRoom;
    bool myRoomTold = false;
};
}
