/*
 * Binds the Dual Mono page, where every control shows a second-programme parameter (names ending
 * in Two). It binds one check box and three combo boxes, then three meters. All three meters share
 * the page's linear scaler, while each gets its own settings from PageMeters.
 */
#include "Tessiva/Panels/Pages/DualMonoPage.h"

#include "Models/ParameterIds.h"
#include "Platform/Window/Resources.h"
#include "Tessiva/Panels/Pages/PageMeters.h"
#include "Toolkit/Controls/MeterObserver.h"
#include "Toolkit/Controls/Win32CheckBoxObserver.h"
#include "Toolkit/Controls/Win32ComboBoxObserver.h"
#include "Toolkit/Parameter/ParameterId.h"

DualMonoPage::DualMonoPage(const DeviceKey& aKey, CTessivaDoc* aDocument)
    : DevicePage(aKey, aDocument, templateId)
{
}

DualMonoPage::~DualMonoPage() = default;

void DualMonoPage::bindControls()
{
    // Uses productionInfoTwoExists with 1 as the checked value.
    bindControl(myInfoExistsObserver, ParameterIds::productionInfoTwoExists, &control(infoExistsId), 1);
    bindControl(myDialogNormalizationObserver, ParameterIds::dialogNormalizationTwo, &control(dialogNormalizationId),
                firstDialogNormalizationText, strings().lastOfRun(firstDialogNormalizationText), strings());
    // The mix-level and room-type texts are the same runs that BitstreamInfoPage uses.
    bindControl(myMixLevelObserver, ParameterIds::mixLevelTwo, &control(mixLevelId), firstMixLevelText,
                strings().lastOfRun(firstMixLevelText), strings());
    bindControl(myRoomTypeObserver, ParameterIds::roomTypeTwo, &control(roomTypeId), firstRoomTypeText,
                strings().lastOfRun(firstRoomTypeText), strings());

    // Each meter keeps its own copy of its settings.
    const MeterSettings inputLevel = PageMeters::inputLevel();
    // Unlike the front panel's level bars, these meters scale linearly, through myScaler, which is
    // declared before them and outlives them.
    bindStatus(myInputLevelObserver, ParameterIds::compressionLevelTwo, &control(inputLevelBarId), &myScaler,
               &inputLevel);
    const MeterSettings lineMode = PageMeters::lineMode();
    bindStatus(myLineModeObserver, ParameterIds::dynrngWordTwo, &control(lineModeBarId), &myScaler, &lineMode);
    const MeterSettings rfMode = PageMeters::rfMode();
    bindStatus(myRfModeObserver, ParameterIds::comprWordTwo, &control(rfModeBarId), &myScaler, &rfMode);
}
