/*
 * Implements the in-memory serial device used for byte-exact protocol tests. Scripted answers and
 * silences queue in myIncoming as ints, with -1 for a silence. Every write is appended to
 * myWritten and myWrites and then passed to an optional reaction, which can queue the answer for
 * the next read. read takes bytes from the queue until it has the count, meets a silence or runs
 * out.
 */
#include "FakeSerialDevice.h"

#include "tests/support/VirtualTime.h"

#include "Toolkit/Parameter/VornaException.h"

#include <chrono>

void FakeSerialDevice::answer(std::initializer_list<int> aBytes)
{
    for (int byte : aBytes)
    {
        // Masking keeps every answered byte within 0 to 255, so no scripted byte can be read as
        // the -1 silence marker.
        myIncoming.push_back(byte & 0xFF);
    }
}

void FakeSerialDevice::answer(const ByteString& aBytes)
{
    for (unsigned char byte : aBytes)
    {
        myIncoming.push_back(byte);
    }
}

void FakeSerialDevice::silence()
{
    myIncoming.push_back(-1);
}

void FakeSerialDevice::onWrite(const std::function<void(const ByteString&)>& aReaction)
{
    myReaction = aReaction;
}

void FakeSerialDevice::failWrites(bool aFail)
{
    myFailWrites = aFail;
}

void FakeSerialDevice::attach(VirtualTime* aTime)
{
    myTime = aTime;
}

std::size_t FakeSerialDevice::pending() const
{
    std::size_t count = 0;
    for (int entry : myIncoming)
    {
        // Silences are not counted, only bytes waiting to be read.
        count += entry >= 0 ? 1 : 0;
    }
    return count;
}

std::size_t FakeSerialDevice::count(const ByteString& aSequence) const
{
    std::size_t found = 0;
    for (std::size_t at = myWritten.find(aSequence); at != ByteString::npos; at = myWritten.find(aSequence, at + 1))
    {
        ++found;
    }
    return found;
}

void FakeSerialDevice::setTimeouts(std::uint32_t aMilliseconds)
{
    myTimeout = aMilliseconds;
}

void FakeSerialDevice::write(const unsigned char* aBytes, std::uint32_t aCount)
{
    if (myFailWrites)
    {
        // Thrown before anything is recorded, so a failed write leaves nothing in written().
        throw VornaException("Error sending serial data.");
    }
    const ByteString sent(aBytes, aCount);
    myWritten += sent;
    myWrites.push_back(sent);
    if (myReaction)
    {
        // Called after the bytes are recorded, so a reaction can inspect written() and queue the
        // answer that the next read takes.
        myReaction(sent);
    }
}

std::uint32_t FakeSerialDevice::read(unsigned char* aBuffer, std::uint32_t aCount)
{
    myReads.push_back(aCount);
    std::uint32_t received = 0;
    while (received < aCount && !myIncoming.empty() && myIncoming.front() >= 0)
    {
        aBuffer[received++] = static_cast<unsigned char>(myIncoming.front());
        myIncoming.pop_front();
    }
    // Example: with the answers 1 and 2, a silence and then 3 queued, read(4) returns 2 and
    // consumes the silence; the next read starts at 3.
    if (received < aCount)
    {
        if (!myIncoming.empty())
        {
            myIncoming.pop_front();  // the silence that ended this read
        }
        if (myTime != nullptr)
        {
            myTime->advance(std::chrono::milliseconds(myTimeout));
        }
    }
    return received;
}

ByteString bytes(std::initializer_list<int> aBytes)
{
    ByteString result;
    for (int byte : aBytes)
    {
        // Values outside 0 to 255 wrap modulo 256 in the conversion.
        result.push_back(static_cast<unsigned char>(byte));
    }
    return result;
}
