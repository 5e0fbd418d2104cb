#pragma once

#include <string>

// The single-byte code page in which the units and the older program's
// configuration files hold their texts. Every byte is a character: the five
// bytes the code page leaves open stand for the control characters of the
// same numbers, so that any text read from a unit comes back unchanged.
namespace Windows1252
{
// aBytes as UTF-8 text.
std::string toUtf8(const std::string& aBytes);
// aText, UTF-8, in the code page. False (aBytes unchanged) when aText is not
// valid UTF-8 or holds a character the code page lacks.
[[nodiscard]] bool fromUtf8(const std::string& aText, std::string& aBytes);
}
