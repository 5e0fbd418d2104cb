/*
 * Drives the requested encoder state from the time-code switch. Switching on requests state 2
 * (time-code control). Switching off returns the request to stop or start according to the state
 * the encoder reports. The constructor applies the switch's value once.
 */
#include "Models/TimeCodeControlObserver.h"

#include "Models/ParameterIds.h"
#include "Toolkit/Parameter/ControlParameter.h"
#include "Toolkit/Parameter/VornaException.h"

namespace
{
const int stop = 0;
const int start = 1;
const int timeCodeControl = 2;
}

TimeCodeControlObserver::TimeCodeControlObserver(StatusCollection* aStatusCollection,
                                                 ControlCollection* aControlCollection)
    : TableObserver(&findControl(aControlCollection, ParameterIds::timeCodeControl), aStatusCollection,
                    aControlCollection)
{
    onNewValue();
}

void TimeCodeControlObserver::onNewValue()
{
    const Parameter& reportedState = status(ParameterIds::reportedEncoderState);
    ControlParameter& requestedState = control(ParameterIds::requestedEncoderState);
    if (subjectValue() != 0)
    {
        requestedState.setValue(ParameterValue(timeCodeControl));
        return;
    }
    // When the switch is off and the request is no longer time-code control, the request is left
    // as it is.
    if (requestedState.value().toShort() != timeCodeControl)
    {
        return;
    }
    // A reported 0 or 2 gives stop, and a reported 1 or 3 gives start, so a reported 3 becomes
    // request 1. Any other report throws.
    switch (reportedState.value().toShort())
    {
    case 0:
    case 2:
        requestedState.setValue(ParameterValue(stop));
        break;
    case 1:
    case 3:
        requestedState.setValue(ParameterValue(start));
        break;
    default:
        throw VornaException("Invalid encoder state detetected.");
    }
}
