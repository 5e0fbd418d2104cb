/*
 * Registers, through OwnAccessible, a subtype of the toolkit's entry accessible. It has the
 * spin-button role and a value interface that reads the number from the entry's current text, so
 * the value is never stored. install gives an entry this accessible, and tellValue makes listeners
 * read the value again. The type is registered once, on the first call to type().
 */
#include "Platform/Wx/SpinFieldAccessible.h"

#include "Platform/Wx/OwnAccessible.h"

#include <gtk/gtk-a11y.h>

#include <initializer_list>

namespace Platform
{
namespace SpinFieldAccessible
{
namespace
{
// initClass sets this before any instance is initialized.
AtkObjectClass* theParentClass = nullptr;

// The number a text shows: decimal where it is all decimal digits, else
// hexadecimal where it is all hexadecimal digits (an address), else 0.
double numberIn(const gchar* aText)
{
    // "42" gives 42 in base 10. "1f" stops early in base 10, then gives 31 in base 16. An empty
    // text leaves end at aText both times, so it gives 0.
    for (const int base : {10, 16})
    {
        gchar* end = nullptr;
        const guint64 number = g_ascii_strtoull(aText, &end, base);
        if (end != aText && *end == '\0')
        {
            return static_cast<double>(number);
        }
    }
    return 0.0;
}

const gchar* textOf(AtkValue* aValue)
{
    GtkWidget* entry = gtk_accessible_get_widget(GTK_ACCESSIBLE(aValue));
    // Once the widget has gone, OwnAccessible has cleared it, so the text is empty and the value
    // is 0.
    return entry != nullptr && GTK_IS_ENTRY(entry) ? gtk_entry_get_text(GTK_ENTRY(entry)) : "";
}

void getCurrentValue(AtkValue* aValue, GValue* aResult)
{
    g_value_init(aResult, G_TYPE_DOUBLE);
    g_value_set_double(aResult, numberIn(textOf(aValue)));
}

// The text is the field's: the number as the field shows it.
void getValueAndText(AtkValue* aValue, gdouble* aNumber, gchar** aText)
{
    const gchar* text = textOf(aValue);
    if (aNumber != nullptr)
    {
        *aNumber = numberIn(text);
    }
    if (aText != nullptr)
    {
        *aText = g_strdup(text);
    }
}

// The field holds what the program allows; it tells no range of its own.
AtkRange* getRange(AtkValue*)
{
    return nullptr;
}

// Each step moves the value by 1, as an arrow key does.
gdouble getIncrement(AtkValue*)
{
    return 1.0;
}

void initValue(gpointer anInterface, gpointer)
{
    auto* value = static_cast<AtkValueIface*>(anInterface);
    value->get_current_value = getCurrentValue;
    value->get_value_and_text = getValueAndText;
    value->get_range = getRange;
    value->get_increment = getIncrement;
}

void initialize(AtkObject* anObject, gpointer aData)
{
    // The parent's initialize runs first and sets the entry's role; the spin-button role set after
    // it replaces that one.
    theParentClass->initialize(anObject, aData);
    atk_object_set_role(anObject, ATK_ROLE_SPIN_BUTTON);
}

void initClass(gpointer aClass, gpointer)
{
    theParentClass = ATK_OBJECT_CLASS(g_type_class_peek_parent(aClass));
    ATK_OBJECT_CLASS(aClass)->initialize = initialize;
}

GType type()
{
    static const GType registered =
        OwnAccessible::registerKind(GTK_TYPE_ENTRY_ACCESSIBLE, "VornaSpinFieldAccessible",
                                    sizeof(GtkEntryAccessibleClass), initClass, sizeof(GtkEntryAccessible),
                                    ATK_TYPE_VALUE, initValue);
    return registered;
}
}

AtkObject* install(GtkWidget* anEntry)
{
    return OwnAccessible::install(anEntry, GTK_TYPE_ENTRY, type());
}

void tellValue(GtkWidget* anEntry)
{
    if (AtkObject* own = OwnAccessible::ofKind(anEntry, type()))
    {
        g_object_notify(G_OBJECT(own), "accessible-value");
    }
}
}
}
