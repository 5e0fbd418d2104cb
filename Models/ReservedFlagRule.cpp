/*
 * Makes the control reserved by the flag available only while the flag itself is available and not
 * 0, with the flag named as source. The constructor applies this once when the rule is installed.
 */
#include "Models/ReservedFlagRule.h"

#include "Models/ParameterIds.h"
#include "Toolkit/Parameter/ControlParameter.h"

ReservedFlagRule::ReservedFlagRule(StatusCollection* aStatusCollection, ControlCollection* aControlCollection)
    : TableObserver(&findControl(aControlCollection, ParameterIds::reservedFlag), aStatusCollection, aControlCollection)
{
    onSubjectUpdated();
}

void ReservedFlagRule::onSubjectUpdated()
{
    const bool available = subjectAvailableAndSet();
    control(ParameterIds::reservedByFlag).setAvailable(available, source());
}
