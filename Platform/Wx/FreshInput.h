#pragma once

class wxWindow;

namespace Platform
{
// Makes aTopLevel, about to be shown, take only the input a person gives
// from now on: keys and clicks that waited in the display's queue while the
// program was busy (typed ahead for the window then focused) are dropped
// when they reach it, and so are the repeats of a key held down since
// before. A box that asks something is answered only by someone who saw it.
void takeOnlyInputAfterShown(wxWindow& aTopLevel);
}
