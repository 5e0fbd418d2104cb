/*
 * Builds the parameter table of a KQ330 or KQ350. It holds the unit's control and status rows, the
 * rows of the reported model, rows kept by the program alone, and pinned rows in place of common
 * rows the units lack, plus the rules, observers, trackers and polls. The constructor's order
 * matters: identification is read before the model rows are chosen, the unit groups are read
 * before any rule runs, and the device-type check is the first rule installed. Preset names sit in
 * their own collections, sixteen per collection, so observer attachment, refresh and reports each
 * walk three collections.
 */
#include "Models/Unit/UnitParameterTable.h"

#include "Models/EmptyDefinition.h"
#include "Models/ParameterIds.h"
#include "Models/SamplingFrequencyDefinition.h"
#include "Models/Unit/AuxiliaryDataInputDefinition.h"
#include "Models/Unit/AuxiliaryDataRule.h"
#include "Models/Unit/BcdRateCounter.h"
#include "Models/Unit/ChannelPairModeDefinition.h"
#include "Models/Unit/ClampedRateCounter.h"
#include "Models/Unit/ClockCodingDelayRule.h"
#include "Models/Unit/ClockLockRule.h"
#include "Models/Unit/ClockSourceDefinition.h"
#include "Models/Unit/ClockSourceRule.h"
#include "Models/Unit/CodingDelayDefinition.h"
#include "Models/Unit/CodingDelayMirrorRule.h"
#include "Models/Unit/CodingDelayModeRule.h"
#include "Models/Unit/CodingDelayValueRule.h"
#include "Models/Unit/CurrentPresetRule.h"
#include "Models/Unit/DeviceTypeCheck.h"
#include "Models/Unit/FirmwareRevisionCheck.h"
#include "Models/Unit/InputFormatDefinition.h"
#include "Models/Unit/InputFormatEncoderStateRule.h"
#include "Models/Unit/InputFormatLimitRule.h"
#include "Models/Unit/InputSourceLimitRule.h"
#include "Models/Unit/MultiplexAvailabilityRule.h"
#include "Models/Unit/MultiplexOutputModeRule.h"
#include "Models/Unit/OutputModeLimitRule.h"
#include "Models/Unit/PresetChangeObserver.h"
#include "Models/Unit/PresetEncoderStateRule.h"
#include "Models/Unit/PresetRecallRule.h"
#include "Models/Unit/RecallPresetPendingDefinition.h"
#include "Models/Unit/ReferenceLockRule.h"
#include "Models/Unit/SameTextIgnoringCase.h"
#include "Models/Unit/TestToneModeDefinition.h"
#include "Models/Unit/UnitCodingModeRule.h"
#include "Models/Unit/UnitDataRateRule.h"
#include "Models/Unit/UnitEncoderStateRule.h"
#include "Platform/Assertion.h"
#include "Platform/ScopedValue.h"
#include "Toolkit/Parameter/HtmlReport.h"
#include "Toolkit/Parameter/HtmlRowWriter.h"
#include "Toolkit/Parameter/NumericDefinition.h"
#include "Toolkit/Parameter/TextDefinition.h"
#include "Toolkit/Parameter/TextLineWriter.h"
#include "Toolkit/Parameter/TwoStateDefinition.h"
#include "Toolkit/Parameter/VornaException.h"

#include <ostream>
#include <utility>

