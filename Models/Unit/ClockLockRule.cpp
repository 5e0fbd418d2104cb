/*
 * Derives the clock-lock status from the clock source and the lock statuses: source 0 uses input
 * lock, sources 1 and 2 use reference lock, and sources 3 to 5 are always locked. The caller
 * passes in the watched parameter, so the rule can be installed on each parameter it depends on.
 * The constructor applies the rule once.
 */
#include "Models/Unit/ClockLockRule.h"

#include "Models/ParameterIds.h"
#include "Toolkit/Parameter/ControlParameter.h"
#include "Toolkit/Parameter/ParameterValueMap.h"
#include "Toolkit/Parameter/VornaException.h"

ClockLockRule::ClockLockRule(Parameter* aWatched, StatusCollection* aStatusCollection,
                             ControlCollection* aControlCollection)
    : UnitRule(aWatched, aStatusCollection, aControlCollection)
{
    onSubjectUpdated();
}

void ClockLockRule::onSubjectUpdated()
{
    const int clockSource = valueOf(control(ParameterIds::clockSource));
    const Parameter& referenceLocked = status(ParameterIds::referenceInputLocked);
    const Parameter& inputLocked = status(ParameterIds::inputLocked);
    Parameter& clockLock = status(ParameterIds::clockLock);
    // Any nonzero lock status is reduced to 1; for example, input locked 3 with source 0 gives 1.
    // An unknown source throws before clockLock changes.
    int locked = 0;
    switch (clockSource)
    {
    case 0:
        locked = valueOf(inputLocked) != 0 ? 1 : 0;
        break;
    case 1:
    case 2:
        locked = valueOf(referenceLocked) != 0 ? 1 : 0;
        break;
    case 3:
    case 4:
    case 5:
        locked = 1;
        break;
    default:
        throw VornaException("Invalid clock source.");
    }
    // As a value of its own: 'o' 2 notifies only when it changes.
    ParameterValueMap values;
    values[clockLock.id()] = ParameterValue(locked);
    clockLock.update(values);
}
