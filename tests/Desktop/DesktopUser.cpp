/*
 * Plays a person at the X display from a thread of its own, while the program runs its loops on
 * the main thread. start opens a private Xlib connection once, checks that it has the XTest
 * extension, then runs the script on the person's thread. Input goes out through XTest, each event
 * followed by flush (XSync and a short pause). Every read of widgets goes through look, which
 * posts the reading to the main thread with CallAfter and blocks on a shared Answer. A script that
 * throws or fails the test triggers rescue, which unwinds the program from the main loop. finish
 * joins the thread and rethrows the script's failure, and myRunning tells a rescue that comes too
 * late to do nothing.
 */
#include "tests/Desktop/DesktopUser.h"

#include "Platform/Window/DialogResult.h"
#include "Platform/Window/Window.h"
#include "Platform/Wx/WxBackend.h"
#include "tests/support/TimeLimit.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/window.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <condition_variable>
#include <iterator>
#include <mutex>
#include <stdexcept>

namespace Platform
{
namespace
{
// Time a hand takes between two events; the toolkit sees them apart.
const std::chrono::milliseconds betweenEvents(15);

// One look's answer, shared with the main thread, which may come to it late.
struct Answer
{
    // The Answer is held by a shared_ptr, so a callback that runs after look has given up still
    // writes into a live object.
    std::mutex mutex;
    std::condition_variable ready;
    // done guards the wait against spurious wake-ups, and tells a late answer from none.
    bool done = false;
    bool value = false;
    std::exception_ptr failure;
};
}

// The person's own connection to the server: Xlib connections are not shared
// between threads.
struct DesktopUser::Connection
{
    // Opened by the first start and closed only by the destructor, after the thread that uses it
    // has ended.
    Display* display = nullptr;
};

DesktopUser::DesktopUser() : myConnection(std::make_unique<Connection>())
{
}

DesktopUser::~DesktopUser()
{
    *myRunning = false;
    if (myThread.joinable())
    {
        myThread.join();
    }
    if (myConnection->display != nullptr)
    {
        XCloseDisplay(myConnection->display);
    }
}

void DesktopUser::start(std::function<void(DesktopUser&)> aScript)
{
    if (myConnection->display == nullptr)
    {
        // A second start reuses the connection already open.
        myConnection->display = XOpenDisplay(nullptr);
        if (myConnection->display == nullptr)
        {
            throw std::runtime_error("the person finds no display");
        }
        int event = 0;
        int error = 0;
        int major = 0;
        int minor = 0;
        // Without XTest no input can be faked, so start throws before any thread runs.
        if (!XTestQueryExtension(myConnection->display, &event, &error, &major, &minor))
        {
            throw std::runtime_error("the display has no test extension for input");
        }
    }
    *myRunning = true;
    // The script gets a copy of aScript; whatever it throws is kept for finish to rethrow on the
    // test's thread.
    myThread = std::thread([this, aScript]() {
        try
        {
            aScript(*this);
        }
        catch (...)
        {
            myFailure = std::current_exception();
        }
        // HasFailure also counts non-fatal gtest failures, so a script that merely expects wrongly
        // rescues the program as well.
        if (myFailure || testing::Test::HasFailure())
        {
            rescue();
        }
    });
}

void DesktopUser::rescue()
{
    // A script that failed half-way leaves the program waiting for someone:
    // its dialogs are dismissed and it is asked to end, unless it is over.
    const std::shared_ptr<bool> running = myRunning;
    // Only the shared flag is captured, not this, so the callback holds nothing of the DesktopUser
    // once it is destroyed.
    wxTheApp->CallAfter([running]() {
        if (!*running || !Backend::isInstalled())
        {
            return;
        }
        WxBackend* backend = dynamic_cast<WxBackend*>(&Backend::current());
        if (backend == nullptr)
        {
            return;
        }
        // Cancel is tried only when no OK button was pressed.
        backend->pressMessageBoxButton(DialogResult::ok) || backend->pressMessageBoxButton(DialogResult::cancel);
        if (const Window* modal = backend->innermostModal())
        {
            const_cast<Window*>(modal)->endDialog(DialogResult::cancel);
        }
        // Ends the program's loop with -1 once its dialogs are gone.
        backend->postQuit(-1);
    });
}

void DesktopUser::finish()
{
    *myRunning = false;
    if (myThread.joinable())
    {
        myThread.join();
    }
    if (myFailure)
    {
        // Cleared before rethrowing, so a second finish does not throw the same failure again.
        std::exception_ptr failure = myFailure;
        myFailure = nullptr;
        std::rethrow_exception(failure);
    }
}

void DesktopUser::cover(const wxRect& aPlace, std::chrono::milliseconds aTime)
{
    Display* display = myConnection->display;
    XSetWindowAttributes attributes;
    // override_redirect keeps the window manager from placing or decorating the window, so it
    // covers exactly aPlace.
    attributes.override_redirect = True;
    attributes.background_pixel = WhitePixel(display, DefaultScreen(display));
    const ::Window other = XCreateWindow(display, DefaultRootWindow(display), aPlace.x, aPlace.y,
                                         static_cast<unsigned>(aPlace.width), static_cast<unsigned>(aPlace.height), 0,
                                         CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel,
                                         &attributes);
    XMapRaised(display, other);
    // The sync makes sure the window is mapped before the pause starts, and the one after the
    // destroy makes the uncovering reach the server at once.
    XSync(display, False);
    pause(aTime);
    XDestroyWindow(display, other);
    XSync(display, False);
}

bool DesktopUser::look(const std::function<bool()>& aLook, std::chrono::milliseconds aTimeout)
{
    const std::shared_ptr<Answer> answer = std::make_shared<Answer>();
    // aLook runs on the main thread between events; its value or its exception is passed back
    // under the mutex.
    wxTheApp->CallAfter([answer, aLook]() {
        bool value = false;
        std::exception_ptr failure;
        try
        {
            value = aLook();
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        std::lock_guard<std::mutex> lock(answer->mutex);
        answer->value = value;
        answer->failure = failure;
        answer->done = true;
        answer->ready.notify_all();
    });
    std::unique_lock<std::mutex> lock(answer->mutex);
    // wait_for with a predicate returns false only when time ran out before done was set; the
    // callback may still run later.
    if (!answer->ready.wait_for(lock, aTimeout, [&answer]() { return answer->done; }))
    {
        throw std::runtime_error("the program did not come back to its events");
    }
    if (answer->failure)
    {
        // An exception thrown by aLook on the main thread comes out here, on the person's thread.
        std::rethrow_exception(answer->failure);
    }
    return answer->value;
}

bool DesktopUser::waitUntil(const std::function<bool()>& aCondition, std::chrono::milliseconds aTimeout)
{
    // Each try is a full look with its default timeout; between failed tries the person waits 20
    // ms, and a condition already true returns at once.
    const auto deadline = std::chrono::steady_clock::now() + TimeLimit::scaled(aTimeout);
    while (!look(aCondition))
    {
        if (std::chrono::steady_clock::now() >= deadline)
        {
            return false;
        }
        pause(std::chrono::milliseconds(20));
    }
    return true;
}

wxRect DesktopUser::screenRectOf(const std::function<wxWindow*()>& aWidget)
{
    wxRect place;
    // A missing widget and one not shown on screen both give false, so both throw below.
    const bool found = look([&place, &aWidget]() {
        wxWindow* widget = aWidget();
        if (widget == nullptr || !widget->IsShownOnScreen())
        {
            return false;
        }
        place = widget->GetScreenRect();
        return true;
    });
    if (!found)
    {
        throw std::runtime_error("the widget to act on is not on the screen");
    }
    return place;
}

void DesktopUser::moveTo(const wxPoint& aPoint)
{
    // A screen of -1 moves the pointer on the current screen, and CurrentTime as the delay sends
    // it with no delay.
    XTestFakeMotionEvent(myConnection->display, -1, aPoint.x, aPoint.y, CurrentTime);
    flush();
}

void DesktopUser::click(const wxPoint& aPoint)
{
    moveTo(aPoint);
    buttonDown();
    buttonUp();
}

void DesktopUser::doubleClick(const wxPoint& aPoint)
{
    moveTo(aPoint);
    buttonDown();
    buttonUp();
    buttonDown();
    buttonUp();
}

void DesktopUser::clickOn(const std::function<wxWindow*()>& aWidget)
{
    const wxRect place = screenRectOf(aWidget);
    // The centre of the widget's screen rectangle, rounded down.
    click(wxPoint(place.x + place.width / 2, place.y + place.height / 2));
}

void DesktopUser::clickOn(const std::function<wxWindow*()>& aWidget, const wxPoint& aPoint)
{
    const wxRect place = screenRectOf(aWidget);
    // aPoint is an offset from the widget's top left corner on the screen.
    click(place.GetTopLeft() + aPoint);
}

void DesktopUser::buttonDown(unsigned aButton)
{
    XTestFakeButtonEvent(myConnection->display, aButton, True, CurrentTime);
    flush();
}

void DesktopUser::buttonUp(unsigned aButton)
{
    XTestFakeButtonEvent(myConnection->display, aButton, False, CurrentTime);
    flush();
}

void DesktopUser::keyDown(unsigned long aKeySymbol)
{
    // A key code of 0 means no key on the current keyboard map gives this symbol.
    const KeyCode code = XKeysymToKeycode(myConnection->display, aKeySymbol);
    if (code == 0)
    {
        throw std::runtime_error("no key on the keyboard gives symbol " + std::to_string(aKeySymbol));
    }
    XTestFakeKeyEvent(myConnection->display, code, True, CurrentTime);
    flush();
}

void DesktopUser::keyUp(unsigned long aKeySymbol)
{
    const KeyCode code = XKeysymToKeycode(myConnection->display, aKeySymbol);
    XTestFakeKeyEvent(myConnection->display, code, False, CurrentTime);
    flush();
}

void DesktopUser::press(unsigned long aKeySymbol, std::initializer_list<unsigned long> someModifiers)
{
    for (unsigned long modifier : someModifiers)
    {
        keyDown(modifier);
    }
    keyDown(aKeySymbol);
    keyUp(aKeySymbol);
    // The modifiers are released in the reverse of the order they were pressed.
    for (auto modifier = std::rbegin(someModifiers); modifier != std::rend(someModifiers); ++modifier)
    {
        keyUp(*modifier);
    }
}

void DesktopUser::clickTheCloseBox(const std::function<wxWindow*()>& aWidget)
{
    ::Window target = 0;
    if (!look([&target, &aWidget]() {
            wxWindow* widget = aWidget();
            // The X window id is found through GTK on the main thread; an unrealized widget has no
            // GdkWindow, which gives 0 and throws below.
            GdkWindow* window = widget != nullptr ? gtk_widget_get_window(widget->GetHandle()) : nullptr;
            target = window != nullptr ? GDK_WINDOW_XID(window) : 0;
            return target != 0;
        }))
    {
        throw std::runtime_error("the window to close is not on the screen");
    }
    Display* display = myConnection->display;
    // The window manager's WM_DELETE_WINDOW request: a WM_PROTOCOLS ClientMessage with 32-bit data
    // holding the protocol atom and a time.
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = target;
    request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    request.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, XSendEvent delivers the event to the client that created the
    // window, which is the program.
    XSendEvent(display, target, False, NoEventMask, &request);
    flush();
}

void DesktopUser::pressAltWithKeyAt(const std::function<wxWindow*()>& aWidget, int aKeyCode)
{
    // The toolkit's own key event at the window's door: the display's test
    // extension would hand the key to the window manager first.
    if (!look([&aWidget, aKeyCode]() {
            wxWindow* widget = aWidget();
            if (widget == nullptr || !widget->IsShownOnScreen())
            {
                return false;
            }
            // A wxEVT_CHAR_HOOK processed at once on the main thread; the attempt reports true
            // whether or not any handler took the key.
            wxKeyEvent key(wxEVT_CHAR_HOOK);
            key.SetEventObject(widget);
            key.m_keyCode = aKeyCode;
            key.SetAltDown(true);
            widget->GetEventHandler()->ProcessEvent(key);
            return true;
        }))
    {
        throw std::runtime_error("the window to send the key to is not on the screen");
    }
}

void DesktopUser::type(const std::string& aText)
{
    for (char character : aText)
    {
        // Printable Latin-1 characters are their own key symbols.
        const KeySym symbol = character == ' ' ? XK_space : static_cast<KeySym>(static_cast<unsigned char>(character));
        const KeyCode code = XKeysymToKeycode(myConnection->display, symbol);
        if (code == 0)
        {
            throw std::runtime_error(std::string("no key types ") + character);
        }
        // If the key's first level gives another symbol, the character needs Shift: for 'A' the
        // key's first level gives 'a', so Shift is held.
        const bool shifted = XkbKeycodeToKeysym(myConnection->display, code, 0, 0) != symbol;
        if (shifted)
        {
            press(symbol, {XK_Shift_L});
        }
        else
        {
            press(symbol);
        }
    }
}

void DesktopUser::pause(std::chrono::milliseconds aTime)
{
    std::this_thread::sleep_for(aTime);
}

void DesktopUser::flush()
{
    // XSync waits until the server has handled everything sent, and the pause gives the program
    // time between two events.
    XSync(myConnection->display, False);
    pause(betweenEvents);
}
}
