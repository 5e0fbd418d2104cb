/*
 * Binds the controls that every model's front panel shares, each to an observer of one device
 * parameter, attached through the document under the panel's key. doDataExchange looks up every
 * shared control and wraps the bandwidth and encoder-state lists as read-only list boxes.
 * onInitDialog runs the base's initialisation and then createObservers, which makes the coding,
 * LFE, status-list, Start/Stop and meter observers in that order inside one guarded call. The six
 * meters all point to the same scaler and settings members. refreshMeters and meter only read the
 * meter observers afterwards, and either may find an empty entry.
 */
#include "Tessiva/Panels/FrontPanel.h"

#include "Models/ParameterIds.h"
#include "Platform/Assertion.h"
#include "Platform/Window/Resources.h"
#include "Platform/Window/Window.h"
#include "Tessiva/CTessivaDoc.h"
#include "Tessiva/Controls/EncoderStateSelector.h"
#include "Tessiva/Panels/BitstreamModeSelector.h"
#include "Toolkit/Controls/ButtonCoordinator.h"
#include "Toolkit/Controls/MeterObserver.h"
#include "Toolkit/Controls/Win32ButtonControlOnlyObserver.h"
#include "Toolkit/Controls/Win32CheckBoxObserver.h"
#include "Toolkit/Controls/Win32ComboBoxObserver.h"
#include "Toolkit/Controls/Win32StringListBoxObserver.h"
#include "Toolkit/Controls/Win32TwoBitmapButtonObserver.h"
#include "Toolkit/Controls/Win32WindowSelectObserver.h"
#include "Toolkit/Parameter/ParameterId.h"

using Platform::Notification;

namespace
{
// The meters in the order of their members: L, R, C, Ls, Rs, LFE.
struct MeterRow
{
    // Dialog id of the meter's bar control.
    int control;
    // Parameter whose value the meter shows.
    ParameterId level;
};
// Row i feeds myMeters[i] in createMeterObservers, so this table's order and its count of 6 must
// match myMeters.
const MeterRow theMeterRows[6] = {{FrontPanel::leftMeterId, ParameterIds::leftSignalLevel},
                                  {FrontPanel::rightMeterId, ParameterIds::rightSignalLevel},
                                  {FrontPanel::centerMeterId, ParameterIds::centerSignalLevel},
                                  {FrontPanel::leftSurroundMeterId, ParameterIds::leftSurroundSignalLevel},
                                  {FrontPanel::rightSurroundMeterId, ParameterIds::rightSurroundSignalLevel},
                                  {FrontPanel::lfeMeterId, ParameterIds::lfeSignalLevel}};
}

FrontPanel::FrontPanel(const DeviceKey& aKey, CTessivaDoc* aDocument, unsigned aDialogId)
    : DevicePanel(aKey, aDocument, aDialogId)
{
}

FrontPanel::~FrontPanel() = default;

MeterSettings FrontPanel::levelBars()
{
    // A raw level of 32768 is full scale, shown in dB from -60 to 0 (a mark
    // every 20 dB) and falling at most 40 dB a second.
    MeterSettings settings = MeterSettings::horizontalBar();
    // Brings a raw level onto a 0 to 1 range before the decibel scaler: 32768 gives 1.0 and 16384
    // gives 0.5.
    settings.scaleFactor = 1.0 / 32768.0;
    settings.bottom = -60.0;
    settings.top = 0.0;
    settings.referenceLevel = -60.0;
    settings.fallRate = 40.0;
    settings.scaleStep = 20.0;
    return settings;
}

// Returns nullptr for an index outside 0 to 5, such as -1 or 6, and also for an index whose meter
// was never made.
const MeterObserver* FrontPanel::meter(int anIndex) const
{
    // The size is cast to int so that the comparison stays signed.
    if (anIndex < 0 || anIndex >= static_cast<int>(myMeters.size()))
    {
        return nullptr;
    }
    return myMeters[static_cast<std::size_t>(anIndex)].get();
}

bool FrontPanel::onInitDialog()
{
    // The base runs first, so the controls exist before any observer is bound to them; its result
    // is returned whatever createObservers does.
    const bool result = DevicePanel::onInitDialog();
    createObservers();
    return result;
}

