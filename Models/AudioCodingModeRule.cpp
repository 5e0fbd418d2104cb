#include "Models/AudioCodingModeRule.h"

#include "Models/ParameterIds.h"
#include "Toolkit/Parameter/ControlParameter.h"

AudioCodingModeRule::AudioCodingModeRule(StatusCollection* aStatusCollection, ControlCollection* aControlCollection)
    : TableObserver(&findControl(aControlCollection, ParameterIds::audioCodingMode), aStatusCollection,
                    aControlCollection)
{
    onSubjectUpdated();
}

void AudioCodingModeRule::onSubjectUpdated()
{
    // 0 "1+1", 1 "1/0", 2 "2/0", 3 "3/0", 4 "2/1", 5 "3/1", 6 "2/2", 7 "3/2".
    const int mode = subjectValue();
    const bool hasCenter = mode % 2 != 0;
    const bool dualMono = mode == 0;

    status(ParameterIds::couplingFrequencyStatus).setAvailable(mode >= 2, source());
    status(ParameterIds::leftSignalLevel).setAvailable(mode != 1, source());
    status(ParameterIds::rightSignalLevel).setAvailable(mode != 1, source());
    status(ParameterIds::centerSignalLevel).setAvailable(hasCenter, source());
    status(ParameterIds::leftSurroundSignalLevel).setAvailable(mode >= 4, source());
    status(ParameterIds::rightSurroundSignalLevel).setAvailable(mode >= 6, source());
    status(ParameterIds::compressionLevelTwo).setAvailable(dualMono, source());
    status(ParameterIds::dynrngWordTwo).setAvailable(dualMono, source());
    status(ParameterIds::comprWordTwo).setAvailable(dualMono, source());

    control(ParameterIds::centerMixLevel).setAvailable(hasCenter && mode != 1, source());
    ControlParameter& lfe = control(ParameterIds::lfeChannel);
    lfe.setAvailable(mode >= 3, source());
    lfe.setMaximum(ParameterValue(mode >= 3 ? 1 : 0), source());
    control(ParameterIds::bitStreamMode).setMaximum(ParameterValue(mode != 0 ? 7 : 6), source());
    control(ParameterIds::surroundAttenuationEnable).setAvailable(mode >= 4, source());
    control(ParameterIds::surroundMixLevel).setAvailable(mode >= 4, source());
    control(ParameterIds::surroundPhaseShiftEnable).setAvailable(mode >= 4, source());
    control(ParameterIds::surroundMode).setAvailable(mode == 2, source());
    control(ParameterIds::productionInfoTwoExists).setAvailable(dualMono, source());
    control(ParameterIds::dialogNormalizationTwo).setAvailable(dualMono, source());
    const bool secondProductionInfo = dualMono && control(ParameterIds::productionInfoTwoExists).value().toShort() != 0;
    control(ParameterIds::mixLevelTwo).setAvailable(secondProductionInfo, source());
    control(ParameterIds::roomTypeTwo).setAvailable(secondProductionInfo, source());
}
