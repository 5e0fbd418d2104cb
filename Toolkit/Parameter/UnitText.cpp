#include "Toolkit/Parameter/UnitText.h"

#include "Platform/Utf8.h"
#include "Toolkit/Parameter/Parameter.h"
#include "Toolkit/Parameter/TextDefinition.h"
#include "Toolkit/Parameter/Windows1252.h"

#include <algorithm>

namespace
{
bool isAscii(const std::string& aText)
{
    return std::all_of(aText.begin(), aText.end(), [](char aByte) { return static_cast<unsigned char>(aByte) < 0x80; });
}

bool isEarlierUtf8(const std::string& aStored)
{
    return !isAscii(aStored) && Platform::Utf8::isValid(aStored);
}
}

namespace UnitText
{
std::string toDisplay(const std::string& aStored)
{
    if (isAscii(aStored) || isEarlierUtf8(aStored))
    {
        return aStored;
    }
    return Windows1252::toUtf8(aStored);
}

bool fromDisplay(const std::string& aDisplay, std::string& aStored)
{
    return Windows1252::fromUtf8(aDisplay, aStored);
}

bool canStore(const std::string& aDisplay)
{
    std::string stored;
    return fromDisplay(aDisplay, stored);
}

std::string normalised(const std::string& aStored)
{
    std::string stored = aStored;
    if (isEarlierUtf8(aStored) && !fromDisplay(aStored, stored))
    {
        return aStored;
    }
    return stored;
}

ParameterValue normalisedValue(const Parameter& aParameter, const ParameterValue& aValue)
{
    if (dynamic_cast<const TextDefinition*>(aParameter.definition()) == nullptr)
    {
        return aValue;
    }
    return ParameterValue(normalised(aValue.toString()));
}
}
