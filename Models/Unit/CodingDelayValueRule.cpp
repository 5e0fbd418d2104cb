/*
 * Forwards each new fixed-delay value to the coding delay control, but only in mode 0. In mode 1
 * the coding delay stays at the -1 that CodingDelayModeRule wrote.
 */
#include "Models/Unit/CodingDelayValueRule.h"

#include "Models/ParameterIds.h"
#include "Toolkit/Parameter/ControlParameter.h"

CodingDelayValueRule::CodingDelayValueRule(StatusCollection* aStatusCollection, ControlCollection* aControlCollection)
    : UnitRule(findControl(aControlCollection, ParameterIds::codingDelayValue), aStatusCollection, aControlCollection)
{
    onNewValue();
}

void CodingDelayValueRule::onNewValue()
{
    if (valueOf(control(ParameterIds::codingDelayMode)) == 0)
    {
        control(ParameterIds::codingDelay).setValue(control(ParameterIds::codingDelayValue).value());
    }
}
