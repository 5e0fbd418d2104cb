#include "Platform/Wx/WxView.h"

#include "Platform/Wx/WxViewParts.h"
#include "Platform/Wx/WxWidgets.h"

#include "Platform/Framework/Application.h"
#include "Platform/Window/Bitmap.h"
#include "Platform/Window/Resources.h"
#include "Platform/Wx/ScreenReaderName.h"
#include "Platform/Wx/ToolDock.h"
#include "Platform/Wx/WxAccessibility.h"
#include "Platform/Wx/WxBackend.h"
#include "Platform/Wx/WxStyle.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/toplevel.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <functional>
#include <map>

namespace Platform
{
using namespace WxViewParts;

WxView::WxView(WxBackend& aBackend, const Resources* aResources)
    : myBackend(aBackend), myResources(aResources)
{
}

WxView::~WxView()
{
    for (auto& entry : myPeers)
    {
        wxWindow* widget = entry.second->widget.get();
        if (widget != nullptr && widget->IsTopLevel())
        {
            delete widget;
        }
    }
    myPeers.clear();
    collectGarbage();
}

const Resources* WxView::resources() const
{
    if (myResources != nullptr)
    {
        return myResources;
    }
    return Application::exists() ? &Application::current().resources() : nullptr;
}

const Window* WxView::modal() const
{
    return myBackend.innermostModal();
}

void WxView::addRoot(Window& aWindow)
{
    if (!isRoot(aWindow))
    {
        myRoots.push_back(Window::Watch(aWindow));
    }
    myRootsChanged = true;
    myDirty = true;
    synchronise();
}

void WxView::removeRoot(Window& aWindow)
{
    myRoots.erase(std::remove_if(myRoots.begin(), myRoots.end(),
                                 [&aWindow](const Window::Watch& aWatch) {
                                     return !aWatch.alive() || aWatch.get() == &aWindow;
                                 }),
                  myRoots.end());
    myRootsChanged = true;
    myDirty = true;
    synchronise();
}

bool WxView::isRoot(const Window& aWindow) const
{
    return std::any_of(myRoots.begin(), myRoots.end(),
                       [&aWindow](const Window::Watch& aWatch) { return aWatch.get() == &aWindow; });
}

std::vector<Window*> WxView::roots() const
{
    std::vector<Window*> windows;
    for (const Window::Watch& root : myRoots)
    {
        if (Window* window = root.get())
        {
            windows.push_back(window);
        }
    }
    return windows;
}

void WxView::rootWidgets(std::vector<wxWindow*>& aWidgets) const
{
    aWidgets.clear();
    for (const Window::Watch& root : myRoots)
    {
        const Window* window = root.get();
        wxWindow* widget = window != nullptr ? widgetOf(*window) : nullptr;
        if (widget != nullptr)
        {
            aWidgets.push_back(widget);
        }
    }
}

wxWindow* WxView::focusWidgetOf(const Window& aWindow) const
{
    const auto place = myPeers.find(&aWindow);
    if (place == myPeers.end() || place->second->window.get() != &aWindow)
    {
        return nullptr;
    }
    const Peer& peer = *place->second;
    const int selected = aWindow.selection();
    if (aWindow.kind() == WindowKind::TabControl && selected >= 0 && selected < static_cast<int>(peer.tabs.size()) &&
        peer.tabs[static_cast<std::size_t>(selected)].get() != nullptr)
    {
        return peer.tabs[static_cast<std::size_t>(selected)].get();
    }
    return peer.widget.get();
}

wxWindow* WxView::widgetOf(const Window& aWindow) const
{
    const auto place = myPeers.find(&aWindow);
    if (place == myPeers.end() || place->second->window.get() != &aWindow)
    {
        return nullptr;
    }
    return place->second->widget.get();
}

Window* WxView::windowOf(const wxWindow* aWidget) const
{
    for (const auto& entry : myPeers)
    {
        if (entry.second->widget.get() == aWidget)
        {
            return entry.second->window.get();
        }
    }
    return nullptr;
}

int WxView::menuItemId(unsigned aCommand) const
{
    const auto place = myMenuItems.find(aCommand);
    return place != myMenuItems.end() ? place->second : static_cast<int>(wxID_NONE);
}

wxBitmap WxView::toWxBitmap(const Bitmap& aBitmap)
{
    wxImage image(std::max(1, aBitmap.width()), std::max(1, aBitmap.height()));
    // Only a picture with see-through parts gets an alpha channel: opaque
    // ones are drawn as they always were.
    const bool seeThrough = !aBitmap.isOpaque();
    if (seeThrough)
    {
        image.InitAlpha();
    }
    for (int y = 0; y < aBitmap.height(); ++y)
    {
        for (int x = 0; x < aBitmap.width(); ++x)
        {
            const Colour colour = aBitmap.pixel(x, y);
            image.SetRGB(x, y, colour.red, colour.green, colour.blue);
            if (seeThrough)
            {
                image.SetAlpha(x, y, aBitmap.isTransparent(x, y) ? wxIMAGE_ALPHA_TRANSPARENT : wxIMAGE_ALPHA_OPAQUE);
            }
        }
    }
    return wxBitmap(image);
}

void WxView::suspendToolTips(bool aSuspended)
{
    if (aSuspended && myTipsSuspended++ == 0)
    {
        std::function<void(wxWindow&)> take = [this, &take](wxWindow& aWidget) {
            if (aWidget.GetToolTip() != nullptr)
            {
                mySuspendedTips.emplace_back(wxWeakRef<wxWindow>(&aWidget), aWidget.GetToolTipText());
                aWidget.UnsetToolTip();
            }
            // (A floating tool bar is a window of its own among them.)
            for (wxWindow* child : aWidget.GetChildren())
            {
                take(*child);
            }
        };
        for (const Window::Watch& root : myRoots)
        {
            Window* window = root.get();
            wxWindow* widget = window != nullptr ? widgetOf(*window) : nullptr;
            if (widget != nullptr)
            {
                take(*widget);
            }
            // The window that comes takes the pointer from the tools, which
            // hear of it no more: their prompt goes with their tips.
            if (MainFrame* frame = window != nullptr ? WxViewParts::mainFrameOf(*window) : nullptr)
            {
                frame->showIdleMessage();
            }
        }
    }
    else if (!aSuspended && myTipsSuspended > 0 && --myTipsSuspended == 0)
    {
        for (auto& tip : mySuspendedTips)
        {
            if (wxWindow* widget = tip.first.get())
            {
                widget->SetToolTip(tip.second);
            }
        }
        mySuspendedTips.clear();
    }
}

void WxView::hideToolTipShown()
{
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item != nullptr; item = item->next)
    {
        GtkWidget* window = GTK_WIDGET(item->data);
        const bool tip = g_strcmp0(gtk_widget_get_name(window), "gtk-tooltip") == 0 ||
                         g_strcmp0(G_OBJECT_TYPE_NAME(window), "GtkTooltipWindow") == 0;
        if (tip && gtk_widget_get_visible(window))
        {
            gtk_widget_hide(window);
        }
    }
    g_list_free(windows);
}

