#pragma once

#include <functional>

namespace Platform
{
// When the connection to the display breaks (the X server ended or went
// away), the toolkit would end the program on the spot, saying nothing of
// its own. From this call on, aLastWords runs instead, then the program ends
// with aStatus. The windows are gone with the display, and the program may
// be anywhere in its work: aLastWords must not touch the display, and what
// it writes comes from the program's own state.
void endOnDisplayLoss(const std::function<void()>& aLastWords, int aStatus);
}
