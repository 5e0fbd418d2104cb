/*
 * Makes the mix level and room type controls available exactly when the production-info flag's
 * last seen value is not 0, with the flag named as source. The constructor applies this once when
 * the rule is installed.
 */
#include "Models/ProductionInfoRule.h"

#include "Models/ParameterIds.h"
#include "Toolkit/Parameter/ControlParameter.h"

ProductionInfoRule::ProductionInfoRule(StatusCollection* aStatusCollection, ControlCollection* aControlCollection)
    : TableObserver(&findControl(aControlCollection, ParameterIds::productionInfoExists), aStatusCollection,
                    aControlCollection)
{
    onSubjectUpdated();
}

void ProductionInfoRule::onSubjectUpdated()
{
    // Only the flag's value counts here, not whether the flag itself is available.
    const bool available = subjectValue() != 0;
    control(ParameterIds::mixLevel).setAvailable(available, source());
    control(ParameterIds::roomType).setAvailable(available, source());
}
