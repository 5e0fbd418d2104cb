#include "Platform/Wx/WxView.h"

// Each kind of window of the model as the desktop shows it: how its widget is
// made and how it is brought up to date, found by the kind in one list.

#include "Platform/Wx/WxViewParts.h"
#include "Platform/Wx/WxWidgets.h"

#include "Platform/Framework/MainFrame.h"
#include "Platform/Utf8.h"
#include "Platform/Window/Bitmap.h"
#include "Platform/Window/Resources.h"
#include "Platform/Wx/ScreenReaderName.h"
#include "Platform/Wx/SpinFieldAccessible.h"
#include "Platform/Wx/ToolDock.h"
#include "Platform/Wx/WxBackend.h"
#include "Platform/Wx/WxStyle.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/icon.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <map>

namespace Platform
{
using namespace WxViewParts;

namespace
{
// The dock of aFrame's tool bar, whose docking manager lays out the form and
// the status bar in the room the bar leaves; nullptr for none.
ToolDock* toolDockOf(const WxView& aView, const Window& aFrame)
{
    for (const Window* child : aFrame.children())
    {
        if (child->kind() == WindowKind::ToolBar)
        {
            return dynamic_cast<ToolDock*>(aView.widgetOf(*child));
        }
    }
    return nullptr;
}
}

const WxView::Kind* WxView::kindOf(WindowKind aKind)
{
    // Adding a kind of window is one line here, and its functions below (its
    // events are bound in WxViewEvents.cpp).
    static const std::map<WindowKind, Kind> theKinds = {
        {WindowKind::Frame, {&WxView::makeFrame, &WxView::updateFrame}},
        {WindowKind::Dialog, {&WxView::makeDialog, &WxView::updateLabel}},
        {WindowKind::Button, {&WxView::makeButton, &WxView::updateLabel, &WxView::bindButton}},
        {WindowKind::CheckBox, {&WxView::makeCheckBox, &WxView::updateCheck, &WxView::bindCheckBox}},
        {WindowKind::RadioButton, {&WxView::makeRadioButton, &WxView::updateCheck, &WxView::bindRadioButton}},
        {WindowKind::ComboBox, {&WxView::makeComboBox, &WxView::updateList, &WxView::bindList}},
        {WindowKind::Edit, {&WxView::makeEdit, &WxView::updateEdit, &WxView::bindEdit}},
        {WindowKind::UpDown, {&WxView::makeUpDown, nullptr}},
        {WindowKind::ListBox, {&WxView::makeListBox, &WxView::updateList, &WxView::bindList}},
        {WindowKind::Static, {&WxView::makeStatic, &WxView::updateStatic}},
        {WindowKind::GroupBox, {&WxView::makeGroupBox, &WxView::updateGroupBox}},
        {WindowKind::TabControl, {&WxView::makeTabControl, &WxView::updateTabControl}},
        {WindowKind::ProgressBar, {&WxView::makeProgressBar, &WxView::updateProgressBar}},
        {WindowKind::ToolBar, {&WxView::makeToolBar, nullptr}},
        {WindowKind::StatusBar, {&WxView::makeStatusBar, nullptr}},
    };
    const auto found = theKinds.find(aKind);
    return found != theKinds.end() ? &found->second : nullptr;
}

const Bitmap* WxView::bitmapOf(unsigned anId) const
{
    const Resources* all = resources();
    return all != nullptr ? all->bitmap(anId) : nullptr;
}

wxWindow* WxView::makeFrame(Window& /*aWindow*/, wxWindow* aParent, const wxString& aText)
{
    wxFrame* frame = new wxFrame(aParent, wxID_ANY, aText);
    frame->SetFont(WxStyle::dialogFont());
    showFocusAlways(*frame);
    return frame;
}

wxWindow* WxView::makeDialog(Window& aWindow, wxWindow* aParent, const wxString& aText)
{
    // Every control inherits the dialog font its layout is measured in.
    wxWindow* dialog = nullptr;
    if (aParent == nullptr)
    {
        const long frame = aWindow.style().caption ? wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX : wxBORDER_NONE;
        wxDialog* box = new ModelDialog(ownerFor(&aWindow), aText, frame);
        box->SetEscapeId(wxID_NONE);
        showFocusAlways(*box);
        dialog = box;
    }
    else if (aWindow.parent() != nullptr && aWindow.parent()->kind() == WindowKind::Frame)
    {
        dialog = new ScrolledForm(aParent);
        if (ToolDock* dock = toolDockOf(*this, *aWindow.parent()))
        {
            dock->dockCentre(*dialog);
        }
    }
    else
    {
        dialog = new ChildPanel(aParent);
    }
    return dialog;
}

wxWindow* WxView::makeButton(Window& aWindow, wxWindow* aParent, const wxString& aText)
{
    if (aWindow.style().image || aWindow.image() != 0)
    {
        const Bitmap* bitmap = bitmapOf(aWindow.image());
        wxBitmap picture = bitmap != nullptr ? toWxBitmap(*bitmap) : wxBitmap(16, 15);
        if (bitmap != nullptr && aWindow.parent() != nullptr && aWindow.parent()->kind() == WindowKind::ToolBar)
        {
            picture = toolPicture(aWindow, picture);
        }
        wxBitmapButton* button = new wxBitmapButton(aParent, wxID_ANY, picture);
        if (aWindow.parent() != nullptr && aWindow.parent()->kind() == WindowKind::ToolBar)
        {
            // A tool's aText is its tip, which also names it to a screen reader.
            button->SetToolTip(aText);
            setScreenReaderName(*button, aWindow.text());
            // A click on a tool leaves the focus where the user works.
            button->SetCanFocus(false);
        }
        return button;
    }
    // Sized by its layout, not by the toolkit's wider default.
    return new wxButton(aParent, wxID_ANY, aText, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
}

wxWindow* WxView::makeCheckBox(Window& aWindow, wxWindow* aParent, const wxString& aText)
{
    if (aWindow.style().pushLike)
    {
        return new wxToggleButton(aParent, wxID_ANY, aText);
    }
    return new wxCheckBox(aParent, wxID_ANY, aText);
}

wxWindow* WxView::makeRadioButton(Window& aWindow, wxWindow* aParent, const wxString& aText)
{
    if (aWindow.style().pushLike)
    {
        return new wxToggleButton(aParent, wxID_ANY, aText);
    }
    return new wxRadioButton(aParent, wxID_ANY, aText, wxDefaultPosition, wxDefaultSize, radioStyle(aWindow));
}

wxWindow* WxView::makeComboBox(Window& /*aWindow*/, wxWindow* aParent, const wxString& /*aText*/)
{
    return new wxChoice(aParent, wxID_ANY);
}

wxWindow* WxView::makeEdit(Window& /*aWindow*/, wxWindow* aParent, const wxString& aText)
{
    return new wxTextCtrl(aParent, wxID_ANY, aText);
}

wxWindow* WxView::makeUpDown(Window& aWindow, wxWindow* aParent, const wxString& /*aText*/)
{
    // The model moves the position; the widget only reports the arrows.
    const Window::Watch watch(aWindow);
    return new ArrowPair(aParent, [this, watch](bool anUp) {
        if (Window* window = watch.get())
        {
            myBackend.guard([this, window, anUp]() { onSpin(*window, anUp); });
        }
    });
}

wxWindow* WxView::makeListBox(Window& aWindow, wxWindow* aParent, const wxString& /*aText*/)
{
    if (aWindow.rectangle().height() < 2 * aParent->GetCharHeight())
    {
        // A list one line high shows its selected item, as the unit's
        // status lists do; the toolkit's list has no room for its scroll bar.
        wxStaticText* line = new wxStaticText(aParent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                              wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END | wxBORDER_SUNKEN);
        // It is a stop of the dialog's as a list is: the toolkit's focus
        // goes there too, so that a screen reader reads it where Tab landed.
        // (A label takes it only while its text can be selected.)
        gtk_label_set_selectable(GTK_LABEL(line->GetHandle()), TRUE);
        gtk_widget_set_can_focus(line->GetHandle(), TRUE);
        return line;
    }
    return new wxListBox(aParent, wxID_ANY);
}

wxWindow* WxView::makeStatic(Window& aWindow, wxWindow* aParent, const wxString& /*aText*/)
{
    if (isPainted(aWindow))
    {
        return new PaintedStatic(aParent, aWindow, [this](unsigned anId) { return bitmapOf(anId); });
    }
    return new wxStaticText(aParent, wxID_ANY, toWx(withoutAccessKeys(aWindow.text())), wxDefaultPosition,
                            wxDefaultSize, wxST_NO_AUTORESIZE);
}

wxWindow* WxView::makeGroupBox(Window& /*aWindow*/, wxWindow* aParent, const wxString& aText)
{
    return new wxStaticBox(aParent, wxID_ANY, aText);
}

wxWindow* WxView::makeTabControl(Window& aWindow, wxWindow* aParent, const wxString& /*aText*/)
{
    return new TabStrip(aParent, aWindow);
}

wxWindow* WxView::makeProgressBar(Window& /*aWindow*/, wxWindow* aParent, const wxString& /*aText*/)
{
    return new wxGauge(aParent, wxID_ANY, 100);
}

wxWindow* WxView::makeToolBar(Window& aWindow, wxWindow* aParent, const wxString& aText)
{
    if (aWindow.parent() != nullptr && aWindow.parent()->kind() == WindowKind::Frame)
    {
        // Docked where the user drags it: the model hears of the room it takes.
        const Window::Watch watch(aWindow);
        wxSize tools;
        for (const Window* tool : aWindow.children())
        {
            tools.x = std::max(tools.x, tool->rectangle().right);
            tools.y = std::max(tools.y, tool->rectangle().bottom);
        }
        ToolDock* dock = new ToolDock(aParent, aText, tools,
                                      [this, watch](const ToolDock::Room& aRoom) { onDocked(watch, aRoom); });
        // The form and the status bar made before it.
        for (const Window* sibling : aWindow.parent()->children())
        {
            wxWindow* widget = widgetOf(*sibling);
            if (dynamic_cast<ScrolledForm*>(widget) != nullptr)
            {
                dock->dockCentre(*widget);
            }
            else if (widget != nullptr && sibling->kind() == WindowKind::StatusBar)
            {
                dock->dockFoot(*widget, MainFrame::statusBarHeight);
            }
        }
        return dock;
    }
    return new wxPanel(aParent, wxID_ANY);
}

wxWindow* WxView::makeStatusBar(Window& aWindow, wxWindow* aParent, const wxString& /*aText*/)
{
    // Its panes fill it: a frame would take their room.
    wxWindow* bar = new wxPanel(aParent, wxID_ANY);
    if (ToolDock* dock = aWindow.parent() != nullptr ? toolDockOf(*this, *aWindow.parent()) : nullptr)
    {
        dock->dockFoot(*bar, MainFrame::statusBarHeight);
    }
    return bar;
}

void WxView::updateFrame(Peer& aPeer, Window& aWindow, wxWindow& aWidget, const std::string& aText, bool aTextChanged)
{
    if (aTextChanged)
    {
        aWidget.SetLabel(toWx(aText));
    }
    if (aWindow.image() != aPeer.image)
    {
        const Resources* all = resources();
        const Bitmap* picture = all != nullptr && aWindow.image() != 0 ? all->bitmap(aWindow.image()) : nullptr;
        if (wxFrame* frame = dynamic_cast<wxFrame*>(&aWidget); frame != nullptr && picture != nullptr)
        {
            wxIcon icon;
            icon.CopyFromBitmap(toWxBitmap(*picture));
            frame->SetIcon(icon);
        }
    }
    updateMenu(aPeer);
}

void WxView::updateLabel(Peer& /*aPeer*/, Window& aWindow, wxWindow& aWidget,
                         const std::string& aText, bool aTextChanged)
{
    if (aTextChanged && !aWindow.style().image)
    {
        aWidget.SetLabel(toWx(aText));
    }
}

void WxView::updateGroupBox(Peer& aPeer, Window& /*aWindow*/, wxWindow& aWidget,
                            const std::string& aText, bool aTextChanged)
{
    if (aTextChanged || aPeer.captionWidth != aPeer.rectangle.width())
    {
        // A caption too long for its box shows its end: a path shows its file's name.
        aPeer.captionWidth = aPeer.rectangle.width();
        aWidget.SetLabel(endThatFits(aWidget, toWx(aText), aPeer.rectangle.width() - 4 * aWidget.GetCharWidth()));
    }
}

void WxView::updateCheck(Peer& /*aPeer*/, Window& aWindow, wxWindow& aWidget,
                         const std::string& aText, bool aTextChanged)
{
    if (aTextChanged)
    {
        aWidget.SetLabel(toWx(aText));
    }
    if (wxCheckBox* box = dynamic_cast<wxCheckBox*>(&aWidget))
    {
        if (box->GetValue() != aWindow.isChecked())
        {
            box->SetValue(aWindow.isChecked());
        }
    }
    else if (wxRadioButton* radio = dynamic_cast<wxRadioButton*>(&aWidget))
    {
        if (radio->GetValue() != aWindow.isChecked())
        {
            radio->SetValue(aWindow.isChecked());
        }
    }
    else if (wxToggleButton* toggle = dynamic_cast<wxToggleButton*>(&aWidget))
    {
        if (toggle->GetValue() != aWindow.isChecked())
        {
            toggle->SetValue(aWindow.isChecked());
        }
    }
}

void WxView::updateList(Peer& aPeer, Window& aWindow, wxWindow& aWidget,
                        const std::string& /*aText*/, bool /*aTextChanged*/)
{
    wxItemContainer* list = dynamic_cast<wxItemContainer*>(&aWidget);
    if (list != nullptr && aWindow.items() != aPeer.items)
    {
        aPeer.items = aWindow.items();
        list->Clear();
        for (const std::string& item : aPeer.items)
        {
            list->Append(toWx(item));
        }
    }
    if (wxChoice* choice = dynamic_cast<wxChoice*>(&aWidget))
    {
        if (choice->GetSelection() != aWindow.selection())
        {
            choice->SetSelection(aWindow.selection());
        }
    }
    else if (wxStaticText* line = dynamic_cast<wxStaticText*>(&aWidget))
    {
        const wxString shown = toWx(aWindow.itemText(aWindow.selection()));
        if (line->GetLabel() != shown)
        {
            line->SetLabel(shown);
        }
    }
    else if (wxListBox* box = dynamic_cast<wxListBox*>(&aWidget))
    {
        if (box->GetSelection() != aWindow.selection())
        {
            if (aWindow.selection() < 0)
            {
                box->SetSelection(wxNOT_FOUND);
            }
            else
            {
                box->SetSelection(aWindow.selection());
            }
        }
        showSelection(*box, aWindow.selection());
    }
}

void WxView::updateEdit(Peer& aPeer, Window& aWindow, wxWindow& aWidget,
                        const std::string& aText, bool /*aTextChanged*/)
{
    if (wxTextCtrl* field = dynamic_cast<wxTextCtrl*>(&aWidget))
    {
        if (field->IsEditable() == aWindow.isReadOnly())
        {
            field->SetEditable(!aWindow.isReadOnly());
        }
        const std::pair<int, int> selection = aWindow.textSelection();
        if (field->GetValue() != toWx(aText))
        {
            field->ChangeValue(toWx(aText));
            aPeer.textSelection = std::make_pair(-2, -2);
            // A number the arrow keys stepped is heard anew.
            SpinFieldAccessible::tellValue(field->GetHandle());
        }
        // A field the focus is about to take or leave, or is taking or
        // leaving, shows its selection once the move was told.
        if (aPeer.focusSettling || aWindow.hasFocus() != field->HasFocus())
        {
            return;
        }
        if (selection != aPeer.textSelection && selection.first >= 0)
        {
            // The model counts bytes, the field characters.
            const long first = static_cast<long>(Utf8::length(aText.substr(0, selection.first)));
            const long second = static_cast<long>(Utf8::length(aText.substr(0, selection.second)));
            // A field shows its selection only while it has the focus.
            if (first == second || !field->HasFocus())
            {
                field->SetInsertionPoint(first);
            }
            else
            {
                field->SetSelection(first, second);
            }
        }
        aPeer.textSelection = selection;
    }
}

void WxView::updateProgressBar(Peer& /*aPeer*/, Window& aWindow, wxWindow& aWidget,
                               const std::string& /*aText*/, bool /*aTextChanged*/)
{
    if (wxGauge* gauge = dynamic_cast<wxGauge*>(&aWidget))
    {
        const int low = std::min(aWindow.lower(), aWindow.upper());
        const int range = std::max(1, std::abs(aWindow.upper() - aWindow.lower()));
        if (gauge->GetRange() != range)
        {
            gauge->SetRange(range);
        }
        const int value = std::max(0, std::min(range, aWindow.position() - low));
        if (gauge->GetValue() != value)
        {
            gauge->SetValue(value);
        }
    }
}

void WxView::updateTabControl(Peer& aPeer, Window& /*aWindow*/, wxWindow& /*aWidget*/,
                              const std::string& /*aText*/, bool /*aTextChanged*/)
{
    updateTabs(aPeer);
}

void WxView::updateStatic(Peer& aPeer, Window& /*aWindow*/, wxWindow& aWidget,
                          const std::string& aText, bool aTextChanged)
{
    if (wxStaticText* label = dynamic_cast<wxStaticText*>(&aWidget))
    {
        if (aTextChanged || label->GetSize() != wxSize(aPeer.rectangle.width(), aPeer.rectangle.height()))
        {
            label->SetLabel(toWx(withoutAccessKeys(aText)));
            // A label that keeps its size still needs the room of its new aText.
            label->InvalidateBestSize();
            // A label taller than a line breaks its aText at word ends;
            // a one-line label keeps its line (its end is cut, not its middle).
            if (aPeer.rectangle.height() >= 2 * label->GetCharHeight())
            {
                label->Wrap(std::max(1, aPeer.rectangle.width()));
            }
        }
        return;
    }
    // Visited because its aText, picture or paint changed.
    aWidget.Refresh();
}
}
