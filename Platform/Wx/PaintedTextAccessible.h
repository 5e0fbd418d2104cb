#pragma once

#include <atk/atk.h>
#include <gtk/gtk.h>

#include <string>

namespace Platform
{
// The accessible of a widget that paints a text itself: the toolkit's own
// for such a widget tells a screen reader nothing of the text, this one
// exposes it through the text interface and tells a listener when it changes.
namespace PaintedTextAccessible
{
// Gives aWidget (a container, as the view's painted widgets are) an
// accessible of this kind, from now until the widget goes, and returns it;
// nullptr for a widget of another kind.
AtkObject* install(GtkWidget* aWidget);
// Whether anObject is one made by install.
bool isOne(AtkObject* anObject);
// Its text now: a listener hears the old text removed and the new inserted.
void setText(AtkObject* anObject, const std::string& aText);
}
}
