/*
 * Keeps a panel's copy of the unit name in step with the device's unit name parameter. Each change
 * of the parameter is converted to display text, stored through the pointer given at construction,
 * and followed by a relabel of the panel's tab for its key.
 */
#include "Tessiva/Panels/UnitNameObserver.h"

#include "Platform/Assertion.h"
#include "Tessiva/Panels/DeviceTabControl.h"
#include "Toolkit/Parameter/Parameter.h"
#include "Toolkit/Parameter/UnitText.h"

UnitNameObserver::UnitNameObserver(const DeviceKey& aKey, std::string* aName, Platform::Window* aTabControl)
    : myName(aName), myTabControl(aTabControl), myKey(aKey)
{
    VORNA_ASSERT(aName != NULL);
}

void UnitNameObserver::update(Subject* aSubject)
{
    // Only notifications from the subject this observer is attached to count; a null or foreign
    // subject is ignored.
    if (aSubject == nullptr || aSubject != subject())
    {
        return;
    }
    // A subject that is not a Parameter leaves the stored name as it was.
    const Parameter* parameter = dynamic_cast<const Parameter*>(aSubject);
    if (parameter == nullptr)
    {
        return;
    }
    *myName = UnitText::toDisplay(parameter->value().toString());
    // Looked up each time: the tab control may be gone before the panel.
    if (DeviceTabControl* tabs = DeviceTabControl::fromWindow(myTabControl))
    {
        // relabel takes the device key, so only this panel's tab changes.
        tabs->relabel(myKey);
    }
}