namespace
{
namespace Ids = ParameterIds;
using Definition = std::unique_ptr<ParameterDefinition>;

// The full signed 16-bit range, given to text rows whose numeric limits do not apply.
const int smallestInteger = -32768;
const int largestInteger = 32767;
// Preset index i goes into collection i / 16, so index 16 (preset 17) is the first in the second
// collection.
const std::size_t presetNamesPerCollection = 16;

Definition twoState(const std::string& aName, const std::string& aTextForZero, const std::string& aTextForNonZero)
{
    return std::make_unique<TwoStateDefinition>(aName, aTextForZero, aTextForNonZero);
}

Definition text(const std::string& aName)
{
    return std::make_unique<TextDefinition>(aName);
}

// The report sections of a unit, in report order.
struct Section
{
    // The parameter group whose control rows fill the section.
    char group;
    const char* caption;
};

// The text and HTML reports both walk this list in order, so a group missing from it appears in
// neither report.
const Section theSections[] = {
    {'B', "CONFIGURATION CONTROL"},
    {'H', "INPUT/OUTPUT CONTROL"},
    {'E', "PROCESSING STATE CONTROL"},
    {'a', "KQ330/KQ350 CONTROL"},
    {'d', "PRESET NAMES"},
};

// The common rows that the units lack, with the limits of their stand-ins.
struct MissingRow
{
    ParameterId id;
    int minimum;
    int maximum;
};

const MissingRow theMissingRows[] = {
    {Ids::sampleRate, -1, -1},     {Ids::reservedCodingEnd, -1, -1}, {Ids::reservedCodingEndTwo, -1, -1},
    {Ids::recordPlayEnable, 0, 0}, {Ids::inputAssign(0), 0, 0},      {Ids::inputAssign(1), 0, 0},
    {Ids::inputAssign(2), 0, 0},   {Ids::inputAssign(3), 0, 0},      {Ids::inputAssign(4), 0, 0},
    {Ids::inputAssign(5), 0, 0},   {Ids::recordFileFormat, 0, 0},    {Ids::playbackClockSource, 0, 0},
};
}

UnitParameterTable::UnitParameterTable(AbstractProtocol* anOwner, std::uint16_t aSampleRateLimit32,
                                       std::uint16_t aSampleRateLimit44, std::uint16_t aSampleRateLimitOther,
                                       std::uint16_t aCodingDelayMaximum, const std::string& aDeviceType,
                                       const std::string& aMinimumFirmware, bool aTrackValues)
    : ParameterTable(anOwner), mySampleRateLimit32(aSampleRateLimit32), mySampleRateLimit44(aSampleRateLimit44),
      mySampleRateLimitOther(aSampleRateLimitOther), myCodingDelayMaximum(aCodingDelayMaximum),
      myDeviceType(aDeviceType), myMinimumFirmware(aMinimumFirmware), myTrackValues(aTrackValues)
{
    // Installed before any row exists. addTracker later appends the tracked status rows to it.
    myIdleCallback.installOn(myOwner);
    addUnitControlParameters(myOwner);
    addUnitStatusParameters(myOwner);
    addIdentificationParameters(myOwner);
    // The rows of the model that the unit reports; the device-type check
    // below refuses a unit of the other model.
    addKq330Parameters(myOwner);
    addKq350Parameters(myOwner);
    // Local rows are added only after the model rows, once the identification has been read.
    buildCodingDelayParameters();
    limitDeemphasis();
    replaceCommonParameters();
    clearRestorableFlags();
    // The unit is read before the rules are installed, because each rule constructor applies its
    // limits at once and needs real values.
    readUnitGroups(myOwner);
    installRules();
    attachChangeObservers();
    if (myTrackValues)
    {
        installValueTrackers();
    }
    // Polling comes last, after every observer is attached, so values from the startup polls reach
    // the rules and trackers.
    startPolling();
}

// Out of line: the trackers' type is only declared in the header.
UnitParameterTable::~UnitParameterTable() = default;

// Unit control parameters -------------------------------------------------------

void UnitParameterTable::addUnitControlParameters(AbstractProtocol* anOwner)
{
    // Preset names go first, into their own collections rather than myControlParameters.
    addPresetNameParameters(anOwner);
    addDynamicRangePresetNames();
    addControl(anOwner, Ids::clockSource, 0, 5, std::make_unique<ClockSourceDefinition>());
    addControl(anOwner, Ids::inputFormat, 0, 2, std::make_unique<InputFormatDefinition>());
    addControl(anOwner, Ids::multiplexMode, 0, 1, twoState("Multiplex Mode", "Disabled", "Enabled"));
    // -1 is allowed below the maximum because CodingDelayMirrorRule reads it as mode 1.
    addControl(anOwner, Ids::codingDelay, -1, static_cast<std::int16_t>(myCodingDelayMaximum),
               std::make_unique<CodingDelayDefinition>());
    addControl(anOwner, Ids::auxiliaryDataInput, 0, 3, std::make_unique<AuxiliaryDataInputDefinition>());
    addControl(anOwner, Ids::timeCodeSource, 0, 1,
               twoState("Time Code Source", "Longitudinal Time Code (LTC)", "Vertical Interval Time Code (VITC)"));
    addControl(anOwner, Ids::bypassMode, 0, 1, twoState("Bypass Mode", "Disabled", "Enabled"));
    // The preset to recall, and the preset to save (which takes the unit a while).
    addControl(anOwner, Ids::recallPreset, 0, 32, std::make_unique<EmptyDefinition>());
    // Saving is limited to presets 1 to 28 while recall reaches 32, so the four highest presets
    // can be recalled but not chosen for saving.
    addControl(anOwner, Ids::savePreset, 1, 28, std::make_unique<EmptyDefinition>()).setSettleTime(nameSettleTime);
    addControl(anOwner, Ids::testToneMode, 0, 3, std::make_unique<TestToneModeDefinition>());
    addControl(anOwner, Ids::unitReserved, 0, 16, std::make_unique<EmptyDefinition>());
    addControl(anOwner, Ids::unitReservedTwo, 9, 16, std::make_unique<EmptyDefinition>());
    // The unit name takes the same settle time as the preset names.
    addControl(anOwner, Ids::unitName, smallestInteger, largestInteger, text("Unit Name"))
        .setSettleTime(nameSettleTime);
    addControl(anOwner, Ids::recallPresetPending, 0, 32, std::make_unique<RecallPresetPendingDefinition>());
}

