/*
 * Holds a device's connection settings as five control parameters, each loaded from the profile at
 * construction within its range. The constructor gives four of them, all but the baud rate, a
 * DeviceSettingsObserver tied to the document. The accessors read the values as shorts and derive
 * the port number, the baud rate and the line settings from them. All five are written back in one
 * call: at save with a report that may show a window, or else at destruction with a report to
 * standard error only.
 */
#include "Tessiva/DeviceSettings.h"

#include "Platform/Assertion.h"
#include "Platform/Framework/Application.h"
#include "Platform/Framework/UnsavedSettings.h"
#include "Platform/ProfileStore.h"
#include "Tessiva/DeviceSettingsObserver.h"
#include "Toolkit/Parameter/ControlParameter.h"
#include "Toolkit/Parameter/VornaException.h"

#include <memory>
#include <optional>
#include <string>

namespace
{
// Reading and writing use this same section and the same key names.
const char* const theSection = "Settings";
// The fastest rate is the first choice.
const int theLastRate = static_cast<int>(Platform::RateList::remoteControl().size()) - 1;

// The minimum and maximum bound the control parameter, and initial is the default passed to the
// profile read when the key is absent.
struct Setting
{
    const ParameterId* id;
    const char* name;
    int minimum;
    int maximum;
    int initial;
};

// In the order they are read.
const Setting theSettings[] = {
    {&DeviceSettings::offLineId, "off line", 0, 1, 0},
    {&DeviceSettings::deviceTypeId, "device type", 0, 2, 2},
    {&DeviceSettings::portIndexId, "port number", 0, 9, 0},
    {&DeviceSettings::baudRateId, "baud rate", 0, theLastRate, theLastRate},
    // 0x8280 to 0xFFFE as signed 16-bit numbers.
    {&DeviceSettings::deviceAddressId, "device address", -32128, -2, 0x8280},
};

// Without a running application a store named Tessiva is used, so settings can be built outside
// the program's framework.
Platform::ProfileStore profile()
{
    return Platform::Application::exists() ? Platform::Application::current().profile()
                                           : Platform::ProfileStore("Tessiva");
}
}

const ParameterId DeviceSettings::offLineId(0, 0);
const ParameterId DeviceSettings::deviceTypeId(0, 1);
const ParameterId DeviceSettings::portIndexId(0, 2);
const ParameterId DeviceSettings::baudRateId(0, 3);
const ParameterId DeviceSettings::deviceAddressId(0, 4);

DeviceSettings::DeviceSettings(CTessivaDoc* aDocument)
    : ParameterSet(nullptr)
{
    VORNA_ASSERT(aDocument != NULL);
    const Platform::ProfileStore store = profile();
    for (const Setting& setting : theSettings)
    {
        ControlParameter& parameter = myControlParameters.add(
            ControlParameter(owner(), *setting.id, ParameterValue(setting.minimum), ParameterValue(setting.maximum)));
        // A stored value out of range is dropped: the minimum stays.
        parameter.setValue(ParameterValue(store.getInt(theSection, setting.name, setting.initial)));
    }
    // The order of this list is the order in which the observers are adopted, and the baud rate
    // gets no observer.
    for (const ParameterId* id : {&deviceAddressId, &deviceTypeId, &offLineId, &portIndexId})
    {
        adoptObserver(std::make_unique<DeviceSettingsObserver>(&myControlParameters.find(*id), this, aDocument));
    }
}

DeviceSettings::~DeviceSettings()
{
    // A save already wrote the settings. Otherwise they are written here, and a failure is
    // reported to standard error only.
    if (!mySaved)
    {
        write(Platform::SettingsReport::StandardErrorOnly);
    }
}

void DeviceSettings::save()
{
    write(Platform::SettingsReport::WindowToo);
    // The flag is set whatever the outcome of the write, so the destructor never writes again
    // after a save.
    mySaved = true;
}

void DeviceSettings::write(Platform::SettingsReport aReport)
{
    Platform::ProfileStore store = profile();
    // One write: another program, or a kill part-way, never sees a new model with an old address.
    const Platform::SystemResult<> written =
        store.writeStrings(theSection, {{"off line", std::to_string(valueOf(offLineId))},
                                        {"device type", std::to_string(valueOf(deviceTypeId))},
                                        {"port number", std::to_string(valueOf(portIndexId))},
                                        {"baud rate", std::to_string(static_cast<std::uint16_t>(valueOf(baudRateId)))},
                                        {"device address", std::to_string(deviceAddress())}});
    if (!written)
    {
        // The next opening offers the settings stored before.
        Platform::reportUnsavedSettings(store, written, "The connection settings", aReport);
    }
}

// find must succeed for anId, and all five ids are added by the constructor.
short DeviceSettings::valueOf(const ParameterId& anId)
{
    return myControlParameters.find(anId).value().toShort();
}

bool DeviceSettings::isOffLine()
{
    return valueOf(offLineId) != 0;
}

int DeviceSettings::deviceType()
{
    const short type = valueOf(deviceTypeId);
    // The accepted range matches the setting's range of 0 to 2, and any other value throws.
    if (type < 0 || type > 2)
    {
        throw VornaException("Unexpected device type: " + std::to_string(type));
    }
    return type;
}

std::uint32_t DeviceSettings::portNumber()
{
    // When off line the port is 0. Otherwise the index 0 to 9 becomes COM 1 to 10, for example
    // index 2 gives port 3.
    return isOffLine() ? 0 : static_cast<std::uint32_t>(valueOf(portIndexId) + 1);
}

std::uint32_t DeviceSettings::baudRate()
{
    const short index = valueOf(baudRateId);
    // An index past the remote-control rate list gives an empty result, which throws. theLastRate,
    // the list's last index, is the default.
    const std::optional<Platform::LineSettings> line = Platform::RateList::remoteControl().at(index);
    if (!line)
    {
        throw VornaException("Unexpected baud rate: " + std::to_string(index));
    }
    return line->baudRate;
}

Platform::LineSettings DeviceSettings::lineSettings()
{
    // The line settings are built from the baud rate alone.
    return Platform::LineSettings(baudRate());
}

// This reads the same parameter as valueOf, but unsigned, matching the stored range: the minimum
// -32128 comes back as 0x8280.
std::uint16_t DeviceSettings::deviceAddress()
{
    return myControlParameters.find(deviceAddressId).value().toUnsignedShort();
}
