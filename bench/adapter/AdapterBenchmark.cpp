// What a USB serial adapter's latency timer costs an on-line KQ350 at 38400
// baud: the opening and the status polls per second on a direct line,
// through an adapter whose driver the program asks for low latency, and
// through one left at its default (as every line was before the program
// asked). On virtual time, with the emulated units in this process: each
// figure is the waits of the program's exchanges plus the time their bytes
// take on the wire; the program's own work is left out. Beside them, the
// figures measured with the real program against a unit that answers every
// turn that late. Prints its figures and asserts nothing.

#include "Toolkit/Parameter/ParameterValue.h"
#include "Tessiva/CTessivaDoc.h"
#include "Tessiva/DeviceKey.h"
#include "Tessiva/DeviceSettings.h"
#include "Toolkit/Parameter/ControlCollection.h"
#include "tests/emulator/memory/MemoryUnits.h"
#include "tests/emulator/models/Kq350Unit.h"
#include "tests/support/PortProfile.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <utility>

namespace
{
using Adapter = Emulator::MemoryEmulator::Adapter;

const unsigned port = 2;
const std::uint16_t address = 0x8282;
const unsigned baudRate = 38400;
const int baudIndex = 2;
const int kq350 = 2;
// The poll timer's period: a tick that takes longer delays the next one,
// which then comes at once.
const double pollPeriod = 15.0;
const int polls = 60;

struct Figures
{
    double openingSeconds = 0;
    std::size_t turnarounds = 0;
    double pollsPerSecond = 0;
};

class Measurement : private MemoryUnits
{
public:
    Measurement()
    {
        myProfile.map(port, myEmulator.devicePath());
        myEmulator.addUnit(address, Emulator::Kq350Unit::freshValues());
        myDocument.setPortMaker(portMaker());
    }

    Figures measure(Adapter anAdapter)
    {
        myEmulator.setAdapter(anAdapter);
        DeviceSettings settings(&myDocument);
        ControlCollection& values = settings.controlCollection();
        // As the Open Device dialog leaves them.
        const std::pair<ParameterId, int> chosen[] = {
            {DeviceSettings::deviceTypeId, kq350},
            {DeviceSettings::offLineId, 0},
            {DeviceSettings::portIndexId, static_cast<int>(port) - 1},
            {DeviceSettings::baudRateId, baudIndex},
        };
        for (const auto& [id, value] : chosen)
        {
            values.find(id).setValue(ParameterValue(value));
        }
        values.find(DeviceSettings::deviceAddressId).setValue(ParameterValue(address));

        Figures figures;
        const Mark start = mark();
        DeviceKey key(0, 0);
        if (!myDocument.createKq350Device(key, settings))
        {
            std::printf("the KQ350 did not open\n");
            return figures;
        }
        const Mark opened = mark();
        for (int poll = 0; poll < polls; ++poll)
        {
            myDocument.pollDevice(key);
        }
        const Mark polled = mark();
        myDocument.closeDevice(key);
        figures.openingSeconds = between(start, opened) / 1000.0;
        figures.turnarounds = opened.turnarounds - start.turnarounds;
        figures.pollsPerSecond = 1000.0 / std::max(pollPeriod, between(opened, polled) / polls);
        return figures;
    }

private:
    struct Mark
    {
        long long milliseconds;
        std::size_t bytes;
        std::size_t turnarounds;
    };

    Mark mark() const
    {
        return Mark{myTime.elapsedMilliseconds(), myEmulator.bytesCarried(), myEmulator.turnarounds()};
    }

    // Milliseconds of waits and wire between two marks: ten bits a byte.
    static double between(const Mark& aStart, const Mark& anEnd)
    {
        return double(anEnd.milliseconds - aStart.milliseconds) +
               double(anEnd.bytes - aStart.bytes) * 10.0 * 1000.0 / baudRate;
    }

    PortProfile myProfile;
    CTessivaDoc myDocument;
};
}

int main()
{
    struct Row
    {
        const char* name;
        Adapter adapter;
        // Measured with the real program, against a unit that answers every
        // turn 0, 1 and 16 ms late, before the program asked for low latency.
        double measuredOpening;
        int measuredTurnarounds;
        int measuredPolls;
    };
    const Row rows[] = {
        {"direct line (pseudo-terminal, built-in port)", Adapter::none, 0.87, 90, 55},
        {"adapter, low latency asked for and taken", Adapter::lowLatencyOnRequest, 0.88, 90, 52},
        {"adapter at its default 16 ms (never asked)", Adapter::lowLatencyRefused, 2.17, 90, 16},
    };
    try
    {
        Measurement measurement;
        std::printf("on-line KQ350 at %u baud         opening s  turnarounds  polls/s   | real program, delayed unit: "
                    "opening s  turnarounds  polls/s\n",
                    baudRate);
        for (const Row& row : rows)
        {
            const Figures figures = measurement.measure(row.adapter);
            std::printf("%-46s %6.2f %9zu %10.1f   | %34.2f %12d %8d\n", row.name, figures.openingSeconds,
                        figures.turnarounds, figures.pollsPerSecond, row.measuredOpening, row.measuredTurnarounds,
                        row.measuredPolls);
        }
        std::printf("(virtual time: the program's waits and the bytes' time on the wire, without its own work; polls "
                    "per second on the %.0f ms timer, or back to back when a poll takes longer)\n",
                    pollPeriod);
    }
    catch (const std::exception& anError)
    {
        std::printf("failed: %s\n", anError.what());
        return 1;
    }
    return 0;
}
