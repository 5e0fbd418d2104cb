#pragma once

// The emulated units in this process, on virtual time: the program's writes
// reach the units at once and their answers arrive when a read waits for
// them, so that a silent unit, a read time-out or a wait of the program costs
// no wall time. The units, their faults and the log are those of the
// pseudo-terminal's emulator (SharedUnitLine); an EmulatedPort carries the
// program's bytes here.
//
//     VirtualTime time;
//     Emulator::MemoryEmulator emulator(time);
//     emulator.addUnit(0x8280, Kq310Unit::freshValues());
//     EmulatedPort port(emulator);
//     profile.map(7, emulator.devicePath());
//     port.open(7, Platform::LineSettings(38400));

#include "tests/emulator/EmulatedUnit.h"
#include "tests/emulator/SharedUnitLine.h"

#include "Platform/SteadyWait.h"

#include <cstddef>
#include <cstdint>
#include <chrono>
#include <deque>
#include <optional>
#include <string>

class VirtualTime;

namespace Emulator
{
class MemoryEmulator : public SharedUnitLine
{
public:
    using Clock = Platform::SteadyWait::Clock;

    // What stands between the port and the units: nothing (a pseudo-terminal,
    // a built-in port), or a USB serial adapter that holds each answer until
    // its latency timer runs out, unless its driver was asked for low
    // latency; one kind of driver has no such setting to ask for.
    enum class Adapter
    {
        none,
        lowLatencyOnRequest,
        lowLatencyRefused,
    };
    static constexpr std::chrono::milliseconds latencyTimer{16};
    static constexpr std::chrono::milliseconds lowLatencyTimer{1};

    // aTime is not owned; it must outlive the emulator. Throws
    // std::runtime_error when the terminal cannot be made.
    explicit MemoryEmulator(VirtualTime& aTime);
    ~MemoryEmulator();
    MemoryEmulator(const MemoryEmulator&) = delete;
    MemoryEmulator& operator=(const MemoryEmulator&) = delete;

    // A pseudo-terminal of the emulator's own for the port to open, so that
    // its opening, settings and closing run as on a real line; no byte goes
    // through it.
    const std::string& devicePath() const { return myDevicePath; }

    // The computer's side: what it writes reaches the units now.
    void receive(const uint8_t* someBytes, std::size_t aCount);
    // Up to aCount answer bytes, waiting in virtual time until they have
    // arrived or aTimeout has passed; after a hang-up, only what came before it, at once.
    std::size_t send(uint8_t* aBuffer, std::size_t aCount, Clock::duration aTimeout);
    // A unit closed the line (UnitFault::hangUp) and the moment has come.
    bool hungUp() const;

    // None until set.
    void setAdapter(Adapter anAdapter);
    Adapter adapter() const { return myAdapter; }
    // The adapter's mode, as its driver was last told.
    void setLowLatency(bool aLowLatency) { myLowLatency = aLowLatency; }
    bool lowLatency() const { return myLowLatency; }
    // How often the units answered what the computer wrote: the line's turns.
    std::size_t turnarounds() const { return myTurnarounds; }
    // Every byte the line carried, both ways, for its time on the wire.
    std::size_t bytesCarried() const { return myBytesCarried; }

private:
    struct Arrival
    {
        Clock::time_point at;
        uint8_t byte;
    };

    // Queues the answers as the emulator's thread sends them: one after the
    // other, each after its delay, from aStart on. With myMutex held.
    void schedule(const EmulatedUnit::Answers& someAnswers, Clock::time_point aStart);
    // A frame or text line the computer left unfinished for the message
    // pause is given up at that moment, when it falls before aLimit.
    void pauseBefore(Clock::time_point aLimit);
    std::optional<Clock::time_point> pauseMoment() const;
    void advanceTo(Clock::time_point aMoment);

    VirtualTime& myTime;
    int myMaster = -1;
    std::string myDevicePath;
    std::deque<Arrival> myIncoming;
    Clock::time_point myLastByte;
    // When the last answer queued has gone out.
    Clock::time_point mySendEnd;
    std::optional<Clock::time_point> myHangUp;
    Adapter myAdapter = Adapter::none;
    bool myLowLatency = false;
    std::size_t myTurnarounds = 0;
    std::size_t myBytesCarried = 0;
};
}
