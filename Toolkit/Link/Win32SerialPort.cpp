#include "Toolkit/Link/Win32SerialPort.h"

#include "Toolkit/Parameter/VornaException.h"

#include <cerrno>
#include <cstddef>
#include <string>

namespace
{
const char* const theNotOpen = "the port is not open";

// aText, then the line's path and the reason of aFailure: "Error opening COM1
// (/dev/ttyUSB0): Permission denied". A permission refused comes with the
// group whose members the device lets in, where there is one.
std::string failureText(const std::string& aText, const std::string& aPath, const Platform::SystemResult<>& aFailure)
{
    std::string text = aText + (aPath.empty() ? std::string() : " (" + aPath + ")") + ": " + aFailure.reason();
    if (aFailure.errorNumber() == EACCES || aFailure.errorNumber() == EPERM)
    {
        const std::string group = Platform::SerialLine::accessGroup(aPath);
        if (!group.empty())
        {
            text += "; add your user to the group " + group;
        }
    }
    return text;
}

// A line that failed answers nothing, as a silent unit does: the protocol
// tells it as a unit that does not answer, and the next write tells the
// line's failure with its path and reason.
std::uint32_t receivedCount(const Platform::SystemResult<std::size_t>& aReceived)
{
    return static_cast<std::uint32_t>(aReceived.valueOr(0));
}
}

Win32SerialPort::Win32SerialPort(std::uint32_t aPortNumber, const Platform::LineSettings& aSettings)
{
    open(aPortNumber, aSettings);
}

Win32SerialPort::~Win32SerialPort()
{
    myOpenCount = 0;
    close();
}

void Win32SerialPort::open(std::uint32_t aPortNumber, const Platform::LineSettings& aSettings)
{
    if (myOpenCount > 0)
    {
        if (aSettings != myHandle->lineSettings())
        {
            throw VornaException("Tried to re-open a port at a different baud rate.");
        }
        ++myOpenCount;
        return;
    }
    myFailedSettings = aSettings;
    const std::string name = "COM" + std::to_string(aPortNumber);
    std::unique_ptr<Platform::SerialLine> line = makeLine();
    const Platform::SystemResult<> opened = line->open(Platform::SerialLine::devicePath(aPortNumber));
    if (!opened)
    {
        myHandle.reset();
        throw VornaException(failureText("Error opening " + name, line->path(), opened));
    }
    // A line that cannot be set up goes with `line`, so that the next open of
    // this port can take it.
    configure(*line, aSettings);
    myHandle = std::move(line);
    myFailedSettings = Platform::LineSettings();
    myOpenCount = 1;
}

std::unique_ptr<Platform::SerialLine> Win32SerialPort::makeLine()
{
    return std::make_unique<Platform::SerialLine>();
}

void Win32SerialPort::configure(Platform::SerialLine& aLine, const Platform::LineSettings& aSettings)
{
    const Platform::SystemResult<> loaded = aLine.loadSettings();
    if (!loaded)
    {
        throw VornaException(failureText("error getting the serial port state", aLine.path(), loaded));
    }
    const Platform::SystemResult<> applied = aLine.applySettings(aSettings);
    if (!applied)
    {
        throw VornaException(failureText("Error setting the serial port state.", aLine.path(), applied));
    }
}

void Win32SerialPort::close()
{
    if (myOpenCount > 0)
    {
        --myOpenCount;
    }
    if (myOpenCount == 0 && myHandle)
    {
        release();
    }
}

void Win32SerialPort::release()
{
    myHandle.reset();
}

bool Win32SerialPort::isOpen(Platform::LineSettings* aSettings) const
{
    if (aSettings != nullptr)
    {
        *aSettings = myOpenCount > 0 ? myHandle->lineSettings() : myFailedSettings;
    }
    return myOpenCount > 0;
}

void Win32SerialPort::setTimeouts(std::uint32_t aMilliseconds)
{
    const char* const text = "Error setting the serial port timeouts.";
    if (!myHandle)
    {
        throw VornaException(text);
    }
    const Platform::SystemResult<> set = myHandle->setReadTimeout(aMilliseconds);
    if (!set)
    {
        throw VornaException(failureText(text, myHandle->path(), set));
    }
}

void Win32SerialPort::write(const unsigned char* aBytes, std::uint32_t aCount)
{
    const Platform::SystemResult<> sent =
        myHandle ? myHandle->write(aBytes, aCount) : Platform::SystemResult<>::failure("write", theNotOpen);
    if (!sent)
    {
        throw VornaException(failureText("Error sending serial data.", myHandle ? myHandle->path() : "", sent));
    }
}

bool Win32SerialPort::isGone() const
{
    return myHandle && myHandle->isGone();
}

Platform::SystemResult<> Win32SerialPort::drain()
{
    return myHandle ? myHandle->drain() : Platform::SystemResult<>();
}

std::uint32_t Win32SerialPort::read(unsigned char* aBuffer, std::uint32_t aCount)
{
    if (!myHandle)
    {
        return 0;
    }
    return receivedCount(myHandle->read(aBuffer, aCount));
}

std::uint32_t Win32SerialPort::readBlock(unsigned char* aBuffer, std::uint32_t aCount)
{
    if (!myHandle)
    {
        return 0;
    }
    return receivedCount(myHandle->readBlock(aBuffer, aCount));
}
