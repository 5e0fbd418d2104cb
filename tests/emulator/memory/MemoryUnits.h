#pragma once

#include "tests/emulator/memory/EmulatedPort.h"
#include "tests/emulator/memory/MemoryEmulator.h"
#include "tests/support/VirtualTime.h"

#include <memory>

// Units on line in memory, on virtual time, for a fixture to inherit ahead of
// the document whose ports talk to them: bases are built first and destroyed
// last, so the units outlive those ports.
class MemoryUnits
{
protected:
    // Makes ports whose bytes reach these units.
    auto portMaker()
    {
        return [this]() -> std::unique_ptr<Win32SerialPort> { return std::make_unique<EmulatedPort>(myEmulator); };
    }

    VirtualTime myTime;
    Emulator::MemoryEmulator myEmulator{myTime};
};
