/*
 * Binds the Preprocessing page. Table-driven loops bind seven check boxes and three compression
 * meters. A combo box, a detected-deemphasis status list and a show/hide observer are bound one by
 * one. digitalDeemphasisEnable drives three observers: the automatic check box, the deemphasis
 * combo, and the show/hide observer that swaps the combo for the detected list.
 */
#include "Tessiva/Panels/Pages/PreprocessingPage.h"

#include "Models/ParameterIds.h"
#include "Platform/Window/Resources.h"
#include "Tessiva/Panels/Pages/PageMeters.h"
#include "Toolkit/Controls/MeterObserver.h"
#include "Toolkit/Controls/Win32CheckBoxObserver.h"
#include "Toolkit/Controls/Win32ComboBoxObserver.h"
#include "Toolkit/Controls/Win32ShowHideObserver.h"
#include "Toolkit/Controls/Win32StringListBoxObserver.h"
#include "Toolkit/Parameter/ParameterId.h"

#include <cstdint>

namespace
{
// This is the value of digitalDeemphasisEnable that means automatic. It serves as the checked
// value of the automatic box and as the trigger value of the show/hide observer.
const std::int16_t theAutomatic = -1;

// The value in checkedValue is what the parameter takes when its box is checked.
struct CheckBinding
{
    int id;
    ParameterId parameter;
    std::int32_t checkedValue;
};

// In the order the observers are made.
const CheckBinding theCheckBoxes[] = {
    {PreprocessingPage::lfeLowpassId, ParameterIds::lfeLowpassFilter, 1},
    {PreprocessingPage::dcHighpassId, ParameterIds::dcHighpassFilter, 1},
    {PreprocessingPage::bandwidthLowpassId, ParameterIds::bandwidthLowpassFilter, 1},
    {PreprocessingPage::phaseShiftId, ParameterIds::surroundPhaseShiftEnable, 1},
    {PreprocessingPage::attenuationId, ParameterIds::surroundAttenuationEnable, 1},
    {PreprocessingPage::overmodulationId, ParameterIds::rfPreEmphasisFilter, 1},
    {PreprocessingPage::deemphasisAutoId, ParameterIds::digitalDeemphasisEnable, theAutomatic}};

struct MeterBinding
{
    int id;
    ParameterId parameter;
    MeterSettings settings;
};

// The table has static storage, so the pointers to its settings that bindControls passes stay
// valid for the program's whole run.
const MeterBinding theMeters[] = {
    {PreprocessingPage::inputLevelMeterId, ParameterIds::compressionLevel, PageMeters::inputLevel()},
    {PreprocessingPage::lineModeMeterId, ParameterIds::dynrngWord, PageMeters::lineMode()},
    {PreprocessingPage::rfModeMeterId, ParameterIds::comprWord, PageMeters::rfMode()}};
}

PreprocessingPage::PreprocessingPage(const DeviceKey& aKey, CTessivaDoc* aDocument)
    : DevicePage(aKey, aDocument, templateId)
{
}

PreprocessingPage::~PreprocessingPage() = default;

void PreprocessingPage::doDataExchange()
{
    // The list must exist before bindControls, which takes its window for the status and show/hide
    // observers.
    myDetectedDeemphasis.emplace(&control(detectedDeemphasisId));
}

void PreprocessingPage::bindControls()
{
    for (int n = 0; n < theCheckBoxCount; ++n)
    {
        // Observer n goes with table row n, so theCheckBoxCount must match the seven rows of
        // theCheckBoxes.
        bindControl(myCheckBoxObservers[n], theCheckBoxes[n].parameter, &control(theCheckBoxes[n].id),
                    theCheckBoxes[n].checkedValue);
    }

    bindControl(myCompressionObserver, ParameterIds::dynamicRangePreset, &control(compressionId), firstCompressionText,
                strings().lastOfRun(firstCompressionText), strings());
    Platform::Window* deemphasis = &control(deemphasisId);
    bindControl(myDeemphasisObserver, ParameterIds::digitalDeemphasisEnable, deemphasis, firstDeemphasisText,
                strings().lastOfRun(firstDeemphasisText), strings());
    // The detected value is shown with the same text run as the combo, so each value reads the
    // same in both controls.
    bindStatus(myDetectedDeemphasisObserver, ParameterIds::digitalDeemphasis, myDetectedDeemphasis->window(),
               firstDeemphasisText, strings().lastOfRun(firstDeemphasisText), strings());
    // Both the combo and the detected list are given to this observer, which toggles them on the
    // automatic value -1.
    bindControl(myDeemphasisShowHideObserver, ParameterIds::digitalDeemphasisEnable, deemphasis,
                myDetectedDeemphasis->window(), theAutomatic);

    for (int n = 0; n < theMeterCount; ++n)
    {
        // All three meters share the page's myScaler. Only their settings differ.
        bindStatus(myMeterObservers[n], theMeters[n].parameter, &control(theMeters[n].id), &myScaler,
                   &theMeters[n].settings);
    }
}
