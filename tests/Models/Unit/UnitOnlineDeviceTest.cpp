// KQ330 and KQ350 devices on a serial line, against the unit emulator.

#include "UnitFixtures.h"
#include "Platform/LineSettings.h"

#include "Models/Unit/Kq330OnlineDevice.h"
#include "Models/Unit/Kq350OnlineDevice.h"
#include "Toolkit/Parameter/Observer.h"
#include "Toolkit/Parameter/ProtocolException.h"
#include "Toolkit/Parameter/VornaException.h"
#include "tests/emulator/memory/EmulatedPort.h"
#include "tests/emulator/memory/MemoryEmulator.h"
#include "tests/emulator/models/Kq330Unit.h"
#include "tests/emulator/models/Kq350Unit.h"

#include "tests/support/VirtualTime.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using Emulator::Kq330Unit;
using Emulator::Kq350Unit;
using UnitEmulator = Emulator::MemoryEmulator;

namespace
{
// Address of the unit in every parameterized test; TwoUnitsShareOnePort adds a second unit four
// above it.
const std::uint16_t theAddress = 0x8280;
// Port number that SetUp maps to the emulator's device path; every opening of myPort in this file
// uses it with the same 38400 line settings.
const unsigned thePort = 7;

// Each TEST_P here runs once per UnitModel listed in INSTANTIATE_TEST_SUITE_P at the end. The
// fixture keeps one opening of the port for the whole test, and the opening checks compare against
// that one.
class UnitOnlineDeviceTest : public ::testing::TestWithParam<const UnitModel*>
{
protected:
    // The profile maps the port number to the emulator before the first open. This opening is the
    // one that expectOnlyOurOpening expects to find left over at the end.
    void SetUp() override
    {
        myProfile.map(thePort, myEmulator.devicePath());
        myPort.open(thePort, Platform::LineSettings(38400));
    }

    const UnitModel& model() const { return *GetParam(); }
    // Only the exact text "KQ350" selects the KQ350 branches; any other deviceType takes the KQ330
    // ones in emulated() and open().
    bool isKq350() const { return model().deviceType == "KQ350"; }
    const Kq330Unit::Model& emulated() const { return isKq350() ? Kq350Unit::model() : Kq330Unit::model(); }
    // Both models go through Kq330Unit::freshValues; the model passed in is what makes the values
    // differ.
    Emulator::ParameterMap freshValues() const { return Kq330Unit::freshValues(emulated()); }

    // Opens the device, taking one more opening of the port for it.
    std::unique_ptr<UnitOnlineDevice> open(std::uint16_t anAddress = theAddress)
    {
        // The extra opening belongs to the new device. The tests expect the device to give it back
        // when it is destroyed, and also when its constructor throws.
        myPort.open(thePort, Platform::LineSettings(38400));
        if (isKq350())
        {
            return std::make_unique<Kq350OnlineDevice>(&myPort, anAddress);
        }
        return std::make_unique<Kq330OnlineDevice>(&myPort, anAddress);
    }

    // The opening fails with aMessage, and the port is as it was.
    void expectOpeningFails(const std::string& aMessage)
    {
        // A refused unit must throw before any frame under a write group reaches it, and must not
        // keep the opening that open() took for it.
        EXPECT_TRUE(throws<VornaException>(aMessage, [&] { open(); }));
        EXPECT_EQ(0u, writeFrames()) << "a refused unit is left as it was";
        expectOnlyOurOpening();
    }

    void expectOnlyOurOpening()
    {
        // If the device still held an opening, the one close() here would leave the port open. The
        // port is reopened afterwards so the fixture's opening stands for later checks.
        EXPECT_TRUE(myPort.isOpen(nullptr));
        myPort.close();
        EXPECT_FALSE(myPort.isOpen(nullptr)) << "the device kept an opening";
        myPort.open(thePort, Platform::LineSettings(38400));
    }

    // Looks a parameter up by group and index in the device's table; the group may be a letter
    // such as 'B' or a raw byte such as 0xF8.
    static ControlParameter& control(UnitOnlineDevice& aDevice, int aGroup, int anIndex)
    {
        return aDevice.unitTable().controlCollection().find(ParameterId(aGroup, anIndex));
    }

