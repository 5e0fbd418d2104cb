// The Open Device dialog on the connection settings, played by a scripted
// user: what it shows, the rules between the settings, and the profile.
#include "tests/support/PortProfile.h"

#include "Platform/FileReplacement.h"
#include "Platform/ProfileStore.h"
#include "Platform/Window/DialogResult.h"
#include "Platform/Window/HeadlessBackend.h"
#include "Platform/Window/Resources.h"
#include "Platform/Window/Testing/ScriptedUser.h"
#include "Platform/Window/Window.h"
#include "Tessiva/CTessivaDoc.h"
#include "Tessiva/DeviceKey.h"
#include "Tessiva/DeviceSettings.h"
#include "Tessiva/OpenDeviceDialog.h"
#include "Toolkit/Parameter/ControlParameter.h"
#include "tests/emulator/UnitEmulator.h"
#include "tests/emulator/models/Kq330Unit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using Platform::ScriptedUser;
using Platform::Window;

namespace
{
// Short names for the dialog's control ids that the scripted user clicks, picks, types into and
// reads.
const int theDeviceType = OpenDeviceDialog::deviceTypeComboId;
const int thePort = OpenDeviceDialog::portComboId;
const int theBaudRate = OpenDeviceDialog::baudRateComboId;
const int theAddress = OpenDeviceDialog::addressEditId;
const int theSpin = OpenDeviceDialog::addressSpinId;
const int theOffLine = OpenDeviceDialog::offLineCheckId;

// Entry names of the section "Settings" that readProfile collects. They become map keys, so their
// order does not matter.
const char* const theNames[] = {"off line", "device type", "port number", "baud rate", "device address"};

// What the dialog shows, control by control.
struct Shown
{
    std::string deviceType;
    std::string port;
    std::string baudRate;
    std::string address;
    bool offLine;
};
}

class OpenDeviceDialogTest : public ::testing::Test
{
protected:
    // The dialog template goes into myResources here, before any run. Without it, doModal returns
    // -1, as the last test shows.
    OpenDeviceDialogTest() : myUser(myBackend) { OpenDeviceDialog::addResources(myResources); }

    // Builds a store for the program "Tessiva", whose section "Settings" the tests below see
    // DeviceSettings read and write.
    Platform::ProfileStore store() const { return Platform::ProfileStore("Tessiva"); }

    void writeProfile(const std::map<std::string, int>& someValues)
    {
        for (const auto& entry : someValues)
        {
            // An ASSERT in a void helper returns only from this helper, so the calling test
            // carries on after a failed write.
            ASSERT_TRUE(store().writeInt("Settings", entry.first, entry.second));
        }
    }

    std::map<std::string, int> readProfile() const
    {
        std::map<std::string, int> values;
        for (const char* name : theNames)
        {
            // -99999 stands for an entry missing from the profile, so an entry that was never
            // written shows up in the map comparisons.
            values[name] = store().getInt("Settings", name, -99999);
        }
        return values;
    }

    Shown shown() const
    {
        return Shown{myUser.control(theDeviceType).text(), myUser.control(thePort).text(),
                     myUser.control(theBaudRate).text(), myUser.control(theAddress).text(),
                     myUser.control(theOffLine).isChecked()};
    }

    void expectShown(const Shown& anExpected) const
    {
        const Shown actual = shown();
        EXPECT_EQ(anExpected.deviceType, actual.deviceType);
        EXPECT_EQ(anExpected.port, actual.port);
        EXPECT_EQ(anExpected.baudRate, actual.baudRate);
        EXPECT_EQ(anExpected.address, actual.address);
        EXPECT_EQ(anExpected.offLine, actual.offLine);
    }

    bool enabled(int anId) const { return myUser.control(anId).isEnabled(); }

