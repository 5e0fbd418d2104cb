#include "Models/Kq310ParameterTable.h"

#include "Models/Kq310CodingModeRule.h"
#include "Models/Kq310DataRateRule.h"
#include "Models/ParameterIds.h"

#include <memory>

Kq310ParameterTable::Kq310ParameterTable(AbstractProtocol* anOwner)
    : ParameterTable(anOwner)
{
    makeReserved(myControlParameters.find(ParameterIds::reservedCodingEnd));
    makeReserved(myControlParameters.find(ParameterIds::reservedCodingEndTwo));
    installModelRules();
    for (int poll = 0; poll < startupPolls; ++poll)
    {
        dispatchQueued();
    }
}

void Kq310ParameterTable::installModelRules()
{
    installDataRateRule();
    installCodingModeRule();
}

void Kq310ParameterTable::installDataRateRule()
{
    const ParameterId subjects[] = {ParameterIds::dataRate, ParameterIds::lfeChannel, ParameterIds::bitStreamMode};
    for (const ParameterId& subject : subjects)
    {
        ownObserver(std::make_unique<Kq310DataRateRule>(subject, &myStatusParameters, &myControlParameters));
    }
}

void Kq310ParameterTable::installCodingModeRule()
{
    ownObserver(std::make_unique<Kq310CodingModeRule>(ParameterIds::audioCodingMode, &myStatusParameters, &myControlParameters));
}
