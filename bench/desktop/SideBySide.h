#pragma once

// What the desktop benchmarks share: this thread's CPU time, the Tessiva
// programs to compare, and the table that prints their figures side by side.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace SideBySide
{
// CPU seconds of the calling thread so far.
inline double threadSeconds()
{
    struct timespec now;
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The programs named in VORNA_BENCH_TESSIVA (paths apart by spaces), else this build's.
inline std::vector<std::string> programsToCompare()
{
    std::vector<std::string> programs;
    const char* named = std::getenv("VORNA_BENCH_TESSIVA");
    std::istringstream words(named != nullptr ? named : "");
    std::string word;
    while (words >> word)
    {
        programs.push_back(word);
    }
    if (programs.empty())
    {
        programs.push_back(VORNA_TESSIVA_PROGRAM);
    }
    return programs;
}

// The programs compared, numbered, then a column for each: Figures has the
// program's path (program) and why it could not be measured (failure).
template <typename Figures>
class Table
{
public:
    Table(const std::vector<Figures>& someFigures, int aLabelWidth, int aColumnWidth)
        : myFigures(someFigures), myLabelWidth(aLabelWidth), myColumnWidth(aColumnWidth)
    {
        std::printf("\nTessiva programs run on their own, side by side:\n");
        for (std::size_t index = 0; index < myFigures.size(); ++index)
        {
            std::printf("  [%zu] %s%s%s\n", index + 1, myFigures[index].program.c_str(),
                        myFigures[index].failure.empty() ? "" : ": ", myFigures[index].failure.c_str());
        }
        std::printf("%-*s", myLabelWidth, "");
        for (std::size_t index = 0; index < myFigures.size(); ++index)
        {
            std::printf("%*s", myColumnWidth, ("[" + std::to_string(index + 1) + "]").c_str());
        }
        std::printf("\n");
    }

    void row(const char* aLabel, const std::function<std::string(const Figures&)>& aCell) const
    {
        std::printf("%-*s", myLabelWidth, aLabel);
        for (const Figures& figures : myFigures)
        {
            std::printf("%*s", myColumnWidth, aCell(figures).c_str());
        }
        std::printf("\n");
    }

private:
    const std::vector<Figures>& myFigures;
    int myLabelWidth;
    int myColumnWidth;
};
}
