/*
 * Builds the unit's front panel on top of the shared one. doDataExchange looks up every control.
 * onInitDialog then binds each control to its device parameter, sets up the name and finally
 * creates the row of pages. The unit's own observers are made inside guarded, in a fixed order.
 * The unit name's observer and the pages are made outside it, so their failures reach the caller.
 * The typed unit name goes to the device only when its field loses focus or when Enter reaches
 * onOK, and the field is refreshed each time.
 */
#include "Tessiva/Panels/UnitFrontPanel.h"

#include "Models/ParameterIds.h"
#include "Platform/Window/Resources.h"
#include "Platform/Window/Window.h"
#include "Tessiva/CTessivaDoc.h"
#include "Tessiva/Controls/LedBitmaps.h"
#include "Tessiva/Panels/UnitNameObserver.h"
#include "Toolkit/Controls/Win32BitmapObserver.h"
#include "Toolkit/Controls/Win32CheckBoxObserver.h"
#include "Toolkit/Controls/Win32ComboBoxObserver.h"
#include "Toolkit/Controls/Win32EditObserver.h"
#include "Toolkit/Controls/Win32NumberListBoxObserver.h"
#include "Toolkit/Controls/Win32SpinObserver.h"
#include "Toolkit/Controls/Win32WindowTextObserver.h"
#include "Toolkit/Parameter/ParameterId.h"

using Platform::Notification;

namespace
{
// The reported delay list covers both models' delays.
const int theLowestDelay = 70;
const int theHighestDelay = 450;
const int theDelayListWidth = 2;
}

UnitFrontPanel::UnitFrontPanel(const DeviceKey& aKey, CTessivaDoc* aDocument)
    : FrontPanel(aKey, aDocument, templateId)
{
}

UnitFrontPanel::~UnitFrontPanel() = default;

void UnitFrontPanel::getName(std::string& aName) const
{
    // myName is filled by myUnitNameObserver; until then this gives an empty string.
    aName = myName;
}

void UnitFrontPanel::doDataExchange()
{
    FrontPanel::doDataExchange();
    myModelName = &control(modelNameId);
    myRevision = &control(revisionId);
    // The reported delay list is wrapped in a ReadOnlyListBox; createUnitObservers reads it
    // through ->, so this has to run first.
    myCodingDelayCurrent.emplace(&control(codingDelayCurrentId));
    myBypass = &control(bypassId);
    myClockSource = &control(clockSourceId);
    myCodingDelayMode = &control(codingDelayModeId);
    myCodingDelayRequested = &control(codingDelayRequestedId);
    myCodingDelaySpin = &control(codingDelaySpinId);
    // The tab control is only attached here; its pages are added at the end of onInitDialog.
    myPages.attach(&control(pagesId));
    myUnitName = &control(unitNameId);
    myPassThroughLed = &control(passThroughLedId);
    myClockLed = &control(clockLedId);
}

void UnitFrontPanel::bindNotifications()
{
    handle(unitNameId, Notification::FocusLost, [this]() { commitUnitName(); });
}

void UnitFrontPanel::onOK()
{
    guarded([this]() { commitUnitName(); });
}

void UnitFrontPanel::commitUnitName()
{
    // The observer is null until createEditObservers has run, so a loss of focus or an Enter
    // before that, or after a failed creation, does nothing.
    if (myUnitNameEditObserver)
    {
        // commit sends the field's text to the parameter; refresh then shows the parameter's value
        // in the field again.
        myUnitNameEditObserver->commit();
        myUnitNameEditObserver->refresh();
    }
}

bool UnitFrontPanel::onInitDialog()
{
    // The base dialog is initialised first, so the shared controls and observers exist before the
    // unit's are added; its result is returned unchanged.
    const bool result = FrontPanel::onInitDialog();
    bindNotifications();
    guarded([this]() { createUnitObservers(); });
    // Outside the guard: a failure here reaches the caller, which shows it.
    attachControl(myUnitNameObserver, ParameterIds::unitName, key(), &myName, window()->parent());
    // The pages come last, once the panel's own observers and the name are in place.
    myPages.addPages(key(), document());
    return result;
}

void UnitFrontPanel::createUnitObservers()
{
    bindControl(myBypassObserver, ParameterIds::bypassMode, myBypass, 1);
    bindControl(myTimeCodeObserver, ParameterIds::timeCodeControl, &control(timeCodeCtrlId), 1);
    // The reported delay list runs from 70 to 450, the range that covers both models, passed with
    // the list's width.
    bindStatus(myCodingDelayCurrentObserver, ParameterIds::currentCodingDelay, myCodingDelayCurrent->window(),
               theLowestDelay, theHighestDelay, theDelayListWidth);
    bindControl(myClockSourceObserver, ParameterIds::clockSource, myClockSource, firstClockSourceText,
                strings().lastOfRun(firstClockSourceText), strings());
    bindControl(myCodingDelayModeObserver, ParameterIds::codingDelayMode, myCodingDelayMode, firstDelayModeText,
                strings().lastOfRun(firstDelayModeText), strings());
    createEditObservers();
    createSpinObserver();
    createLedObservers();
    createIdentityObservers();
}

void UnitFrontPanel::createEditObservers()
{
    bindControl(myCodingDelayEditObserver, ParameterIds::codingDelayValue, myCodingDelayRequested, &myDelayConverter);
    // The limit of three characters matches the width that myDelayConverter was built with.
    myCodingDelayRequested->setTextLimit(delayLength);
    // The name goes out when the field loses the focus or on Enter, not at each key.
    attachControl(myUnitNameEditObserver, ParameterIds::unitName, myUnitName, &myNameConverter);
    myUnitName->setTextLimit(nameLength);
}

void UnitFrontPanel::createSpinObserver()
{
    bindControl(myCodingDelaySpinObserver, ParameterIds::codingDelayValue, myCodingDelaySpin);
}

void UnitFrontPanel::createLedObservers()
{
    const Platform::Resources& program = resources();
    // A bitmap that cannot be loaded fails with the given message, which stops createUnitObservers
    // before the LEDs and the identity fields are bound.
    myLedRed = LoadedBitmap::require(program, LedBitmaps::red, "Error loading the red led");
    myLedOff = LoadedBitmap::require(program, LedBitmaps::off, "Error loading the off led");
    myLedOn = LoadedBitmap::require(program, LedBitmaps::on, "Error loading the on led");
    // Both LEDs share myPositiveTest and the on picture; pass through falls back to the off
    // picture, and clock lock to the red one.
    bindStatus(myPassThroughLedObserver, ParameterIds::passThroughMode, myPassThroughLed, &myPositiveTest, &*myLedOn,
               &*myLedOff);
    bindStatus(myClockLedObserver, ParameterIds::clockLock, myClockLed, &myPositiveTest, &*myLedOn, &*myLedRed);
}

void UnitFrontPanel::createIdentityObservers()
{
    // Bound as status: the device type and firmware version are only shown.
    bindStatus(myModelNameObserver, ParameterIds::deviceType, myModelName);
    bindStatus(myRevisionObserver, ParameterIds::firmwareVersion, myRevision);
}
