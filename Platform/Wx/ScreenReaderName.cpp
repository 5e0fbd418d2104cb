/*
 * Sets and reads the name a screen reader hears for a wx window, through the accessible of its GTK
 * widget. Setting does nothing for a window with no widget or no accessible, and reading gives an
 * empty string there, or when no name is set.
 */
#include "Platform/Wx/ScreenReaderName.h"

#include "Platform/Utf8.h"

#include <wx/window.h>

#include <gtk/gtk.h>

namespace Platform
{
void setScreenReaderName(wxWindow& aWidget, const std::string& aName)
{
    GtkWidget* widget = aWidget.GetHandle();
    AtkObject* accessible = widget != nullptr ? gtk_widget_get_accessible(widget) : nullptr;
    if (accessible != nullptr)
    {
        // The accessibility layer takes UTF-8 only.
        atk_object_set_name(accessible, Utf8::valid(aName).c_str());
    }
}

std::string screenReaderName(wxWindow& aWidget)
{
    GtkWidget* widget = aWidget.GetHandle();
    AtkObject* accessible = widget != nullptr ? gtk_widget_get_accessible(widget) : nullptr;
    const char* name = accessible != nullptr ? atk_object_get_name(accessible) : nullptr;
    return name != nullptr ? name : std::string();
}
}