    // Runs the dialog on settings read from the profile, with aScript
    // playing the user, and destroys the settings after it as the New Device
    // command does. Returns the dialog's result.
    int run(const std::function<void(Window&)>& aScript)
    {
        // The settings are kept in an inner scope so that their destructor runs before the result
        // is returned. The tests that read the profile after a run rely on this, including after a
        // cancel.
        int result = 0;
        {
            DeviceSettings settings(&myDocument);
            OpenDeviceDialog dialog(&settings, myResources);
            // The script is queued before doModal and then plays inside it once the dialog with
            // this template opens. It ends the dialog by clicking ok or cancel.
            myUser.expectDialog(OpenDeviceDialog::templateId, aScript);
            result = dialog.doModal();
            myUser.finish();
        }
        return result;
    }

    PortProfile myProfile;
    Platform::HeadlessBackend myBackend;
    // Members are built in declaration order, and myUser takes myBackend in its constructor, so
    // the backend must be declared first.
    ScriptedUser myUser;
    Platform::Resources myResources;
    CTessivaDoc myDocument;
};

TEST_F(OpenDeviceDialogTest, FirstRunShowsTheDefaultsAndWritesThemOnCancel)
{
    const int result = run([&](Window& aDialog) {
        EXPECT_EQ("Open Device", aDialog.text());
        // The defaults are the KQ350, COM1, 38400 baud and address 8280. The address is shown as
        // hex digits without a prefix.
        expectShown({"KQ350", "COM1", "38400 baud", "8280", false});
        for (int id : {theDeviceType, thePort, theBaudRate, theAddress, theSpin, theOffLine})
        {
            EXPECT_TRUE(enabled(id)) << id;
        }
        // The port list runs from COM1 to COM10, so index 9 is COM10.
        EXPECT_EQ(10, myUser.control(thePort).itemCount());
        EXPECT_EQ("COM10", myUser.control(thePort).itemText(9));
        EXPECT_EQ(std::vector<std::string>({"KQ310", "KQ330", "KQ350"}), myUser.control(theDeviceType).items());
        myUser.click(Platform::DialogResult::cancel);
    });
    EXPECT_EQ(Platform::DialogResult::cancel, result);
    // Even on cancel, the profile gets the shown defaults as indices: type 2 is the KQ350, port 0
    // is COM1 and baud 2 is 38400.
    EXPECT_EQ((std::map<std::string, int>{{"off line", 0},
                                          {"device type", 2},
                                          {"port number", 0},
                                          {"baud rate", 2},
                                          {"device address", 0x8280}}),
              readProfile());
}

TEST_F(OpenDeviceDialogTest, ShowsTheStoredSettings)
{
    // Type 1 shows as the KQ330, port 3 as COM4 and baud 0 as 9600 baud. The address 0x8a90 shows
    // as "8a90".
    writeProfile({{"off line", 0}, {"device type", 1}, {"port number", 3}, {"baud rate", 0}, {"device address", 0x8a90}});
    run([&](Window&) {
        expectShown({"KQ330", "COM4", "9600 baud", "8a90", false});
        myUser.click(Platform::DialogResult::ok);
    });
}

TEST_F(OpenDeviceDialogTest, StoredValuesOutOfRangeLeaveTheMinimum)
{
    // Every entry is out of range. The type list has three entries and the port list has ten, and
    // 0x1234 lies below any address the dialog shows.
    writeProfile({{"off line", 2}, {"device type", 3}, {"port number", 10}, {"baud rate", -1}, {"device address", 0x1234}});
    DeviceSettings settings(&myDocument);
    EXPECT_FALSE(settings.isOffLine());
    // Device type 0 is the KQ310, whose rules fix the address and the rate.
    EXPECT_EQ(0, settings.deviceType());
    // portNumber is one-based: the stored index 0 gives 1, and index 9 gives 10 in a later test.
    EXPECT_EQ(1u, settings.portNumber());
    EXPECT_EQ(38400u, settings.baudRate());
    EXPECT_EQ(0x9080, settings.deviceAddress());
}

