/*
 * Tests the online KQ310 device against a memory emulator reached through an emulated port that
 * the profile maps onto port 7. Opening the device reads the unit's whole table, pollNext asks for
 * one status group a tick, and a control write goes out and is read back. Any error during the
 * opening, of the wire, of the rules or foreign, propagates out of the constructor. Each test
 * opens the port once more for the device before constructing it, on top of the fixture's SetUp
 * opening. The device gives back only its own opening, whether it fails or is destroyed, which
 * expectOpeningGivenBack checks by finding the port still open until the fixture's close.
 */
#include "tests/support/PortProfile.h"
#include "Platform/LineSettings.h"

#include "Models/Kq310OnlineDevice.h"
#include "Models/ParameterTable.h"
#include "Platform/WaitCursor.h"
#include "Toolkit/Parameter/ControlParameter.h"
#include "Toolkit/Parameter/ProtocolException.h"
#include "Toolkit/Parameter/VornaException.h"
#include "tests/emulator/memory/EmulatedPort.h"
#include "tests/emulator/memory/MemoryEmulator.h"
#include "tests/emulator/models/Kq310Unit.h"
#include "tests/support/VirtualTime.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

using Emulator::Kq310Unit;
using UnitEmulator = Emulator::MemoryEmulator;

namespace
{
// Its two bytes 0x82 0x80 follow 0xFB in the frame that SilentUnitFailsTheOpening counts.
const std::uint16_t theAddress = 0x8280;
const unsigned thePort = 7;

// The port, counting its reads; it can be told to fail one of them with an
// error that is not one of the program's own, as a broken library might.
class FailingPort : public EmulatedPort
{
public:
    using EmulatedPort::EmulatedPort;

    std::uint32_t read(unsigned char* aBuffer, std::uint32_t aCount) override
    {
        // Pre-increment numbers the first read 1, so a failingRead of 0 never matches.
        if (++reads == failingRead)
        {
            // A plain std::runtime_error, neither ProtocolException nor VornaException, checks
            // that foreign errors leave the device the same way.
            throw std::runtime_error("line gone");
        }
        return EmulatedPort::read(aBuffer, aCount);
    }

    unsigned reads = 0;
    unsigned failingRead = 0; // 0: none fails
};

// How often aPattern occurs in someBytes.
int occurrences(const Emulator::Bytes& someBytes, const Emulator::Bytes& aPattern)
{
    int count = 0;
    // The search restarts one past each match, so overlapping matches count too: pattern {1,1} in
    // {1,1,1} counts 2.
    for (auto at = someBytes.begin();
         (at = std::search(at, someBytes.end(), aPattern.begin(), aPattern.end())) != someBytes.end(); ++at)
    {
        ++count;
    }
    return count;
}
}

class Kq310OnlineDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The mapping must come before open, or the port number would not reach the emulator.
        myProfile.map(thePort, myEmulator.devicePath());
        // This opening outlives every device, so the port stays open after each device gives its
        // own back.
        myPort.open(thePort, Platform::LineSettings(38400));
    }

    // Clears the hook, since the lambda in OpensPollsAndWrites captures a local counter that is
    // gone once the test ends.
    void TearDown() override { Platform::WaitCursor::setHook(Platform::WaitCursor::Hook()); }

    ControlParameter& control(Kq310OnlineDevice& aDevice, int aGroup, int anIndex)
    {
        return aDevice.parameterTable().controlCollection().find(ParameterId(aGroup, anIndex));
    }

    Parameter& status(Kq310OnlineDevice& aDevice, int aGroup, int anIndex)
    {
        return aDevice.parameterTable().statusCollection().find(ParameterId(aGroup, anIndex));
    }

    // The group bytes of the frames that the unit received, in order.
    std::string frameGroups() const
    {
        std::string groups;
        for (const UnitEmulator::LogEntry& entry : myEmulator.log())
        {
            // The group is byte 2, hence the size check; in the write frame below that byte is
            // 0x41, 'A'.
            if (entry.kind == UnitEmulator::LogEntry::Frame && entry.bytes.size() > 2)
            {
                groups += static_cast<char>(entry.bytes[2]);
            }
        }
        return groups;
    }

    Emulator::Bytes firstFrame() const
    {
        for (const UnitEmulator::LogEntry& entry : myEmulator.log())
        {
            if (entry.kind == UnitEmulator::LogEntry::Frame)
            {
                return entry.bytes;
            }
        }
        // An empty Bytes when the log holds no frame at all.
        return Emulator::Bytes();
    }

    // The device took its opening back: the port is closed once ours is too.
    void expectOpeningGivenBack()
    {
        // Still open here because the fixture's SetUp opening remains after the device's was given
        // back.
        EXPECT_TRUE(myPort.isOpen(nullptr));
        myPort.close();
        EXPECT_FALSE(myPort.isOpen(nullptr));
    }

    PortProfile myProfile;
    VirtualTime myTime;
    // Declaration order matters: the emulator is built on the time and the port on the emulator.
    UnitEmulator myEmulator{myTime};
    FailingPort myPort{myEmulator};
};

