/*
 * Makes the control reserved by the second flag available only while that flag is available and
 * not 0, with the flag named as source. The constructor applies this once when the rule is
 * installed.
 */
#include "Models/ReservedFlagTwoRule.h"

#include "Models/ParameterIds.h"
#include "Toolkit/Parameter/ControlParameter.h"

ReservedFlagTwoRule::ReservedFlagTwoRule(StatusCollection* aStatusCollection, ControlCollection* aControlCollection)
    : TableObserver(&findControl(aControlCollection, ParameterIds::reservedFlagTwo), aStatusCollection,
                    aControlCollection)
{
    onSubjectUpdated();
}

void ReservedFlagTwoRule::onSubjectUpdated()
{
    const bool available = subjectAvailableAndSet();
    control(ParameterIds::reservedByFlagTwo).setAvailable(available, source());
}
