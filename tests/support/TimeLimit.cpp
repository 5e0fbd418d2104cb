#include "tests/support/TimeLimit.h"

#include <cstdlib>

namespace TimeLimit
{
double scale()
{
    static const double theScale = [] {
        const char* text = std::getenv("VORNA_TEST_TIME_SCALE");
        const double factor = text != nullptr ? std::strtod(text, nullptr) : 1.0;
        // A limit is never shortened, nor lifted by a word that is no number.
        return factor >= 1.0 ? factor : 1.0;
    }();
    return theScale;
}

std::chrono::milliseconds scaled(std::chrono::milliseconds aLimit)
{
    return std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(aLimit.count() * scale()));
}
}