TEST_F(Kq310OnlineDeviceTest, OpensPollsAndWrites)
{
    myEmulator.addUnit(theAddress, Kq310Unit::freshValues());
    myPort.open(thePort, Platform::LineSettings(38400)); // the device's own opening
    {
        Kq310OnlineDevice device(&myPort, theAddress);
        // These numbers come from the unit's fresh values, read during the constructor's opening.
        EXPECT_EQ(7, control(device, 'B', 3).value().toShort());
        EXPECT_EQ(11, control(device, 'B', 1).minimum().toShort());
        EXPECT_EQ(0, control(device, 'O', 0).value().toShort());
        EXPECT_EQ(11, status(device, '@', 12).value().toShort());
        // Unavailable while 'I' 0 is zero; it becomes available once the poll below brings 'I' 0
        // as 1.
        EXPECT_FALSE(status(device, 'I', 1).available());

        // The ring polls 'I', 'F', 'C' in turn, one group a tick.
        myEmulator.setValue(theAddress, 'I', 0, UnitEmulator::integer(1));
        myEmulator.setValue(theAddress, 'F', 1, UnitEmulator::integer(1));
        // Clearing the log leaves only the polls' frames for frameGroups to see.
        myEmulator.clearLog();
        device.pollNext();
        EXPECT_TRUE(status(device, 'I', 1).available());
        EXPECT_FALSE(status(device, 'F', 3).available());
        device.pollNext();
        EXPECT_TRUE(status(device, 'F', 3).available());
        device.pollNext();
        device.pollNext();
        // Four ticks over a ring of three groups wrap back to 'I'.
        EXPECT_EQ("IFCI", frameGroups());

        // A write goes out under 'A', is read back under 'B', under the wait cursor.
        int cursorShown = 0;
        // Counts only the showings; hiding calls add zero.
        Platform::WaitCursor::setHook([&cursorShown](bool aShown) { cursorShown += aShown ? 1 : 0; });
        myEmulator.clearLog();
        control(device, 'B', 5).setValue(ParameterValue(20));
        EXPECT_EQ(20, control(device, 'B', 5).value().toShort());
        EXPECT_EQ(Emulator::Bytes({0x00, 0x14}), myEmulator.value(theAddress, 'B', 5));
        // Group byte 'A' (0x41), index 5, then the value 20 as 0x00 0x14, the same bytes the unit
        // now holds.
        const Emulator::Bytes write{0x02, 0x04, 0x41, 0x05, 0x00, 0x14, 0xA2};
        EXPECT_EQ(write, firstFrame());
        // The write under 'A', then the read-back under 'B'; nothing else goes out for it.
        EXPECT_EQ("AB", frameGroups());
        EXPECT_EQ(1, cursorShown);
        device.pollNext();
        EXPECT_EQ(1, cursorShown) << "polls leave the cursor alone";

        // The routing preset reaches the unit as input assignments.
        control(device, 'O', 0).setValue(ParameterValue(1));
        EXPECT_EQ(Emulator::Bytes({0x00, 0x01}), myEmulator.value(theAddress, 'H', 1));
        EXPECT_EQ(1, control(device, 'O', 0).value().toShort());
    }
    expectOpeningGivenBack();
}

TEST_F(Kq310OnlineDeviceTest, RefreshRereadsTheUnitsControls)
{
    myEmulator.addUnit(theAddress, Kq310Unit::freshValues());
    myPort.open(thePort, Platform::LineSettings(38400));
    {
        Kq310OnlineDevice device(&myPort, theAddress);
        // The unit's value changes behind the device's back, so only a fresh read can show it.
        myEmulator.setValue(theAddress, 'B', 26, UnitEmulator::integer(3));
        device.refresh();
        EXPECT_EQ(3, control(device, 'B', 26).value().toShort());
    }
    expectOpeningGivenBack();
}

TEST_F(Kq310OnlineDeviceTest, SilentUnitFailsTheOpening)
{
    // No unit is added at theAddress, so nothing on the line answers.
    myPort.open(thePort, Platform::LineSettings(38400));
    EXPECT_TRUE(throws<ProtocolException>("No response when expecting an ACK.",
                                          [&] { Kq310OnlineDevice device(&myPort, theAddress); }));
    // The silent first read is tried five times before the ProtocolException.
    EXPECT_EQ(5, occurrences(myEmulator.bytesReceived(), Emulator::Bytes({0xFB, 0x82, 0x80})))
        << "the first read, tried five times";
    // Even a failed constructor gives back its opening.
    expectOpeningGivenBack();
}

