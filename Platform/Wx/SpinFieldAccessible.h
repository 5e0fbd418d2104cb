#pragma once

#include <atk/atk.h>
#include <gtk/gtk.h>

namespace Platform
{
// The accessible of an edit field whose number the arrow keys step (the buddy
// of an up-down): heard as a spin button, with its number as a value, and a
// listener told each value the program puts in, as the toolkit's own spin
// button tells it. The toolkit's own for an entry tells a swapped text only
// as the old text deleted and the new inserted, which a screen reader does
// not read out.
namespace SpinFieldAccessible
{
// Gives anEntry (a single-line entry) an accessible of this kind from now
// until the entry goes, and returns it; nullptr for a widget of another kind.
AtkObject* install(GtkWidget* anEntry);
// The program put a new text in anEntry: a listener hears its new value.
// Nothing for an entry without an accessible of this kind.
void tellValue(GtkWidget* anEntry);
}
}
