#include "Platform/SystemResult.h"

#include <system_error>

namespace Platform
{
SystemResult SystemResult::failure(const std::string& aStep, int anErrorNumber)
{
    SystemResult result;
    result.myFailed = true;
    result.myStep = aStep;
    result.myErrorNumber = anErrorNumber;
    return result;
}

SystemResult SystemResult::failure(const std::string& aStep, const std::string& aReason)
{
    SystemResult result;
    result.myFailed = true;
    result.myStep = aStep;
    result.myReason = aReason;
    return result;
}

std::string SystemResult::reason() const
{
    if (myErrorNumber != 0)
    {
        return std::generic_category().message(myErrorNumber);
    }
    return myReason;
}

std::string SystemResult::text() const
{
    return myFailed ? myStep + ": " + reason() : std::string();
}
}
