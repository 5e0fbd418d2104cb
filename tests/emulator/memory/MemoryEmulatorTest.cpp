#include "tests/emulator/memory/EmulatedPort.h"
#include "tests/emulator/memory/MemoryEmulator.h"

#include "Platform/LineSettings.h"
#include "Toolkit/Parameter/VornaException.h"
#include "tests/support/PortProfile.h"
#include "tests/support/VirtualTime.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace Emulator;
using namespace std::chrono_literals;

namespace
{
const uint16_t unitAddress = 0x8280;
const unsigned thePort = 5;
const Bytes select8280{0xFB, 0x82, 0x80};
const Bytes poll8280{0xFB, 0x82, 0x81};
// A set of ('B', 3) to 1: written under the group before, as the program writes it.
const Bytes setFrame = UnitFrame::encode(UnitFrame::encodeValues('A', {{3, {0x00, 0x01}}}));

// The program's end: a port on the emulator, its reads waiting 200 ms at most.
class MemoryEmulatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myEmulator.addUnit(unitAddress, {{{'B', 3}, SharedUnitLine::integer(0)}});
        myProfile.map(thePort, myEmulator.devicePath());
        myPort.open(thePort, Platform::LineSettings(38400));
        myPort.setTimeouts(200);
    }

    void send(const Bytes& someBytes) { myPort.write(someBytes.data(), static_cast<std::uint32_t>(someBytes.size())); }

    Bytes receive(std::size_t aCount)
    {
        Bytes received(aCount);
        received.resize(myPort.read(received.data(), static_cast<std::uint32_t>(aCount)));
        return received;
    }

    PortProfile myProfile;
    VirtualTime myTime;
    MemoryEmulator myEmulator{myTime};
    EmulatedPort myPort{myEmulator};
};
}

TEST_F(MemoryEmulatorTest, AnAnswerArrivesAtOnceAndAWriteIsTaken)
{
    send(select8280);
    send(setFrame);
    EXPECT_EQ(Bytes{EmulatedUnit::ack}, receive(1));
    EXPECT_EQ(0, myTime.elapsedMilliseconds());
    EXPECT_EQ(SharedUnitLine::integer(1), myEmulator.value(unitAddress, 'B', 3));
}

// A read that comes up short costs its time-out in virtual time, and only that.
TEST_F(MemoryEmulatorTest, SilenceAndSlowAnswersTakeTheirTimeOnTheVirtualClock)
{
    struct Case
    {
        const char* name;
        UnitFault fault;
        Bytes expected;
        long long elapsed;
    };
    const Case cases[] = {
        {"silent", UnitFault::silent(), Bytes{}, 200},
        {"slow within the time-out", UnitFault::slow(120ms), Bytes{EmulatedUnit::ack}, 120},
        {"slow beyond the time-out", UnitFault::slow(300ms), Bytes{}, 200},
    };
    for (const Case& each : cases)
    {
        myEmulator.clearFaults(unitAddress);
        myEmulator.injectFault(unitAddress, each.fault);
        const long long before = myTime.elapsedMilliseconds();
        send(poll8280);
        EXPECT_EQ(each.expected, receive(1)) << each.name;
        EXPECT_EQ(each.elapsed, myTime.elapsedMilliseconds() - before) << each.name;
        // What came too late arrives with the next read's wait.
        receive(1);
    }
}

// A frame left unfinished for the message pause is given up, as the unit's
// receiver does: the rest of it then counts for nothing.
TEST_F(MemoryEmulatorTest, AnUnfinishedFrameIsGivenUpAfterThePause)
{
    const Bytes& frame = setFrame;
    send(select8280);
    send(Bytes(frame.begin(), frame.begin() + 3));
    EXPECT_EQ(Bytes{}, receive(1));
    send(Bytes(frame.begin() + 3, frame.end()));
    EXPECT_EQ(Bytes{}, receive(1));
    EXPECT_EQ(SharedUnitLine::integer(0), myEmulator.value(unitAddress, 'B', 3));
}

TEST_F(MemoryEmulatorTest, AClosedPortNeitherReadsNorWrites)
{
    myPort.close();
    EXPECT_THROW(send(poll8280), VornaException);
    EXPECT_EQ(Bytes{}, receive(1));
    EXPECT_EQ(0, myTime.elapsedMilliseconds());
}

TEST_F(MemoryEmulatorTest, AHangUpEndsTheLine)
{
    myEmulator.injectFault(unitAddress, UnitFault::hangUp());
    send(poll8280);
    EXPECT_EQ(Bytes{}, receive(1));
    EXPECT_TRUE(myPort.isGone());
    EXPECT_THROW(send(poll8280), VornaException);
}

// An adapter passes each answer on when its latency timer runs out: 16 ms,
// or 1 ms once the port's line has asked its driver for low latency, as it
// does when it opens; closing gives the old setting back.
TEST_F(MemoryEmulatorTest, AnAdapterHoldsEachAnswerUntilItsTimerRunsOut)
{
    struct Case
    {
        const char* name;
        MemoryEmulator::Adapter adapter;
        bool lowLatency;
        long long held;
    };
    const Case cases[] = {
        {"no adapter", MemoryEmulator::Adapter::none, false, 0},
        {"an adapter that refuses low latency", MemoryEmulator::Adapter::lowLatencyRefused, false, 16},
        {"an adapter asked for low latency", MemoryEmulator::Adapter::lowLatencyOnRequest, true, 1},
    };
    for (const Case& each : cases)
    {
        myPort.close();
        myEmulator.setAdapter(each.adapter);
        myPort.open(thePort, Platform::LineSettings(38400));
        myPort.setTimeouts(200);
        EXPECT_EQ(each.lowLatency, myEmulator.lowLatency()) << each.name;
        const long long before = myTime.elapsedMilliseconds();
        const std::size_t turns = myEmulator.turnarounds();
        send(poll8280);
        EXPECT_EQ(Bytes{EmulatedUnit::ack}, receive(1)) << each.name;
        EXPECT_EQ(each.held, myTime.elapsedMilliseconds() - before) << each.name;
        EXPECT_EQ(turns + 1, myEmulator.turnarounds()) << each.name;
    }
    myPort.close();
    EXPECT_FALSE(myEmulator.lowLatency());
}
