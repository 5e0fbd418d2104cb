/*
 * Runs the emulated units on a virtual clock. receive hands the computer's bytes to the inherited
 * line at the current virtual moment and queues the units' answers as timed byte arrivals. send
 * drains that queue, moving the clock to each next event until it has the bytes, the deadline
 * passes or a hang-up falls due. Before each step a message left unfinished for the message pause
 * is given up at the moment the pause ran out. The pseudo-terminal made here only gives the port a
 * device to open and carries no bytes.
 */
#include "tests/emulator/memory/MemoryEmulator.h"

#include "tests/support/VirtualTime.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <stdlib.h>
#include <unistd.h>

namespace Emulator
{
// The first pause and the first answer are measured from the clock's time at construction.
MemoryEmulator::MemoryEmulator(VirtualTime& aTime)
    : myTime(aTime)
    , myMaster(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC))
    , myLastByte(aTime.now())
    , mySendEnd(aTime.now())
{
    char name[256];
    if (myMaster < 0 || grantpt(myMaster) != 0 || unlockpt(myMaster) != 0 || ptsname_r(myMaster, name, sizeof name) != 0)
    {
        // errno is read before close, which could overwrite it.
        const std::string reason = std::strerror(errno);
        if (myMaster >= 0)
            ::close(myMaster);
        throw std::runtime_error("memory emulator: no pseudo-terminal: " + reason);
    }
    myDevicePath = name;
}

MemoryEmulator::~MemoryEmulator()
{
    ::close(myMaster);
}

bool MemoryEmulator::hungUp() const
{
    // A hang-up is scheduled ahead of time; it counts only once virtual time has reached it.
    return myHangUp && *myHangUp <= myTime.now();
}

void MemoryEmulator::setAdapter(Adapter anAdapter)
{
    myAdapter = anAdapter;
    // A new adapter starts in its driver's default mode until the port's line asks for low latency
    // again.
    myLowLatency = false;
}

void MemoryEmulator::receive(const uint8_t* someBytes, std::size_t aCount)
{
    const Clock::time_point now = myTime.now();
    // With now as the limit, a message that was already left unfinished for the pause is given up
    // first, so these bytes start a new message.
    pauseBefore(now);
    std::lock_guard<std::mutex> lock(myMutex);
    EmulatedUnit::Answers answers;
    myLine.receive(Bytes(someBytes, someBytes + aCount), answers);
    myLastByte = now;
    myBytesCarried += aCount;
    // Answers start at now, or when the answers queued before have gone out, whichever is later.
    schedule(answers, now);
}

std::size_t MemoryEmulator::send(uint8_t* aBuffer, std::size_t aCount, Clock::duration aTimeout)
{
    const Clock::time_point deadline = myTime.now() + aTimeout;
    std::size_t taken = 0;
    while (true)
    {
        // Only bytes whose arrival time has come are taken; the queue is in time order, so the
        // first byte not yet due stops the loop.
        while (taken < aCount && !myIncoming.empty() && myIncoming.front().at <= myTime.now())
        {
            aBuffer[taken++] = myIncoming.front().byte;
            myIncoming.pop_front();
        }
        // After a hang-up this returns at once with whatever arrived before it.
        if (taken == aCount || hungUp())
        {
            return taken;
        }
        // The next thing that happens on the line: an answer byte arriving,
        // or an unfinished message given up (which may bring an answer).
        std::optional<Clock::time_point> next = pauseMoment();
        if (!myIncoming.empty())
        {
            next = next ? std::min(*next, myIncoming.front().at) : myIncoming.front().at;
        }
        // A hang-up still ahead is an event too, so the wait stops when it falls due.
        if (myHangUp && *myHangUp > myTime.now())
        {
            next = next ? std::min(*next, *myHangUp) : *myHangUp;
        }
        // With nothing ahead, or the next event after the deadline, the read costs its whole
        // time-out: a silent unit and a 200 ms time-out move the clock 200 ms.
        if (!next || *next > deadline)
        {
            advanceTo(deadline);
            return taken;
        }
        advanceTo(*next);
        // The limit is one tick past now because pauseBefore gives up only a pause that ends
        // strictly before it, so a pause ending at the moment just reached is handled here.
        pauseBefore(myTime.now() + Clock::duration(1));
    }
}

void MemoryEmulator::schedule(const EmulatedUnit::Answers& someAnswers, Clock::time_point aStart)
{
    // Example: an answer with delay 0 queued at t through an adapter that refused low latency
    // arrives at t + 16 ms; with no adapter, at t.
    Clock::time_point at = std::max(aStart, mySendEnd);
    // The adapter passes an answer on when its timer runs out; the unit goes
    // on at its own pace meanwhile.
    const Clock::duration held = myAdapter == Adapter::none ? Clock::duration(0)
                                 : myLowLatency             ? Clock::duration(lowLatencyTimer)
                                                            : Clock::duration(latencyTimer);
    bool answered = false;
    for (const EmulatedUnit::Answer& answer : someAnswers)
    {
        // Once a hang-up is scheduled, no further answer is queued, in this call or any later one.
        if (myHangUp)
        {
            break;
        }
        at += answer.delay;
        if (answer.hangUp)
        {
            myHangUp = at;
            break;
        }
        const Clock::time_point arrival =
            std::max(at + held, myIncoming.empty() ? Clock::time_point() : myIncoming.back().at);
        for (uint8_t byte : answer.bytes)
        {
            myIncoming.push_back(Arrival{arrival, byte});
        }
        answered = answered || !answer.bytes.empty();
        myBytesCarried += answer.bytes.size();
    }
    if (answered)
    {
        // One turnaround per call that queued at least one byte, however many answers it held.
        ++myTurnarounds;
    }
    // The adapter's hold is left out, so the unit's next answer is timed from when it sent, not
    // from when the adapter passed it on.
    mySendEnd = at;
}

std::optional<MemoryEmulator::Clock::time_point> MemoryEmulator::pauseMoment() const
{
    std::lock_guard<std::mutex> lock(myMutex);
    if (!myLine.isMidMessage())
    {
        return std::nullopt;
    }
    // The pause runs from the last byte the computer wrote, and only matters while a message is
    // unfinished.
    return myLastByte + messagePause;
}

void MemoryEmulator::pauseBefore(Clock::time_point aLimit)
{
    const std::optional<Clock::time_point> moment = pauseMoment();
    // No unfinished message, or a pause that ends at or after the limit: nothing to give up yet.
    if (!moment || *moment >= aLimit)
    {
        return;
    }
    std::lock_guard<std::mutex> lock(myMutex);
    EmulatedUnit::Answers answers;
    myLine.pause(answers);
    // Answers to the given-up message start at the moment the pause ran out.
    schedule(answers, *moment);
}

void MemoryEmulator::advanceTo(Clock::time_point aMoment)
{
    // The clock only moves forward; a moment already past leaves it as it is.
    if (aMoment > myTime.now())
    {
        myTime.advance(aMoment - myTime.now());
    }
}
}
