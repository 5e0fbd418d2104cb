#include "Platform/Wx/FreshInput.h"

#include "Platform/Assertion.h"

#include <wx/window.h>

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#endif

#include <cstdint>
#include <set>

namespace Platform
{
namespace
{
struct Freshness
{
    // The display's time when the window was about to show (0 where the
    // display keeps no common time): an event stamped earlier was given
    // before anyone could see the window.
    std::uint32_t shownAt = 0;
    // Keys down since before the window showed, or whose press was dropped:
    // their repeats go the same way.
    std::set<std::uint16_t> heldKeys;
};

std::uint32_t displayTimeNow(GtkWidget* aWidget)
{
#ifdef GDK_WINDOWING_X11
    gtk_widget_realize(aWidget);
    GdkWindow* window = gtk_widget_get_window(aWidget);
    if (window != nullptr && GDK_IS_X11_WINDOW(window))
    {
        return gdk_x11_get_server_time(window);
    }
#endif
    (void)aWidget;
    return 0;
}

// Keys down on the display now, whoever took their press: a key held since
// before may have been pressed for the window beneath, during a wait that
// still handled input, and its repeats must not reach this one.
void addKeysHeldNow(GtkWidget* aWidget, std::set<std::uint16_t>& aKeys)
{
#ifdef GDK_WINDOWING_X11
    GdkDisplay* display = gtk_widget_get_display(aWidget);
    if (display != nullptr && GDK_IS_X11_DISPLAY(display))
    {
        constexpr int keyBits = 8;
        char keys[32] = {};
        XQueryKeymap(GDK_DISPLAY_XDISPLAY(display), keys);
        for (int code = 0; code < static_cast<int>(sizeof keys) * keyBits; ++code)
        {
            if ((keys[code / keyBits] & (1 << (code % keyBits))) != 0)
            {
                aKeys.insert(static_cast<std::uint16_t>(code));
            }
        }
    }
#endif
    (void)aWidget;
    (void)aKeys;
}

bool givenBefore(const Freshness& aFreshness, std::uint32_t aTime)
{
    // The display's clock runs in wrapping milliseconds.
    return aFreshness.shownAt != 0 && static_cast<std::int32_t>(aTime - aFreshness.shownAt) < 0;
}

gboolean onEvent(GtkWidget*, GdkEvent* anEvent, gpointer aData)
{
    Freshness& freshness = *static_cast<Freshness*>(aData);
    switch (anEvent->type)
    {
    case GDK_KEY_PRESS:
        if (givenBefore(freshness, anEvent->key.time) || freshness.heldKeys.count(anEvent->key.hardware_keycode) != 0)
        {
            freshness.heldKeys.insert(anEvent->key.hardware_keycode);
            return TRUE;
        }
        return FALSE;
    case GDK_KEY_RELEASE:
        // A release acts on nothing by itself: the toolkit sees it, so that
        // it knows the key is up again.
        freshness.heldKeys.erase(anEvent->key.hardware_keycode);
        return FALSE;
    case GDK_BUTTON_PRESS:
    case GDK_2BUTTON_PRESS:
    case GDK_3BUTTON_PRESS:
        return givenBefore(freshness, anEvent->button.time);
    default:
        return FALSE;
    }
}

void forget(gpointer aData, GClosure*)
{
    delete static_cast<Freshness*>(aData);
}
}

void takeOnlyInputAfterShown(wxWindow& aTopLevel)
{
    GtkWidget* widget = aTopLevel.GetHandle();
    VORNA_ASSERT(widget != nullptr);
    // The window's "event" signal comes before every handler of the
    // toolkit's own, for the keys of the whole window.
    Freshness* freshness = new Freshness();
    freshness->shownAt = displayTimeNow(widget);
    addKeysHeldNow(widget, freshness->heldKeys);
    g_signal_connect_data(widget, "event", G_CALLBACK(onEvent), freshness, forget, GConnectFlags(0));
}
}
