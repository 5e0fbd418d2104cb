#pragma once

#include <atk/atk.h>
#include <gtk/gtk.h>

namespace Platform
{
// The accessible of a row of tabs (a tab list): it tells which of its tabs is
// selected, and a listener when another one is, as the toolkit's own tab
// list does; a screen reader then says the new tab's name wherever the focus
// is (a page turned from outside the row by Ctrl+Page Down).
namespace TabRowAccessible
{
// Gives aRow (a container whose children are its tabs) an accessible of this
// kind from now until the row goes, and returns it; nullptr for a widget of
// another kind.
AtkObject* install(GtkWidget* aRow);
// Another tab of aRow is selected now. Nothing for a row without an
// accessible of this kind.
void tellSelection(GtkWidget* aRow);
}
}