TEST_F(OpenDeviceDialogTest, SettingsThatCannotBeSavedAreReported)
{
    // A profile folder under a plain file cannot be made.
    const std::string blocker = myProfile.folder() + "/file";
    std::ofstream(blocker) << "not a folder";
    // Pointing the configuration home at a plain file means the profile folder cannot be made, so
    // the save done when the settings are destroyed fails and is reported on stderr.
    ASSERT_EQ(0, ::setenv("XDG_CONFIG_HOME", blocker.c_str(), 1));
    testing::internal::CaptureStderr();
    {
        DeviceSettings settings(&myDocument);
    }
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, reported.find("The connection settings could not be saved in")) << reported;
    EXPECT_NE(std::string::npos, reported.find(blocker)) << reported;
}

namespace
{
// Fails every rename from the n-th on, as a program killed after n - 1 writes would.
class KilledAfterWrites : public Platform::FileCalls
{
public:
    // Installs itself as the file-call hooks for as long as it lives, and the destructor hands the
    // calls back with nullptr.
    explicit KilledAfterWrites(int aWrites) : myWrites(aWrites) { Platform::FileCalls::use(this); }
    ~KilledAfterWrites() override { Platform::FileCalls::use(nullptr); }

    int rename(int aFolder, const std::string& aFrom, const std::string& aTo) override
    {
        // The count is decremented after the test. With aWrites 2, two renames go through and the
        // third and every later one fails with EIO. With aWrites 0, every rename fails.
        if (myWrites-- <= 0)
        {
            errno = EIO;
            return -1;
        }
        return FileCalls::rename(aFolder, aFrom, aTo);
    }

private:
    int myWrites;
};
}

TEST_F(OpenDeviceDialogTest, TheConnectionSettingsAreStoredWholeOrNotAtAll)
{
    const std::map<std::string, int> fresh = {
        {"off line", 0}, {"device type", 2}, {"port number", 3}, {"baud rate", 1}, {"device address", 0x8a90}};
    const std::map<std::string, int> old = {
        {"off line", 0}, {"device type", 0}, {"port number", 0}, {"baud rate", 2}, {"device address", 0x9080}};
    for (int writes = 0; writes < 5; ++writes)
    {
        // The settings take fresh values when built, then the profile is set back to old. Only the
        // save made on destruction can bring the fresh values back.
        writeProfile(fresh);
        auto settings = std::make_unique<DeviceSettings>(&myDocument);
        writeProfile(old);
        {
            testing::internal::CaptureStderr(); // where a failure is told
            KilledAfterWrites killed(writes);
            settings.reset();
            // The failure report is captured only to keep it out of the test output, and is
            // dropped.
            testing::internal::GetCapturedStderr();
        }
        // Never a new model with an old address: all of them or none.
        EXPECT_EQ(writes == 0 ? old : fresh, readProfile()) << writes;
    }
}

TEST_F(OpenDeviceDialogTest, SettingsTellTheirValuesAsTheDocumentNeedsThem)
{
    // The last two fields are what DeviceSettings reports: baud index 0 gives 9600 and index 1
    // gives 19200. Off line gives port number 0 whatever port is stored.
    const struct
    {
        int offLine, type, port, baud, address;
        std::uint32_t portNumber, baudRate;
    } cases[] = {
        {0, 1, 9, 0, 0xfffe, 10, 9600},
        {0, 2, 4, 1, 0x8a90, 5, 19200},
        {1, 2, 4, 1, 0x8a90, 0, 19200},
    };
    for (const auto& c : cases)
    {
        writeProfile({{"off line", c.offLine},
                      {"device type", c.type},
                      {"port number", c.port},
                      {"baud rate", c.baud},
                      {"device address", c.address}});
        DeviceSettings settings(&myDocument);
        EXPECT_EQ(c.offLine != 0, settings.isOffLine());
        EXPECT_EQ(c.type, settings.deviceType());
        EXPECT_EQ(c.portNumber, settings.portNumber());
        EXPECT_EQ(c.baudRate, settings.baudRate());
        EXPECT_EQ(c.address, settings.deviceAddress());
    }
}

