#include "Toolkit/Parameter/Windows1252.h"

#include "Platform/Utf8.h"

#include <array>

namespace
{
const unsigned char theFirstSpecial = 0x80;
const unsigned char theLastSpecial = 0x9F;

// The characters of 0x80..0x9F; elsewhere the byte is the character's number.
// 0x81, 0x8D, 0x8F, 0x90 and 0x9D are open and keep their own numbers.
const std::array<char32_t, theLastSpecial - theFirstSpecial + 1> theSpecials = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

char32_t characterOf(unsigned char aByte)
{
    if (aByte >= theFirstSpecial && aByte <= theLastSpecial)
    {
        return theSpecials[aByte - theFirstSpecial];
    }
    return aByte;
}

bool byteOf(char32_t aCharacter, unsigned char& aByte)
{
    const char32_t lastByte = 0xFF;
    if (aCharacter <= lastByte && (aCharacter < theFirstSpecial || aCharacter > theLastSpecial))
    {
        aByte = static_cast<unsigned char>(aCharacter);
        return true;
    }
    for (std::size_t index = 0; index < theSpecials.size(); ++index)
    {
        if (theSpecials[index] == aCharacter)
        {
            aByte = static_cast<unsigned char>(theFirstSpecial + index);
            return true;
        }
    }
    return false;
}
}

namespace Windows1252
{
std::string toUtf8(const std::string& aBytes)
{
    std::string text;
    text.reserve(aBytes.size());
    for (const char byte : aBytes)
    {
        Platform::Utf8::append(text, characterOf(static_cast<unsigned char>(byte)));
    }
    return text;
}

bool fromUtf8(const std::string& aText, std::string& aBytes)
{
    std::string bytes;
    bytes.reserve(aText.size());
    for (std::size_t offset = 0; offset < aText.size();)
    {
        char32_t character = 0;
        const std::size_t size = Platform::Utf8::characterAt(aText, offset, &character);
        unsigned char byte = 0;
        if (size == 0 || !byteOf(character, byte))
        {
            return false;
        }
        bytes += static_cast<char>(byte);
        offset += size;
    }
    aBytes = bytes;
    return true;
}
}