void UnitParameterTable::addPresetNameParameters(AbstractProtocol* anOwner)
{
    for (std::size_t preset = 0; preset < presetNameCount; ++preset)
    {
        // Each name gets its own definition, held by the table through ownDefinition, with a
        // 1-based number in its display name.
        ParameterDefinition* definition = ownDefinition(text("Preset " + std::to_string(preset + 1) + " Name"));
        const ControlParameter name(anOwner, Ids::presetName(static_cast<int>(preset)), ParameterValue::minimum(),
                                    ParameterValue::maximum(), definition);
        // The flags go on the entry the collection returns, because name is const and only serves
        // to build it.
        ControlParameter& entry = myPresetNames[preset / presetNamesPerCollection].add(name);
        entry.setRestorable(false);
        entry.setSettleTime(nameSettleTime);
    }
}

void UnitParameterTable::addDynamicRangePresetNames()
{
    // Kept by the program alone: the unit never hears of them.
    for (int preset = 0; preset < 16; ++preset)
    {
        ControlParameter& name =
            addControl(localProtocol(), Ids::dynamicRangePresetName(preset), smallestInteger, largestInteger,
                       text("Dynamic Range Preset " + std::to_string(preset) + " Name"));
        name.setRestorable(false);
        name.setSettleTime(nameSettleTime);
        // Default names count from 0 ("Dyn Range 0" to "Dyn Range 15"), matching the numbers in
        // the display names.
        name.setValue(ParameterValue(std::string("Dyn Range ") + std::to_string(preset)));
    }
}

// Unit status parameters ----------------------------------------------------------

void UnitParameterTable::addUnitStatusParameters(AbstractProtocol* anOwner)
{
    addStatus(anOwner, Ids::referenceInputLocked, 0, 1, twoState("Reference Input Locked", "No", "Yes"));
    addStatus(anOwner, Ids::referenceInputSamplingFrequency, 0, 3,
              std::make_unique<SamplingFrequencyDefinition>("Reference Input Sampling Frequency"));
    addStatus(anOwner, Ids::referenceInputSignalIntegrity, 0, 1,
              twoState("Reference Input Signal Integrity", "High", "Low"));
    addStatus(anOwner, Ids::referenceInputCsProConsumerBit, 0, 1,
              twoState("Reference Input CS Pro-Consumer Bit", "Consumer", "Professional"));
    addStatus(anOwner, Ids::referenceInputCsAudioBit, 0, 1,
              twoState("Reference Input CS Audio Bit", "Audio Data", "Non-Audio Data"));
    addStatus(anOwner, Ids::referenceInputCsSamplingFrequency, 0, 3,
              std::make_unique<SamplingFrequencyDefinition>("Reference Input CS Sampling Frequency"));
    // The coding delay status shares the control's range, -1 to the model maximum.
    addStatus(anOwner, Ids::unitStatusReserved, 0, 3, nullptr);
    // The coding delay that the unit runs with.
    addStatus(anOwner, Ids::currentCodingDelay, -1, static_cast<std::int16_t>(myCodingDelayMaximum), nullptr);
    addStatus(anOwner, Ids::currentPreset, 0, 32, std::make_unique<NumericDefinition>("Current Preset"));
    // The unit does not report it: the program's own, so polls never change it.
    addStatus(localProtocol(), Ids::currentDynamicRangePreset, 0, 32,
              std::make_unique<NumericDefinition>("Current Dynamic Range Preset"));
    addStatus(anOwner, Ids::passThroughMode, 0, 1, twoState("Pass Through Mode", "Disabled", "Enabled"));
    addStatus(anOwner, Ids::inputStreamNumber, 0, 255, nullptr);
    addStatus(anOwner, Ids::referenceStreamNumber, 0, 255, nullptr);
}

