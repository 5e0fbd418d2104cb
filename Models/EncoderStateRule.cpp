#include "Models/EncoderStateRule.h"

#include "Models/ParameterIds.h"
#include "Toolkit/Parameter/ControlParameter.h"

namespace
{
const int timeCodeControl = 2;
}

EncoderStateRule::EncoderStateRule(StatusCollection* aStatusCollection, ControlCollection* aControlCollection)
    : TableObserver(&findControl(aControlCollection, ParameterIds::requestedEncoderState), aStatusCollection,
                    aControlCollection)
{
    onSubjectUpdated();
}

void EncoderStateRule::onSubjectUpdated()
{
    ControlParameter& timeCodeSwitch = control(ParameterIds::timeCodeControl);
    timeCodeSwitch.setAvailable(parameter()->maximum().toShort() >= timeCodeControl, source());
    timeCodeSwitch.write(ParameterValue(subjectValue() == timeCodeControl ? 1 : 0));
}