TEST_F(Kq310OnlineDeviceTest, ForeignErrorFailsTheOpeningLikeAnyOther)
{
    myEmulator.addUnit(theAddress, Kq310Unit::freshValues());
    myPort.open(thePort, Platform::LineSettings(38400));
    {
        // A successful opening first, only to count how many reads a whole opening takes.
        Kq310OnlineDevice device(&myPort, theAddress);
    }
    const unsigned openingReads = myPort.reads;
    // At least five reads, so half of them still lands inside an opening.
    ASSERT_GT(openingReads, 4u);
    // In the stack's own drain, in the first exchange, and half-way through
    // the table's reads.
    const unsigned failingReads[] = {1, 2, openingReads / 2};
    for (unsigned failing : failingReads)
    {
        // Reset each round, so failingRead counts from this opening's first read.
        myPort.reads = 0;
        myPort.failingRead = failing;
        // Each round needs a new device opening, as the failed one was given back.
        myPort.open(thePort, Platform::LineSettings(38400));
        EXPECT_TRUE(throws<std::runtime_error>("line gone", [&] { Kq310OnlineDevice device(&myPort, theAddress); }))
            << "read " << failing << " failing";
        // The count stops at the failing read: a foreign error ends the opening with no retry,
        // unlike a silent unit.
        EXPECT_EQ(failing, myPort.reads) << "nothing read after the failure";
        EXPECT_TRUE(myPort.isOpen(nullptr)) << "only the device's opening is given back, read " << failing;
    }
    // Disarmed so that no later read throws.
    myPort.failingRead = 0;
    expectOpeningGivenBack();
}

TEST_F(Kq310OnlineDeviceTest, TwoDevicesShareOnePort)
{
    // Two addresses apart, since a unit's poll string is the select string of the next address.
    const std::uint16_t other = theAddress + 2;
    myEmulator.addUnit(theAddress, Kq310Unit::freshValues());
    myEmulator.addUnit(other, Kq310Unit::freshValues(false));
    myPort.open(thePort, Platform::LineSettings(38400));
    auto first = std::make_unique<Kq310OnlineDevice>(&myPort, theAddress);
    // One opening per device, so the port carries the fixture's opening and two more.
    myPort.open(thePort, Platform::LineSettings(38400));
    auto second = std::make_unique<Kq310OnlineDevice>(&myPort, other);
    // Destroying the first device must leave the port open for the second.
    first.reset();
    ASSERT_TRUE(myPort.isOpen(nullptr));
    myEmulator.setValue(other, 'I', 0, UnitEmulator::integer(1));
    second->pollNext();
    EXPECT_EQ(1, status(*second, 'I', 0).value().toShort());
    // The second unit was built from freshValues(false), hence a different 'B' 3 than the first
    // unit's 7.
    EXPECT_EQ(2, control(*second, 'B', 3).value().toShort());
    second.reset();
    expectOpeningGivenBack();
}

TEST_F(Kq310OnlineDeviceTest, BadAnswersFailTheOpeningWithTheirMessages)
{
    struct Case
    {
        int group;
        int index;
        // A sentinel outside the values the cases set.
        int value; // -100: the unit lacks the row
        const char* message;
        bool ofTheWire; // a protocol error, not one of the rules
    };
    const Case cases[] = {
        {'B', 3, 9,
         "The device appears to be in an inconsistent state.  Audio Coding Mode: 9 is incompatible with another "
         "parameter value.",
         false},
        {'F', 2, 7, "Invalid time code format of 7", false},
        {'H', 11, -100, "The device did not return all of the requested parameters", true},
    };
    // One unit per case on the line; a unit's poll string is the select string
    // of the next address, so the addresses keep two apart.
    std::uint16_t address = theAddress;
    for (const Case& each : cases)
    {
        Emulator::ParameterMap values = Kq310Unit::freshValues();
        const Emulator::ParameterKey key(static_cast<uint8_t>(each.group), static_cast<uint8_t>(each.index));
        // Erasing the row makes the unit leave it out of its answer, a wire error rather than a
        // rule error.
        if (each.value == -100)
        {
            values.erase(key);
        }
        else
        {
            values[key] = UnitEmulator::integer(each.value);
        }
        // Incremented before use, so the first unit sits at theAddress + 2 and each unit is two
        // apart from the last.
        address = static_cast<std::uint16_t>(address + 2);
        myEmulator.addUnit(address, values);
        myPort.open(thePort, Platform::LineSettings(38400));
        // The lambda captures address by reference and runs within the same iteration, so it sees
        // this unit's address.
        const auto opening = [&] { Kq310OnlineDevice device(&myPort, address); };
        // ofTheWire picks the exception type the opening must throw along with the message.
        EXPECT_TRUE(each.ofTheWire ? throws<ProtocolException>(each.message, opening)
                                   : throws<VornaException>(each.message, opening));
        Platform::LineSettings line;
        // The line settings read back show the port still runs at the fixture's 38400 baud after
        // each failed opening.
        EXPECT_TRUE(myPort.isOpen(&line)) << "only the device's opening is given back";
        EXPECT_EQ(38400u, line.baudRate);
    }
    expectOpeningGivenBack();
}
