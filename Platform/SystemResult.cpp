/*
 * Builds a failure and puts it into words; an error number, when set, wins over any reason given
 * in words.
 */
#include "Platform/SystemResult.h"

#include <system_error>

namespace Platform
{
SystemFailure::SystemFailure(const std::string& aStep, int anErrorNumber, const std::string& aReason)
    : myStep(aStep), myReason(aReason), myErrorNumber(anErrorNumber), myFailed(true)
{
}

std::string SystemFailure::reason() const
{
    if (myErrorNumber != 0)
    {
        return std::generic_category().message(myErrorNumber);
    }
    return myReason;
}

std::string SystemFailure::text() const
{
    // A success has no step, so it gives an empty text rather than a lone separator.
    return myFailed ? myStep + ": " + reason() : std::string();
}
}
