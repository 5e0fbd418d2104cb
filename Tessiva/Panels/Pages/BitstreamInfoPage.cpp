/*
 * Binds the bitstream-information page: three check boxes, then five combo boxes taken from one
 * table. Most controls go through bindControl. The original-bitstream box is attached on its own
 * and routed to myTellingBinder, so its failures are only reported.
 */
#include "Tessiva/Panels/Pages/BitstreamInfoPage.h"

#include "Models/ParameterIds.h"
#include "Platform/Window/Resources.h"
#include "Toolkit/Controls/Win32CheckBoxObserver.h"
#include "Toolkit/Controls/Win32ComboBoxObserver.h"
#include "Toolkit/Parameter/ParameterId.h"

BitstreamInfoPage::BitstreamInfoPage(const DeviceKey& aKey, CTessivaDoc* aDocument)
    : DevicePage(aKey, aDocument, templateId)
{
}

BitstreamInfoPage::~BitstreamInfoPage() = default;

void BitstreamInfoPage::bindControls()
{
    // Check boxes are bound before the combo boxes; no step here depends on that order.
    createCheckBoxObservers();
    createComboBoxObservers();
}

void BitstreamInfoPage::createCheckBoxObservers()
{
    // Each check box here uses 1 as its checked value.
    bindControl(myCopyrightObserver, ParameterIds::copyrightBit, &control(copyrightBitId), 1);
    // This one only tells: the device stays open, also after a wire error.
    myTellingBinder.route(
        &attachControl(myOriginalObserver, ParameterIds::originalBitStream, &control(originalBitstreamId), 1));
    bindControl(myInfoExistsObserver, ParameterIds::productionInfoExists, &control(infoExistsId), 1);
}

void BitstreamInfoPage::createComboBoxObservers()
{
    // Each row links an observer member to its control, its first item text and its parameter;
    // adding a combo box needs only a new row.
    const struct
    {
        std::unique_ptr<Win32ComboBoxObserver>* observer;
        int id;
        unsigned firstText;
        ParameterId parameter;
    } combos[] = {{&myMixLevelObserver, mixLevelId, firstMixLevelText, ParameterIds::mixLevel},
                  {&myCenterMixObserver, centerMixLevelId, firstCenterMixText, ParameterIds::centerMixLevel},
                  {&mySurroundMixObserver, surroundMixLevelId, firstSurroundMixText, ParameterIds::surroundMixLevel},
                  {&mySurroundModeObserver, surroundModeId, firstSurroundModeText, ParameterIds::surroundMode},
                  {&myRoomTypeObserver, roomTypeId, firstRoomTypeText, ParameterIds::roomType}};
    // Every combo box is filled from its first text through the end of that text's run in the
    // string table.
    for (const auto& combo : combos)
    {
        bindControl(*combo.observer, combo.parameter, &control(combo.id), combo.firstText,
                    strings().lastOfRun(combo.firstText), strings());
    }
}
