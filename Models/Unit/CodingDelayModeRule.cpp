/*
 * Applies the local coding-delay mode whenever it changes, writing both the fixed-delay value and
 * the coding delay control. Mode 1 hides the fixed value, parks it at the maximum and sends -1 as
 * the coding delay. Mode 0 sets the fixed value's minimum from the clock source, shows it, and
 * sends it on as the coding delay. The constructor runs the rule once, right after
 * CodingDelayMirrorRule has set the mode from the unit.
 */
#include "Models/Unit/CodingDelayModeRule.h"

#include "Models/ParameterCodes.h"
#include "Models/ParameterIds.h"
#include "Toolkit/Parameter/ControlParameter.h"

CodingDelayModeRule::CodingDelayModeRule(StatusCollection* aStatusCollection, ControlCollection* aControlCollection,
                                         std::uint16_t aLimit32, std::uint16_t aLimit44, std::uint16_t aLimitOther,
                                         std::uint16_t aMaximum)
    : UnitRule(findControl(aControlCollection, ParameterIds::codingDelayMode), aStatusCollection, aControlCollection),
      myLimit32(aLimit32), myLimit44(aLimit44), myLimitOther(aLimitOther), myMaximum(aMaximum)
{
    onSubjectUpdated();
}

void CodingDelayModeRule::onSubjectUpdated()
{
    ControlParameter& codingDelay = control(ParameterIds::codingDelay);
    ControlParameter& fixedDelay = control(ParameterIds::codingDelayValue);
    const int mode = valueOf(control(ParameterIds::codingDelayMode));
    if (mode == 1)
    {
        fixedDelay.setAvailable(false, source());
        fixedDelay.setValue(ParameterValue(myMaximum));
        codingDelay.setValue(ParameterValue(-1));
        return;
    }
    // Any mode other than 0 or 1 leaves every row untouched.
    if (mode != 0)
    {
        return;
    }
    const int clockSource = valueOf(control(ParameterIds::clockSource));
    if (clockSource == ClockSourceCode::internal32kHz || clockSource == ClockSourceCode::internal44kHz)
    {
        // The slower internal rates need a longer delay: raise it first.
        const int least = clockSource == ClockSourceCode::internal32kHz ? myLimit32 : myLimit44;
        // Example: with a 32 kHz limit of 300 and a fixed value of 200, the value becomes 300
        // before the minimum is raised to 300. A value of 400 is kept as it is.
        if (valueOf(fixedDelay) < least)
        {
            fixedDelay.setValue(ParameterValue(least));
        }
        fixedDelay.setMinimum(ParameterValue(least), source());
    }
    else
    {
        // Every other clock source uses the general limit, which is also the row's initial
        // minimum. A value already above it is not changed.
        fixedDelay.setMinimum(ParameterValue(myLimitOther), source());
    }
    fixedDelay.setAvailable(true, source());
    // The coding delay is written only once the minimum and availability are in place, so it
    // always carries the clamped fixed value.
    codingDelay.setValue(fixedDelay.value());
}
