/*
 * Adds three controls to the time code page: a combo box for the source, a combo box for the
 * preset to recall, and a read-only list of the current preset. Each is bound after the base
 * page's fields. doDataExchange must run before bindControls, because it sets mySource,
 * myPendingPreset and the optional myCurrentPreset, which bindControls dereferences.
 */
#include "Tessiva/Panels/Pages/UnitTimeCodePage.h"

#include "Models/ParameterIds.h"
#include "Platform/Window/Resources.h"
#include "Platform/Window/Window.h"
#include "Toolkit/Controls/ComboBoxItemTextObserver.h"
#include "Toolkit/Controls/ListBoxItemTextObserver.h"
#include "Toolkit/Controls/Win32ComboBoxObserver.h"
#include "Toolkit/Controls/Win32StringListBoxObserver.h"
#include "Toolkit/Parameter/ParameterId.h"

UnitTimeCodePage::UnitTimeCodePage(const DeviceKey& aKey, CTessivaDoc* aDocument)
    : TimeCodePage(aKey, aDocument, templateId)
{
}

UnitTimeCodePage::~UnitTimeCodePage() = default;

void UnitTimeCodePage::doDataExchange()
{
    TimeCodePage::doDataExchange();
    mySource = &control(sourceId);
    myPendingPreset = &control(pendingPresetId);
    // The list is wrapped once its window exists; bindControls reads it through ->, so it has to
    // be set by then.
    myCurrentPreset.emplace(&control(currentPresetId));
}

void UnitTimeCodePage::bindControls()
{
    TimeCodePage::bindControls();
    // One text: the observer adds the next ones as the range of 'a'7 asks.
    bindControl(mySourceObserver, ParameterIds::timeCodeSource, mySource, firstSourceText, firstSourceText, strings());
    // The pending and the current preset share the same texts, from firstPresetText to
    // lastPresetText.
    bindControl(myPendingPresetObserver, ParameterIds::recallPresetPending, myPendingPreset, firstPresetText,
                lastPresetText, strings());
    bindStatus(myCurrentPresetObserver, ParameterIds::currentPreset, myCurrentPreset->window(), firstPresetText,
               lastPresetText, strings());
    // Each preset's name parameter feeds the item of the same number in both the current-preset
    // list and the pending-preset box, so a name changed on the device shows in both.
    for (int preset = 0; preset < presetCount; ++preset)
    {
        // Item 0 is "None": preset n + 1 is item n + 1.
        const ParameterId name = ParameterIds::presetName(preset);
        bindControl(myListItemObservers[preset], name, preset + 1, myCurrentPreset->window());
        bindControl(myComboItemObservers[preset], name, preset + 1, myPendingPreset);
    }
}
