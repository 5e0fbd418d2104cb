/*
 * Builds the KQ310 front panel by adding a sample-rate choice and a row of pages to the shared
 * panel. doDataExchange extends the shared exchange with the pages control, the Auto check box,
 * the rate combo box and a read-only status list. onInitDialog binds the sample-rate observers
 * inside the guard once the shared ones exist, then adds the pages outside it.
 */
#include "Tessiva/Panels/Kq310FrontPanel.h"

#include "Models/ParameterIds.h"
#include "Platform/Window/StringTable.h"
#include "Platform/Window/Window.h"
#include "Tessiva/CTessivaDoc.h"
#include "Toolkit/Controls/Win32CheckBoxObserver.h"
#include "Toolkit/Controls/Win32ComboBoxObserver.h"
#include "Toolkit/Controls/Win32ShowHideObserver.h"
#include "Toolkit/Controls/Win32StringListBoxObserver.h"
#include "Toolkit/Parameter/ParameterId.h"

namespace
{
// The sample-rate value that the Auto check box writes and that the selector treats as Auto.
const int theAutomatic = -1;
}

// The base gets this panel's template id, 101.
Kq310FrontPanel::Kq310FrontPanel(const DeviceKey& aKey, CTessivaDoc* aDocument, PollingView* aView)
    : FrontPanel(aKey, aDocument, templateId), myView(aView)
{
}

Kq310FrontPanel::~Kq310FrontPanel() = default;

void Kq310FrontPanel::getName(std::string& aName) const
{
    aName = "Kq310";
}

void Kq310FrontPanel::doDataExchange()
{
    // The shared controls are exchanged first, then this panel's own.
    FrontPanel::doDataExchange();
    myPages.attach(&control(pagesId));
    control(autoId);
    control(sampleRateId);
    mySampleRateStatus.emplace(&control(sampleRateStatusId));
}

bool Kq310FrontPanel::onInitDialog()
{
    const bool result = FrontPanel::onInitDialog();
    // These observers have their own guarded call, so a failure among the shared observers does
    // not stop them.
    guarded([this]() { createSampleRateObservers(); });
    // Outside the guard: a page that cannot be made reaches the caller.
    myPages.addPages(key(), document(), myView);
    return result;
}

void Kq310FrontPanel::createSampleRateObservers()
{
    // The rate combo box and the status list both take their texts from the same run, which starts
    // at firstRateText.
    bindControl(mySampleRateObserver, ParameterIds::sampleRate, &control(sampleRateId), firstRateText,
                strings().lastOfRun(firstRateText), strings());
    bindControl(myAutoObserver, ParameterIds::sampleRate, &control(autoId), theAutomatic);
    bindStatus(mySampleRateStatusObserver, ParameterIds::sampleRateStatus, &control(sampleRateStatusId), firstRateText,
               strings().lastOfRun(firstRateText), strings());
    // The selector is given sampleRate, the combo box, the status list and the Auto value.
    bindControl(mySampleRateSelector, ParameterIds::sampleRate, &control(sampleRateId), &control(sampleRateStatusId),
                theAutomatic);
}
