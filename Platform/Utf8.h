#pragma once

#include <cstddef>
#include <string>

namespace Platform
{
// The desktop's texts are UTF-8. These read a text character by character
// without trusting it: a byte that does not begin a whole, shortest-form
// sequence of a character (U+0000..U+10FFFF, surrogates excluded) counts as
// one invalid character of its own.
namespace Utf8
{
// The replacement character U+FFFD, which desktop programs show for bytes
// that are no character.
extern const char* const replacement;

// The length in bytes of the character at aText[anOffset]; 0 when the bytes
// there are no valid character (an invalid byte, a cut or over-long
// sequence). aCodePoint, when given, takes the character's number.
std::size_t characterAt(const std::string& aText, std::size_t anOffset, char32_t* aCodePoint = nullptr);
// Each character's bytes, appended.
void append(std::string& aText, char32_t aCodePoint);

bool isValid(const std::string& aText);
// aText with every invalid byte shown as the replacement character.
std::string valid(const std::string& aText);
// The number of characters; an invalid byte counts as one.
std::size_t length(const std::string& aText);
// The number of bytes of aText's first aCharacters characters (all of them
// when it has fewer): a cut there never splits a character.
std::size_t prefix(const std::string& aText, std::size_t aCharacters);
}
}
