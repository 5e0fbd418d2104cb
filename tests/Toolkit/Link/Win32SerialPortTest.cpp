#include "Toolkit/Link/Win32SerialPort.h"
#include "Platform/LineSettings.h"
#include "Toolkit/Parameter/VornaException.h"

#include "FakeSerialDevice.h"
#include "tests/support/PortProfile.h"
#include "PseudoTerminal.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
class Win32SerialPortTest : public ::testing::Test
{
protected:
    void SetUp() override { myProfile.map(3, myTerminal.slavePath()); }

    template <typename Operation>
    std::string failure(Operation anOperation)
    {
        try
        {
            anOperation();
        }
        catch (const VornaException& anError)
        {
            return anError.what();
        }
        return "no error";
    }

    // True when the line of COM3 answers: a byte written arrives at the other end.
    bool carries(Win32SerialPort& aPort)
    {
        const unsigned char poll[] = {0xFB, 0x82, 0x81};
        aPort.write(poll, 3);
        return myTerminal.receive(3, 1000) == bytes({0xFB, 0x82, 0x81});
    }

    // True when nobody holds COM3: a fresh port can open it.
    bool isFree()
    {
        Win32SerialPort probe;
        try
        {
            probe.open(3, Platform::LineSettings(38400));
        }
        catch (const VornaException&)
        {
            return false;
        }
        return true;
    }

    PortProfile myProfile;
    PseudoTerminal myTerminal;
};

TEST_F(Win32SerialPortTest, ClosedPortReportsRateZero)
{
    Win32SerialPort port;
    Platform::LineSettings line(1);
    EXPECT_FALSE(port.isOpen(&line));
    EXPECT_EQ(0u, line.baudRate);
    EXPECT_FALSE(port.isOpen(nullptr));
}

TEST_F(Win32SerialPortTest, OpeningTwiceAtOneRateSharesTheLineUntilTheLastClose)
{
    Win32SerialPort port;
    port.open(3, Platform::LineSettings(19200));
    port.open(3, Platform::LineSettings(19200));
    Platform::LineSettings line;
    EXPECT_TRUE(port.isOpen(&line));
    EXPECT_EQ(19200u, line.baudRate);
    EXPECT_FALSE(isFree());

    port.close();
    EXPECT_TRUE(port.isOpen(nullptr));
    EXPECT_TRUE(carries(port));

    port.close();
    EXPECT_FALSE(port.isOpen(&line));
    EXPECT_EQ(0u, line.baudRate);
    EXPECT_TRUE(isFree());
    port.close();  // one close too many changes nothing
    EXPECT_FALSE(port.isOpen(nullptr));
}

TEST_F(Win32SerialPortTest, ReopeningAtAnotherRateIsRefusedAndChangesNothing)
{
    Win32SerialPort port;
    port.open(3, Platform::LineSettings(19200));
    EXPECT_EQ("Tried to re-open a port at a different baud rate.",
              failure([&port] { port.open(3, Platform::LineSettings(9600)); }));
    Platform::LineSettings line;
    EXPECT_TRUE(port.isOpen(&line));
    EXPECT_EQ(19200u, line.baudRate);
    port.close();
    EXPECT_FALSE(port.isOpen(nullptr));
    port.open(3, Platform::LineSettings(9600));
    EXPECT_TRUE(port.isOpen(&line));
    EXPECT_EQ(9600u, line.baudRate);
}

TEST_F(Win32SerialPortTest, PortInUseOrMissingCannotBeOpenedAndKeepsTheFailedRate)
{
    Win32SerialPort holder(3, Platform::LineSettings(38400));
    Win32SerialPort port;
    EXPECT_EQ("Error opening COM3 (" + myTerminal.slavePath() + "): Device or resource busy",
              failure([&port] { port.open(3, Platform::LineSettings(19200)); }));
    Platform::LineSettings line;
    EXPECT_FALSE(port.isOpen(&line));
    EXPECT_EQ(19200u, line.baudRate);

    myProfile.map(12, "/dev/no-such-serial-line");
    const std::string missing = "Error opening COM12 (/dev/no-such-serial-line): No such file or directory";
    EXPECT_EQ(missing, failure([&port] { port.open(12, Platform::LineSettings(9600)); }));
    EXPECT_EQ(missing, failure([] { Win32SerialPort opened(12, Platform::LineSettings(9600)); }));
    // The failed open is forgotten by the next one.
    holder.close();
    port.open(3, Platform::LineSettings(38400));
    EXPECT_TRUE(carries(port));
}

