#include "Toolkit/Parameter/SaveIdAndValue.h"

#include "Platform/Assertion.h"
#include "Toolkit/Parameter/UnitText.h"

SaveIdAndValue::SaveIdAndValue(std::ostream& aStream, std::uint32_t* aChecksum)
    : myStream(&aStream), myChecksum(aChecksum)
{
    VORNA_ASSERT(aChecksum != NULL);
}

void SaveIdAndValue::take(const std::pair<const ParameterId, ControlParameter>& anEntry)
{
    anEntry.first.save(*myStream, myChecksum);
    // Texts go into the file in the units' code page, as the older program wrote them.
    UnitText::normalisedValue(anEntry.second, anEntry.second.value()).save(*myStream, myChecksum);
}
