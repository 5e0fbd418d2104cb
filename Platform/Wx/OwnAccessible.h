#pragma once

#include <atk/atk.h>
#include <gtk/gtk.h>

namespace Platform
{
// A widget given an accessible of a kind of ours instead of the one its class
// makes for every widget of it; the others keep their class's.
namespace OwnAccessible
{
// Gives aWidget an accessible of aKind (a subtype of the accessible its class
// makes) from now until the widget goes, and returns it; the one it has
// already when it has one.
AtkObject* install(GtkWidget* aWidget, GType aKind);
}
}
