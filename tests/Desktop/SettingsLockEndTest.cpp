// The programs' ends while another program keeps their settings folder
// locked: a stop signal is honoured at once, whether a program waits for the
// lock or shows that its settings could not be saved.
#include "Platform/FileReplacement.h"
#include "tests/Desktop/InputTest.h"
#include "tests/Desktop/ScreenWindows.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/PortProfile.h"

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

extern "C" const char* __lsan_default_suppressions();

namespace
{
using Clock = std::chrono::steady_clock;

class SettingsLockEndTest : public Platform::InputTest
{
protected:
    void SetUp() override
    {
        Platform::InputTest::SetUp();
        // Under the leak checker Pellora is told of the toolkit's lifelong
        // caches as this test is, else its exit status says "leak".
        const std::string suppressions = profile.folder() + "/leaks.supp";
        std::ofstream(suppressions) << __lsan_default_suppressions();
        setenv("LSAN_OPTIONS", ("suppressions=" + suppressions).c_str(), 1);
        user.start([](Platform::DesktopUser&) {});
        user.finish();
        // Another program's lock: one of the test's own open folder, as flock(1) takes it.
        const std::string folder = profile.folder() + "/Vorna";
        std::filesystem::create_directories(folder);
        Platform::SystemResult<std::unique_ptr<Platform::FolderLock>> taken = Platform::FolderLock::take(folder);
        ASSERT_TRUE(taken);
        lock = std::move(*taken);
    }

    // Starts aProgram and waits until its window titled aTitle is the active
    // one, there for the keys.
    void start(const std::string& aProgram, const std::string& aTitle)
    {
        program = std::make_unique<ChildProgram>(aProgram, std::vector<std::string>{});
        ASSERT_TRUE(waitFor([&]() { return Platform::isActive(Platform::shownWindowTitled(aTitle).id); },
                            std::chrono::seconds(20)))
            << "no active window " << aTitle;
    }

    void startPellora() { start(VORNA_PELLORA_PROGRAM, "Untitled - Pellora"); }

    ~SettingsLockEndTest() override
    {
        if (program != nullptr && !program->waitForEnd(0))
        {
            program->kill(SIGKILL);
        }
    }

    static bool waitFor(const std::function<bool()>& aCondition, std::chrono::milliseconds aTimeout)
    {
        const Clock::time_point deadline = Clock::now() + aTimeout;
        while (!aCondition())
        {
            if (Clock::now() > deadline)
            {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    static bool waitForWindow(const std::string& aTitle, std::chrono::milliseconds aTimeout)
    {
        return waitFor([&]() { return Platform::shownWindowTitled(aTitle).id != 0; }, aTimeout);
    }

    // File > Exit, by its keys.
    void exitByTheMenu()
    {
        user.press(XK_f, {XK_Alt_L});
        ASSERT_TRUE(waitFor(Platform::popUpShown, std::chrono::seconds(5))) << "no File menu";
        user.press(XK_x);
    }

    // Whether the program has the settings folder open: it has only while it
    // takes the folder's lock.
    bool holdsTheSettingsFolder() const
    {
        const std::filesystem::path folder = std::filesystem::canonical(profile.folder() + "/Vorna");
        std::error_code error;
        for (const auto& entry :
             std::filesystem::directory_iterator("/proc/" + std::to_string(program->pid()) + "/fd", error))
        {
            std::error_code gone;
            if (std::filesystem::read_symlink(entry.path(), gone) == folder)
            {
                return true;
            }
        }
        return false;
    }

    // Waits until the program waits for the lock, then sends the signal.
    void signalWhileWaitingForTheLock()
    {
        ASSERT_TRUE(waitFor([&]() { return program->waitForEnd(0) || holdsTheSettingsFolder(); },
                            std::chrono::milliseconds(longestWait())))
            << "the program did not wait for the lock";
        ASSERT_FALSE(program->waitForEnd(0)) << "the program ended before the signal";
        program->signal(SIGTERM);
    }

    static int longestWait() { return static_cast<int>(Platform::FolderLock::theLongestWait.count()); }

    PortProfile profile;
    std::unique_ptr<Platform::FolderLock> lock;
    std::unique_ptr<ChildProgram> program;
};

// The signal's close does not wait for the lock for ever, and the box about
// the settings that comes up on the way out does not hold the end.
TEST_F(SettingsLockEndTest, ASignalEndsPelloraAfterAFewSecondsAtMost)
{
    startPellora();
    program->signal(SIGTERM);
    ASSERT_TRUE(program->waitForEnd(longestWait() + 3000)) << "Pellora still runs after the signal";
    EXPECT_EQ(0, program->status()) << "ended by signal " << program->endingSignal();
}

// A signal while Exit waits for the lock ends the wait at once.
TEST_F(SettingsLockEndTest, ASignalWhileExitWaitsForTheLockEndsPelloraAtOnce)
{
    startPellora();
    exitByTheMenu();
    signalWhileWaitingForTheLock();
    ASSERT_TRUE(program->waitForEnd(1000)) << "Pellora still runs 1 s after the signal";
    EXPECT_EQ(0, program->status()) << "ended by signal " << program->endingSignal();
}

// Exit tells in a box that the settings could not be saved; a signal ends
// Pellora with the box up.
TEST_F(SettingsLockEndTest, ASignalEndsPelloraWithTheBoxAboutItsSettingsUp)
{
    startPellora();
    exitByTheMenu();
    ASSERT_TRUE(waitForWindow("Pellora", std::chrono::milliseconds(longestWait() + 5000))) << "no box";
    program->signal(SIGTERM);
    ASSERT_TRUE(program->waitForEnd(2000)) << "Pellora still runs 2 s after the signal";
    EXPECT_EQ(0, program->status()) << "ended by signal " << program->endingSignal();
}

// Tessiva writes its connection settings when Open Device is taken: a signal
// while it waits for the lock ends it at once.
TEST_F(SettingsLockEndTest, ASignalWhileTessivaWaitsForTheLockToKeepItsConnectionSettingsEndsItAtOnce)
{
    std::ofstream(profile.folder() + "/Vorna/Tessiva.ini") << "[Settings]\noff line=1\n";
    start(VORNA_TESSIVA_PROGRAM, "Open Device");
    user.press(XK_Return);
    signalWhileWaitingForTheLock();
    ASSERT_TRUE(program->waitForEnd(1000)) << "Tessiva still runs 1 s after the signal";
    EXPECT_EQ(0, program->status()) << "ended by signal " << program->endingSignal();
}
}
