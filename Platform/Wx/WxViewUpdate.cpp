/*
 * Brings each widget into line with its model window. update compares the model's rectangle, text,
 * enabled and shown state with what the Peer last recorded, and touches the widget only where they
 * differ; work for a particular kind goes to that kind's update member. updateTabs rebuilds a tab
 * control's buttons when its labels or width change, and otherwise only sets which button is
 * pressed. updateMenu rebuilds the frame's menu bar when the menu's shape string changes, giving
 * each command a lasting id, and then sets each item's enabled and checked state. Changes to what
 * is shown or built raise myShapeChanges, and myPlacing is set while top-level windows are moved,
 * so onPlaced does not read the move back as the user's.
 */
#include "Platform/Wx/WxView.h"

#include "Platform/Wx/WxAccessibility.h"

// The widgets brought up to date with their model windows: texts, states,
// places, tabs and menus.

#include "Platform/Wx/WxViewParts.h"

#include "Platform/Framework/MainFrame.h"
#include "Platform/Utf8.h"
#include "Platform/Framework/MinMaxInfo.h"
#include "Platform/Window/Bitmap.h"
#include "Platform/Window/Menu.h"
#include "Platform/Window/Resources.h"
#include "Platform/Window/UserInput.h"
#include "Platform/Wx/ToolDock.h"
#include "Platform/Wx/WxBackend.h"
#include "Platform/Wx/WxStyle.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/icon.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <functional>
#include <map>

