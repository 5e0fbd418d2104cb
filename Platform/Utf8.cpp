/*
 * Decodes UTF-8 one character at a time through characterAt, which checks the lead byte, the
 * continuation bytes, the shortest form and the range. isValid, valid, length and prefix all walk
 * a text with it. The last three treat a byte it refuses as one character of its own and go on at
 * the next byte. append encodes a code point in the fewest bytes its value needs.
 */
#include "Platform/Utf8.h"

namespace Platform
{
namespace Utf8
{
const char* const replacement = "\xEF\xBF\xBD";

namespace
{
const char32_t theLastCodePoint = 0x10FFFF;
const char32_t theFirstSurrogate = 0xD800;
const char32_t theLastSurrogate = 0xDFFF;

bool isContinuation(unsigned char aByte)
{
    return (aByte & 0xC0) == 0x80;
}
}

std::size_t characterAt(const std::string& aText, std::size_t anOffset, char32_t* aCodePoint)
{
    if (anOffset >= aText.size())
    {
        return 0;
    }
    const unsigned char lead = static_cast<unsigned char>(aText[anOffset]);
    std::size_t size = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    // The lead byte's high bits give the length and its low bits the top of the code point: C3 A9
    // gives size 2 and a start of 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    if (lead < 0x80)
    {
        size = 1;
        codePoint = lead;
    }
    else if ((lead & 0xE0) == 0xC0)
    {
        size = 2;
        codePoint = lead & 0x1F;
        // smallest is the least value that needs this many bytes; anything below it is an
        // over-long form, as C0 80 for 0 would be.
        smallest = 0x80;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        size = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        size = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    }
    else
    {
        // Continuation bytes and 0xF8..0xFF cannot begin a character.
        return 0;
    }
    // Checked before the loop, so a sequence cut off by the end is never read past it.
    if (aText.size() - anOffset < size)
    {
        return 0;
    }
    for (std::size_t next = 1; next < size; ++next)
    {
        const unsigned char byte = static_cast<unsigned char>(aText[anOffset + next]);
        if (!isContinuation(byte))
        {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // F4 90 80 80 decodes to 0x110000 and ED A0 80 to 0xD800, so both are refused.
    if (codePoint < smallest || codePoint > theLastCodePoint ||
        (codePoint >= theFirstSurrogate && codePoint <= theLastSurrogate))
    {
        return 0;
    }
    if (aCodePoint != nullptr)
    {
        *aCodePoint = codePoint;
    }
    return size;
}

// The ranges match the smallest value characterAt accepts for each length, so 0x20AC becomes E2 82
// AC.
void append(std::string& aText, char32_t aCodePoint)
{
    if (aCodePoint < 0x80)
    {
        aText += static_cast<char>(aCodePoint);
    }
    else if (aCodePoint < 0x800)
    {
        aText += static_cast<char>(0xC0 | (aCodePoint >> 6));
        aText += static_cast<char>(0x80 | (aCodePoint & 0x3F));
    }
    else if (aCodePoint < 0x10000)
    {
        aText += static_cast<char>(0xE0 | (aCodePoint >> 12));
        aText += static_cast<char>(0x80 | ((aCodePoint >> 6) & 0x3F));
        aText += static_cast<char>(0x80 | (aCodePoint & 0x3F));
    }
    else
    {
        aText += static_cast<char>(0xF0 | (aCodePoint >> 18));
        aText += static_cast<char>(0x80 | ((aCodePoint >> 12) & 0x3F));
        aText += static_cast<char>(0x80 | ((aCodePoint >> 6) & 0x3F));
        aText += static_cast<char>(0x80 | (aCodePoint & 0x3F));
    }
}

bool isValid(const std::string& aText)
{
    for (std::size_t offset = 0; offset < aText.size();)
    {
        const std::size_t size = characterAt(aText, offset);
        if (size == 0)
        {
            return false;
        }
        offset += size;
    }
    return true;
}

std::string valid(const std::string& aText)
{
    if (isValid(aText))
    {
        return aText;
    }
    std::string result;
    for (std::size_t offset = 0; offset < aText.size();)
    {
        const std::size_t size = characterAt(aText, offset);
        if (size == 0)
        {
            result += replacement;
            // Only the one byte is replaced and decoding resumes at the next, so C3 41 becomes the
            // replacement followed by A.
            ++offset;
        }
        else
        {
            result.append(aText, offset, size);
            offset += size;
        }
    }
    return result;
}

std::size_t length(const std::string& aText)
{
    std::size_t characters = 0;
    for (std::size_t offset = 0; offset < aText.size(); ++characters)
    {
        const std::size_t size = characterAt(aText, offset);
        // Stepping one byte past an invalid byte keeps the loop moving and counts that byte as one
        // character.
        offset += size == 0 ? 1 : size;
    }
    return characters;
}

std::size_t prefix(const std::string& aText, std::size_t aCharacters)
{
    std::size_t offset = 0;
    for (std::size_t characters = 0; characters < aCharacters && offset < aText.size(); ++characters)
    {
        const std::size_t size = characterAt(aText, offset);
        // An invalid byte advances the offset by one; for aCharacters 0 the result is 0.
        offset += size == 0 ? 1 : size;
    }
    return offset;
}
}
}