// Identification and model rows ----------------------------------------------------

void UnitParameterTable::addIdentificationParameters(AbstractProtocol* anOwner)
{
    // Both identification rows are text, so they take the full 16-bit range.
    addStatus(anOwner, Ids::deviceType, smallestInteger, largestInteger, text("Device Type"));
    addStatus(anOwner, Ids::firmwareVersion, smallestInteger, largestInteger, text("Firmware Version"));
    // Read here and nowhere else: no poll ring holds the group.
    myStatusParameters.refresh(anOwner, Ids::deviceType.group());
}

// Reads the device type already stored, ignoring case. It is meaningful only after
// addIdentificationParameters has refreshed that group.
bool UnitParameterTable::reportsModel(const std::string& aModel)
{
    const Parameter& deviceType = myStatusParameters.find(Ids::deviceType);
    return sameTextIgnoringCase(deviceType.value().toString(), aModel);
}

void UnitParameterTable::addKq330Parameters(AbstractProtocol* anOwner)
{
    // A device type matching neither model adds neither set of rows.
    if (!reportsModel("kq330"))
    {
        return;
    }
    addControl(anOwner, Ids::inputSource, 0, 1, twoState("Input Source", "Analog", "Digital"));
    // The other model's row becomes a reserved control pinned to one value: channel pair mode 0 on
    // a KQ330, input source 1 on a KQ350.
    addReservedControl(Ids::channelPairMode, 0, 0);
}

void UnitParameterTable::addKq350Parameters(AbstractProtocol* anOwner)
{
    if (!reportsModel("kq350"))
    {
        return;
    }
    // A KQ350 has the digital input only.
    addReservedControl(Ids::inputSource, 1, 1);
    addControl(anOwner, Ids::channelPairMode, 0, 5, std::make_unique<ChannelPairModeDefinition>());
}

// Local coding delay, model limits and missing rows ------------------------------------

void UnitParameterTable::buildCodingDelayParameters()
{
    // The mode and fixed value exist only on the program side. The three coding-delay rules
    // translate between them and the unit's single coding delay row.
    addControl(localProtocol(), Ids::codingDelayMode, 0, 1, nullptr);
    // The fixed value's range starts at the general limit and its value at the maximum.
    // CodingDelayModeRule raises the minimum for the two internal clock sources it checks.
    addControl(localProtocol(), Ids::codingDelayValue, mySampleRateLimitOther, myCodingDelayMaximum, nullptr)
        .setValue(ParameterValue(myCodingDelayMaximum));
    // Clock lock is a local status row, watched by ClockLockRule rather than read from the unit.
    addStatus(localProtocol(), Ids::clockLock, 0, 1, nullptr);
}

void UnitParameterTable::limitDeemphasis()
{
    // The units cannot apply deemphasis: automatic or off only.
    myControlParameters.find(Ids::digitalDeemphasisEnable).setMaximum(ParameterValue(0));
}

void UnitParameterTable::replaceCommonParameters()
{
    // Each stand-in takes the common row's place in the map with an empty
    // observer list: the common observers of the row are told it is gone.
    for (const MissingRow& row : theMissingRows)
    {
        addReservedControl(row.id, row.minimum, row.maximum);
    }
}

void UnitParameterTable::clearRestorableFlags()
{
    // These controls are kept out of restore. The preset and dynamic range names were flagged when
    // they were added.
    for (const ParameterId& id : {Ids::unitReserved, Ids::unitReservedTwo, Ids::recallPreset, Ids::savePreset})
    {
        myControlParameters.find(id).setRestorable(false);
    }
}

