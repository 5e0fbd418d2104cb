/*
 * Ties the requested encoder state, the time code control and the pending recall preset together.
 * The time code control can force state 2, and the state's current maximum decides whether the
 * time code control is offered at all.
 */
#include "Models/Unit/UnitEncoderStateRule.h"

#include "Models/ParameterIds.h"
#include "Toolkit/Parameter/ControlParameter.h"

UnitEncoderStateRule::UnitEncoderStateRule(StatusCollection* aStatusCollection, ControlCollection* aControlCollection)
    : UnitRule(findControl(aControlCollection, ParameterIds::requestedEncoderState), aStatusCollection,
               aControlCollection)
{
    onSubjectUpdated();
}

void UnitEncoderStateRule::onSubjectUpdated()
{
    // A recall can be left pending for any requested state except 2.
    control(ParameterIds::recallPresetPending).setAvailable(watchedValue() != 2, source());
    ControlParameter& timeCodeControl = control(ParameterIds::timeCodeControl);
    ControlParameter& encoderState = control(ParameterIds::requestedEncoderState);
    // A nonzero time code control forces state 2 before anything else is decided.
    if (valueOf(timeCodeControl) != 0)
    {
        encoderState.setValue(ParameterValue(2));
    }
    // The control is offered only while the maximum is 2 or more, which PresetEncoderStateRule
    // allows only when no recall is pending.
    timeCodeControl.setAvailable(encoderState.maximum().toShort() >= 2, source());
    // The request above may have changed 'E' 0: the cache holds its latest value.
    timeCodeControl.setValue(ParameterValue(watchedValue() == 2 ? 1 : 0));
}
