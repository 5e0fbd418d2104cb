#pragma once

#include <chrono>

#include <sys/types.h>

// What a running process costs over a while, watched from outside: its share
// of one processor, how often it woke (its threads' context switches) and
// how many system calls it made (counted by perf where the machine lets it;
// -1 where not).
struct ProcessActivity
{
    double seconds = 0;
    double share = 0; // per cent of one processor
    double switches = 0;
    double systemCalls = -1;
};

ProcessActivity watchProcess(pid_t aProcess, std::chrono::milliseconds aWhile);
