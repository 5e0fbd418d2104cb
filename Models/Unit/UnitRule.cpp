/*
 * Lookups and value reads shared by the unit rules: the static finders serve constructors, before
 * the observer base exists, while control and status search myControlCollection and
 * myStatusCollection from the ParameterObserver base anew each time a rule runs.
 */
#include "Models/Unit/UnitRule.h"

#include "Platform/Assertion.h"
#include "Toolkit/Parameter/ControlCollection.h"
#include "Toolkit/Parameter/ControlParameter.h"
#include "Toolkit/Parameter/StatusCollection.h"

UnitRule::UnitRule(Parameter* aSubject, StatusCollection* aStatusCollection, ControlCollection* aControlCollection)
    : ParameterObserver(aSubject, aStatusCollection, aControlCollection)
{
}

ControlParameter* UnitRule::findControl(ControlCollection* aControlCollection, const ParameterId& anId)
{
    // A null collection stops at the assertion; find returns a reference, so the address returned
    // is never null.
    VORNA_ASSERT(aControlCollection != NULL);
    return &aControlCollection->find(anId);
}

Parameter* UnitRule::findStatus(StatusCollection* aStatusCollection, const ParameterId& anId)
{
    VORNA_ASSERT(aStatusCollection != NULL);
    return &aStatusCollection->find(anId);
}

ControlParameter& UnitRule::control(const ParameterId& anId) const
{
    return *findControl(myControlCollection, anId);
}

Parameter& UnitRule::status(const ParameterId& anId) const
{
    return *findStatus(myStatusCollection, anId);
}

Parameter* UnitRule::source() const
{
    return parameter();
}

int UnitRule::watchedValue() const
{
    // myValue is what the observer base last recorded, which may differ from the parameter's
    // present value that valueOf reads.
    return myValue.toShort();
}

int UnitRule::valueOf(const Parameter& aParameter)
{
    return aParameter.value().toShort();
}
