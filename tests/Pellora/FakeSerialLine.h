#pragma once

#include "Toolkit/Link/SerialDeviceImplementation.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// An in-memory serial line: records every write and delivers scripted answers.
// A read takes what is pending (up to its count) and never waits; with nothing
// pending it returns 0 at once, as a real read does after its time-out.
// With a byte time, what is written takes that long per byte on the wire in
// the line's own virtual time: a write returns at once, as into a port's
// buffer, and only a drain lets the time pass until the wire is empty.
class FakeSerialLine : public SerialDeviceImplementation
{
public:
    using Duration = std::chrono::microseconds;

    void setByteTime(Duration aByteTime) { myByteTime = aByteTime; }
    // The line's virtual time, from 0 at its making.
    Duration now() const { return myNow; }

    // Bytes the "unit" sends, delivered in order.
    void answer(const std::string& aBytes);
    // Runs after every write, e.g. to answer a line as a unit would.
    void onWrite(const std::function<void(const std::string& aBytes)>& aReaction);

    // All bytes written, and each write on its own.
    std::string written() const;
    const std::vector<std::string>& writes() const { return myWrites; }
    std::size_t pending() const { return myIncoming.size(); }
    std::size_t readCount() const { return myReadCount; }
    // The read time-out last set; 0 until one is set.
    std::uint32_t timeout() const { return myTimeout; }

    void setTimeouts(std::uint32_t aMilliseconds) override;
    void write(const unsigned char* aBytes, std::uint32_t aCount) override;
    std::uint32_t read(unsigned char* aBuffer, std::uint32_t aCount) override;
    Platform::SystemResult<> drain() override;

private:
    Duration myByteTime{0};
    Duration myNow{0};
    Duration myWireEnd{0};
    std::deque<char> myIncoming;
    std::vector<std::string> myWrites;
    std::function<void(const std::string&)> myReaction;
    std::size_t myReadCount = 0;
    std::uint32_t myTimeout = 0;
};