    static Parameter& status(UnitOnlineDevice& aDevice, int aGroup, int anIndex)
    {
        return aDevice.unitTable().statusCollection().find(ParameterId(aGroup, anIndex));
    }

    // The group bytes of the frames that the unit received, in order.
    std::string frameGroups() const
    {
        // The group is the third byte of each logged frame. Frames of two bytes or fewer and all
        // non-frame log entries are skipped, so a poll order reads as a string such as "IFCbFCI".
        std::string groups;
        for (const UnitEmulator::LogEntry& entry : myEmulator.log())
        {
            if (entry.kind == UnitEmulator::LogEntry::Frame && entry.bytes.size() > 2)
            {
                groups += static_cast<char>(entry.bytes[2]);
            }
        }
        return groups;
    }

    // How many frames went out under a write group.
    std::size_t writeFrames() const
    {
        // Each frame adds one for every entry of Kq330Unit::writeGroups() that equals its group
        // byte; both models are counted against that one list.
        std::size_t count = 0;
        for (char group : frameGroups())
        {
            for (std::uint8_t writeGroup : Kq330Unit::writeGroups())
            {
                count += static_cast<std::uint8_t>(group) == writeGroup ? 1 : 0;
            }
        }
        return count;
    }

    PortProfile myProfile;
    VirtualTime myTime;
    UnitEmulator myEmulator{myTime};
    EmulatedPort myPort{myEmulator};
};

// Counts update calls to an observer and ignores the Subject pointer.
class CountingObserver : public Observer
{
public:
    void update(Subject*) override { ++myUpdates; }
    int myUpdates = 0;
};
}

TEST_P(UnitOnlineDeviceTest, OpensPollsAndWrites)
{
    myEmulator.addUnit(theAddress, freshValues());
    {
        std::unique_ptr<UnitOnlineDevice> device = open();
        const std::string opening = frameGroups();
        EXPECT_EQ(1u, std::count(opening.begin(), opening.end(), '\xF8')) << "identified once";
        EXPECT_EQ(0u, writeFrames()) << "opening a fresh unit changes nothing on it";
        // The fresh value of 'B' 3 depends on the model: 7 on the KQ350 and 2 on the KQ330.
        EXPECT_EQ(isKq350() ? 7 : 2, control(*device, 'B', 3).value().toShort());
        EXPECT_EQ(model().maximum, control(*device, 'a', 5).value().toShort());
        EXPECT_EQ(model().deviceType, control(*device, 'a', 14).value().toString());
        // Preset name 'd' 31 is the row that UnitReportTest shows as "Preset 32 Name".
        EXPECT_EQ("SRND FILM", device->unitTable().presetNamesHigh().find(ParameterId('d', 31)).value().toString());
        EXPECT_EQ(model().deviceType, status(*device, 0xF8, 0).value().toString());
        EXPECT_EQ("Dyn Range 5", control(*device, 'f', 5).value().toString());

        // The ring: 'I', 'F', 'C', then the reference input, then 'F' and 'C' again.
        myEmulator.setValue(theAddress, 'b', 0, UnitEmulator::integer(1));
        // Clearing the log leaves only the frames of the seven polls for comparison.
        myEmulator.clearLog();
        // Seven polls take the six steps of the ring and then start it again. That is why the
        // expected string ends with a second 'I'.
        for (int poll = 0; poll < 7; ++poll)
        {
            device->pollNext();
        }
        EXPECT_EQ("IFCbFCI", frameGroups());
        // The 'b' status takes part only because 'b' 0 was set to 1 before polling; once the ring
        // reaches 'b', its status 1 is available.
        EXPECT_TRUE(status(*device, 'b', 1).available());

        // A unit value goes out under the group before and is read back.
        myEmulator.clearLog();
        // The write is synchronous: by the next line both the device's table and the emulator's
        // stored bytes hold 3.
        control(*device, 'a', 2).setValue(ParameterValue(3));
        EXPECT_EQ(3, control(*device, 'a', 2).value().toShort());
        EXPECT_EQ(UnitEmulator::integer(3), myEmulator.value(theAddress, 'a', 2));
        EXPECT_EQ(std::string("\x60") + "a", frameGroups());

        // Refresh reads the unit's change at its front panel.
        myEmulator.setValue(theAddress, 'a', 11, UnitEmulator::integer(2));
        myEmulator.setValue(theAddress, 'd', 20, UnitEmulator::text("LIVE"));
        // A single refresh picks up both a group 'a' value and a preset name from group 'd'.
        device->refresh();
        EXPECT_EQ(2, control(*device, 'a', 11).value().toShort());
        EXPECT_EQ("LIVE", device->unitTable().presetNamesHigh().find(ParameterId('d', 20)).value().toString());
    }
    // The device was destroyed at the closing brace, so only the fixture's opening may remain.
    expectOnlyOurOpening();
}

