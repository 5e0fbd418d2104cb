/*
 * Refuses a unit whose reported device type differs from the expected type, ignoring case. The
 * check runs once on construction and again on each new value, and throws a VornaException on a
 * mismatch.
 */
#include "Models/Unit/DeviceTypeCheck.h"

#include "Models/ParameterIds.h"
#include "Models/Unit/SameTextIgnoringCase.h"
#include "Toolkit/Parameter/Parameter.h"
#include "Toolkit/Parameter/VornaException.h"
#include "Toolkit/Parameter/UnitText.h"

DeviceTypeCheck::DeviceTypeCheck(StatusCollection* aStatusCollection, ControlCollection* aControlCollection,
                                 const std::string& anExpectedType)
    : UnitRule(findStatus(aStatusCollection, ParameterIds::deviceType), aStatusCollection,
               aControlCollection),
      myExpectedType(anExpectedType)
{
    onNewValue();
}

void DeviceTypeCheck::onNewValue()
{
    const std::string deviceType = status(ParameterIds::deviceType).value().toString();
    if (!sameTextIgnoringCase(deviceType, myExpectedType))
    {
        // Thrown from the constructor, this stops the table from being built. The reported type is
        // passed through UnitText::toDisplay, while the expected type appears as given.
        throw VornaException("This device appears to be a " + UnitText::toDisplay(deviceType) + ", not a " + myExpectedType);
    }
}
