/*
 * Keeps the local coding-delay mode and fixed value in step with the unit's coding delay control.
 * The constructor runs the rule once, so the two local rows match the value read from the unit.
 */
#include "Models/Unit/CodingDelayMirrorRule.h"

#include "Models/ParameterIds.h"
#include "Toolkit/Parameter/ControlParameter.h"

CodingDelayMirrorRule::CodingDelayMirrorRule(StatusCollection* aStatusCollection, ControlCollection* aControlCollection)
    : UnitRule(findControl(aControlCollection, ParameterIds::codingDelay), aStatusCollection, aControlCollection)
{
    onNewValue();
}

void CodingDelayMirrorRule::onNewValue()
{
    const ParameterValue delay = control(ParameterIds::codingDelay).value();
    // A delay of -1 sets mode 1 and leaves the fixed value as it was. Any other delay, such as
    // 240, is copied into the fixed value and sets mode 0.
    if (delay.toShort() == -1)
    {
        control(ParameterIds::codingDelayMode).write(ParameterValue(1));
        return;
    }
    control(ParameterIds::codingDelayValue).write(delay);
    control(ParameterIds::codingDelayMode).write(ParameterValue(0));
}
