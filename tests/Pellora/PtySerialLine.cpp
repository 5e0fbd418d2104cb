/*
 * Adapts a Platform::SerialLine opened on a given device path to the SerialDeviceImplementation
 * interface. Failed setup and failed writes become exceptions, while failed reads come back as
 * zero bytes.
 */
#include "tests/Pellora/PtySerialLine.h"

#include "Toolkit/Parameter/VornaException.h"

#include <stdexcept>

PtySerialLine::PtySerialLine(const std::string& aDevicePath, unsigned aBaudRate)
{
    // The steps run in order and stop at the first failure, so the baud rate is applied only after
    // the line is open and its current settings are loaded.
    if (!myLine.open(aDevicePath) || !myLine.loadSettings() || !myLine.applySettings(Platform::LineSettings(aBaudRate)))
    {
        throw std::runtime_error("cannot open " + aDevicePath);
    }
}

PtySerialLine::~PtySerialLine()
{
    myLine.close();
}

void PtySerialLine::setTimeouts(std::uint32_t aMilliseconds)
{
    if (!myLine.setReadTimeout(aMilliseconds))
    {
        throw VornaException("Error setting the serial port timeouts.");
    }
}

void PtySerialLine::write(const unsigned char* aBytes, std::uint32_t aCount)
{
    if (!myLine.write(aBytes, aCount))
    {
        throw VornaException("Error sending serial data.");
    }
}

std::uint32_t PtySerialLine::read(unsigned char* aBuffer, std::uint32_t aCount)
{
    // valueOr(0) turns a failed read into 0 bytes instead of throwing, so callers see a failure
    // the same way as a read that got no data.
    return static_cast<std::uint32_t>(myLine.read(aBuffer, aCount).valueOr(0));
}

std::uint32_t PtySerialLine::readBlock(unsigned char* aBuffer, std::uint32_t aCount)
{
    return static_cast<std::uint32_t>(myLine.readBlock(aBuffer, aCount).valueOr(0));
}
