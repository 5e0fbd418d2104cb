#include "Platform/Wx/OwnAccessible.h"

#include <map>

namespace Platform
{
namespace OwnAccessible
{
namespace
{
GQuark ownQuark()
{
    static const GQuark quark = g_quark_from_static_string("vorna-own-accessible");
    return quark;
}

typedef AtkObject* (*AccessibleFunction)(GtkWidget*);

// What each widget class made accessibles with before it learnt of ours.
std::map<GType, AccessibleFunction>& originals()
{
    static std::map<GType, AccessibleFunction> functions;
    return functions;
}

// A widget's accessible is made by its class, the same kind for every widget
// of it; a widget given one of ours has that instead.
AtkObject* ownOrClasses(GtkWidget* aWidget)
{
    if (gpointer own = g_object_get_qdata(G_OBJECT(aWidget), ownQuark()))
    {
        return ATK_OBJECT(own);
    }
    for (GType kind = G_OBJECT_TYPE(aWidget); kind != 0; kind = g_type_parent(kind))
    {
        const auto original = originals().find(kind);
        if (original != originals().end())
        {
            return original->second(aWidget);
        }
    }
    return nullptr;
}

void forget(GtkWidget* aWidget, gpointer anOwn)
{
    // As the toolkit does with its own when a widget goes: a screen reader
    // still holding the accessible learns that its widget is gone.
    gtk_accessible_set_widget(GTK_ACCESSIBLE(anOwn), nullptr);
    g_object_set_qdata(G_OBJECT(aWidget), ownQuark(), nullptr);
}
}

AtkObject* install(GtkWidget* aWidget, GType aWidgetKind, GType aKind)
{
    if (aWidget == nullptr || !G_TYPE_CHECK_INSTANCE_TYPE(aWidget, aWidgetKind))
    {
        return nullptr;
    }
    if (gpointer own = g_object_get_qdata(G_OBJECT(aWidget), ownQuark()))
    {
        return ATK_OBJECT(own);
    }
    GtkWidgetClass* widgetClass = GTK_WIDGET_GET_CLASS(aWidget);
    if (widgetClass->get_accessible != ownOrClasses)
    {
        originals()[G_TYPE_FROM_CLASS(widgetClass)] = widgetClass->get_accessible;
        widgetClass->get_accessible = ownOrClasses;
    }
    // Made as the toolkit makes a widget's own.
    AtkObject* own = ATK_OBJECT(g_object_new(aKind, "widget", aWidget, nullptr));
    atk_object_initialize(own, aWidget);
    g_object_set_qdata_full(G_OBJECT(aWidget), ownQuark(), own, g_object_unref);
    g_signal_connect(aWidget, "destroy", G_CALLBACK(forget), own);
    return own;
}

AtkObject* ofKind(GtkWidget* aWidget, GType aKind)
{
    AtkObject* accessible = aWidget != nullptr ? gtk_widget_get_accessible(aWidget) : nullptr;
    return accessible != nullptr && G_TYPE_CHECK_INSTANCE_TYPE(accessible, aKind) ? accessible : nullptr;
}

GType registerKind(GType aParent, const char* aName, guint aClassSize, GClassInitFunc aClassInit,
                   guint anInstanceSize, GType anInterface, GInterfaceInitFunc anInterfaceInit)
{
    const GType kind = g_type_register_static_simple(aParent, aName, aClassSize, aClassInit, anInstanceSize, nullptr,
                                                     static_cast<GTypeFlags>(0));
    const GInterfaceInfo implementation = {anInterfaceInit, nullptr, nullptr};
    g_type_add_interface_static(kind, anInterface, &implementation);
    return kind;
}
}
}
