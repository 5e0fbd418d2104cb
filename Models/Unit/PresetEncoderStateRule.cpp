/*
 * Limits the requested encoder state and shows or hides the five start time code fields, based on
 * the pending recall preset. With no recall pending, the state may reach 2 and the fields are
 * shown. With a recall pending, the state stops at 1 and the fields are hidden.
 */
#include "Models/Unit/PresetEncoderStateRule.h"

#include "Models/ParameterIds.h"
#include "Toolkit/Parameter/ControlParameter.h"

PresetEncoderStateRule::PresetEncoderStateRule(StatusCollection* aStatusCollection, ControlCollection* aControlCollection)
    : UnitRule(findControl(aControlCollection, ParameterIds::recallPresetPending), aStatusCollection,
               aControlCollection)
{
    onSubjectUpdated();
}

void PresetEncoderStateRule::onSubjectUpdated()
{
    const int pending = watchedValue();
    // The two tests differ: a negative pending value still allows state 2 (<= 0), yet hides the
    // fields (== 0).
    control(ParameterIds::requestedEncoderState).setMaximum(ParameterValue(pending <= 0 ? 2 : 1), source());
    for (int field = 0; field <= 4; ++field)
    {
        control(ParameterIds::startTimeCode(field)).setAvailable(pending == 0, source());
    }
}
