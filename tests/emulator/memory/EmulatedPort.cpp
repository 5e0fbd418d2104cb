/*
 * Serves as a serial port whose line is an in-memory MemoryEmulator: writes go straight to the
 * emulator's receive, reads ask the emulator's send for up to the requested bytes within a time
 * limit, and drain has nothing to wait for. makeLine gives the port an AdapterLine, which answers
 * the TIOCGSERIAL and TIOCSSERIAL driver requests from the emulator's adapter choice, so
 * low-latency handling can be exercised without hardware. The millisecond timeout from setTimeouts
 * bounds each read, and readBlock adds the block's own wire time at the open line's baud rate.
 */
#include "tests/emulator/memory/EmulatedPort.h"

#include "tests/emulator/memory/MemoryEmulator.h"

#include "Platform/LineSettings.h"
#include "Toolkit/Parameter/VornaException.h"

#include <cerrno>
#include <chrono>

#include <linux/serial.h>
#include <sys/ioctl.h>

namespace
{
using Emulator::MemoryEmulator;

// The port's line whose driver settings are those of the emulator's adapter;
// without an adapter, those of its pseudo-terminal (which has none). The
// adapter that refuses low latency tells its settings but takes none.
class AdapterLine : public Platform::SerialLine
{
public:
    explicit AdapterLine(MemoryEmulator& anEmulator) : myEmulator(anEmulator) {}
    ~AdapterLine() override { close(); }

protected:
    // With no adapter the request goes to the base line. Otherwise a get reports a 16550A port
    // with only the low-latency flag the emulator holds; a set fails with EPERM on the refusing
    // adapter and otherwise stores the flag; any other request fails with EINVAL.
    int serialSettings(int aDescriptor, unsigned long aRequest, struct serial_struct& aSettings) override
    {
        const int lowLatency = static_cast<int>(ASYNC_LOW_LATENCY);
        switch (myEmulator.adapter())
        {
        case MemoryEmulator::Adapter::none:
            return SerialLine::serialSettings(aDescriptor, aRequest, aSettings);
        case MemoryEmulator::Adapter::lowLatencyRefused:
        case MemoryEmulator::Adapter::lowLatencyOnRequest:
            break;
        }
        if (aRequest == TIOCGSERIAL)
        {
            aSettings = {};
            aSettings.type = PORT_16550A;
            aSettings.flags = myEmulator.lowLatency() ? lowLatency : 0;
            return 0;
        }
        if (aRequest == TIOCSSERIAL && myEmulator.adapter() == MemoryEmulator::Adapter::lowLatencyRefused)
        {
            errno = EPERM;
            return -1;
        }
        if (aRequest == TIOCSSERIAL)
        {
            myEmulator.setLowLatency((aSettings.flags & lowLatency) != 0);
            return 0;
        }
        errno = EINVAL;
        return -1;
    }

private:
    MemoryEmulator& myEmulator;
};
}

EmulatedPort::EmulatedPort(Emulator::MemoryEmulator& anEmulator)
    : myEmulator(anEmulator)
{
}

std::unique_ptr<Platform::SerialLine> EmulatedPort::makeLine()
{
    return std::make_unique<AdapterLine>(myEmulator);
}

// Only an open port takes a timeout; the value bounds every later read.
void EmulatedPort::setTimeouts(std::uint32_t aMilliseconds)
{
    if (!isOpen(nullptr))
    {
        throw VornaException("Error setting the serial port timeouts.");
    }
    myTimeout = aMilliseconds;
}

// A closed port never reports itself gone, even after the emulator has hung up.
bool EmulatedPort::isGone() const
{
    return isOpen(nullptr) && myEmulator.hungUp();
}

Platform::SystemResult<> EmulatedPort::drain()
{
    // Bytes cross the emulated line at once.
    return {};
}

// Once the emulator has hung up, a write throws just as a failed send does.
void EmulatedPort::write(const unsigned char* aBytes, std::uint32_t aCount)
{
    if (!isOpen(nullptr) || myEmulator.hungUp())
    {
        throw VornaException("Error sending serial data.");
    }
    myEmulator.receive(aBytes, aCount);
}

std::uint32_t EmulatedPort::read(unsigned char* aBuffer, std::uint32_t aCount)
{
    // The timeout is turned into microseconds: 200 ms becomes 200000 µs.
    return readWithin(aBuffer, aCount, std::uint64_t{myTimeout} * 1000);
}

std::uint32_t EmulatedPort::readBlock(unsigned char* aBuffer, std::uint32_t aCount)
{
    // The block's own time on the wire: ten bits a byte at the line's rate.
    Platform::LineSettings line;
    const bool open = isOpen(&line);
    // For example, 100 bytes at 9600 baud add 100 * 10000000 / 9600 = 104166 µs. A closed port or
    // a baud rate of 0 adds nothing, and the 64-bit product cannot overflow.
    const std::uint64_t wire = open && line.baudRate > 0 ? std::uint64_t{aCount} * 10000000 / line.baudRate : 0;
    return readWithin(aBuffer, aCount, std::uint64_t{myTimeout} * 1000 + wire);
}

std::uint32_t EmulatedPort::readWithin(unsigned char* aBuffer, std::uint32_t aCount, std::uint64_t aMicroseconds)
{
    if (!isOpen(nullptr))
    {
        return 0;
    }
    // A closed port yields 0 bytes without asking the emulator; otherwise the count is whatever
    // the emulator sent within the limit.
    return static_cast<std::uint32_t>(
        myEmulator.send(aBuffer, aCount, std::chrono::microseconds(static_cast<long long>(aMicroseconds))));
}