TEST_F(OpenDeviceDialogTest, TheKq310FixesAddressAndRate)
{
    // Only the rate is stored, as index 0 (9600 baud). Picking the KQ310 still shows 38400 and
    // 9080, and greys out the address, the spin and the rate.
    writeProfile({{"baud rate", 0}});
    run([&](Window&) {
        myUser.pick(theDeviceType, 0);
        expectShown({"KQ310", "COM1", "38400 baud", "9080", false});
        EXPECT_FALSE(enabled(theAddress));
        EXPECT_FALSE(enabled(theSpin));
        EXPECT_FALSE(enabled(theBaudRate));
        EXPECT_TRUE(enabled(thePort));

        // Going back to the KQ330 keeps the address and rate the KQ310 set, but enables those
        // controls again. So ok stores type 1 with 0x9080.
        myUser.pick(theDeviceType, 1);
        expectShown({"KQ330", "COM1", "38400 baud", "9080", false});
        EXPECT_TRUE(enabled(theAddress));
        EXPECT_TRUE(enabled(theSpin));
        EXPECT_TRUE(enabled(theBaudRate));
        myUser.click(Platform::DialogResult::ok);
    });
    EXPECT_EQ(1, readProfile()["device type"]);
    EXPECT_EQ(0x9080, readProfile()["device address"]);
}

TEST_F(OpenDeviceDialogTest, OffLineDisablesTheCommunications)
{
    run([&](Window&) {
        myUser.click(theOffLine);
        EXPECT_TRUE(myUser.control(theOffLine).isChecked());
        for (int id : {thePort, theBaudRate, theAddress, theSpin})
        {
            EXPECT_FALSE(enabled(id)) << id;
        }
        EXPECT_TRUE(enabled(theDeviceType));
        myUser.click(theOffLine);
        for (int id : {thePort, theBaudRate, theAddress, theSpin})
        {
            EXPECT_TRUE(enabled(id)) << id;
        }
        // The third click leaves off line checked, so ok stores 1.
        myUser.click(theOffLine);
        myUser.click(Platform::DialogResult::ok);
    });
    EXPECT_EQ(1, readProfile()["off line"]);
}

TEST_F(OpenDeviceDialogTest, APortOpenAlreadyFixesItsRate)
{
    Emulator::UnitEmulator emulator;
    // Port number 2 leads to the emulator. The profile index 1 written below gives that number,
    // since portNumber is one-based.
    myProfile.map(2, emulator.devicePath());
    emulator.addUnit(0x8280, Emulator::Kq330Unit::freshValues());
    {
        writeProfile({{"device type", 1}, {"port number", 1}, {"baud rate", 1}});
        DeviceSettings chosen(&myDocument);
        DeviceKey key(0, 0);
        // The document opens a KQ330 on port 2 at 19200 baud (index 1). The rest of the test
        // relies on that port staying open after the chosen settings go.
        ASSERT_TRUE(myDocument.createKq330Device(key, chosen));
    }
    writeProfile({{"device type", 1}, {"port number", 0}, {"baud rate", 2}});
    run([&](Window&) {
        EXPECT_EQ("38400 baud", myUser.control(theBaudRate).text());
        // Picking the open port shows its 19200 and locks the rate. Moving on to index 2 unlocks
        // it but keeps 19200, and cancel still saves baud 1 and port 2.
        myUser.pick(thePort, 1);
        EXPECT_EQ("19200 baud", myUser.control(theBaudRate).text());
        EXPECT_FALSE(enabled(theBaudRate));
        myUser.pick(thePort, 2);
        EXPECT_EQ("19200 baud", myUser.control(theBaudRate).text());
        EXPECT_TRUE(enabled(theBaudRate));
        myUser.click(Platform::DialogResult::cancel);
    });
    EXPECT_EQ(1, readProfile()["baud rate"]);
    EXPECT_EQ(2, readProfile()["port number"]);
}

