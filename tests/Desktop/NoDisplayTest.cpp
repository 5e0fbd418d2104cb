// Both programs started where there is no display to open: each tells so in
// its own words, with how to give it one, and exits with status 1, whatever
// way the display is missing.
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>

extern "C" const char* __lsan_default_suppressions();

namespace
{
struct NoDisplayCase
{
    const char* name;
    const char* program;
    const char* environment; // changes for the env command
    const char* way;
};

void PrintTo(const NoDisplayCase& aCase, std::ostream* aStream)
{
    *aStream << aCase.name << " " << aCase.way;
}

class NoDisplayTest : public testing::TestWithParam<NoDisplayCase>
{
protected:
    void SetUp() override
    {
        // Under the leak checker the programs are told of the toolkit's
        // lifelong caches, else their exit status says "leak".
        const std::string suppressions = folder.path() + "/leaks.supp";
        std::ofstream(suppressions) << __lsan_default_suppressions();
        setenv("LSAN_OPTIONS", ("suppressions=" + suppressions).c_str(), 1);
    }

    TemporaryFolder folder;
};

TEST_P(NoDisplayTest, TheProgramTellsItAndExitsWithOne)
{
    const NoDisplayCase& given = GetParam();
    const std::string command = std::string("env -u WAYLAND_DISPLAY ") + given.environment + " " + given.program +
                                " 2>&1 </dev/null";
    FILE* output = popen(command.c_str(), "r");
    ASSERT_NE(output, nullptr);
    std::string said;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, output) != nullptr)
    {
        said += buffer;
    }
    const int status = pclose(output);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal; it said:\n" << said;
    EXPECT_EQ(1, WEXITSTATUS(status)) << said;
    const std::string expected = std::string(given.name) +
                                 ": The display could not be opened. Start the program on the desktop, or name a "
                                 "running display in the environment (for example DISPLAY=:0).\n";
    EXPECT_EQ(expected, said);
}

// Display :999 has no server behind it on the machines the tests run on.
INSTANTIATE_TEST_SUITE_P(
    Ways, NoDisplayTest,
    testing::Values(NoDisplayCase{"Tessiva", VORNA_TESSIVA_PROGRAM, "-u DISPLAY", "WithoutDisplay"},
                    NoDisplayCase{"Tessiva", VORNA_TESSIVA_PROGRAM, "DISPLAY=:999", "OnADisplayWithNoServer"},
                    NoDisplayCase{"Tessiva", VORNA_TESSIVA_PROGRAM, "-u DISPLAY WAYLAND_DISPLAY=vorna-no-such-display", "OnAMissingWaylandDisplay"},
                    NoDisplayCase{"Pellora", VORNA_PELLORA_PROGRAM, "-u DISPLAY", "WithoutDisplay"},
                    NoDisplayCase{"Pellora", VORNA_PELLORA_PROGRAM, "DISPLAY=:999", "OnADisplayWithNoServer"},
                    NoDisplayCase{"Pellora", VORNA_PELLORA_PROGRAM, "-u DISPLAY WAYLAND_DISPLAY=vorna-no-such-display", "OnAMissingWaylandDisplay"}),
    [](const testing::TestParamInfo<NoDisplayCase>& anInfo) {
        return std::string(anInfo.param.name) + anInfo.param.way;
    });
}
