#pragma once

// The units on one emulated line, shared between the test that sets them up
// and looks at them and whatever serves the line to the program under test
// (a pseudo-terminal's thread, or the program's own calls in memory). Every
// access holds the line's lock.

#include "tests/emulator/EmulatedUnit.h"
#include "tests/emulator/UnitFault.h"
#include "tests/emulator/UnitFrame.h"
#include "tests/emulator/UnitLine.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Emulator
{
class SharedUnitLine
{
public:
    using LogEntry = UnitLine::Entry;

    // Units and their parameters; an unknown address throws std::invalid_argument.
    void addUnit(uint16_t anAddress, const ParameterMap& someValues = ParameterMap());
    void setValue(uint16_t anAddress, uint8_t aGroup, uint8_t anIndex, const Bytes& aValue);
    void setValues(uint16_t anAddress, const ParameterMap& someValues);
    std::optional<Bytes> value(uint16_t anAddress, uint8_t aGroup, uint8_t anIndex) const;
    ParameterMap values(uint16_t anAddress) const;
    // The record of the unit's writes: every value set, in order.
    std::vector<EmulatedUnit::Write> writes(uint16_t anAddress) const;
    // Device type and version texts under (aGroup, 0) and (aGroup, 1).
    void setIdentification(uint16_t anAddress, const std::string& aDeviceType, const std::string& aVersion,
                           uint8_t aGroup = 0xF8);

    void injectFault(uint16_t anAddress, const UnitFault& aFault);
    void clearFaults(uint16_t anAddress);

    std::vector<LogEntry> log() const;
    Bytes bytesReceived() const;
    void clearLog();

    // Download side: the status answer ("ok" unless set), the mode, the lines received.
    void setDownloadAnswer(uint16_t anAddress, const Bytes& anAnswer);
    bool inDownloadMode(uint16_t anAddress) const;
    std::vector<std::string> downloadLines(uint16_t anAddress) const;

    // Values as the unit holds them: an integer as two bytes, most significant first; a text as its characters.
    static Bytes integer(int aValue);
    static Bytes text(const std::string& aText);

protected:
    SharedUnitLine() = default;
    ~SharedUnitLine() = default;

    // A frame or text line interrupted for longer than this is given up, as a
    // unit's receiver does; the computer's own time-outs are far longer.
    static constexpr std::chrono::milliseconds messagePause{50};

    // With myMutex held.
    EmulatedUnit& unit(uint16_t anAddress);
    const EmulatedUnit& unit(uint16_t anAddress) const;

    mutable std::mutex myMutex; // guards myLine and whatever the server keeps beside it
    UnitLine myLine;
};
}