void UnitParameterTable::readUnitGroups(AbstractProtocol* anOwner)
{
    // Group d spans both preset-name collections, so each refreshes it for its own rows. Status
    // group b is read here as well as in the polls.
    myControlParameters.refresh(anOwner, 'a');
    myPresetNames[0].refresh(anOwner, 'd');
    myPresetNames[1].refresh(anOwner, 'd');
    myControlParameters.refresh(anOwner, 'f');
    myControlParameters.refresh(anOwner, 'o');
    myStatusParameters.refresh(anOwner, 'b');
}

// Rules ------------------------------------------------------------------------------

void UnitParameterTable::installRules()
{
    StatusCollection* status = &myStatusParameters;
    ControlCollection* control = &myControlParameters;
    // First, so that a unit of another model is refused before any rule looks
    // for the model rows.
    ownObserver(std::make_unique<DeviceTypeCheck>(status, control, myDeviceType));
    // Each multi-id installer adds one rule object per watched id, so a rule recomputes whenever
    // any of its inputs changes.
    installDataRateRule();
    installAuxiliaryDataRule();
    installClockSourceRule();
    installMultiplexRule();
    installCodingModeRule();
    installInputFormatRule();
    installInputSourceRule();
    installClockLockRule();
    installOutputModeRule();
    // ReferenceLockRule needs the reference status rows added in addUnitStatusParameters.
    ownObserver(std::make_unique<ReferenceLockRule>(status, control));
    // The table is passed in so the preset rules can call refreshControls.
    ownObserver(std::make_unique<PresetRecallRule>(status, control, this));
    ownObserver(std::make_unique<CurrentPresetRule>(status, control, this));
    // The three coding-delay rules each run once on construction. The mirror sets the mode from
    // the unit's delay first, then the mode rule applies that mode, then the value rule forwards
    // the fixed value in mode 0.
    ownObserver(std::make_unique<CodingDelayMirrorRule>(status, control));
    ownObserver(std::make_unique<CodingDelayModeRule>(status, control, mySampleRateLimit32, mySampleRateLimit44,
                                                      mySampleRateLimitOther, myCodingDelayMaximum));
    ownObserver(std::make_unique<CodingDelayValueRule>(status, control));
    ownObserver(std::make_unique<ClockCodingDelayRule>(status, control, mySampleRateLimit32, mySampleRateLimit44,
                                                       mySampleRateLimitOther));
    ownObserver(std::make_unique<MultiplexOutputModeRule>(status, control));
    ownObserver(std::make_unique<InputFormatEncoderStateRule>(status, control));
    // UnitEncoderStateRule is installed before PresetEncoderStateRule, so at this point it sees
    // the maximum left by earlier rules.
    ownObserver(std::make_unique<UnitEncoderStateRule>(status, control));
    ownObserver(std::make_unique<PresetEncoderStateRule>(status, control));
    // Last, after every rule has applied its limits once.
    ownObserver(std::make_unique<FirmwareRevisionCheck>(status, control, myMinimumFirmware));
}

void UnitParameterTable::installDataRateRule()
{
    // Each UnitDataRateRule watches one of these ids and recomputes the audio coding mode's
    // minimum and maximum from all of them.
    const ParameterId watched[] = {Ids::auxiliaryDataInput, Ids::dataRate, Ids::lfeChannel, Ids::bitStreamMode};
    for (const ParameterId& id : watched)
    {
        ownObserver(std::make_unique<UnitDataRateRule>(id, &myStatusParameters, &myControlParameters));
    }
}

void UnitParameterTable::installCodingModeRule()
{
    const ParameterId watched[] = {Ids::auxiliaryDataInput, Ids::audioCodingMode, Ids::outputMode, Ids::clockSource};
    for (const ParameterId& id : watched)
    {
        ownObserver(std::make_unique<UnitCodingModeRule>(id, &myStatusParameters, &myControlParameters));
    }
}

void UnitParameterTable::installAuxiliaryDataRule()
{
    const ParameterId watched[] = {Ids::audioCodingMode, Ids::dataRate, Ids::inputFormat};
    for (const ParameterId& id : watched)
    {
        ownObserver(std::make_unique<AuxiliaryDataRule>(id, &myStatusParameters, &myControlParameters));
    }
}