TEST_P(UnitOnlineDeviceTest, UnitOfTheOtherModelIsRefused)
{
    // The unit is built from the other model's fresh values, so its identification names the other
    // model.
    myEmulator.addUnit(theAddress, Kq330Unit::freshValues(isKq350() ? Kq330Unit::model() : Kq350Unit::model()));
    expectOpeningFails(isKq350() ? "This device appears to be a KQ330, not a KQ350"
                                 : "This device appears to be a KQ350, not a KQ330");
}

TEST_P(UnitOnlineDeviceTest, OlderFirmwareIsRefused)
{
    myEmulator.addUnit(theAddress, freshValues());
    // A revision, given per model, that the device must refuse. The message quotes it together
    // with model().minimumFirmware.
    const std::string older = isKq350() ? "1.10" : "1.02";
    myEmulator.setIdentification(theAddress, model().deviceType, older);
    expectOpeningFails("This unit is at firmware revision " + older +
                       " which does not fully support remote control.  Please upgrade to at least firmware "
                       "version " +
                       model().minimumFirmware);
}

TEST_P(UnitOnlineDeviceTest, TextLongerThanAFrameIsRefusedBeforeItIsSent)
{
    myEmulator.addUnit(theAddress, freshValues());
    std::unique_ptr<UnitOnlineDevice> device = open();
    ControlParameter& name = control(*device, 'a', 14);
    myEmulator.clearLog();
    // 252 characters is one more than the 251 a frame carries. The check must come before sending,
    // so the log stays empty and both the device and the emulator keep the old name.
    EXPECT_TRUE(throws<VornaException>("The value is too long to send to the device.",
                                       [&] { name.setValue(ParameterValue(std::string(252, 'n'))); }));
    EXPECT_EQ("", frameGroups()) << "nothing went out, not even a retry";
    EXPECT_EQ(model().deviceType, name.value().toString());
    EXPECT_EQ(Emulator::Bytes(model().deviceType.begin(), model().deviceType.end()),
              myEmulator.value(theAddress, 'a', 14));

    // The longest text a frame carries goes through.
    const std::string longest(251, 'n');
    // Exactly 251 characters are accepted and read back unchanged.
    name.setValue(ParameterValue(longest));
    EXPECT_EQ(longest, name.value().toString());
}

TEST_P(UnitOnlineDeviceTest, ExternalCodingDelayStandsThroughOpeningAndPresetRecall)
{
    Emulator::ParameterMap values = freshValues();
    // A stored 'a' 5 of -1 opens with 'o' 0 at 1 and no write frames, so opening derives the 'o'
    // values without writing anything back to the unit.
    values[Emulator::ParameterKey('a', 5)] = UnitEmulator::integer(-1);
    myEmulator.addUnit(theAddress, values);
    std::unique_ptr<UnitOnlineDevice> device = open();
    EXPECT_EQ(0u, writeFrames());
    EXPECT_EQ(1, control(*device, 'o', 0).value().toShort());

    // The preset holds a fixed delay: only the recall itself is written.
    const int fixedDelay = model().limit32;
    // The emulator's 'a' 5 is changed before the recall and plays the fixed delay that the
    // recalled preset holds.
    myEmulator.setValue(theAddress, 'a', 5, UnitEmulator::integer(fixedDelay));
    myEmulator.clearLog();
    // Writing 2 to 'a' 9 is the recall. It sends exactly one write frame, the unit keeps
    // fixedDelay in 'a' 5, and the device shows fixedDelay in 'o' 1 with 'o' 0 dropping to 0.
    control(*device, 'a', 9).setValue(ParameterValue(2));
    EXPECT_EQ(1u, writeFrames());
    EXPECT_EQ(UnitEmulator::integer(fixedDelay), myEmulator.value(theAddress, 'a', 5));
    EXPECT_EQ(fixedDelay, control(*device, 'o', 1).value().toShort());
    EXPECT_EQ(0, control(*device, 'o', 0).value().toShort());
}

