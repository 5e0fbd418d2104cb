/*
 * Binds the Presets page. Each preset slot has a name edit and a recall button. A local number
 * from 1 to 28 picks which name edit is shown and which preset Save writes. Each button has three
 * observers: its caption follows the preset name, its command sends recallPreset with the slot
 * number, and its status follows currentPreset. doDataExchange must fill myNameEdits before
 * bindControls, which hands them to the observers and to the name-edit selector.
 */
#include "Tessiva/Panels/Pages/PresetsPage.h"

#include "Models/ParameterIds.h"
#include "Platform/Window/Backend.h"
#include "Toolkit/Controls/ButtonCoordinator.h"
#include "Toolkit/Controls/ParameterHandleObserver.h"
#include "Toolkit/Controls/ShowSelectedWindowObserver.h"
#include "Toolkit/Controls/Win32ButtonControlOnlyObserver.h"
#include "Toolkit/Controls/Win32ButtonStatusObserver.h"
#include "Toolkit/Controls/Win32EditObserver.h"
#include "Toolkit/Controls/Win32SpinObserver.h"
#include "Toolkit/Controls/Win32WindowTextObserver.h"
#include "Toolkit/Parameter/ParameterId.h"

#include <cstdint>

using Platform::Notification;

namespace
{
const int theNumberWidth = 2;
const int theLowestSavedPreset = 1;
const int theHighestSavedPreset = 28;

// The wait cursor while a recall goes out, taken down also when it fails.
class WaitCursorScope
{
public:
    // The cursor is reset in the destructor, so it goes back even if click() throws.
    WaitCursorScope() { Platform::Backend::current().showWaitCursor(true); }
    ~WaitCursorScope() { Platform::Backend::current().showWaitCursor(false); }
    WaitCursorScope(const WaitCursorScope&) = delete;
    WaitCursorScope& operator=(const WaitCursorScope&) = delete;
};
}

PresetsPage::PresetsPage(const DeviceKey& aKey, CTessivaDoc* aDocument)
    : DevicePage(aKey, aDocument, templateId),
      myPresetNumber(&myLocalProtocol, ParameterId(0, 0), ParameterValue(theLowestSavedPreset),
                     ParameterValue(theHighestSavedPreset), nullptr),
      myNumberConverter(theNumberWidth)
{
}

PresetsPage::~PresetsPage() = default;

void PresetsPage::doDataExchange()
{
    DevicePage::doDataExchange();
    for (int preset = 0; preset < presetCount; ++preset)
    {
        // Edit ids run in a row from firstNameEditId, one per preset.
        myNameEdits[preset] = &control(firstNameEditId + preset);
    }
}

void PresetsPage::bindControls()
{
    createNameObservers();
    for (int preset = 0; preset < presetCount; ++preset)
    {
        bindControl(myButtonCaptionObservers[preset], ParameterIds::presetName(preset),
                    &control(firstRecallButtonId + preset));
    }
    createRecallObservers();
    attachControl(mySaveHandle, ParameterIds::savePreset);
    // Save reads the number at the moment of the click. See save().
    handle(saveButtonId, Notification::Clicked, [this]() { save(); });

    // The number is the page's own parameter, not the device's.
    bindOwn(myNumberSpinObserver, myPresetNumber, &control(numberSpinId));
}

void PresetsPage::createNameObservers()
{
    for (int preset = 0; preset < presetCount; ++preset)
    {
        bindControl(myNameEditObservers[preset], ParameterIds::presetName(preset), myNameEdits[preset],
                    &myNameConverter);
        // The edit accepts at most nameLength characters.
        myNameEdits[preset]->setTextLimit(nameLength);
    }
    // Uses myPresetNumber to show the name edit of the selected preset. It needs the edits filled
    // in by doDataExchange.
    myNameEditSelector = std::make_unique<ShowSelectedWindowObserver>(&myPresetNumber, presetCount, myNameEdits.data());

    bindOwn(myNumberEditObserver, myPresetNumber, &control(numberEditId), &myNumberConverter);
}

void PresetsPage::createRecallObservers()
{
    for (int preset = 0; preset < presetCount; ++preset)
    {
        // Slot indices start at 0 but preset numbers at 1, so slot 0 recalls preset 1.
        const std::int16_t number = static_cast<std::int16_t>(preset + 1);
        myButtonCoordinators[preset] = std::make_unique<ButtonCoordinator>(&control(firstRecallButtonId + preset));
        ButtonCoordinator* coordinator = myButtonCoordinators[preset].get();
        // A recall shows the wait cursor while it goes out.
        Win32ButtonControlOnlyObserver& command =
            attachControl(myButtonCommandObservers[preset], ParameterIds::recallPreset, coordinator, number);
        // The lambda keeps a reference to the observer that attachControl returned.
        handle(firstRecallButtonId + preset, Notification::Clicked, [&command]() {
            WaitCursorScope waiting;
            command.click();
        });
        // The status observer compares currentPreset with the same number as the button's command.
        bindStatus(myButtonStatusObservers[preset], ParameterIds::currentPreset, coordinator, number);
    }
}

void PresetsPage::save()
{
    // If the save handle's subject is not a ControlParameter, Save does nothing.
    ControlParameter* target = dynamic_cast<ControlParameter*>(mySaveHandle->subject());
    if (target != nullptr)
    {
        // Writing the chosen number, for example 5, to savePreset stores the current settings as
        // preset 5.
        target->setValue(myPresetNumber.value());
    }
}
