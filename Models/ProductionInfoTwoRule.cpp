/*
 * Ties the second mix level and room type to the second production-info flag and to the audio
 * coding mode. It overrides update itself and its constructor is empty, so their availability
 * stays as it is until the flag's first update.
 */
#include "Models/ProductionInfoTwoRule.h"

#include "Models/ParameterIds.h"
#include "Toolkit/Parameter/ControlParameter.h"

ProductionInfoTwoRule::ProductionInfoTwoRule(StatusCollection* aStatusCollection,
                                             ControlCollection* aControlCollection)
    : TableObserver(&findControl(aControlCollection, ParameterIds::productionInfoTwoExists), aStatusCollection,
                    aControlCollection)
{
}

void ProductionInfoTwoRule::update(Subject* aSubject)
{
    // Notifications from any parameter other than the flag are ignored.
    if (aSubject == nullptr || aSubject != mySubject)
    {
        return;
    }
    // Reads the current values of the flag and the coding mode directly. Both controls are
    // available only when the flag is not 0 and the mode is 0.
    const bool available = parameter()->value().toShort() != 0 && control(ParameterIds::audioCodingMode).value().toShort() == 0;
    control(ParameterIds::mixLevelTwo).setAvailable(available, source());
    control(ParameterIds::roomTypeTwo).setAvailable(available, source());
}
