#pragma once

class wxWindow;

namespace Platform
{
// Makes aTopLevel take only the input a person gave once it was on the
// screen: keys and clicks that waited in the display's queue while the
// program was busy (typed ahead for the window then focused) are dropped
// when they reach it, and so are the repeats and the release of a key held
// down since before. A box that asks something is answered only by someone
// who saw it. Holds each time the window is shown again.
void takeOnlyInputAfterShown(wxWindow& aTopLevel);
}