void FrontPanel::doDataExchange()
{
    // Every control must be in the template: binding fails loudly otherwise.
    const int bound[] = {lfeEnableId,        timeCodeCtrlId,      audioCodingModeId,    dataRateId,
                         bitstreamModeId,    alternativeBitstreamModeId, dialogNormalizationId,
                         bandwidthList32Id,  bandwidthList44Id,   bandwidthList48Id,    stoppedStateListId,
                         startedStateListId, startButtonId,       stopButtonId,         leftMeterId,
                         rightMeterId,       centerMeterId,       leftSurroundMeterId,  rightSurroundMeterId,
                         lfeMeterId};
    // Each look-up is made only for its check, and the window it returns is not kept.
    for (int id : bound)
    {
        control(id);
    }
    // Index 0 is 32 kHz, 1 is 44.1 kHz and 2 is 48 kHz, the same order as the lists in
    // createStatusListObservers.
    myBandwidthLists[0].emplace(&control(bandwidthList32Id));
    myBandwidthLists[1].emplace(&control(bandwidthList44Id));
    myBandwidthLists[2].emplace(&control(bandwidthList48Id));
    // Index 0 is the stopped list and 1 the started list, matching myStateObservers.
    myStateLists[0].emplace(&control(stoppedStateListId));
    myStateLists[1].emplace(&control(startedStateListId));
}

void FrontPanel::refreshMeters()
{
    // An entry stays null when the guarded creation stopped before the meters were made, so each
    // one is checked before it is repainted.
    for (std::unique_ptr<MeterObserver>& each : myMeters)
    {
        if (each)
        {
            each->repaint();
        }
    }
}

void FrontPanel::createObservers()
{
    // The order matters: the meters come last, so a failure in any earlier step leaves all six
    // meters null.
    guarded([this]() {
        createCodingObservers();
        createLfeObserver();
        createStatusListObservers();
        createStartStopObservers();
        createMeterObservers();
    });
}

// Each combo box is filled with the run of string-table texts from its first text id through
// lastOfRun of that id.
void FrontPanel::createCodingObservers()
{
    const Platform::StringTable& texts = strings();
    bindControl(myAudioCodingModeObserver, ParameterIds::audioCodingMode, &control(audioCodingModeId),
                firstAudioCodingModeText, texts.lastOfRun(firstAudioCodingModeText), texts);
    bindControl(myDataRateObserver, ParameterIds::dataRate, &control(dataRateId), firstDataRateText,
                texts.lastOfRun(firstDataRateText), texts);
    bindControl(myBitstreamModeObserver, ParameterIds::bitStreamMode, &control(bitstreamModeId), firstBitstreamModeText,
                texts.lastOfRun(firstBitstreamModeText), texts);
    // Both bitstream-mode boxes show the same parameter, bitStreamMode, but take their texts from
    // different runs (10300 and 10310).
    bindControl(myAlternativeBitstreamModeObserver, ParameterIds::bitStreamMode, &control(alternativeBitstreamModeId),
                firstAlternativeBitstreamModeText, texts.lastOfRun(firstAlternativeBitstreamModeText), texts);
    // The selector takes audioCodingMode together with both bitstream-mode boxes, and it needs the
    // two box observers above to be bound first.
    bindControl(myBitstreamModeSelector, ParameterIds::audioCodingMode, &control(bitstreamModeId),
                &control(alternativeBitstreamModeId));
    bindControl(myDialogNormalizationObserver, ParameterIds::dialogNormalization, &control(dialogNormalizationId),
                firstDialogNormalizationText, texts.lastOfRun(firstDialogNormalizationText), texts);
}

void FrontPanel::createLfeObserver()
{
    // The LFE check box writes and shows lfeChannel, with 1 as its checked value.
    bindControl(myLfeObserver, ParameterIds::lfeChannel, &control(lfeEnableId), 1);
    Platform::Window& timeCode = control(timeCodeCtrlId);
    // Time Code Ctrl is given a fixed state here (disabled and checked) and no observer; a model
    // panel may bind one later.
    timeCode.enable(false);
    timeCode.setChecked(true);
}

