/*
 * Joins a text to the reason for a failure, given either as an errno value or as a failed result.
 */
#include "Platform/SystemReason.h"

#include <system_error>

namespace Platform
{
std::string withReason(const std::string& aText, int anError)
{
    return anError == 0 ? aText : aText + ": " + std::generic_category().message(anError);
}

std::string withReason(const std::string& aText, const SystemResult<>& aResult)
{
    return aResult ? aText : aText + ": " + aResult.reason();
}
}
