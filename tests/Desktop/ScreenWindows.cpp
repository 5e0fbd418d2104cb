/*
 * Finds, watches and closes windows on the X display, and reads its pixels, for the desktop tests.
 * shownWindowTitled walks the window tree depth first from the root, matching WM_NAME. isActive
 * reads the root's _NET_ACTIVE_WINDOW. popUpShown looks for a viewable override-redirect child of
 * the root. askToClose sends WM_DELETE_WINDOW. Each free function opens its own connection and
 * closes it on return, so they share no state. ScreenReader keeps one connection for its whole
 * life.
 */
#include "tests/Desktop/ScreenWindows.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <memory>

namespace Platform
{
namespace
{
using Connection = std::unique_ptr<Display, int (*)(Display*)>;

Connection connect()
{
    // XCloseDisplay runs when the holder leaves scope; a failed open leaves it null, which every
    // caller tests before use.
    return Connection(XOpenDisplay(nullptr), XCloseDisplay);
}

// The window's place on the screen, when it is shown.
ScreenWindow shown(Display* aDisplay, ::Window aWindow)
{
    // Left with id 0 whenever any check below fails, which callers read as "not found".
    ScreenWindow result;
    XWindowAttributes attributes{};
    int x = 0;
    int y = 0;
    ::Window child = 0;
    // Translating the window's own origin into root coordinates gives its absolute place, frame or
    // not; a window with an unmapped ancestor is not IsViewable.
    if (aWindow != 0 && XGetWindowAttributes(aDisplay, aWindow, &attributes) != 0 &&
        attributes.map_state == IsViewable &&
        XTranslateCoordinates(aDisplay, aWindow, DefaultRootWindow(aDisplay), 0, 0, &x, &y, &child))
    {
        result.id = aWindow;
        result.place = wxRect(x, y, attributes.width, attributes.height);
    }
    return result;
}
}

namespace
{
// Searches below aParent too: a window manager puts each window in a frame.
ScreenWindow shownBelow(Display* aDisplay, ::Window aParent, const std::string& aTitle)
{
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(aDisplay, aParent, &root, &parent, &children, &count) == 0)
    {
        return ScreenWindow();
    }
    // Frees the child list on every return below, including the early ones from recursion.
    const std::unique_ptr<::Window, int (*)(void*)> owned(children, XFree);
    for (unsigned index = 0; index < count; ++index)
    {
        char* name = nullptr;
        bool titled = false;
        if (XFetchName(aDisplay, children[index], &name) != 0 && name != nullptr)
        {
            // XFetchName's string is compared, then freed before anything can return.
            titled = aTitle == name;
            XFree(name);
        }
        // A titled window that is not viewable is not searched below; the search moves on to its
        // next sibling, so only a shown match ends it.
        const ScreenWindow window = titled ? shown(aDisplay, children[index]) : shownBelow(aDisplay, children[index], aTitle);
        if (window.id != 0)
        {
            return window;
        }
    }
    return ScreenWindow();
}
}

ScreenWindow shownWindowTitled(const std::string& aTitle)
{
    const Connection display = connect();
    // No display gives an empty ScreenWindow, the same as no match.
    return display ? shownBelow(display.get(), DefaultRootWindow(display.get()), aTitle) : ScreenWindow();
}

bool isActive(unsigned long aWindow)
{
    const Connection display = connect();
    if (!display || aWindow == 0)
    {
        return false;
    }
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // Asks for one 32-bit item of type WINDOW; any other shape of reply fails the checks below.
    const bool read = XGetWindowProperty(display.get(), DefaultRootWindow(display.get()),
                                         XInternAtom(display.get(), "_NET_ACTIVE_WINDOW", False), 0, 1, False, XA_WINDOW,
                                         &type, &format, &count, &after, &data) == Success;
    const std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
    // Xlib returns format-32 data as longs, so the item is read as unsigned long.
    return read && data != nullptr && format == 32 && count == 1 &&
           *reinterpret_cast<const unsigned long*>(data) == aWindow;
}

bool popUpShown()
{
    const Connection display = connect();
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    // Only direct children of the root are checked, where unmanaged pop-ups sit.
    if (!display || XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &children, &count) == 0)
    {
        return false;
    }
    const std::unique_ptr<::Window, int (*)(void*)> owned(children, XFree);
    for (unsigned index = 0; index < count; ++index)
    {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display.get(), children[index], &attributes) != 0 &&
            attributes.override_redirect != False && attributes.map_state == IsViewable)
        {
            return true;
        }
    }
    return false;
}

void askToClose(unsigned long aWindow)
{
    const Connection display = connect();
    if (!display)
    {
        return;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = aWindow;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // Delivered to the window's own client with no event mask, bypassing the window manager.
    XSendEvent(display.get(), aWindow, False, NoEventMask, &event);
    XFlush(display.get());
}

// A failed open leaves myDisplay null; pixels then returns empty.
ScreenReader::ScreenReader() : myDisplay(XOpenDisplay(nullptr))
{
}

ScreenReader::~ScreenReader()
{
    if (myDisplay != nullptr)
    {
        XCloseDisplay(myDisplay);
    }
}

std::vector<std::uint32_t> ScreenReader::pixels(const wxRect& aPlace) const
{
    std::vector<std::uint32_t> result;
    // A place reaching off the screen would be an error of the display's.
    const wxRect screen = myDisplay != nullptr ? wxRect(0, 0, DisplayWidth(myDisplay, DefaultScreen(myDisplay)),
                                                        DisplayHeight(myDisplay, DefaultScreen(myDisplay)))
                                               : wxRect();
    // With a 1920x1080 screen, a place at (1900, 0) of width 40 reaches x 1939, is not contained,
    // and gives an empty vector before XGetImage is asked.
    if (aPlace.IsEmpty() || !screen.Contains(aPlace))
    {
        return result;
    }
    XImage* image = XGetImage(myDisplay, DefaultRootWindow(myDisplay), aPlace.x, aPlace.y,
                              static_cast<unsigned>(aPlace.width), static_cast<unsigned>(aPlace.height), AllPlanes, ZPixmap);
    if (image == nullptr)
    {
        return result;
    }
    result.reserve(static_cast<std::size_t>(aPlace.width) * static_cast<std::size_t>(aPlace.height));
    for (int y = 0; y < aPlace.height; ++y)
    {
        for (int x = 0; x < aPlace.width; ++x)
        {
            // Row by row, so pixel (x, y) lands at index y * width + x: in a 4-wide place, (1, 2)
            // is element 9.
            result.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFFu));
        }
    }
    XDestroyImage(image);
    return result;
}
}