TEST_P(UnitOnlineDeviceTest, LevelsFallWhileTheLineWaits)
{
    myEmulator.addUnit(theAddress, freshValues());
    std::unique_ptr<UnitOnlineDevice> device = open();
    Parameter& level = status(*device, 'C', 4);
    // Two readings of a falling level teach the tracker its rate.
    myEmulator.setValue(theAddress, 'C', 4, UnitEmulator::integer(3000));
    // Each batch of three polls reaches group 'C' at least once, so 3000 and then 1000 are both
    // read; the ASSERT confirms the second reading.
    for (int poll = 0; poll < 3; ++poll)
    {
        device->pollNext();
    }
    myEmulator.setValue(theAddress, 'C', 4, UnitEmulator::integer(1000));
    for (int poll = 0; poll < 3; ++poll)
    {
        device->pollNext();
    }
    ASSERT_EQ(1000, level.value().toShort());
    CountingObserver meter;
    device->attachStatusObserver(ParameterId('C', 4), &meter);
    // Zeroing the counter after attaching means only updates made during the name write are
    // counted.
    meter.myUpdates = 0;
    // The unit name settles for a while after it is written: the idle
    // callback steps the meters meanwhile.
    control(*device, 'a', 14).setValue(ParameterValue(std::string("Booth")));
    // No poll runs between the name write and these checks, so both results come from the wait
    // inside setValue alone.
    EXPECT_GT(meter.myUpdates, 0);
    EXPECT_LT(level.value().toShort(), 1000);
}

TEST_P(UnitOnlineDeviceTest, TwoUnitsShareOnePort)
{
    myEmulator.addUnit(theAddress, freshValues());
    // Both units live in one emulator, and each device takes its own opening of the same port.
    myEmulator.addUnit(theAddress + 4, freshValues());
    std::unique_ptr<UnitOnlineDevice> first = open();
    std::unique_ptr<UnitOnlineDevice> second = open(theAddress + 4);
    // The write goes only to the second address; the first unit's 'a' 8 keeps its fresh 0.
    control(*second, 'a', 8).setValue(ParameterValue(1));
    EXPECT_EQ(UnitEmulator::integer(1), myEmulator.value(theAddress + 4, 'a', 8));
    EXPECT_EQ(UnitEmulator::integer(0), myEmulator.value(theAddress, 'a', 8));
    // Destroying the first device must not cut off the second one: the second can still poll the
    // shared port, and once both are gone only the fixture's opening remains.
    first.reset();
    second->pollNext();
    second.reset();
    expectOnlyOurOpening();
}

// Once is enough: every read is tried five times before the opening fails.
TEST(UnitSilentLineTest, SilentUnitIsNotOpened)
{
    // No unit is added, so nothing answers at theAddress.
    PortProfile profile;
    VirtualTime time;
    UnitEmulator emulator(time);
    profile.map(thePort, emulator.devicePath());
    EmulatedPort port(emulator);
    // This single opening is the one the device takes over, as in the fixture's open(). No other
    // opening is held, so the port must end up closed once the constructor throws.
    port.open(thePort, Platform::LineSettings(38400));
    EXPECT_TRUE(throws<ProtocolException>("No response when expecting an ACK.",
                                          [&] { Kq350OnlineDevice device(&port, theAddress); }));
    EXPECT_FALSE(port.isOpen(nullptr)) << "the device gave its opening back";
}

// Each test name ends with the model's name field.
INSTANTIATE_TEST_SUITE_P(Models, UnitOnlineDeviceTest, ::testing::Values(&UnitModel::kq330(), &UnitModel::kq350()),
                         [](const ::testing::TestParamInfo<const UnitModel*>& anInfo) { return anInfo.param->name; });
