/*
 * Makes the time-code format and the current hour, minute, second and frame statuses available
 * only while the time-code-present status is available and not 0, with that status named as
 * source. The constructor applies this once when the rule is installed.
 */
#include "Models/TimeCodePresentRule.h"

#include "Models/ParameterIds.h"
#include "Toolkit/Parameter/Parameter.h"

TimeCodePresentRule::TimeCodePresentRule(StatusCollection* aStatusCollection, ControlCollection* aControlCollection)
    : TableObserver(&findStatus(aStatusCollection, ParameterIds::timeCodePresent), aStatusCollection,
                    aControlCollection)
{
    onSubjectUpdated();
}

void TimeCodePresentRule::onSubjectUpdated()
{
    const bool available = subjectAvailableAndSet();
    status(ParameterIds::timeCodeFormat).setAvailable(available, source());
    status(ParameterIds::currentTimeCodeHour).setAvailable(available, source());
    status(ParameterIds::currentTimeCodeMinute).setAvailable(available, source());
    status(ParameterIds::currentTimeCodeSecond).setAvailable(available, source());
    status(ParameterIds::currentTimeCodeFrame).setAvailable(available, source());
}
