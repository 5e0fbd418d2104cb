#pragma once

#include "Toolkit/Link/Win32SerialPort.h"

#include <cstdint>
#include <memory>

namespace Emulator
{
class MemoryEmulator;
}

// A serial port whose bytes go to emulated units in this process instead of
// through its device: opening, settings, sharing and closing are the port's
// own, on the terminal the emulator names; reads and writes go to the
// emulator on virtual time, and fail as the port's do while it is closed or
// after the unit hung up.
class EmulatedPort : public Win32SerialPort
{
public:
    // anEmulator is not owned; it must outlive the port.
    explicit EmulatedPort(Emulator::MemoryEmulator& anEmulator);

    void setTimeouts(std::uint32_t aMilliseconds) override;
    bool isGone() const override;
    Platform::SystemResult<> drain() override;
    void write(const unsigned char* aBytes, std::uint32_t aCount) override;
    std::uint32_t read(unsigned char* aBuffer, std::uint32_t aCount) override;
    std::uint32_t readBlock(unsigned char* aBuffer, std::uint32_t aCount) override;

protected:
    // A line that answers for the emulator's adapter, where it has one, as
    // the adapter's driver would.
    std::unique_ptr<Platform::SerialLine> makeLine() override;

private:
    std::uint32_t readWithin(unsigned char* aBuffer, std::uint32_t aCount, std::uint64_t aMicroseconds);

    Emulator::MemoryEmulator& myEmulator;
    std::uint32_t myTimeout = 0;
};
