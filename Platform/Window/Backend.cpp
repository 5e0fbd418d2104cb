/*
 * Keeps one process-wide installed backend and routes the wait cursor through it. install swaps
 * the pointer and sets or clears the WaitCursor hook, and a backend that is destroyed while still
 * installed uninstalls itself. The default font and measuring methods give fixed sizes in average
 * letters, and tabRowsHeight lays labels from left to right, starting a new row when the next
 * label would pass the width.
 */
#include "Platform/Window/Backend.h"

#include "Platform/Assertion.h"
#include "Platform/WaitCursor.h"

namespace Platform
{
namespace
{
// A tab is its label and a margin on either side; a row of them is a line of
// text and a margin above and below.
const int tabMargin = 8;
const int tabRowMargin = 4;

// A function-local static exists from its first use, whatever order static objects of other files
// are initialised in.
Backend*& theBackend()
{
    static Backend* theInstalled = nullptr;
    return theInstalled;
}
}

Backend::~Backend()
{
    // Uninstalls only when this backend is the current one, so a backend replaced earlier does not
    // clear its replacement.
    if (theBackend() == this)
    {
        install(nullptr);
    }
}

Backend& Backend::current()
{
    VORNA_ASSERT(theBackend() != NULL);
    return *theBackend();
}

bool Backend::isInstalled()
{
    return theBackend() != nullptr;
}

Backend* Backend::install(Backend* aBackend)
{
    Backend* previous = theBackend();
    theBackend() = aBackend;
    if (aBackend == nullptr)
    {
        WaitCursor::setHook(WaitCursor::Hook());
        return previous;
    }
    // The hook reads theBackend() at each call rather than capturing aBackend, so it follows later
    // installs.
    WaitCursor::setHook([](bool aShown) {
        if (theBackend() != nullptr)
        {
            theBackend()->showWaitCursor(aShown);
        }
    });
    // A cursor begun before the backend came must show now.
    if (WaitCursor::depth() > 0)
    {
        aBackend->showWaitCursor(true);
    }
    return previous;
}

FontMetrics Backend::dialogFont()
{
    return FontMetrics();
}

FontMetrics Backend::frameFont()
{
    return dialogFont();
}

int Backend::textWidth(const std::string& aText)
{
    return static_cast<int>(aText.size()) * dialogFont().averageWidth;
}

int Backend::tabRowsHeight(const std::vector<std::string>& aLabels, int aWidth)
{
    return tabRowsHeight(aLabels, aWidth, dialogFont());
}

int Backend::tabRowsHeight(const std::vector<std::string>& aLabels, int aWidth, const FontMetrics& aFont)
{
    const FontMetrics& font = aFont;
    int rows = 1;
    int left = 0;
    for (const std::string& label : aLabels)
    {
        const int width = static_cast<int>(label.size()) * font.averageWidth + 2 * tabMargin;
        // The left > 0 test keeps a label wider than aWidth on the row it starts, instead of
        // adding an empty row. Example: width 100, default font, labels "Alpha" (5*6+16=46),
        // "Beta" (40) and "Gamma" (46): 46, then 86, then 86+46 > 100 wraps, giving 2 rows of
        // 13+8, so 42.
        if (left > 0 && left + width > aWidth)
        {
            ++rows;
            left = 0;
        }
        left += width;
    }
    return rows * (font.height + 2 * tabRowMargin);
}
}
