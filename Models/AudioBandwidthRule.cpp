#include "Models/AudioBandwidthRule.h"

#include "Models/ParameterIds.h"
#include "Toolkit/Parameter/Parameter.h"

AudioBandwidthRule::AudioBandwidthRule(StatusCollection* aStatusCollection, ControlCollection* aControlCollection)
    : TableObserver(&findStatus(aStatusCollection, ParameterIds::reportedEncoderState), aStatusCollection,
                    aControlCollection)
{
    onSubjectUpdated();
}

void AudioBandwidthRule::onSubjectUpdated()
{
    const bool available = subjectValue() != 0;
    status(ParameterIds::audioBandwidthStatus).setAvailable(available, source());
}