TEST_F(OpenDeviceDialogTest, TheUpDownStepsThroughBusAddressesOnly)
{
    // Bus addresses have the bits 0x8080 set and bit 0 clear. Stepping up from 0x82f8 gives 82fa,
    // 82fc and 82fe, then skips 0x8300 (bit 0x80 clear) to land on 8380.
    writeProfile({{"device address", 0x82f8}});
    run([&](Window&) {
        std::vector<std::string> seen;
        for (int step = 0; step < 4; ++step)
        {
            myUser.spin(theSpin, ScriptedUser::Arrow::Up);
            seen.push_back(myUser.control(theAddress).text());
        }
        EXPECT_EQ(std::vector<std::string>({"82fa", "82fc", "82fe", "8380"}), seen);

        seen.clear();
        for (int step = 0; step < 3; ++step)
        {
            myUser.spin(theSpin, ScriptedUser::Arrow::Down);
            seen.push_back(myUser.control(theAddress).text());
        }
        EXPECT_EQ(std::vector<std::string>({"82fe", "82fc", "82fa"}), seen);

        // Held, it goes faster, and still lands on bus addresses.
        for (double held : {0.0, 2.5, 4.5, 8.5, 8.5, 8.5})
        {
            myUser.spin(theSpin, ScriptedUser::Arrow::Up, held);
            const unsigned address = std::stoul(myUser.control(theAddress).text(), nullptr, 16);
            EXPECT_EQ(0x8080u, address & 0x8080) << std::hex << address;
            EXPECT_EQ(0u, address & 1) << std::hex << address;
        }
        EXPECT_EQ("84d0", myUser.control(theAddress).text());
        myUser.click(Platform::DialogResult::ok);
    });
    EXPECT_EQ(0x84d0, readProfile()["device address"]);
}

TEST_F(OpenDeviceDialogTest, TheUpDownStopsAtTheLowestAddress)
{
    run([&](Window&) {
        // 8280 is the default and the lowest address, so Down leaves it. Cancel still saves the
        // 8282 reached by Up.
        myUser.spin(theSpin, ScriptedUser::Arrow::Down);
        EXPECT_EQ("8280", myUser.control(theAddress).text());
        myUser.spin(theSpin, ScriptedUser::Arrow::Up);
        EXPECT_EQ("8282", myUser.control(theAddress).text());
        myUser.click(Platform::DialogResult::cancel);
    });
    EXPECT_EQ(0x8282, readProfile()["device address"]);
}

TEST_F(OpenDeviceDialogTest, ATypedAddressIsNormalisedOrDropped)
{
    // Odd 8281 loses bit 0, 9000 gains 0x80 to become 9080, and fffd becomes fffc. ffff, 7000
    // (0x8000 clear), non-hex "zz" and an empty entry all leave 8280, which here is both the
    // stored value and the lowest address.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"8281", "8280"}, {"9000", "9080"}, {"fffd", "fffc"}, {"ffff", "8280"}, {"7000", "8280"}, {"zz", "8280"}, {"", "8280"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first);
        writeProfile({{"device address", 0x8280}});
        run([&](Window&) {
            myUser.type(theAddress, c.first);
            myUser.leave(theAddress);
            EXPECT_EQ(c.second, myUser.control(theAddress).text());
            myUser.click(Platform::DialogResult::ok);
        });
        // Whatever the edit shows after leaving it is what ok saves.
        EXPECT_EQ(std::stoi(c.second, nullptr, 16), readProfile()["device address"]);
    }
}

TEST_F(OpenDeviceDialogTest, ATemplateMissingFromTheResourcesRunsNothing)
{
    // With no template in the resources, doModal returns -1, no dialog opens and no scripted
    // answer is used.
    Platform::Resources empty;
    DeviceSettings settings(&myDocument);
    OpenDeviceDialog dialog(&settings, empty);
    EXPECT_EQ(-1, dialog.doModal());
    EXPECT_EQ(0u, myUser.pendingAnswers());
}
