/*
 * Measures what another process costs over a fixed span, watched from outside. It sums processor
 * time and context switches across all the process's threads before and after the span. In
 * between, it runs perf stat attached to the process for the span, which counts system-call
 * entries and also serves as the wait. If perf returns early or cannot start, it sleeps until the
 * span's end. Share is the processor time gained divided by the elapsed wall time.
 */
#include "bench/desktop/ProcessActivity.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace
{
typedef std::chrono::steady_clock Clock;

// Processor seconds and context switches of all the process's threads so far.
void tally(pid_t aProcess, double& aSeconds, double& aSwitches)
{
    // Totals start from zero, so a process whose task folder cannot be read yields 0; the error
    // code keeps the iterator from throwing.
    aSeconds = 0;
    aSwitches = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(aProcess) + "/task", error))
    {
        std::ifstream schedule(task.path() / "schedstat");
        unsigned long long running = 0;
        // The first field of schedstat is the thread's time on a processor in nanoseconds, so
        // 2500000000 adds 2.5 seconds.
        if (schedule >> running)
        {
            aSeconds += double(running) / 1e9;
        }
        std::ifstream status(task.path() / "status");
        std::string line;
        while (std::getline(status, line))
        {
            // Both the voluntary_ctxt_switches and nonvoluntary_ctxt_switches lines match, so each
            // thread adds their sum.
            if (line.find("ctxt_switches:") != std::string::npos)
            {
                aSwitches += std::strtod(line.substr(line.find(':') + 1).c_str(), nullptr);
            }
        }
    }
}
}

ProcessActivity watchProcess(pid_t aProcess, std::chrono::milliseconds aWhile)
{
    ProcessActivity activity;
    double secondsBefore = 0;
    double switchesBefore = 0;
    tally(aProcess, secondsBefore, switchesBefore);
    const Clock::time_point start = Clock::now();
    // perf counts while it sleeps the while through; without it, sleep here.
    const std::string command = "perf stat -x, -e raw_syscalls:sys_enter -p " + std::to_string(aProcess) +
                                " -- sleep " + std::to_string(double(aWhile.count()) / 1000.0) + " 2>&1";
    std::string output;
    if (FILE* perf = ::popen(command.c_str(), "r"))
    {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, perf) != nullptr)
        {
            output += buffer;
        }
        ::pclose(perf);
    }
    // With -x, perf writes comma-separated lines with the count as the first field of the line
    // naming the event, so the line's start is found from the newline before the event name.
    const std::size_t counted = output.find(",raw_syscalls:sys_enter");
    if (counted != std::string::npos)
    {
        const std::size_t begin = output.rfind('\n', counted);
        const char* const field = output.c_str() + (begin == std::string::npos ? 0 : begin + 1);
        char* fieldEnd = nullptr;
        const double calls = std::strtod(field, &fieldEnd);
        // "<not supported>" or "<not counted>" where the machine keeps it from perf.
        if (fieldEnd != field)
        {
            activity.systemCalls = calls;
        }
    }
    // The end is measured from start, not from when perf returned, so the span is aWhile however
    // long perf took to launch.
    const Clock::time_point end = start + aWhile;
    if (Clock::now() < end)
    {
        std::this_thread::sleep_until(end);
    }
    double secondsAfter = 0;
    double switchesAfter = 0;
    tally(aProcess, secondsAfter, switchesAfter);
    activity.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // For example, 0.3 seconds gained over 2.0 seconds elapsed gives 15 per cent.
    activity.share = (secondsAfter - secondsBefore) / activity.seconds * 100.0;
    activity.switches = switchesAfter - switchesBefore;
    return activity;
}