namespace Platform
{
using namespace WxViewParts;

namespace
{
// Flattens a menu tree into one string so that updateMenu can spot any change in commands, texts
// or nesting with a single comparison. For example, an item with command 3 and text "File" whose
// popup holds command 5 "Open" appends "3:File;[5:Open;]".
void describeMenu(const Menu& aMenu, std::string& aShape)
{
    for (const Menu::Item& item : aMenu.items())
    {
        aShape += std::to_string(item.command) + ":" + item.text + ";";
        // The brackets keep the nesting in the string, so moving an item into or out of a submenu
        // changes the shape even when the texts stay the same.
        if (item.popup != nullptr)
        {
            aShape += "[";
            describeMenu(*item.popup, aShape);
            aShape += "]";
        }
    }
}

// Builds the menu recursively; the caller receives the new wxMenu and hands it to a bar or to a
// parent menu. anItemId turns each command into the toolkit id used for it.
wxMenu* buildMenu(const Menu& aMenu, const MainFrame& aFrame, const std::function<int(unsigned)>& anItemId)
{
    wxMenu* menu = new wxMenu();
    for (const Menu::Item& item : aMenu.items())
    {
        if (item.popup != nullptr)
        {
            menu->AppendSubMenu(buildMenu(*item.popup, aFrame, anItemId), toWx(item.text));
        }
        else if (item.isSeparator())
        {
            menu->AppendSeparator();
        }
        else
        {
            // An item is made checkable only when its command reports checked at build time;
            // updateMenu's later pass checks or unchecks only items that were built checkable.
            const std::optional<CommandState> state = aFrame.commandState(item.command);
            const bool checkable = state && state->checked;
            menu->Append(anItemId(item.command), toWx(item.text), wxString(),
                         checkable ? wxITEM_CHECK : wxITEM_NORMAL);
        }
    }
    return menu;
}
}

// The window is watched and the widget is held weakly, so either one may already be gone; in that
// case there is nothing to update.
void WxView::update(Peer& aPeer)
{
    Window* window = aPeer.window.get();
    wxWindow* widget = aPeer.widget.get();
    if (window == nullptr || widget == nullptr)
    {
        return;
    }
    const Rectangle rectangle = window->rectangle();
    // aPeer.rectangle is the rectangle last applied, so a window whose model has not moved is
    // never moved again, and neither is one the user placed, since onPlaced stores it.
    if (rectangle != aPeer.rectangle)
    {
        aPeer.rectangle = rectangle;
        if (widget->IsTopLevel())
        {
            // The old value is saved and restored rather than cleared, so a nested call leaves an
            // outer placement still marked. While it is set, onPlaced ignores the move and size
            // events that Maximize, SetClientSize and Move raise.
            const bool placing = myPlacing;
            myPlacing = true;
            if (MainFrame* frame = mainFrameOf(*window))
            {
                // The window manager keeps the user's drags within the frame's limits.
                const MinMaxInfo limits = frame->trackingLimits();
                widget->SetMinClientSize(wxSize(limits.minimumTrackWidth, limits.minimumTrackHeight));
                widget->SetMaxClientSize(wxSize(limits.maximumTrackWidth, limits.maximumTrackHeight));
            }
            // fittedClientSize may move place so that the window, with its frame, stays within the
            // work area.
            wxPoint place(rectangle.left, rectangle.top);
            const wxSize client = fittedClientSize(*window, *widget, place);
            MainFrame* mainFrame = mainFrameOf(*window);
            wxTopLevelWindow* top = dynamic_cast<wxTopLevelWindow*>(widget);
            const bool maximised =
                mainFrame != nullptr && mainFrame->placement().showCommand == WindowPlacement::showMaximized;
            if (top != nullptr && mainFrame != nullptr && maximised != top->IsMaximized())
            {
                // The desktop maximises and restores; the model's rectangle follows it.
                top->Maximize(maximised);
            }
            // While maximised, the desktop owns the size and place; applying the model's rectangle
            // would undo the maximise.
            if (!maximised)
            {
                widget->SetClientSize(client);
                widget->Move(place);
            }
            myPlacing = placing;
        }
        else if (dynamic_cast<ToolDock*>(widget) == nullptr)
        {
            // (A docked tool bar is placed by its docking manager.)
            int height = std::max(1, rectangle.height());
            // The height is clamped to at least 1, so an empty template rectangle still yields a
            // widget with a size, one pixel high.
            if (window->kind() == WindowKind::ComboBox)
            {
                // A template's height includes the dropped list; the field is one line high.
                height = std::min(height, singleLineHeight(*widget));
            }
            // In a scrolled form, placeIn also records the unscrolled place, so the form can put
            // the child back after a resize.
            const wxPoint place = placeIn(*widget, wxPoint(rectangle.left, rectangle.top));
            wxRect shown(place.x, place.y, std::max(1, rectangle.width()), height);
            // A tool inside a docked tool bar has its rectangle adjusted by the bar.
            if (ToolDock* bar = dynamic_cast<ToolDock*>(widget->GetParent()))
            {
                shown = bar->placeTool(shown);
            }
            widget->SetSize(shown);
        }
    }

    const std::string text = window->text();
    // textChanged lets a kind's update skip costly work when the text is the same; aPeer.text is
    // stored either way.
    const bool textChanged = text != aPeer.text;
    aPeer.text = text;
    // Kinds with no update member get only the common handling here.
    const Kind* kind = kindOf(window->kind());
    if (kind != nullptr && kind->update != nullptr)
    {
        (this->*kind->update)(aPeer, *window, *widget, text, textChanged);
    }
    // Taken only after the kind's update, which can still compare the new image with the old one
    // held in aPeer.image.
    aPeer.image = window->image();

    // A top-level window shows while it is a root and shown; a modal dialog
    // is shown by its loop.
    const bool shown = aPeer.held.value_or(window->isShown());
    // A hidden widget stays enabled: nobody reaches it, and one disabled as
    // it hides would fade back in, control by control, each time it shows.
    // A panel held on the screen between two others keeps its state.
    const bool enabled = window->isEnabled() || !shown;
    // The widget's own state is checked too, so it is set again if the toolkit changed it. For
    // example, a disabled model window that is hidden counts as enabled; once it shows, enabled
    // becomes false and the widget is disabled.
    if (!aPeer.held && (enabled != aPeer.enabled || widget->IsThisEnabled() != enabled))
    {
        aPeer.enabled = enabled;
        widget->Enable(aPeer.enabled);
    }
    if (shown != widget->IsShown())
    {
        // Showing or hiding changes what the user can reach, so it counts as a change of shape.
        ++myShapeChanges;
        widget->Show(shown);
    }
}

// The buttons are rebuilt whole when the labels change, or when the width changes, because
// WxStyle::tabLayout places them by width. Its result is indexed by label, so it must hold one
// rectangle for each label.
void WxView::updateTabs(Peer& aPeer)
{
    Window* window = aPeer.window.get();
    wxWindow* strip = aPeer.widget.get();
    const std::vector<std::string>& labels = window->items();
    if (labels != aPeer.items || aPeer.tabsWidth != aPeer.rectangle.width())
    {
        ++myShapeChanges;
        aPeer.items = labels;
        aPeer.tabsWidth = aPeer.rectangle.width();
        // Weak references: a button the toolkit has already destroyed is simply skipped.
        for (wxWeakRef<wxWindow>& tab : aPeer.tabs)
        {
            if (wxWindow* button = tab.get())
            {
                button->Destroy();
            }
        }
        aPeer.tabs.clear();
        const std::vector<wxRect> places = WxStyle::tabLayout(labels, aPeer.rectangle.width());
        for (std::size_t index = 0; index < labels.size(); ++index)
        {
            wxToggleButton* tab = new wxToggleButton(strip, wxID_ANY, toWx(labels[index]), places[index].GetPosition(),
                                                     places[index].GetSize(), wxBU_EXACTFIT);
            tab->SetFont(WxStyle::dialogFont());
            tab->SetToolTip(toWx(labels[index]));
            const Window::Watch watch(*window);
            const int tabIndex = static_cast<int>(index);
            // A tab holds the focus for its row.
            tab->Bind(wxEVT_SET_FOCUS, [this, watch](wxFocusEvent& anEvent) {
                // Skipped so that the toolkit still gives the button the focus.
                anEvent.Skip();
                onFocused(watch);
            });
            tab->Bind(wxEVT_TOGGLEBUTTON, [this, watch, tabIndex](wxCommandEvent&) {
                Window* control = watch.get();
                if (control == nullptr)
                {
                    return;
                }
                Dispatch dispatch(*this);
                myDirty = true;
                // The buttons show the model's choice once it is taken, not their own toggle.
                if (tabIndex < control->itemCount())
                {
                    myBackend.guard([this, control, tabIndex]() { UserInput(modal()).selectTab(*control, tabIndex); });
                }
            });
            aPeer.tabs.push_back(wxWeakRef<wxWindow>(tab));
        }
        strip->Refresh();
    }
    // Runs on every update, so a tab click the model refuses ends up unpressed again. With
    // selection 2, only the third button is pressed.
    for (std::size_t index = 0; index < aPeer.tabs.size(); ++index)
    {
        if (wxToggleButton* tab = dynamic_cast<wxToggleButton*>(aPeer.tabs[index].get()))
        {
            const bool selected = static_cast<int>(index) == window->selection();
            if (tab->GetValue() != selected)
            {
                tab->SetValue(selected);
            }
            WxAccessibility::describeTab(*tab, selected);
        }
    }
}

void WxView::updateMenu(Peer& aPeer)
{
    Window* window = aPeer.window.get();
    wxFrame* frame = dynamic_cast<wxFrame*>(aPeer.widget.get());
    MainFrame* mainFrame = mainFrameOf(*window);
    if (frame == nullptr || mainFrame == nullptr)
    {
        return;
    }
    const Menu menu = mainFrame->menu();
    std::string shape;
    describeMenu(menu, shape);
    if (shape != aPeer.menuShape)
    {
        aPeer.menuShape = shape;
        // Ids last for the view's life: the first command seen gets firstMenuItemId (100), the
        // next new one 101, and so on, counted from the map's size before insertion. A command
        // already mapped keeps its id, so rebuilding the bar never renumbers. The reverse map
        // turns a menu event's id back into its command.
        const auto itemId = [this](unsigned aCommand) {
            const auto place = myMenuItems.find(aCommand);
            if (place != myMenuItems.end())
            {
                return place->second;
            }
            const int id = firstMenuItemId + static_cast<int>(myMenuItems.size());
            myMenuItems[aCommand] = id;
            myMenuCommands[id] = aCommand;
            return id;
        };
        ++myShapeChanges;
        // Only top-level items with a popup become menus on the bar; a plain top-level command
        // gets no entry.
        wxMenuBar* bar = new wxMenuBar();
        for (const Menu::Item& item : menu.items())
        {
            if (item.popup != nullptr)
            {
                bar->Append(buildMenu(*item.popup, *mainFrame, itemId), toWx(item.text));
            }
        }
        wxMenuBar* old = frame->GetMenuBar();
        frame->SetMenuBar(bar);
        // The model's layout fills the client area, which the menu bar shrinks.
        wxPoint place = frame->GetPosition();
        // The menu bar takes height from the frame, so the client size is fitted again to keep the
        // model's layout filling it.
        frame->SetClientSize(fittedClientSize(*window, *frame, place));
        // The old bar is deleted only after the new one is installed, so the frame never holds a
        // freed bar.
        if (old != nullptr)
        {
            delete old;
        }
    }
    wxMenuBar* bar = frame->GetMenuBar();
    if (bar == nullptr)
    {
        return;
    }
    // Enabled and checked states are set on every call, not only after a rebuild; commands never
    // given an id, or with no state, are skipped.
    for (unsigned command : mainFrame->commands())
    {
        const int id = menuItemId(command);
        wxMenuItem* item = id != wxID_NONE ? bar->FindItem(id) : nullptr;
        const std::optional<CommandState> state = mainFrame->commandState(command);
        if (item == nullptr || !state)
        {
            continue;
        }
        if (item->IsEnabled() != state->enabled)
        {
            item->Enable(state->enabled);
        }
        if (item->IsCheckable() && item->IsChecked() != state->checked)
        {
            item->Check(state->checked);
        }
    }
}
}