void WxView::synchroniseDuringWait()
{
    const bool before = myDuringWait;
    myDuringWait = true;
    synchronise();
    myDuringWait = before;
}

void WxView::synchronise()
{
    if (!myDirty && Window::changeCount() == mySeenChange)
    {
        return;
    }
    // After the user's input every shown widget is checked against the
    // model (the widget may show what the model refused); otherwise only
    // what changed since the last look is visited.
    const bool full = myDirty;
    myDirty = false;
    mySeenChange = Window::changeCount();

    // Widgets of windows gone, or no longer under a root, go first.
    if (myRootsChanged || Window::destroyedCount() != mySeenDestroyed)
    {
        myRootsChanged = false;
        mySeenDestroyed = Window::destroyedCount();
        dropWidgetsOfWindowsGone();
    }

    for (const Window::Watch& root : myRoots)
    {
        if (Window* window = root.get())
        {
            synchroniseTree(*window, nullptr, full);
        }
    }
    // The focus moves before the edits' selections are taken again: a field
    // that gains it may select its text.
    Window* focus = Window::focus();
    wxWindow* widget = focus != nullptr ? focusWidgetOf(*focus) : nullptr;
    wxWindow* focused = wxWindow::FindFocus();
    // A focused tab row keeps the focus on its selected tab as the selection moves.
    const bool tabTurned = focus == myFocus && focus != nullptr && focus->kind() == WindowKind::TabControl &&
                           widget != nullptr && focused != nullptr && focused != widget &&
                           focused->GetParent() == widgetOf(*focus);
    // A control disabled while it had the focus lost the toolkit's focus
    // (the model's stayed): enabled again in the active window, it has it back.
    // The cheap tests first: this runs on every tick.
    const auto inActiveWindow = [widget]() {
        auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(widget));
        return top != nullptr && top->IsActive();
    };
    const bool focusLost = focus == myFocus && widget != nullptr && focused == nullptr && widget->IsEnabled() &&
                           widget->IsShownOnScreen() && inActiveWindow();
    if (focus != myFocus || tabTurned || focusLost)
    {
        myFocus = focus;
        if (widget != nullptr && focused != widget)
        {
            widget->SetFocus();
            const auto place = myPeers.find(focus);
            if (place != myPeers.end())
            {
                place->second->textSelection = std::make_pair(-2, -2);
            }
            for (const Window::Watch& root : myRoots)
            {
                if (Window* window = root.get())
                {
                    synchroniseTree(*window, nullptr, true);
                }
            }
        }
    }

    if (myDepth == 0)
    {
        collectGarbage();
    }
}