void UnitParameterTable::installClockSourceRule()
{
    // Each rule receives the two internal-clock limits along with the watched id.
    const ParameterId watched[] = {Ids::inputFormat, Ids::multiplexMode, Ids::codingDelay,
                                   Ids::dataRate,    Ids::outputMode,    Ids::inputSource};
    for (const ParameterId& id : watched)
    {
        ownObserver(std::make_unique<ClockSourceRule>(id, &myStatusParameters, &myControlParameters,
                                                      mySampleRateLimit32, mySampleRateLimit44));
    }
}

void UnitParameterTable::installMultiplexRule()
{
    const ParameterId watched[] = {Ids::outputMode, Ids::clockSource};
    for (const ParameterId& id : watched)
    {
        ownObserver(std::make_unique<MultiplexAvailabilityRule>(id, &myStatusParameters, &myControlParameters));
    }
}

void UnitParameterTable::installClockLockRule()
{
    // Unlike the other installers, ClockLockRule takes the parameter itself, which lets one list
    // mix a control row with two status rows.
    Parameter* const watched[] = {&myControlParameters.find(Ids::clockSource),
                                  &myStatusParameters.find(Ids::referenceInputLocked),
                                  &myStatusParameters.find(Ids::inputLocked)};
    for (Parameter* parameter : watched)
    {
        ownObserver(std::make_unique<ClockLockRule>(parameter, &myStatusParameters, &myControlParameters));
    }
}

void UnitParameterTable::installInputFormatRule()
{
    const ParameterId watched[] = {Ids::requestedEncoderState, Ids::clockSource, Ids::inputSource,
                                   Ids::auxiliaryDataInput};
    for (const ParameterId& id : watched)
    {
        ownObserver(std::make_unique<InputFormatLimitRule>(id, &myStatusParameters, &myControlParameters));
    }
}

void UnitParameterTable::installInputSourceRule()
{
    const ParameterId watched[] = {Ids::clockSource, Ids::inputFormat};
    for (const ParameterId& id : watched)
    {
        ownObserver(std::make_unique<InputSourceLimitRule>(id, &myStatusParameters, &myControlParameters));
    }
}

void UnitParameterTable::installOutputModeRule()
{
    const ParameterId watched[] = {Ids::dataRate, Ids::clockSource};
    for (const ParameterId& id : watched)
    {
        ownObserver(std::make_unique<OutputModeLimitRule>(id, &myStatusParameters, &myControlParameters));
    }
}

void UnitParameterTable::attachChangeObservers()
{
    // Every control row except the recall preset and the requested encoder state gets a
    // PresetChangeObserver. The preset-name collections are not walked, so this loop leaves name
    // rows out.
    for (ControlCollection::Map::value_type& entry : myControlParameters.parameters())
    {
        if (entry.first != Ids::recallPreset && entry.first != Ids::requestedEncoderState)
        {
            ownObserver(std::make_unique<PresetChangeObserver>(&entry.second, this));
        }
    }
}

void UnitParameterTable::onControlEdited()
{
    // While refreshControls rewrites rows from the unit, the recall preset keeps its value.
    // Otherwise it is cleared to 0, which PresetRecallRule ignores.
    if (!myRefreshing)
    {
        myControlParameters.find(Ids::recallPreset).setValue(ParameterValue(0));
    }
}

// Trackers and polling -------------------------------------------------------------

void UnitParameterTable::installValueTrackers()
{
    // The levels may only fall between polls, the compression only rise.
    const ParameterId levels[] = {Ids::leftSignalLevel,         Ids::rightSignalLevel,         Ids::centerSignalLevel,
                                  Ids::leftSurroundSignalLevel, Ids::rightSurroundSignalLevel, Ids::lfeSignalLevel};
    for (const ParameterId& level : levels)
    {
        // Signal levels are bounded by -256 and 0, compression levels below by 0 and 1.
        addTracker(level, std::make_unique<ClampedRateCounter>(-256.0f, 0.0f));
    }
    addTracker(Ids::compressionLevel, std::make_unique<ClampedRateCounter>(0.0f, 1.0f));
    addTracker(Ids::compressionLevelTwo, std::make_unique<ClampedRateCounter>(0.0f, 1.0f));
    // The time code frame is counted in BCD rather than clamped.
    addTracker(Ids::currentTimeCodeFrame, std::make_unique<BcdRateCounter>());
}

