#include "Models/InputLockedRule.h"

#include "Models/ParameterIds.h"
#include "Toolkit/Parameter/Parameter.h"

InputLockedRule::InputLockedRule(StatusCollection* aStatusCollection, ControlCollection* aControlCollection)
    : TableObserver(&findStatus(aStatusCollection, ParameterIds::inputLocked), aStatusCollection, aControlCollection)
{
    onSubjectUpdated();
}

void InputLockedRule::onSubjectUpdated()
{
    const bool available = subjectAvailableAndSet();
    status(ParameterIds::inputSamplingFrequency).setAvailable(available, source());
    status(ParameterIds::inputSignalIntegrity).setAvailable(available, source());
    status(ParameterIds::channelStatusProConsumerBit).setAvailable(available, source());
    status(ParameterIds::csSamplingFrequency).setAvailable(available, source());
    status(ParameterIds::channelStatusEmphasis).setAvailable(available, source());
    status(ParameterIds::channelStatusAudioBit).setAvailable(available, source());
}
