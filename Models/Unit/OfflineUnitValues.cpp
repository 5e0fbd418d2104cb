/*
 * Builds the off-line values of a KQ330 or KQ350 on top of the KQ310's. The constructor first
 * changes the inherited defaults, then writes the preset names, the unit controls and the
 * identification rows, in that order.
 */
#include "Models/Unit/OfflineUnitValues.h"

#include "Models/ParameterIds.h"

// Its leading 'x' sorts above every digit, so FirmwareRevisionCheck's byte-wise compare finds it
// no older than any minimum that starts with a digit.
const char* const OfflineUnitValues::firmwareVersion = "x.xx";

// The base receives 1 for a multichannel unit and 0 otherwise.
OfflineUnitValues::OfflineUnitValues(bool aMultiChannel, std::int16_t aSize, const std::string& aDeviceType)
    : OfflineKq310Values(aMultiChannel ? 1 : 0)
{
    changeKq310Values();
    fillPresetNameValues();
    fillUnitControlValues(aSize, aDeviceType);
    fillIdentificationValues(aDeviceType);
}

void OfflineUnitValues::setControlText(const ParameterId& anId, const std::string& aText)
{
    // Text is written under the id before anId, not under anId itself.
    setValue(anId.previous(), ParameterValue(aText), 0);
}

void OfflineUnitValues::changeKq310Values()
{
    // Record-Play Capable: the units cannot record.
    setStatusDefault(ParameterIds::capability(3), 0);
    // -1 falls within the range UnitParameterTable leaves for this control, whose maximum it sets
    // to 0.
    setControlDefault(ParameterIds::digitalDeemphasisEnable, -1);
}

void OfflineUnitValues::fillPresetNameValues()
{
    setControlText(ParameterIds::presetName(28), "STEREO MUSIC");
    setControlText(ParameterIds::presetName(29), "STEREO FILM");
    setControlText(ParameterIds::presetName(30), "SRND MUSIC");
    setControlText(ParameterIds::presetName(31), "SRND FILM");
    // The loop stops at index 27, so only presets 1 to 28 get generic names such as "Preset 1".
    // Indices 28 to 31 keep the names set just above.
    for (int preset = 0; preset < 28; ++preset)
    {
        setControlText(ParameterIds::presetName(preset), "Preset " + std::to_string(preset + 1));
    }
}

void OfflineUnitValues::fillUnitControlValues(std::int16_t aSize, const std::string& aDeviceType)
{
    setControlText(ParameterIds::unitName, aDeviceType);
    setControlDefault(ParameterIds::inputSource, 1);
    // Both the coding delay and its fixed value start at the model's greatest delay, so copying
    // one into the other changes nothing.
    setControlDefault(ParameterIds::codingDelay, aSize);
    setControlDefault(ParameterIds::codingDelayValue, aSize);
}

void OfflineUnitValues::fillIdentificationValues(const std::string& aDeviceType)
{
    // The identification rows go straight into myValues rather than through the default setters.
    // The device type is the one the model's DeviceTypeCheck expects.
    myValues[ParameterIds::deviceType] = ParameterValue(aDeviceType);
    myValues[ParameterIds::firmwareVersion] = ParameterValue(std::string(firmwareVersion));
}
