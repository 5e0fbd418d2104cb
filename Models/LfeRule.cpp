#include "Models/LfeRule.h"

#include "Models/ParameterIds.h"
#include "Toolkit/Parameter/ControlParameter.h"

LfeRule::LfeRule(StatusCollection* aStatusCollection, ControlCollection* aControlCollection)
    : TableObserver(&findControl(aControlCollection, ParameterIds::lfeChannel), aStatusCollection, aControlCollection)
{
    onSubjectUpdated();
}

void LfeRule::onSubjectUpdated()
{
    const bool available = subjectAvailableAndSet();
    control(ParameterIds::lfeLowpassFilter).setAvailable(available, source());
    status(ParameterIds::lfeSignalLevel).setAvailable(available, source());
}