// The tracker is moved into myTrackers before the parameter is given its raw pointer, so the table
// owns every tracker a parameter points at. The row is then added to the idle callback.
void UnitParameterTable::addTracker(const ParameterId& anId, std::unique_ptr<ValueTracker> aTracker)
{
    Parameter& parameter = myStatusParameters.find(anId);
    myTrackers.push_back(std::move(aTracker));
    parameter.setValueTracker(myTrackers.back().get());
    myIdleCallback.append(&parameter);
}

void UnitParameterTable::startPolling()
{
    // Status group b and groups F and C are polled. dispatchQueued then runs startupPolls times
    // before the constructor returns.
    addPollGroup('b');
    addPollGroup('F');
    addPollGroup('C');
    for (int poll = 0; poll < startupPolls; ++poll)
    {
        dispatchQueued();
    }
}

// Refresh and observers ----------------------------------------------------------------

void UnitParameterTable::refreshControls()
{
    // A re-entry guard: a refresh can fire PresetRecallRule or CurrentPresetRule, which would call
    // back in here.
    if (myRefreshing)
    {
        return;
    }
    // ScopedValue sets myRefreshing for the whole refresh and restores it when it leaves scope,
    // also on an exception.
    const ScopedValue<bool> refreshing(myRefreshing, true);
    ParameterTable::refreshControls();
    // The preset-name collections are refreshed separately, each in full, after the base refresh.
    myPresetNames[0].refreshAll(myOwner);
    myPresetNames[1].refreshAll(myOwner);
}

void UnitParameterTable::attachControlObserver(const ParameterId& anId, Observer* anObserver)
{
    VORNA_ASSERT(anObserver != NULL);
    // The collections are searched in order and the first that holds the id gets the observer. An
    // id held by none throws.
    ControlCollection* const collections[] = {&myControlParameters, &myPresetNames[0], &myPresetNames[1]};
    for (ControlCollection* collection : collections)
    {
        if (collection->parameters().count(anId) != 0)
        {
            collection->find(anId).attach(anObserver);
            return;
        }
    }
    throw VornaException("Parameter not found");
}

// Reports ------------------------------------------------------------------------------

template <typename Writer>
void UnitParameterTable::writeGroup(int aGroup, Writer& aWriter)
{
    // aGroup is converted through ParameterId so the comparison below uses the group as
    // ParameterId stores it.
    const signed char group = ParameterId(aGroup, 0).group();
    ControlCollection* const collections[] = {&myControlParameters, &myPresetNames[0], &myPresetNames[1]};
    for (ControlCollection* collection : collections)
    {
        // Rows appear collection by collection, each in its map's order, so group d lists the
        // first collection's names before the second's.
        for (const ControlCollection::Map::value_type& entry : collection->parameters())
        {
            if (entry.first.group() == group)
            {
                aWriter(entry);
            }
        }
    }
}

void UnitParameterTable::writeTextReport(std::ostream& aStream, const std::string& aTitle)
{
    aStream << aTitle << "\n\n";
    for (const Section& section : theSections)
    {
        writeControlText(aStream, section.group, section.caption);
    }
}

void UnitParameterTable::writeControlText(std::ostream& aStream, int aGroup, const std::string& aCaption)
{
    TextLineWriter writer(aStream, "\t");
    aStream << "\n" << aCaption << "\n";
    writeGroup(aGroup, writer);
    writer.check();
}

void UnitParameterTable::writeControlHtml(std::ostream& aStream, int aGroup, const std::string& aCaption)
{
    HtmlRowWriter writer(aStream);
    beginHtmlTable(aStream, aCaption);
    writeGroup(aGroup, writer);
    endHtmlTable(aStream);
    writer.check();
}

void UnitParameterTable::writeHtmlReport(std::ostream& aStream, const std::string& aTitle)
{
    // The HTML report uses the same sections, in the same order, as the text report.
    writeSectionedHtmlReport(aStream, aTitle);
}

void UnitParameterTable::writeSectionedHtmlReport(std::ostream& aStream, const std::string& aTitle)
{
    // The head and references come before the section tables, and the tail closes the page after
    // the last section.
    writeHtmlHead(aStream, aTitle);
    writeReferences(aStream);
    for (const Section& section : theSections)
    {
        writeControlHtml(aStream, section.group, section.caption);
    }
    writeHtmlTail(aStream);
}
