/*
 * Shows the five reference input status fields only while the lock status is available and reports
 * locked, and hides them otherwise. The rule runs once on construction, so the fields start out
 * matching the unit.
 */
#include "Models/Unit/ReferenceLockRule.h"

#include "Models/ParameterIds.h"
#include "Toolkit/Parameter/ControlParameter.h"

ReferenceLockRule::ReferenceLockRule(StatusCollection* aStatusCollection, ControlCollection* aControlCollection)
    : UnitRule(findStatus(aStatusCollection, ParameterIds::referenceInputLocked), aStatusCollection, aControlCollection)
{
    onSubjectUpdated();
}

void ReferenceLockRule::onSubjectUpdated()
{
    // myAvailable comes from the rule's base. An unavailable lock status hides the fields even
    // when its last value was nonzero.
    const bool locked = myAvailable && watchedValue() != 0;
    const ParameterId fields[] = {ParameterIds::referenceInputSamplingFrequency,
                                  ParameterIds::referenceInputSignalIntegrity,
                                  ParameterIds::referenceInputCsProConsumerBit,
                                  ParameterIds::referenceInputCsSamplingFrequency,
                                  ParameterIds::referenceInputCsAudioBit};
    for (const ParameterId& field : fields)
    {
        status(field).setAvailable(locked, source());
    }
}
