#include "Platform/Wx/FreshInput.h"

#include "Platform/Assertion.h"

#include <wx/window.h>

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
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
    bool shown = false;
    // The display's time when the window was seen on the screen (0 where the
    // display keeps no common time): an event stamped earlier was given before.
    std::uint32_t shownAt = 0;
    // Keys whose press was dropped: their repeats and release go the same way.
    std::set<std::uint16_t> heldKeys;
};

std::uint32_t displayTimeNow(GtkWidget* aWidget)
{
#ifdef GDK_WINDOWING_X11
    GdkWindow* window = gtk_widget_get_window(aWidget);
    if (window != nullptr && GDK_IS_X11_WINDOW(window))
    {
        return gdk_x11_get_server_time(window);
    }
#endif
    (void)aWidget;
    return 0;
}

bool givenBefore(const Freshness& aFreshness, std::uint32_t aTime)
{
    // The display's clock runs in wrapping milliseconds.
    return !aFreshness.shown ||
           (aFreshness.shownAt != 0 && static_cast<std::int32_t>(aTime - aFreshness.shownAt) < 0);
}

gboolean onEvent(GtkWidget* aWidget, GdkEvent* anEvent, gpointer aData)
{
    Freshness& freshness = *static_cast<Freshness*>(aData);
    switch (anEvent->type)
    {
    case GDK_MAP:
        // Everything queued before the window came up reaches it before
        // this; what comes after was given with the window there.
        freshness.shown = true;
        freshness.shownAt = displayTimeNow(aWidget);
        return FALSE;
    case GDK_UNMAP:
        freshness.shown = false;
        freshness.heldKeys.clear();
        return FALSE;
    case GDK_KEY_PRESS:
        if (givenBefore(freshness, anEvent->key.time) || freshness.heldKeys.count(anEvent->key.hardware_keycode) != 0)
        {
            freshness.heldKeys.insert(anEvent->key.hardware_keycode);
            return TRUE;
        }
        return FALSE;
    case GDK_KEY_RELEASE:
        return freshness.heldKeys.erase(anEvent->key.hardware_keycode) != 0 ||
               givenBefore(freshness, anEvent->key.time);
    case GDK_BUTTON_PRESS:
    case GDK_2BUTTON_PRESS:
    case GDK_3BUTTON_PRESS:
    case GDK_BUTTON_RELEASE:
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
    g_signal_connect_data(widget, "event", G_CALLBACK(onEvent), new Freshness(), forget, GConnectFlags(0));
}
}
