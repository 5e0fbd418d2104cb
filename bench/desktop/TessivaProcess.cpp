/*
 * Drives a desktop program as a child process under X11 and measures how it responds. The
 * constructor prepares a private configuration folder. start opens the X display, writes the
 * settings, forks and execs the program, then accepts its Open Device dialog with a faked Enter;
 * openDevice does the same through the File menu. typingLatencies and switchTab fake input with
 * XTest and time the redraw through XDamage notifications on the root window, reading the child's
 * processor time from /proc. The input methods use the Display that start creates; the destructor
 * ends the child, falling back to SIGKILL after five seconds.
 */
#include "bench/desktop/TessivaProcess.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
typedef std::chrono::steady_clock Clock;

const char* const mainTitle = "Vorna - Tessiva";
const char* const dialogTitle = "Open Device";
const std::chrono::seconds startTimeout(20);
const std::chrono::seconds dialogTimeout(10);
// What a device needs to come on line and draw its panel.
const std::chrono::milliseconds settleTime(1500);
const std::chrono::milliseconds echoTimeout(1000);
const std::chrono::seconds firstEchoTimeout(10);
// The strip of the field that any redraw of the field covers.
const int probeHalfWidth = 40;
const int probeHalfHeight = 3;

// The device the Open Device dialog proposes: a KQ350 at 8280.
const int kq350 = 2;
const int address = 0x8280;

void sleepFor(std::chrono::milliseconds aTime)
{
    std::this_thread::sleep_for(aTime);
}
}

// Owns the X connection, closing it on destruction, and keeps the damage extension's event base
// and the root window for the searches and waits below.
struct TessivaProcess::Display
{
    ::Display* connection = nullptr;
    // Damage events arrive as this base plus XDamageNotify, which is how waitForDamage tells them
    // apart.
    int damageEvent = 0;
    ::Window root = 0;

    ~Display()
    {
        if (connection != nullptr)
        {
            XCloseDisplay(connection);
        }
    }

    // The shown top-level window titled aTitle, or 0.
    ::Window find(const std::string& aTitle) const { return find(root, aTitle); }

    ::Window find(::Window aWindow, const std::string& aTitle) const
    {
        char* name = nullptr;
        // The name is freed before the attributes are read, whatever the comparison gives.
        if (XFetchName(connection, aWindow, &name) != 0 && name != nullptr)
        {
            const bool same = aTitle == name;
            XFree(name);
            XWindowAttributes attributes;
            if (same && XGetWindowAttributes(connection, aWindow, &attributes) != 0 &&
                attributes.map_state == IsViewable)
            {
                return aWindow;
            }
        }
        ::Window rootReturn = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        ::Window found = 0;
        // The search goes depth first through every descendant, not only top-level windows, and
        // stops at the first viewable match.
        if (XQueryTree(connection, aWindow, &rootReturn, &parent, &children, &count) != 0)
        {
            for (unsigned index = 0; index < count && found == 0; ++index)
            {
                found = find(children[index], aTitle);
            }
            if (children != nullptr)
            {
                XFree(children);
            }
        }
        return found;
    }

    // The modifier is held down around the key so that, for example, Alt and f arrive as one
    // chord; the flush sends events that Xlib would otherwise keep buffered.
    void press(KeySym aKey, KeySym aModifier = NoSymbol)
    {
        if (aModifier != NoSymbol)
        {
            XTestFakeKeyEvent(connection, XKeysymToKeycode(connection, aModifier), True, CurrentTime);
        }
        const KeyCode code = XKeysymToKeycode(connection, aKey);
        XTestFakeKeyEvent(connection, code, True, CurrentTime);
        XTestFakeKeyEvent(connection, code, False, CurrentTime);
        if (aModifier != NoSymbol)
        {
            XTestFakeKeyEvent(connection, XKeysymToKeycode(connection, aModifier), False, CurrentTime);
        }
        XFlush(connection);
    }