// What anAction returns when an ordinary user runs it: the tests may run
// as the administrator, whom no file refuses, so then it runs in a child
// process that has given up the administrator's rights for those of nobody.
std::string asOrdinaryUser(const std::function<std::string()>& anAction)
{
    if (geteuid() != 0)
    {
        return anAction();
    }
    int ends[2];
    if (pipe(ends) != 0)
    {
        return "no pipe";
    }
    const pid_t child = fork();
    if (child == 0)
    {
        close(ends[0]);
        const uid_t nobody = 65534;
        std::string text = "could not give up the rights";
        if (setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0)
        {
            text = anAction();
        }
        const ssize_t written = write(ends[1], text.data(), text.size());
        _exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    close(ends[1]);
    std::string text;
    char buffer[256];
    ssize_t count = 0;
    while ((count = read(ends[0], buffer, sizeof buffer)) > 0)
    {
        text.append(buffer, static_cast<std::size_t>(count));
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return child < 0 ? "no child" : text;
}

// A group with a name that the file can be given to and that does not let
// the user of asOrdinaryUser in already.
gid_t strangersGroup()
{
    if (geteuid() != 0)
    {
        return getegid();
    }
    gid_t found = 0;
    setgrent();
    for (const struct group* entry = getgrent(); entry != nullptr && found == 0; entry = getgrent())
    {
        if (entry->gr_gid != 0 && entry->gr_gid != 65534)
        {
            found = entry->gr_gid;
        }
    }
    endgrent();
    return found;
}

TEST_F(Win32SerialPortTest, AFailedOpenTellsTheStepTheDevicePathAndTheSystemsReason)
{
    TemporaryFolder folder;
    // Ordinary users must reach the files and the profile that maps the port.
    chmod(folder.path().c_str(), 0755);
    chmod(myProfile.folder().c_str(), 0755);
    const std::string directory = folder.pathOf("a-folder");
    mkdir(directory.c_str(), 0755);
    const std::string groupOnly = folder.write("group-only", "");
    const gid_t group = strangersGroup();
    ASSERT_NE(0u, group) << "no group to give the file to";
    ASSERT_EQ(0, chown(groupOnly.c_str(), geteuid(), group));
    chmod(groupOnly.c_str(), 0060);
    const std::string nobodys = folder.write("nobodys", "");
    ASSERT_EQ(0, chown(nobodys.c_str(), geteuid(), group));
    chmod(nobodys.c_str(), 0000);
    const struct group* entry = getgrgid(group);
    const std::string groupName = entry != nullptr ? entry->gr_name : std::to_string(group);

    struct Case
    {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {directory, "Error opening COM7 (" + directory + "): Is a directory"},
        {folder.pathOf("missing"), "Error opening COM7 (" + folder.pathOf("missing") + "): No such file or directory"},
        // The group that owns the device and may use it is the way in.
        {groupOnly, "Error opening COM7 (" + groupOnly + "): Permission denied; add your user to the group " + groupName},
        // Nobody may use it: no group to join.
        {nobodys, "Error opening COM7 (" + nobodys + "): Permission denied"},
        {"/dev/null", "error getting the serial port state (/dev/null): Inappropriate ioctl for device"},
    };
    for (const Case& aCase : cases)
    {
        SCOPED_TRACE(aCase.path);
        myProfile.map(7, aCase.path);
        EXPECT_EQ(aCase.message, asOrdinaryUser([this] {
                      Win32SerialPort port;
                      const std::string text = failure([&port] { port.open(7, Platform::LineSettings(9600)); });
                      return port.isOpen(nullptr) ? "open: " + text : text;
                  }));
    }
}

TEST_F(Win32SerialPortTest, ReadsReturnWhatArrivedWithinTheTimeout)
{
    Win32SerialPort port(3, Platform::LineSettings(38400));
    port.setTimeouts(50);
    unsigned char buffer[5] = {0};
    EXPECT_EQ(0u, port.read(buffer, 1));
    myTerminal.send(bytes({0x04, 0x08, 0x02}));
    EXPECT_EQ(3u, port.read(buffer, 5));
    EXPECT_EQ(0x08, buffer[1]);
}

TEST_F(Win32SerialPortTest, ClosedPortReadsNothingAndRefusesWritesAndTimeouts)
{
    Win32SerialPort port;
    unsigned char byte = 0x04;
    EXPECT_EQ("Error setting the serial port timeouts.", failure([&port] { port.setTimeouts(200); }));
    EXPECT_EQ("Error sending serial data.: the port is not open",
              failure([&port, &byte] { port.write(&byte, 1); }));
    EXPECT_EQ(0u, port.read(&byte, 1));
}

// The message of a failed write is the port's own, then the line's path and
// the system's reason.
TEST_F(Win32SerialPortTest, HungUpLineRefusesWrites)
{
    Win32SerialPort port(3, Platform::LineSettings(38400));
    port.setTimeouts(200);
    myTerminal.hangUp();
    unsigned char byte = 0x04;
    const std::string told = failure([&port, &byte] { port.write(&byte, 1); });
    const std::string expected = "Error sending serial data. (" + myTerminal.slavePath() + "): ";
    EXPECT_EQ(expected, told.substr(0, expected.size()));
    EXPECT_GT(told.size(), expected.size()) << "no reason";
    EXPECT_EQ(0u, port.read(&byte, 1));
}

TEST_F(Win32SerialPortTest, DestroyingAPortReleasesItsLineWhateverTheCount)
{
    {
        Win32SerialPort port(3, Platform::LineSettings(38400));
        port.open(3, Platform::LineSettings(38400));
        EXPECT_FALSE(isFree());
    }
    EXPECT_TRUE(isFree());
}

// A copy would keep an open count of its own over the one line, so a port
// is shared by pointer and cannot be copied.
static_assert(!std::is_copy_constructible_v<Win32SerialPort> && !std::is_copy_assignable_v<Win32SerialPort>,
              "a serial port is shared, never copied");
}
