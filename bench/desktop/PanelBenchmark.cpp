// What the panels cost the user's time: switching between two device tabs
// (off line, a KQ350 and a KQ310), opening an on-line KQ350 at 9600 and 38400
// baud beside the wire time, and eight off-line devices against one. First
// this build's program in this process (where the tabs and panels lie, and
// the switch's own CPU); then the Tessiva programs named in
// VORNA_BENCH_TESSIVA (this build's when unset), each a process of its own
// driven from outside, side by side, with the CPU of one on-line KQ350 polled
// at 38400 beside a do-nothing timer in a bare frame. Screen captures of each switch are
// compared with the old and the new panel: a capture like neither mixes
// them. Prints its figures and asserts nothing.

#include "Platform/Window/DialogResult.h"
#include "Platform/Window/UserInput.h"
#include "Platform/Window/Window.h"
#include "Platform/Wx/WxBackend.h"
#include "Platform/Wx/WxView.h"
#include "Tessiva/OpenDeviceDialog.h"
#include "Tessiva/Panels/DevicePanel.h"
#include "Tessiva/Panels/DeviceTabControl.h"
#include "Tessiva/Program/CMainFrame.h"
#include "Tessiva/Program/CTessivaApp.h"
#include "Tessiva/Program/FrontPanelFactory.h"
#include "Tessiva/Program/TessivaResources.h"
#include "Tessiva/Program/TessivaView.h"
#include "Toolkit/Link/SmpteProtocol.h"
#include "Platform/Framework/CommandIds.h"
#include "tests/Desktop/OwnDesktop.h"
#include "tests/emulator/UnitEmulator.h"
#include "tests/emulator/models/Kq350Unit.h"
#include "tests/support/PortProfile.h"
#include "tests/support/VirtualDisplay.h"
#include "bench/desktop/ProcessActivity.h"
#include "bench/desktop/SideBySide.h"
#include "bench/desktop/TessivaProcess.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace
{
using Platform::Window;
typedef std::chrono::steady_clock Clock;

const std::uint16_t address = 0x8280;
const int kq310 = 0;
const int kq350 = 2;
const int switches = 10;
const std::chrono::seconds idleTime(4);
const int devicesOpen = 8;
// A silence on the line longer than this is not the poll ring's own rhythm.
const std::chrono::milliseconds ringSlack(20);
const std::chrono::seconds openingWatch(4);
const int bareTimerMilliseconds = 15;

double median(std::vector<double> someValues)
{
    if (someValues.empty())
    {
        return -1;
    }
    std::sort(someValues.begin(), someValues.end());
    return someValues[someValues.size() / 2];
}

double worst(const std::vector<double>& someValues)
{
    return someValues.empty() ? -1 : *std::max_element(someValues.begin(), someValues.end());
}

// Where the two tabs and the panels lie in the main window, from its top left corner.
struct Places
{
    wxPoint tabs[2];
    wxRect panel;
    bool found = false;
};

// The Open Device dialog, when it runs: off line, of aType, and OK.
void answerOffLine(Platform::WxBackend& aBackend, int aType)
{
    aBackend.later([&aBackend, aType]() {
        Window* dialog = const_cast<Window*>(aBackend.innermostModal());
        if (dialog == nullptr || dialog->templateId() != OpenDeviceDialog::templateId)
        {
            answerOffLine(aBackend, aType);
            return;
        }
        const Platform::UserInput user(dialog);
        user.pick(*dialog->findChild(OpenDeviceDialog::deviceTypeComboId), aType);
        Window& offLine = *dialog->findChild(OpenDeviceDialog::offLineCheckId);
        if (!offLine.isChecked())
        {
            user.click(offLine);
        }
        user.click(*dialog->findChild(Platform::DialogResult::ok));
    });
}

// This build's program in this process: the switch's CPU and time to the
// screen, and where the tabs and panels lie.
Places measureInProcess()
{
    Places places;
    Platform::VirtualDisplay display;
    std::string reason;
    std::unique_ptr<Platform::WxBackend> backend = Platform::startOwnDesktop(display, reason);
    if (backend == nullptr)
    {
        std::printf("%s\n", reason.c_str());
        return places;
    }
    CTessivaApp application(std::make_unique<FrontPanelFactory>());
    application.setSplashWait([](unsigned) {});
    answerOffLine(*backend, kq350);
    if (!application.start({}))
    {
        std::printf("Tessiva did not start\n");
        return places;
    }
    Window& frame = application.frame()->window();
    answerOffLine(*backend, kq310);
    frame.command(static_cast<int>(TessivaResources::newDeviceCommand));
    backend->settle(500);
    DeviceTabControl& tabs = application.view()->tabs();
    Window* row = tabs.window();
    std::vector<double> cpu;
    std::vector<double> wall;
    for (int turn = 0; turn < switches; ++turn)
    {
        const double cpuBefore = SideBySide::threadSeconds();
        const Clock::time_point start = Clock::now();
        Platform::UserInput(nullptr).selectTab(*row, turn % 2);
        backend->synchronise();
        backend->settle(300);
        cpu.push_back((SideBySide::threadSeconds() - cpuBefore) * 1000.0);
        wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::printf("this build in process, tab switch (off line KQ350 / KQ310, %d switches): CPU median %.1f ms, worst "
                "%.1f ms (goal <= 40 ms)\n",
                switches, median(cpu), worst(cpu));
    // Where things lie, from the top left corner of the frame's window.
    wxWindow* frameWidget = backend->view().widgetOf(frame);
    GdkWindow* top = frameWidget != nullptr ? gtk_widget_get_window(frameWidget->GetHandle()) : nullptr;
    wxWindow* strip = backend->view().widgetOf(*row);
    const DevicePanel* panel = tabs.panel(0);
    wxWindow* panelWidget = panel != nullptr ? backend->view().widgetOf(*panel->window()) : nullptr;
    if (top != nullptr && strip != nullptr && panelWidget != nullptr)
    {
        int x = 0;
        int y = 0;
        gdk_window_get_origin(top, &x, &y);
        int tab = 0;
        for (wxWindow* child : strip->GetChildren())
        {
            if (dynamic_cast<wxToggleButton*>(child) != nullptr && tab < 2)
            {
                const wxRect place = child->GetScreenRect();
                places.tabs[tab++] = wxPoint(place.x + place.width / 2 - x, place.y + place.height / 2 - y);
            }
        }
        wxRect panelPlace = panelWidget->GetScreenRect();
        panelPlace.Offset(-x, -y);
        places.panel = panelPlace;
        places.found = tab == 2;
    }
    frame.command(static_cast<int>(Platform::CommandIds::appExit));
    application.run();
    return places;
}

struct Opening
{
    bool measured = false;
    double firstByte = 0;     // ms from Enter
    double ownTime = 0;       // ms: to the first byte, and the line's silences beyond the ring's rhythm
    double wireTime = 0;      // ms: the bytes of the opening on the wire
    double longestSilence = 0; // ms
};

struct ProgramFigures
{
    std::string program;
    std::string failure;
    ProcessActivity polled; // one on-line KQ350 polled at 38400
    double ticksPolled = 0;  // its poll ticks in that while
    std::vector<double> switchCpu;
    std::vector<double> switchWhole;
    int frames = 0;
    int mixedFrames = 0;
    double shareOne = -1;
    double shareEight = -1;
    double memoryOne = 0;
    double memoryEight = 0;
    Opening at9600;
    Opening at38400;
};

// The line watched while the program opens an on-line KQ350 at aBaudRate.
Opening measureOpening(const std::string& aProgram, Emulator::UnitEmulator& anEmulator, unsigned aBaudRate,
                       int aBaudIndex, std::string& aFailure)
{
    Opening opening;
    anEmulator.setBaudRate(aBaudRate);
    // The unit takes what the program writes at the wire's pace, as a real
    // line does: a long request is the wire's time, not a silence.
    anEmulator.setPacedReception(true);
    TessivaProcess process(aProgram, {anEmulator.devicePath()}, aBaudIndex);
    // Each change of the line's byte counts, with its time.
    std::vector<std::pair<Clock::time_point, std::uint64_t>> changes;
    std::atomic<bool> watching{true};
    std::thread watcher([&]() {
        std::uint64_t last = ~std::uint64_t(0);
        while (watching)
        {
            const Emulator::UnitEmulator::Counts counts = anEmulator.counts();
            const std::uint64_t bytes = counts.bytesReceived + counts.bytesSent;
            if (bytes != last)
            {
                changes.emplace_back(Clock::now(), bytes);
                last = bytes;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    });
    std::string reason;
    const bool started = process.start(reason);
    const Clock::time_point enter = process.enterPressed();
    while (started && Clock::now() < enter + openingWatch)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    watching = false;
    watcher.join();
    anEmulator.setPacedReception(false);
    if (!started)
    {
        aFailure = reason;
        return opening;
    }
    const Clock::time_point end = enter + openingWatch;
    const auto ms = [](Clock::duration aTime) { return std::chrono::duration<double, std::milli>(aTime).count(); };
    std::size_t first = 0;
    while (first < changes.size() && changes[first].first < enter)
    {
        ++first;
    }
    if (first >= changes.size())
    {
        aFailure = "nothing on the line after Enter";
        return opening;
    }
    opening.measured = true;
    opening.firstByte = ms(changes[first].first - enter);
    // The protocol listens to a quiet line before its first message: the
    // line's time, not the program's.
    const double drain = double(SmpteProtocol::readTimeout);
    opening.ownTime = std::max(0.0, opening.firstByte - drain);
    std::uint64_t openingBytes = 0;
    const std::uint64_t base = first > 0 ? changes[first - 1].second : 0;
    for (std::size_t index = first + 1; index < changes.size() && changes[index].first < end; ++index)
    {
        // Bytes are counted as they start across the wire: the line is busy
        // with those of the change before for their time on it.
        const std::uint64_t brought = changes[index - 1].second - (index >= 2 ? changes[index - 2].second : base);
        const Clock::duration silence =
            changes[index].first - changes[index - 1].first -
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(double(brought) * 10.0 / aBaudRate));
        opening.longestSilence = std::max(opening.longestSilence, ms(silence));
        if (silence > ringSlack)
        {
            opening.ownTime += ms(silence);
            openingBytes = changes[index].second - base;
        }
    }
    if (openingBytes == 0)
    {
        openingBytes = changes[first].second - base;
    }
    opening.wireTime = double(openingBytes) * 10.0 / aBaudRate * 1000.0 + drain;
    return opening;
}

ProgramFigures measureProgram(const std::string& aProgram, const Places& aPlaces, Emulator::UnitEmulator& anEmulator)
{
    ProgramFigures figures;
    figures.program = aProgram;
    std::string reason;
    {
        anEmulator.setBaudRate(38400);
        TessivaProcess process(aProgram, {anEmulator.devicePath()}, 2);
        if (!process.start(reason))
        {
            figures.failure = reason;
            return figures;
        }
        // Each tick polls one status group: one authorisation on the line.
        anEmulator.clearLog();
        figures.polled = watchProcess(process.pid(), idleTime);
        for (const Emulator::UnitEmulator::LogEntry& entry : anEmulator.log())
        {
            figures.ticksPolled += entry.kind == Emulator::UnitEmulator::LogEntry::Authorize ? 1 : 0;
        }
    }
    {
        TessivaProcess process(aProgram, {anEmulator.devicePath()}, 2);
        if (!process.start(reason, true) || !process.openDevice(0, reason, kq310))
        {
            figures.failure = reason;
            return figures;
        }
        const double idle = process.cpuSeconds();
        const Clock::time_point idleStart = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const double idlePerSecond =
            (process.cpuSeconds() - idle) / std::chrono::duration<double>(Clock::now() - idleStart).count();
        for (int turn = 0; turn < switches; ++turn)
        {
            const wxPoint tab = aPlaces.tabs[turn % 2];
            const Clock::time_point start = Clock::now();
            const TessivaProcess::Switch seen = process.switchTab(tab.x, tab.y, aPlaces.panel.x, aPlaces.panel.y,
                                                                 aPlaces.panel.width, aPlaces.panel.height);
            const double lasted = std::chrono::duration<double>(Clock::now() - start).count();
            figures.switchCpu.push_back(std::max(0.0, seen.cpuMilliseconds - idlePerSecond * lasted * 1000.0));
            figures.switchWhole.push_back(seen.wholeMilliseconds);
            figures.frames += seen.frames;
            figures.mixedFrames += seen.mixedFrames;
        }
    }
    {
        TessivaProcess process(aProgram, {anEmulator.devicePath()}, 2);
        if (!process.start(reason, true))
        {
            figures.failure = reason;
            return figures;
        }
        figures.shareOne = process.shareOfCore(idleTime);
        figures.memoryOne = process.residentMegabytes();
        for (int device = 1; device < devicesOpen; ++device)
        {
            if (!process.openDevice(0, reason, device % 2 == 0 ? kq350 : kq310))
            {
                figures.failure = reason;
                return figures;
            }
        }
        figures.shareEight = process.shareOfCore(idleTime);
        figures.memoryEight = process.residentMegabytes();
    }
    figures.at9600 = measureOpening(aProgram, anEmulator, 9600, 0, figures.failure);
    figures.at38400 = measureOpening(aProgram, anEmulator, 38400, 2, figures.failure);
    return figures;
}

std::string text(const char* aFormat, double aFirst, double aSecond = 0, double aThird = 0)
{
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, aFormat, aFirst, aSecond, aThird);
    return buffer;
}

std::string openingText(const Opening& anOpening)
{
    if (!anOpening.measured)
    {
        return "-";
    }
    return text("%.0f / %.0f / %.0f", anOpening.ownTime, anOpening.wireTime, anOpening.longestSilence);
}

void printSideBySide(const std::vector<ProgramFigures>& someFigures, const ProcessActivity& aBare)
{
    const double bareShare = aBare.share;
    const double bareTicks = aBare.seconds * 1000.0 / bareTimerMilliseconds;
    const SideBySide::Table<ProgramFigures> table(someFigures, 62, 26);
    table.row("switch, program CPU ms median / worst (goal <= 40)", [](const ProgramFigures& aFigures) {
        return text("%.1f / %.1f", median(aFigures.switchCpu), worst(aFigures.switchCpu));
    });
    table.row("switch, new panel whole ms median / worst (<= 100 / 200)", [](const ProgramFigures& aFigures) {
        return text("%.0f / %.0f", median(aFigures.switchWhole), worst(aFigures.switchWhole));
    });
    table.row("switch, captures like neither panel / all captures (goal 0)", [](const ProgramFigures& aFigures) {
        return text("%.0f / %.0f", aFigures.mixedFrames, aFigures.frames);
    });
    table.row("opening at  9600, ms own / wire / longest silence", [](const ProgramFigures& aFigures) { return openingText(aFigures.at9600); });
    table.row("opening at 38400, ms own / wire / longest silence", [](const ProgramFigures& aFigures) { return openingText(aFigures.at38400); });
    table.row("CPU, 1 on-line KQ350 polled at 38400, x the bare timer", [bareShare](const ProgramFigures& aFigures) {
        return text("%.2f %% (%.2f x)", aFigures.polled.share, bareShare > 0 ? aFigures.polled.share / bareShare : 0);
    });
    table.row("  its poll ticks per second", [](const ProgramFigures& aFigures) {
        return text("%.1f", aFigures.ticksPolled / std::max(aFigures.polled.seconds, 1e-9));
    });
    table.row(text("  wake-ups (context switches) per tick (bare timer %.2f)", aBare.switches / bareTicks).c_str(),
              [](const ProgramFigures& aFigures) {
                  return text("%.2f", aFigures.polled.switches / std::max(aFigures.ticksPolled, 1.0));
              });
    table.row(text("  system calls per tick (bare timer %.1f)", aBare.systemCalls / bareTicks).c_str(),
              [](const ProgramFigures& aFigures) {
                  return aFigures.polled.systemCalls < 0 ? std::string("-")
                                                         : text("%.1f", aFigures.polled.systemCalls /
                                                                            std::max(aFigures.ticksPolled, 1.0));
              });
    table.row("idle CPU, 1 off-line device", [](const ProgramFigures& aFigures) { return text("%.2f %%", aFigures.shareOne); });
    table.row("idle CPU, 8 off-line devices (goal <= 1.2 x one)", [](const ProgramFigures& aFigures) {
        return text("%.2f %% (%.2f x)", aFigures.shareEight, aFigures.shareOne > 0 ? aFigures.shareEight / aFigures.shareOne : 0);
    });
    table.row("memory, MB per added device (goal <= 2)", [](const ProgramFigures& aFigures) {
        return text("%.2f", (aFigures.memoryEight - aFigures.memoryOne) / (devicesOpen - 1));
    });
    std::printf("(own time: Enter to the first byte on the line but for the start-up drain, and the line's silences "
                "longer than %lld ms, the poll ring's rhythm, in the %lld s after Enter, the unit taking the bytes at "
                "the wire's pace; wire time: the drain's %u ms of listening to a quiet line, and the bytes until the last "
                "such silence; goals: own <= 150 ms beyond the wire time, no silence over 100 ms)\n",
                static_cast<long long>(ringSlack.count()), static_cast<long long>(openingWatch.count()),
                static_cast<unsigned>(SmpteProtocol::readTimeout));
}

// A bare frame with a timer that does nothing, every 15 ms: what the desktop
// and the toolkit cost alone (run as this program with --bare-timer).
int runBareTimer()
{
    int argc = 1;
    char name[] = "bare-timer";
    char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
    {
        return 1;
    }
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bare");
    frame->Show();
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [](wxTimerEvent&) {});
    timer.Start(bareTimerMilliseconds);
    // Until the benchmark ends it.
    return wxTheApp->OnRun();
}

// The bare timer's share of a core, wake-ups and system calls, from a process of its own.
ProcessActivity bareTimerActivity()
{
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::execl("/proc/self/exe", "bench_panels", "--bare-timer", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const ProcessActivity activity = watchProcess(child, idleTime);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return activity;
}
}

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--bare-timer")
    {
        return runBareTimer();
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Places places = measureInProcess();
    if (!places.found)
    {
        std::printf("the tabs and panels were not found\n");
        return 1;
    }
    Platform::VirtualDisplay desktop;
    std::string reason;
    if (!desktop.start(reason) || !desktop.startWindowManager(reason))
    {
        std::printf("no desktop for the programs: %s\n", reason.c_str());
        return 1;
    }
    const ProcessActivity bare = bareTimerActivity();
    Emulator::UnitEmulator emulator;
    emulator.addUnit(address, Emulator::Kq350Unit::freshValues());
    std::vector<ProgramFigures> figures;
    for (const std::string& program : SideBySide::programsToCompare())
    {
        figures.push_back(measureProgram(program, places, emulator));
    }
    printSideBySide(figures, bare);
    std::printf("(the bare timer: a do-nothing %d ms timer in a bare frame on the same display, %.2f %% of a core)\n",
                bareTimerMilliseconds, bare.share);
    return 0;
}