void WxView::dropWidgetsOfWindowsGone()
{
    std::vector<const Window*> dead;
    for (auto& entry : myPeers)
    {
        Window* window = entry.second->window.get();
        bool rooted = false;
        if (window != nullptr)
        {
            for (const Window::Watch& root : myRoots)
            {
                Window* top = root.get();
                if (top != nullptr && (top == window || top->isAncestorOf(*window)))
                {
                    rooted = true;
                    break;
                }
            }
        }
        if (!rooted || entry.second->widget.get() == nullptr)
        {
            dead.push_back(entry.first);
        }
    }
    for (const Window* window : dead)
    {
        drop(*myPeers[window]);
        myPeers.erase(window);
    }
    myRoots.erase(std::remove_if(myRoots.begin(), myRoots.end(),
                                 [](const Window::Watch& aWatch) { return !aWatch.alive(); }),
                  myRoots.end());
}

void WxView::drop(Peer& aPeer)
{
    wxWindow* widget = aPeer.widget.get();
    if (widget == nullptr)
    {
        return;
    }
    // Its events may be running: hide it now and delete it when they are done.
    ++myShapeChanges;
    widget->Hide();
    myGarbage.push_back(wxWeakRef<wxWindow>(widget));
}

void WxView::collectGarbage()
{
    std::vector<wxWeakRef<wxWindow>> garbage;
    garbage.swap(myGarbage);
    for (wxWeakRef<wxWindow>& reference : garbage)
    {
        wxWindow* widget = reference.get();
        if (widget != nullptr)
        {
            delete widget;
        }
    }
}

void WxView::synchroniseTree(Window& aWindow, wxWindow* aParent, bool aFull)
{
    const auto place = myPeers.find(&aWindow);
    const bool known = place != myPeers.end() && place->second->window.get() == &aWindow &&
                       place->second->widget.get() != nullptr;
    Peer& peer = peerFor(aWindow, aParent);
    const unsigned long now = Window::changeCount();
    if (aFull || !known || aWindow.generation() > peer.synced)
    {
        update(peer);
        peer.synced = now;
        if (wxWindow* made = peer.widget.get())
        {
            WxAccessibility::describe(
                aWindow, *made, resources(), [this](const Window& aShown) { return widgetOf(aShown); }, !known);
        }
    }
    wxWindow* widget = peer.widget.get();
    if (widget == nullptr)
    {
        return;
    }
    // What the user cannot see keeps its widgets, hidden with it, and is not
    // visited: a hidden panel or page costs nothing, and shows again at once,
    // brought up to date with what changed meanwhile.
    if (!peer.held.value_or(aWindow.isShown()))
    {
        return;
    }
    if (!aFull && peer.childrenSynced && aWindow.subtreeGeneration() <= peer.subtreeSynced)
    {
        return;
    }
    settleStack(aWindow);
    // Children are made in template order, so that Tab order follows it.
    // (Walked by index: this runs for every change, and copies nothing.)
    for (std::size_t index = aWindow.childCount(); index-- > 0;)
    {
        if (index < aWindow.childCount())
        {
            synchroniseTree(aWindow.childAt(index), widget, aFull);
        }
    }
    if (ScrolledForm* form = dynamic_cast<ScrolledForm*>(widget))
    {
        wxSize extent;
        for (std::size_t index = 0; index < aWindow.childCount(); ++index)
        {
            const Window& child = aWindow.childAt(index);
            if (child.isShown())
            {
                extent.x = std::max(extent.x, child.rectangle().right);
                extent.y = std::max(extent.y, child.rectangle().bottom);
            }
        }
        form->setExtent(extent);
    }
    peer.childrenSynced = true;
    peer.subtreeSynced = now;
}

