#include "Models/Kq310CodingModeRule.h"

#include "Models/ParameterIds.h"
#include "Toolkit/Parameter/ControlParameter.h"
#include "Toolkit/Parameter/VornaException.h"

#include <string>

Kq310CodingModeRule::Kq310CodingModeRule(const ParameterId& aSubject, StatusCollection* aStatusCollection,
                                         ControlCollection* aControlCollection)
    : TableObserver(&findControl(aControlCollection, aSubject), aStatusCollection,
                    aControlCollection)
{
    onSubjectUpdated();
}

void Kq310CodingModeRule::onSubjectUpdated()
{
    ControlParameter& dataRate = control(ParameterIds::dataRate);
    const int mode = control(ParameterIds::audioCodingMode).value().toShort();
    int mainChannels = 0;
    switch (mode)
    {
    case 1:
        mainChannels = 1;
        break;
    case 0:
    case 2:
        mainChannels = 2;
        break;
    case 3:
    case 4:
        mainChannels = 3;
        break;
    case 5:
    case 6:
        mainChannels = 4;
        break;
    case 7:
        mainChannels = 5;
        break;
    default:
        throw VornaException("Invalid audio coding mode of " + std::to_string(mode));
    }
    dataRate.setMinimum(status(ParameterIds::lowestDataRate(mainChannels)).value(), source());
}