void FrontPanel::createStatusListObservers()
{
    // The stopped and started lists both show reportedEncoderState, each from its own text run
    // (20100 and 20104).
    bindStatus(myStateObservers[0], ParameterIds::reportedEncoderState, &control(stoppedStateListId),
               firstStoppedStateText, strings().lastOfRun(firstStoppedStateText), strings());
    bindStatus(myStateObservers[1], ParameterIds::reportedEncoderState, &control(startedStateListId),
               firstStartedStateText, strings().lastOfRun(firstStartedStateText), strings());
    // The encoder-state selector follows the requested state, not the reported one, and is given
    // both lists.
    bindControl(myEncoderStateSelector, ParameterIds::requestedEncoderState, &control(stoppedStateListId),
                &control(startedStateListId));
    // Control ids ascend with the rate (32, 44.1, 48 kHz) while their text runs descend (14040,
    // 14020, 14000).
    const std::pair<int, unsigned> lists[3] = {{bandwidthList32Id, firstBandwidth32Text},
                                               {bandwidthList44Id, firstBandwidth44Text},
                                               {bandwidthList48Id, firstBandwidth48Text}};
    // Each bandwidth list shows the same audioBandwidthStatus parameter in the texts for its own
    // sample rate.
    for (int index = 0; index < 3; ++index)
    {
        bindStatus(myBandwidthObservers[index], ParameterIds::audioBandwidthStatus, &control(lists[index].first),
                   lists[index].second, strings().lastOfRun(lists[index].second), strings());
    }
    // It keeps them in reverse: sample rate status 0 (48 kHz) shows the last.
    bindStatus(myBandwidthSelector, ParameterIds::sampleRateStatus, &control(bandwidthList32Id),
               &control(bandwidthList44Id), &control(bandwidthList48Id));
}

void FrontPanel::createStartStopObservers()
{
    // The two starting button images are loaded with require and an error message, whereas the
    // four state images below use load and may stay empty.
    const Platform::Resources& program = resources();
    myStopImage = LoadedBitmap::require(program, stopRunningBitmap, "error loading the stop bitmap");
    // Until an image observer runs, Stop shows its running image and Start shows its stopped
    // image.
    control(stopButtonId).setImage(myStopImage->id());
    myStartImage = LoadedBitmap::require(program, startStoppedBitmap, "error loading the start bitmap");
    control(startButtonId).setImage(myStartImage->id());

    // Each button gets one coordinator, which its request observer and its image observer both
    // use.
    myStartCoordinator = std::make_unique<ButtonCoordinator>(&control(startButtonId));
    myStopCoordinator = std::make_unique<ButtonCoordinator>(&control(stopButtonId));
    // Start requests encoder state 1 and Stop requests state 0.
    bindControl(myStartObserver, ParameterIds::requestedEncoderState, myStartCoordinator.get(), 1);
    bindControl(myStopObserver, ParameterIds::requestedEncoderState, myStopCoordinator.get(), 0);

    // These load resource ids 4002 and 4004 a second time, separately from myStopImage and
    // myStartImage.
    myStopRunningImage = LoadedBitmap::load(program, stopRunningBitmap);
    myStopStoppedImage = LoadedBitmap::load(program, stopStoppedBitmap);
    myStartStoppedImage = LoadedBitmap::load(program, startStoppedBitmap);
    myStartRunningImage = LoadedBitmap::load(program, startRunningBitmap);
    // An image that failed to load is nullptr, which the image observer skips.
    const auto image = [](const std::optional<LoadedBitmap>& aBitmap) { return aBitmap ? &*aBitmap : nullptr; };
    // myRunningTest decides from reportedEncoderState which image to show: the running image is
    // passed first and the stopped image second.
    bindStatus(myStopImageObserver, ParameterIds::reportedEncoderState, myStopCoordinator.get(), &myRunningTest,
               image(myStopRunningImage), image(myStopStoppedImage));
    bindStatus(myStartImageObserver, ParameterIds::reportedEncoderState, myStartCoordinator.get(), &myRunningTest,
               image(myStartRunningImage), image(myStartStoppedImage));
}

void FrontPanel::createMeterObservers()
{
    // Every meter shares myLevelScaler and myMeterSettings, members declared before myMeters so
    // that they outlive it.
    for (std::size_t index = 0; index < myMeters.size(); ++index)
    {
        bindStatus(myMeters[index], theMeterRows[index].level, &control(theMeterRows[index].control), &myLevelScaler,
                   &myMeterSettings);
    }
}
