/*
 * Default behaviour for pipes without a wire: a block read is a plain read, the device is never
 * gone, and drain succeeds at once.
 */
#include "Toolkit/Link/SerialDeviceImplementation.h"

std::uint32_t SerialDeviceImplementation::readBlock(unsigned char* aBuffer, std::uint32_t aCount)
{
    return read(aBuffer, aCount);
}

bool SerialDeviceImplementation::isGone() const
{
    return false;
}

Platform::SystemResult<> SerialDeviceImplementation::drain()
{
    return Platform::SystemResult<>();
}
