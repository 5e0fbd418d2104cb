/*
 * Implements the in-memory serial line. Each write is stored as its own string, pushes the virtual
 * wire end forward, and then runs the reaction, which may queue answers. Reads take queued bytes
 * without waiting. drain moves the virtual clock to the wire end.
 */
#include "tests/Pellora/FakeSerialLine.h"

#include <algorithm>

void FakeSerialLine::answer(const std::string& aBytes)
{
    myIncoming.insert(myIncoming.end(), aBytes.begin(), aBytes.end());
}

void FakeSerialLine::onWrite(const std::function<void(const std::string& aBytes)>& aReaction)
{
    myReaction = aReaction;
}

std::string FakeSerialLine::written() const
{
    std::string all;
    for (const std::string& bytes : myWrites)
    {
        all += bytes;
    }
    return all;
}

void FakeSerialLine::setTimeouts(std::uint32_t aMilliseconds)
{
    myTimeout = aMilliseconds;
}

void FakeSerialLine::write(const unsigned char* aBytes, std::uint32_t aCount)
{
    myWrites.emplace_back(reinterpret_cast<const char*>(aBytes), aCount);
    // A write starts on the wire no earlier than the current virtual time, or when earlier bytes
    // finish if that is later. With a byte time of 100 µs at time 0, ten bytes end at 1000 µs.
    // Five more bytes written before a drain end at 1500 µs.
    myWireEnd = std::max(myWireEnd, myNow) + myByteTime * aCount;
    if (myReaction)
    {
        myReaction(myWrites.back());
    }
}

std::uint32_t FakeSerialLine::read(unsigned char* aBuffer, std::uint32_t aCount)
{
    ++myReadCount;
    std::uint32_t count = 0;
    while (count < aCount && !myIncoming.empty())
    {
        aBuffer[count++] = static_cast<unsigned char>(myIncoming.front());
        myIncoming.pop_front();
    }
    return count;
}

Platform::SystemResult<> FakeSerialLine::drain()
{
    // The clock only moves forward, so a second drain, or a drain with nothing written, leaves it
    // where it is.
    myNow = std::max(myNow, myWireEnd);
    return Platform::SystemResult<>();
}
