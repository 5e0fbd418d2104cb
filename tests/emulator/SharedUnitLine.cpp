/*
 * Forwards each call to the unit at an address on one shared UnitLine, holding myMutex throughout,
 * so the test's thread and whatever serves the line see each unit's values, faults, download state
 * and log consistently. Each public method takes the lock first and then looks the unit up through
 * unit(), which takes no lock itself; an unknown address throws std::invalid_argument while the
 * lock is held, and the lock_guard releases it on the way out. The static integer and text helpers
 * touch no shared state.
 */
#include "tests/emulator/SharedUnitLine.h"

#include <stdexcept>

namespace Emulator
{
// Callers must already hold myMutex: the reference points into myLine and may only be used while
// the lock is held.
EmulatedUnit& SharedUnitLine::unit(uint16_t anAddress)
{
    EmulatedUnit* found = myLine.findUnit(anAddress);
    if (found == nullptr)
        throw std::invalid_argument("unit emulator: no unit at address " + std::to_string(anAddress));
    return *found;
}

const EmulatedUnit& SharedUnitLine::unit(uint16_t anAddress) const
{
    const EmulatedUnit* found = myLine.findUnit(anAddress);
    if (found == nullptr)
        throw std::invalid_argument("unit emulator: no unit at address " + std::to_string(anAddress));
    return *found;
}

// Adding the unit and setting its first values under one lock means the serving side never finds
// the unit without its values.
void SharedUnitLine::addUnit(uint16_t anAddress, const ParameterMap& someValues)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myLine.addUnit(anAddress).setValues(someValues);
}

void SharedUnitLine::setValue(uint16_t anAddress, uint8_t aGroup, uint8_t anIndex, const Bytes& aValue)
{
    std::lock_guard<std::mutex> lock(myMutex);
    unit(anAddress).setValue({aGroup, anIndex}, aValue);
}

void SharedUnitLine::setValues(uint16_t anAddress, const ParameterMap& someValues)
{
    std::lock_guard<std::mutex> lock(myMutex);
    unit(anAddress).setValues(someValues);
}

// Returns by value under the lock, so the caller keeps no reference into the line once the lock is
// released.
std::optional<Bytes> SharedUnitLine::value(uint16_t anAddress, uint8_t aGroup, uint8_t anIndex) const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return unit(anAddress).value({aGroup, anIndex});
}

ParameterMap SharedUnitLine::values(uint16_t anAddress) const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return unit(anAddress).values();
}

void SharedUnitLine::setIdentification(uint16_t anAddress, const std::string& aDeviceType, const std::string& aVersion,
                                     uint8_t aGroup)
{
    std::lock_guard<std::mutex> lock(myMutex);
    unit(anAddress).setIdentification(aDeviceType, aVersion, aGroup);
}

void SharedUnitLine::injectFault(uint16_t anAddress, const UnitFault& aFault)
{
    std::lock_guard<std::mutex> lock(myMutex);
    unit(anAddress).injectFault(aFault);
}

void SharedUnitLine::clearFaults(uint16_t anAddress)
{
    std::lock_guard<std::mutex> lock(myMutex);
    unit(anAddress).clearFaults();
}

// The log is copied out under the lock, so later traffic on the line does not change the copy the
// caller holds.
std::vector<SharedUnitLine::LogEntry> SharedUnitLine::log() const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return myLine.log();
}

Bytes SharedUnitLine::bytesReceived() const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return myLine.received();
}

void SharedUnitLine::clearLog()
{
    std::lock_guard<std::mutex> lock(myMutex);
    myLine.clearLog();
}

void SharedUnitLine::setDownloadAnswer(uint16_t anAddress, const Bytes& anAnswer)
{
    std::lock_guard<std::mutex> lock(myMutex);
    unit(anAddress).setDownloadAnswer(anAnswer);
}

bool SharedUnitLine::inDownloadMode(uint16_t anAddress) const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return unit(anAddress).inDownloadMode();
}

std::vector<EmulatedUnit::Write> SharedUnitLine::writes(uint16_t anAddress) const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return unit(anAddress).writes();
}

std::vector<std::string> SharedUnitLine::downloadLines(uint16_t anAddress) const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return unit(anAddress).downloadLines();
}

// Keeps only the low 16 bits: 1000 gives 0x03 0xE8, 70000 (0x11170) gives 0x11 0x70, and -1 gives
// 0xFF 0xFF.
Bytes SharedUnitLine::integer(int aValue)
{
    return Bytes{static_cast<uint8_t>((aValue >> 8) & 0xFF), static_cast<uint8_t>(aValue & 0xFF)};
}

// Copies each char as one byte, with no terminator and no code-page conversion.
Bytes SharedUnitLine::text(const std::string& aText) { return Bytes(aText.begin(), aText.end()); }
}
