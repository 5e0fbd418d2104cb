/*
 * Applies the format's frame bound for either subject. Both the format and the frame are read by
 * id on each update, so both installations compute the same maximum, and the format is always
 * named as the source of the bound.
 */
#include "Models/TimeCodeFormatRule.h"

#include "Models/ParameterIds.h"
#include "Toolkit/Parameter/Parameter.h"
#include "Toolkit/Parameter/VornaException.h"

#include <string>

TimeCodeFormatRule::TimeCodeFormatRule(const ParameterId& aSubject, StatusCollection* aStatusCollection,
                                       ControlCollection* aControlCollection)
    : TableObserver(&findStatus(aStatusCollection, aSubject), aStatusCollection,
                    aControlCollection)
{
    onSubjectUpdated();
}

int TimeCodeFormatRule::frameMaximum(int aFormat)
{
    switch (aFormat)
    {
    case 0:
        return 0x24;
    case 1:
        return 0x25;
    case 2:
    case 3:
        return 0x29;
    case 4:
    case 5:
        return 0x30;
    default:
        return -1;
    }
}

void TimeCodeFormatRule::onSubjectUpdated()
{
    Parameter& formatParameter = status(ParameterIds::timeCodeFormat);
    const int format = formatParameter.value().toShort();
    const int maximum = frameMaximum(format);
    // An unknown format throws only in the instance that watches the format, so one poll answer is
    // not reported twice; the frame's instance just returns.
    if (maximum < 0)
    {
        if (parameter()->id() == ParameterIds::timeCodeFormat)
        {
            throw VornaException("Invalid time code format of " + std::to_string(format));
        }
        return;
    }
    Parameter& frame = status(ParameterIds::currentTimeCodeFrame);
    // A frame above the new bound keeps the old maximum until a later frame fits. For example,
    // frame 0x29 after the format becomes 1 (bound 0x25) does not change the maximum yet.
    if (frame.value().toShort() <= maximum)
    {
        // The format bounds the frame, whichever of the two brought the change.
        frame.setMaximum(ParameterValue(maximum), &formatParameter);
    }
}
