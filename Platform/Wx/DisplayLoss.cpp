#include "Platform/Wx/DisplayLoss.h"

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include <unistd.h>

#include <cstdio>
#include <exception>

namespace Platform
{
namespace
{
std::function<void()> theLastWords;
int theStatus = 1;
bool theEnding = false;

// Never returns: the display library ends the program when it does.
extern "C" int onDisplayLost(Display*)
{
    // Lost again from inside the last words: end now.
    if (!theEnding)
    {
        theEnding = true;
        try
        {
            if (theLastWords)
            {
                theLastWords();
            }
        }
        catch (const std::exception& anError)
        {
            std::fprintf(stderr, "%s\n", anError.what());
        }
        catch (...)
        {
        }
    }
    std::fflush(stderr);
    // No exit handlers: the toolkit's would talk to the display again.
    _exit(theStatus);
}
}

void endOnDisplayLoss(const std::function<void()>& aLastWords, int aStatus)
{
    theLastWords = aLastWords;
    theStatus = aStatus;
#ifdef GDK_WINDOWING_X11
    GdkDisplay* display = gdk_display_get_default();
    if (display != nullptr && GDK_IS_X11_DISPLAY(display))
    {
        // In place of the toolkit's handler, which ends the program at once.
        XSetIOErrorHandler(onDisplayLost);
    }
#endif
}
}
