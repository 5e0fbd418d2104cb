#include "Toolkit/Parameter/RestoreIdAndValue.h"

#include "Platform/Assertion.h"
#include "Toolkit/Parameter/ControlCollection.h"
#include "Toolkit/Parameter/UnitText.h"

RestoreIdAndValue::RestoreIdAndValue(ControlCollection* aCollection, ParameterValueMap* aRetries)
    : myCollection(aCollection), myRetries(aRetries)
{
    VORNA_ASSERT(aCollection != NULL);
    VORNA_ASSERT(aRetries != NULL);
    myRetries->clear();
}

void RestoreIdAndValue::operator()(const std::pair<const ParameterId, ParameterValue>& aRecord)
{
    ControlParameter& parameter = myCollection->find(aRecord.first);
    if (!parameter.restorable())
    {
        return;
    }
    // A text this program once wrote as UTF-8 goes to the unit in its code page.
    const ParameterValue value = UnitText::normalisedValue(parameter, aRecord.second);
    parameter.setValue(value);
    if (parameter.value() != value)
    {
        (*myRetries)[aRecord.first] = aRecord.second;
    }
}