    void click(int anX, int aY)
    {
        // Screen -1 means the current screen; button 1 is the left button.
        XTestFakeMotionEvent(connection, -1, anX, aY, CurrentTime);
        XTestFakeButtonEvent(connection, 1, True, CurrentTime);
        XTestFakeButtonEvent(connection, 1, False, CurrentTime);
        XFlush(connection);
    }

    // Queued events are thrown away so damage drawn before a key press is not taken as that key's
    // echo.
    void drain()
    {
        while (XPending(connection) > 0)
        {
            XEvent event;
            XNextEvent(connection, &event);
        }
    }

    // Waits for a change drawn over aProbe (screen coordinates); false when
    // none came by aDeadline.
    bool waitForDamage(const XRectangle& aProbe, Clock::time_point aDeadline)
    {
        for (;;)
        {
            while (XPending(connection) > 0)
            {
                XEvent event;
                XNextEvent(connection, &event);
                if (event.type != damageEvent + XDamageNotify)
                {
                    continue;
                }
                const XDamageNotifyEvent& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                const XRectangle& area = damage.area;
                // Overlap test on half-open spans: a probe across x 100 to 180 and an area at x
                // 170, 20 wide, overlap because 170 < 180 and 100 < 190.
                if (area.x < aProbe.x + aProbe.width && aProbe.x < area.x + area.width &&
                    area.y < aProbe.y + aProbe.height && aProbe.y < area.y + area.height)
                {
                    return true;
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(aDeadline - Clock::now());
            if (left.count() <= 0)
            {
                return false;
            }
            // Polling the connection's socket wakes as soon as the server sends anything; the
            // extra millisecond makes up for duration_cast truncating the time left.
            pollfd watched = {ConnectionNumber(connection), POLLIN, 0};
            ::poll(&watched, 1, static_cast<int>(left.count()) + 1);
        }
    }
};

TessivaProcess::TessivaProcess(const std::string& aProgram, const std::vector<std::string>& somePorts,
                               int aBaudIndex)
    : myProgram(aProgram), myPorts(somePorts), myBaudIndex(aBaudIndex)
{
    // A blinking caret would draw in the field between keys.
    std::filesystem::create_directories(myFolder.pathOf("gtk-3.0"));
    std::filesystem::create_directories(myFolder.pathOf("Vorna"));
    myFolder.write("gtk-3.0/settings.ini", "[Settings]\ngtk-cursor-blink=false\n");
}

TessivaProcess::~TessivaProcess()
{
    // Nothing is ended when no child was started, or when waitForWindow already reaped it and set
    // -1.
    if (myChild <= 0)
    {
        return;
    }
    ::kill(myChild, SIGTERM);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < deadline)
    {
        // Polling with WNOHANG gives the child up to five seconds to exit on SIGTERM, and reaps it
        // when it does.
        if (::waitpid(myChild, nullptr, WNOHANG) == myChild)
        {
            return;
        }
        sleepFor(std::chrono::milliseconds(20));
    }
    ::kill(myChild, SIGKILL);
    ::waitpid(myChild, nullptr, 0);
}

void TessivaProcess::writeSettings(unsigned aPort, bool anOffLine, int aDeviceType)
{
    std::string text = "[Ports]\n";
    // Ports are listed as COM1, COM2 and so on, in the order of myPorts.
    for (std::size_t index = 0; index < myPorts.size(); ++index)
    {
        text += "COM" + std::to_string(index + 1) + "=" + myPorts[index] + "\n";
    }
    text += "[Settings]\n";
    text += "off line=" + std::to_string(anOffLine ? 1 : 0) + "\n";
    text += "device type=" + std::to_string(aDeviceType) + "\n";
    // The file's port number counts from zero: aPort 1 writes 0 and aPort 3 writes 2; aPort 0 also
    // writes 0.
    text += "port number=" + std::to_string(aPort > 0 ? aPort - 1 : 0) + "\n";
    text += "baud rate=" + std::to_string(myBaudIndex) + "\n";
    text += "device address=" + std::to_string(address) + "\n";
    myFolder.write("Vorna/Tessiva.ini", text);
}

bool TessivaProcess::waitForWindow(const std::string& aTitle, bool aShown, std::chrono::milliseconds aTimeout)
{
    const Clock::time_point deadline = Clock::now() + aTimeout;
    while (Clock::now() < deadline)
    {
        // Comparing presence with aShown lets the same loop wait for a window to appear or to go
        // away.
        if ((myDisplay->find(aTitle) != 0) == aShown)
        {
            return true;
        }
        int status = 0;
        // A child that has exited is reaped here and marked -1 so the destructor signals nothing;
        // the wait then fails at once instead of running out its timeout.
        if (::waitpid(myChild, &status, WNOHANG) == myChild)
        {
            myChild = -1;
            return false;
        }
        sleepFor(std::chrono::milliseconds(20));
    }
    return false;
}

bool TessivaProcess::start(std::string& aReason, bool anOffLine)
{
    myDisplay = std::make_unique<Display>();
    myDisplay->connection = XOpenDisplay(nullptr);
    int damageError = 0;
    // The damage extension is required because every echo and redraw measurement depends on its
    // events.
    if (myDisplay->connection == nullptr ||
        !XDamageQueryExtension(myDisplay->connection, &myDisplay->damageEvent, &damageError))
    {
        aReason = "the display or its damage extension is not there";
        return false;
    }
    myDisplay->root = DefaultRootWindow(myDisplay->connection);
    // Settings are written before the fork so the child finds them when it starts.
    writeSettings(1, anOffLine, kq350);
    myChild = ::fork();
    if (myChild == 0)
    {
        ::setenv("XDG_CONFIG_HOME", myFolder.path().c_str(), 1);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::execl(myProgram.c_str(), myProgram.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (myChild < 0)
    {
        aReason = "could not start " + myProgram;
        return false;
    }
    if (!waitForWindow(dialogTitle, true, startTimeout))
    {
        aReason = myProgram + " showed no Open Device dialog";
        return false;
    }
    // The pause gives the dialog time to take the keyboard focus before Enter is sent.
    sleepFor(std::chrono::milliseconds(300));
    myEnterPressed = Clock::now();
    myDisplay->press(XK_Return);
    // The dialog must go away and the main window must appear, each within its own timeout.
    if (!waitForWindow(dialogTitle, false, dialogTimeout) || !waitForWindow(mainTitle, true, dialogTimeout))
    {
        aReason = myProgram + " did not open its first device";
        return false;
    }
    sleepFor(settleTime);
    return true;
}

bool TessivaProcess::openDevice(unsigned aPort, std::string& aReason, int aDeviceType)
{
    // Port 0 selects off-line mode.
    writeSettings(aPort, aPort == 0, aDeviceType);
    // A menu that opened too late for its key is closed and opened again.
    bool shown = false;
    for (int attempt = 0; attempt < 3 && !shown; ++attempt)
    {
        if (attempt > 0)
        {
            myDisplay->press(XK_Escape);
            sleepFor(std::chrono::milliseconds(200));
        }
        myDisplay->press(XK_f, XK_Alt_L);
        sleepFor(std::chrono::milliseconds(500));
        myDisplay->press(XK_n);
        shown = waitForWindow(dialogTitle, true, std::chrono::seconds(3));
    }
    if (!shown)
    {
        aReason = "File > New Device showed no dialog";
        return false;
    }
    sleepFor(std::chrono::milliseconds(300));
    myEnterPressed = Clock::now();
    myDisplay->press(XK_Return);
    if (!waitForWindow(dialogTitle, false, dialogTimeout))
    {
        aReason = "the Open Device dialog did not close";
        return false;
    }
    sleepFor(settleTime);
    return true;
}

double TessivaProcess::shareOfCore(std::chrono::milliseconds aWhile) const
{
    // For example, 0.05 processor seconds over 1.0 seconds of wall time gives 5 per cent.
    const double before = cpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(aWhile);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return (cpuSeconds() - before) / wall * 100.0;
}

double TessivaProcess::cpuSeconds() const
{
    // Nanoseconds on a processor, thread by thread.
    const std::string tasks = "/proc/" + std::to_string(myChild) + "/task";
    double seconds = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error))
    {
        std::ifstream stat(task.path() / "schedstat");
        unsigned long long running = 0;
        if (stat >> running)
        {
            seconds += double(running) / 1e9;
        }
    }
    return seconds;
}

double TessivaProcess::residentMegabytes() const
{
    std::ifstream status("/proc/" + std::to_string(myChild) + "/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.rfind("VmRSS:", 0) == 0)
        {
            // VmRSS is given in kB, such as "VmRSS:   20480 kB"; stod skips the spaces and stops
            // at the unit, giving 20480 / 1024 = 20 megabytes. The result is 0 when the line is
            // not found.
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

std::vector<double> TessivaProcess::typingLatencies(int anOffsetX, int anOffsetY, int aKeys, int& aMissed)
{
    std::vector<double> latencies;
    aMissed = 0;
    ::Display* connection = myDisplay->connection;
    const ::Window frame = myDisplay->find(mainTitle);
    int x = 0;
    int y = 0;
    ::Window child = 0;
    // The frame's origin is translated into root coordinates, so the offsets count from the
    // frame's top-left corner.
    if (frame == 0 || !XTranslateCoordinates(connection, frame, myDisplay->root, 0, 0, &x, &y, &child))
    {
        // When the window cannot be located, every key counts as missed.
        aMissed = aKeys;
        return latencies;
    }
    x += anOffsetX;
    y += anOffsetY;
    // The click gives the field focus; the pause lets that redraw finish before the probe is
    // watched.
    myDisplay->click(x, y);
    sleepFor(std::chrono::milliseconds(500));
    const XRectangle probe = {static_cast<short>(x - probeHalfWidth), static_cast<short>(y - probeHalfHeight),
                              2 * probeHalfWidth, 2 * probeHalfHeight};
    // Raw rectangles report every drawing on the root window, which waitForDamage then matches
    // against the probe.
    const Damage damage = XDamageCreate(connection, myDisplay->root, XDamageReportRawRectangles);
    // The first letter and its removal show that the field took the focus,
    // once the program has done opening the device; they are not counted.
    for (const KeySym key : {XK_a, XK_BackSpace})
    {
        myDisplay->drain();
        myDisplay->press(key);
        if (!myDisplay->waitForDamage(probe, Clock::now() + firstEchoTimeout))
        {
            // The damage object is freed on this early return as well as on the normal path.
            XDamageDestroy(connection, damage);
            aMissed = aKeys;
            return latencies;
        }
        sleepFor(std::chrono::milliseconds(200));
    }
    for (int key = 0; key < aKeys; ++key)
    {
        // Not in step with the poll rhythm: 30 to 100 ms apart.
        sleepFor(std::chrono::milliseconds(30 + (key * 37) % 71));
        myDisplay->drain();
        const Clock::time_point sent = Clock::now();
        // A letter, then its removal: the field keeps its length.
        myDisplay->press(key % 2 == 0 ? XK_a : XK_BackSpace);
        if (myDisplay->waitForDamage(probe, sent + echoTimeout))
        {
            // Latency runs from just before the press to the first damage overlapping the probe,
            // in milliseconds.
            latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        }
        else
        {
            ++aMissed;
        }
    }
    XDamageDestroy(connection, damage);
    XFlush(connection);
    return latencies;
}

namespace
{
// The pixels of aPlace on the screen now, or none.
std::vector<unsigned long> pixelsOf(::Display* aConnection, ::Window aRoot, const XRectangle& aPlace)
{
    std::vector<unsigned long> pixels;
    // Reading from the root window captures what is on screen now; ZPixmap gives whole pixel
    // values, read row by row.
    XImage* image = XGetImage(aConnection, aRoot, aPlace.x, aPlace.y, aPlace.width, aPlace.height, AllPlanes, ZPixmap);
    if (image == nullptr)
    {
        return pixels;
    }
    pixels.reserve(static_cast<std::size_t>(aPlace.width) * aPlace.height);
    for (int y = 0; y < aPlace.height; ++y)
    {
        for (int x = 0; x < aPlace.width; ++x)
        {
            pixels.push_back(XGetPixel(image, x, y));
        }
    }
    XDestroyImage(image);
    return pixels;
}

// The share of pixels that differ.
double difference(const std::vector<unsigned long>& aFirst, const std::vector<unsigned long>& aSecond)
{
    // Differing sizes or an empty capture count as entirely different, so a failed capture is
    // unlike both the old and the new panel.
    if (aFirst.size() != aSecond.size() || aFirst.empty())
    {
        return 1;
    }
    std::size_t different = 0;
    for (std::size_t index = 0; index < aFirst.size(); ++index)
    {
        different += aFirst[index] != aSecond[index] ? 1 : 0;
    }
    return double(different) / double(aFirst.size());
}
}

// Clicks a tab and captures the panel area each time damage touches it, stopping 700 ms after the
// last damage or 5 seconds after the click. It reports the time to the last redraw, the child's
// processor time, and how many captured frames matched neither the old nor the new panel.
TessivaProcess::Switch TessivaProcess::switchTab(int aTabX, int aTabY, int aPanelX, int aPanelY, int aPanelWidth,
                                                 int aPanelHeight)
{
    // A switch is over when nothing more is drawn in the panel place for this long.
    const std::chrono::milliseconds quiet(700);
    const std::chrono::seconds longest(5);
    // A picture this close to the old or the new panel shows it (the focus
    // ring and the pressed tab may differ).
    const double alike = 0.01;
    Switch result;
    ::Display* connection = myDisplay->connection;
    const ::Window frame = myDisplay->find(mainTitle);
    int x = 0;
    int y = 0;
    ::Window child = 0;
    if (frame == 0 || !XTranslateCoordinates(connection, frame, myDisplay->root, 0, 0, &x, &y, &child))
    {
        // When the window cannot be found, the result keeps its default values.
        return result;
    }
    const XRectangle place = {static_cast<short>(x + aPanelX), static_cast<short>(y + aPanelY),
                              static_cast<unsigned short>(aPanelWidth), static_cast<unsigned short>(aPanelHeight)};
    const std::vector<unsigned long> before = pixelsOf(connection, myDisplay->root, place);
    std::vector<std::vector<unsigned long>> frames;
    const Damage damage = XDamageCreate(connection, myDisplay->root, XDamageReportRawRectangles);
    myDisplay->drain();
    const double cpuBefore = cpuSeconds();
    const Clock::time_point clicked = Clock::now();
    myDisplay->click(x + aTabX, y + aTabY);
    // The pointer leaves the window at once: no tool tip comes over the panel.
    XTestFakeMotionEvent(connection, -1, 0, 0, CurrentTime);
    XFlush(connection);
    Clock::time_point last = clicked;
    while (Clock::now() - last < quiet && Clock::now() - clicked < longest)
    {
        // Each capture is followed by a drain, so a burst of damage from one redraw yields one
        // frame.
        if (myDisplay->waitForDamage(place, Clock::now() + quiet))
        {
            last = Clock::now();
            frames.push_back(pixelsOf(connection, myDisplay->root, place));
            myDisplay->drain();
        }
    }
    const double cpu = cpuSeconds() - cpuBefore;
    XDamageDestroy(connection, damage);
    const std::vector<unsigned long> after = pixelsOf(connection, myDisplay->root, place);
    result.cpuMilliseconds = cpu * 1000.0;
    // This span ends at the last damage and leaves out the final quiet wait; damage at 120 ms and
    // none after gives 120.
    result.wholeMilliseconds = std::chrono::duration<double, std::milli>(last - clicked).count();
    result.frames = static_cast<int>(frames.size());
    for (const std::vector<unsigned long>& picture : frames)
    {
        // A frame that differs from both the before and after pictures in more than 1% of its
        // pixels is counted as mixed.
        if (difference(picture, before) > alike && difference(picture, after) > alike)
        {
            ++result.mixedFrames;
        }
    }
    return result;
}