void WxView::settleStack(const Window& aParent)
{
    // The stack: container children that overlap another one.
    std::vector<const Window*> stack;
    const std::size_t count = aParent.childCount();
    for (std::size_t index = 0; index < count; ++index)
    {
        const Window& child = aParent.childAt(index);
        if (child.kind() != WindowKind::Dialog)
        {
            continue;
        }
        const Rectangle place = child.rectangle();
        for (std::size_t other = 0; other < count; ++other)
        {
            const Window& sibling = aParent.childAt(other);
            const Rectangle there = sibling.rectangle();
            if (other != index && sibling.kind() == WindowKind::Dialog && place.left < there.right &&
                there.left < place.right && place.top < there.bottom && there.top < place.bottom)
            {
                stack.push_back(&child);
                break;
            }
        }
    }
    if (stack.empty())
    {
        return;
    }
    const auto peerOf = [this](const Window* aWindow) -> Peer* {
        const auto place = myPeers.find(aWindow);
        return place != myPeers.end() && place->second->window.get() == aWindow &&
                       place->second->widget.get() != nullptr
                   ? place->second.get()
                   : nullptr;
    };
    const auto showing = [&peerOf](const Window* aWindow) {
        const Peer* peer = peerOf(aWindow);
        return peer != nullptr && peer->widget.get()->IsShown();
    };
    std::size_t shown = 0;
    const Window* newlyShown = nullptr;
    for (const Window* window : stack)
    {
        if (window->isShown())
        {
            ++shown;
            if (!showing(window))
            {
                newlyShown = window;
            }
        }
    }
    // A switch shows and hides the panels one by one, waiting on each unit
    // between them: meanwhile the place shows the old panel until the model
    // shows the new one, then the new one alone. Once a command is over the
    // model's choice holds, but of several shown the newest shows alone.
    const bool between = shown != 1 && (shown > 1 || myDuringWait);
    for (const Window* window : stack)
    {
        Peer* peer = peerOf(window);
        if (peer == nullptr)
        {
            continue;
        }
        std::optional<bool> held;
        if (between)
        {
            const bool keep = shown > 1 ? (newlyShown != nullptr ? window == newlyShown : showing(window))
                                        : showing(window);
            if (keep != window->isShown())
            {
                held = keep;
            }
        }
        if (held != peer->held)
        {
            peer->held = held;
            // Brought up to date again below, with the hold or without it.
            peer->synced = 0;
        }
    }
}

WxView::Peer& WxView::peerFor(Window& aWindow, wxWindow* aParent)
{
    const auto place = myPeers.find(&aWindow);
    if (place != myPeers.end() && place->second->window.get() == &aWindow && place->second->widget.get() != nullptr)
    {
        return *place->second;
    }
    auto peer = std::make_unique<Peer>(aWindow);
    ++myShapeChanges;
    wxWindow* widget = create(aWindow, aParent);
    // Every widget in the dialog font its layout is measured in (the
    // toolkit's inheritance of fonts misses some kinds).
    if (aWindow.kind() != WindowKind::Frame)
    {
        widget->SetFont(WxStyle::dialogFont());
    }
    peer->widget = widget;
    bindEvents(aWindow, widget);
    Peer& result = *peer;
    myPeers[&aWindow] = std::move(peer);
    return result;
}

wxWindow* WxView::create(Window& aWindow, wxWindow* aParent)
{
    const Kind* kind = kindOf(aWindow.kind());
    if (kind != nullptr)
    {
        return (this->*kind->make)(aWindow, aParent, toWx(aWindow.text()));
    }
    return new wxPanel(aParent, wxID_ANY);
}

wxWindow* WxView::ownerFor(const Window* aWindow) const
{
    // The window the user works in: the innermost modal dialog, else the
    // newest window on the screen. A window it owns stays above it and takes
    // the focus from it.
    if (const Window* dialog = modal())
    {
        wxWindow* widget = dialog != aWindow ? widgetOf(*dialog) : nullptr;
        if (widget != nullptr && widget->IsShown())
        {
            return widget;
        }
    }
    for (auto root = myRoots.rbegin(); root != myRoots.rend(); ++root)
    {
        const Window* window = root->get();
        wxWindow* widget = window != nullptr && window != aWindow ? widgetOf(*window) : nullptr;
        if (widget != nullptr && widget->IsTopLevel() && widget->IsShown())
        {
            return widget;
        }
    }
    return nullptr;
}
}
