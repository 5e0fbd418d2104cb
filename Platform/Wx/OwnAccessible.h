#pragma once

#include <atk/atk.h>
#include <gtk/gtk.h>

namespace Platform
{
// A widget given an accessible of a kind of ours instead of the one its class
// makes for every widget of it; the others keep their class's.
namespace OwnAccessible
{
// Gives aWidget, a widget of aWidgetKind, an accessible of aKind (a subtype
// of the accessible its class makes) from now until the widget goes, and
// returns it; the one it has already when it has one; nullptr for a widget
// of another kind.
AtkObject* install(GtkWidget* aWidget, GType aWidgetKind, GType aKind);
// The accessible of aWidget when it is of aKind (one install gave it), else nullptr.
AtkObject* ofKind(GtkWidget* aWidget, GType aKind);
// Registers a kind of accessible named aName: a subtype of aParent, with an
// interface of anInterface kind set up by anInterfaceInit.
GType registerKind(GType aParent, const char* aName, guint aClassSize, GClassInitFunc aClassInit,
                   guint anInstanceSize, GType anInterface, GInterfaceInitFunc anInterfaceInit);
}
}
