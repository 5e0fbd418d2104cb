#include "Toolkit/Parameter/PlainTextConverter.h"

#include "Toolkit/Parameter/UnitText.h"

PlainTextConverter::PlainTextConverter()
{
}

bool PlainTextConverter::parse(ParameterValue& aResult, const std::string& aText) const
{
    std::string stored;
    if (!UnitText::fromDisplay(aText, stored))
    {
        return false;
    }
    aResult = ParameterValue(stored);
    return true;
}

void PlainTextConverter::format(std::string& aResult, const ParameterValue& aValue) const
{
    aResult = UnitText::toDisplay(aValue.toString());
}

bool PlainTextConverter::accepts(const std::string& aText) const
{
    return UnitText::canStore(aText);
}
