#include "Platform/SerialLine.h"

#include "tests/support/PortLink.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace
{
using Platform::SerialLine;

const int lowLatency = static_cast<int>(ASYNC_LOW_LATENCY);
// Another of the driver's flags, which the line must leave as it finds it.
const int otherFlag = static_cast<int>(ASYNC_SKIP_TEST);

// A serial driver behind the line: with or without the low-latency setting,
// taking or refusing a change of it; it keeps what the line set.
struct Driver
{
    enum Kind
    {
        withoutSetting,
        refusing,
        taking,
    };
    Kind kind = taking;
    int flags = 0;
    // The flags of every change asked for, taken or not.
    std::vector<int> asked;
};

class DriverLine : public SerialLine
{
public:
    explicit DriverLine(Driver& aDriver) : myDriver(aDriver) {}
    ~DriverLine() override { close(); }

protected:
    int serialSettings(int, unsigned long aRequest, struct serial_struct& aSettings) override
    {
        if (myDriver.kind == Driver::withoutSetting)
        {
            errno = ENOTTY;
            return -1;
        }
        if (aRequest == TIOCGSERIAL)
        {
            aSettings = {};
            aSettings.flags = myDriver.flags;
            aSettings.baud_base = 115200;
            return 0;
        }
        EXPECT_EQ(TIOCSSERIAL, aRequest);
        // What an unprivileged user may change: the flags alone.
        EXPECT_EQ(115200, aSettings.baud_base);
        myDriver.asked.push_back(aSettings.flags);
        if (myDriver.kind == Driver::refusing)
        {
            errno = EPERM;
            return -1;
        }
        myDriver.flags = aSettings.flags;
        return 0;
    }

private:
    Driver& myDriver;
};

// The slave side of a pseudo-terminal for the line to open as its device.
class SerialLineLatencyTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(openTerminal(myMaster, mySlavePath)); }
    void TearDown() override
    {
        for (int master : {myMaster, mySecondMaster})
        {
            if (master >= 0)
            {
                ::close(master);
            }
        }
    }

    static bool openTerminal(int& aMaster, std::string& aSlavePath)
    {
        aMaster = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (aMaster < 0 || ::grantpt(aMaster) != 0 || ::unlockpt(aMaster) != 0)
        {
            return false;
        }
        aSlavePath = ::ptsname(aMaster);
        return true;
    }

    int myMaster = -1;
    int mySecondMaster = -1;
    std::string mySlavePath;
};
}

// Opening asks for low latency where the driver has it off; closing gives
// back what the driver had. Where it cannot be had, the line opens as before
// and says nothing about it.
TEST_F(SerialLineLatencyTest, OpeningAsksForLowLatencyAndClosingGivesTheOldSettingBack)
{
    struct Case
    {
        const char* name;
        Driver::Kind kind;
        int flagsBefore;
        int flagsOpen;
        std::vector<int> askedOpen;
        std::vector<int> askedClosed;
    };
    const Case cases[] = {
        {"a driver without the setting", Driver::withoutSetting, otherFlag, otherFlag, {}, {}},
        {"a driver that refuses", Driver::refusing, otherFlag, otherFlag, {otherFlag | lowLatency},
         {otherFlag | lowLatency}},
        {"a driver that takes it", Driver::taking, otherFlag, otherFlag | lowLatency, {otherFlag | lowLatency},
         {otherFlag | lowLatency, otherFlag}},
        {"a driver already at low latency", Driver::taking, otherFlag | lowLatency, otherFlag | lowLatency, {}, {}},
    };
    for (const Case& each : cases)
    {
        Driver driver;
        driver.kind = each.kind;
        driver.flags = each.flagsBefore;
        DriverLine line(driver);
        ::testing::internal::CaptureStderr();
        const Platform::SystemResult<> opened = line.open(mySlavePath);
        const std::string reported = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(opened) << each.name << ": " << opened.text();
        EXPECT_EQ("", reported) << each.name;
        EXPECT_EQ(each.flagsOpen, driver.flags) << each.name;
        EXPECT_EQ(each.askedOpen, driver.asked) << each.name;

        ::testing::internal::CaptureStderr();
        line.close();
        EXPECT_EQ("", ::testing::internal::GetCapturedStderr()) << each.name;
        EXPECT_EQ(each.flagsBefore, driver.flags) << each.name;
        EXPECT_EQ(each.askedClosed, driver.asked) << each.name;
    }
}

// Closing turns off only what opening turned on, and keeps what someone
// else changed meanwhile.
TEST_F(SerialLineLatencyTest, ClosingKeepsTheDriversOtherChanges)
{
    Driver driver;
    {
        DriverLine line(driver);
        ASSERT_TRUE(line.open(mySlavePath));
        ASSERT_EQ(lowLatency, driver.flags);
        driver.flags |= otherFlag;
    }
    EXPECT_EQ(otherFlag, driver.flags);
}

// A line opened again after its device went away gives the setting back on
// the way out and asks the new device for it again.
TEST_F(SerialLineLatencyTest, ALineOpenedAgainAsksAgain)
{
    PortLink link;
    std::string secondPath;
    ASSERT_TRUE(openTerminal(mySecondMaster, secondPath));
    ASSERT_TRUE(link.pointAt(mySlavePath));
    Driver driver;
    DriverLine line(driver);
    ASSERT_TRUE(line.open(link.path()));
    ASSERT_TRUE(line.loadSettings());
    ASSERT_TRUE(line.setReadTimeout(10));

    ::close(myMaster);
    myMaster = -1;
    ASSERT_TRUE(link.pointAt(secondPath));
    unsigned char byte = 0;
    // The read is there to let the line notice its device went; what it got does not matter.
    static_cast<void>(line.read(&byte, 1));
    ASSERT_FALSE(line.isGone());
    EXPECT_EQ((std::vector<int>{lowLatency, 0, lowLatency}), driver.asked);
    EXPECT_EQ(lowLatency, driver.flags);
}

// A pseudo-terminal has no such setting: the real request is refused, and
// the line opens and closes without a word about it.
TEST_F(SerialLineLatencyTest, APseudoTerminalOpensAsBefore)
{
    SerialLine line;
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(line.open(mySlavePath));
    line.close();
    EXPECT_EQ("", ::testing::internal::GetCapturedStderr());
    const int slave = ::open(mySlavePath.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    struct serial_struct settings = {};
    EXPECT_NE(0, ::ioctl(slave, TIOCGSERIAL, &settings));
    ::close(slave);
}
