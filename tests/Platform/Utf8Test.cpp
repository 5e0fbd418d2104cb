// Reading the desktop's UTF-8 texts without trusting them.
#include "Platform/Utf8.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using namespace Platform;

namespace
{
// One text to check: whether isValid accepts it, what valid() shows for it and how many characters
// length() counts. The invalid cases show that each unreadable byte is counted, and shown, on its
// own: the surrogate's three bytes give a length of 3 and three replacements.
struct Utf8Case
{
    const char* what;
    std::string text;
    bool valid;
    std::string shown;
    std::size_t length;
};

// The bytes that valid() puts in the shown text for each byte it cannot read as part of a
// character.
const std::string replacement = "\xEF\xBF\xBD";

class Utf8Test : public testing::TestWithParam<Utf8Case>
{
};
}

TEST_P(Utf8Test, ValidityDisplayAndLength)
{
    const Utf8Case& c = GetParam();
    EXPECT_EQ(c.valid, Utf8::isValid(c.text));
    EXPECT_EQ(c.shown, Utf8::valid(c.text));
    // For every case, the text that valid() returns must pass isValid itself.
    EXPECT_TRUE(Utf8::isValid(Utf8::valid(c.text)));
    EXPECT_EQ(c.length, Utf8::length(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Test,
    testing::Values(Utf8Case{"empty", "", true, "", 0}, Utf8Case{"ascii", "abc", true, "abc", 3},
                    Utf8Case{"two-byte", "A\xC3\x9C", true, "A\xC3\x9C", 2},
                    Utf8Case{"three and four bytes", "\xE2\x82\xAC\xF0\x9F\x8E\xB5", true, "\xE2\x82\xAC\xF0\x9F\x8E\xB5", 2},
                    Utf8Case{"a single-byte letter", "lat\xFCn", false, "lat" + replacement + "n", 5},
                    Utf8Case{"a character cut at its end", "A\xC3", false, "A" + replacement, 2},
                    Utf8Case{"over-long slash", "\xC0\xAF", false, replacement + replacement, 2},
                    Utf8Case{"surrogate", "\xED\xA0\x80", false, replacement + replacement + replacement, 3},
                    Utf8Case{"beyond the last character", "\xF4\x90\x80\x80", false,
                             replacement + replacement + replacement + replacement, 4},
                    Utf8Case{"lone continuation", "\x80x", false, replacement + "x", 2}),
    [](const testing::TestParamInfo<Utf8Case>& anInfo) {
        std::string name;
        // The case's description becomes the test name, with every character that is not a letter
        // or digit turned into an underscore. The cast to unsigned char keeps isalnum defined for
        // bytes above 127.
        for (const char character : std::string(anInfo.param.what))
        {
            name += std::isalnum(static_cast<unsigned char>(character)) ? character : '_';
        }
        return name;
    });

TEST(Utf8PrefixTest, CutsOnlyBetweenCharacters)
{
    // prefix(name, n) gives the byte length of the first n characters. The expected 1, 3 and 5 and
    // then name.size() show characters of one, two, two and three bytes. Asking for more
    // characters than there are gives the whole size.
    const std::string name = "A\xC3\x9C\xC3\x9C\xE2\x82\xAC";
    EXPECT_EQ(0u, Utf8::prefix(name, 0));
    EXPECT_EQ(1u, Utf8::prefix(name, 1));
    EXPECT_EQ(3u, Utf8::prefix(name, 2));
    EXPECT_EQ(5u, Utf8::prefix(name, 3));
    EXPECT_EQ(name.size(), Utf8::prefix(name, 4));
    EXPECT_EQ(name.size(), Utf8::prefix(name, 40));
}

TEST(Utf8CharacterTest, ReadsAndWritesEveryLengthOfSequence)
{
    for (const char32_t codePoint : {U'\0', U'A', U'\u00DC', U'\u20AC', U'\U0001F3B5', U'\U0010FFFF'})
    {
        std::string text;
        Utf8::append(text, codePoint);
        // Starting from all ones shows that characterAt really stored the code point, even the
        // zero character.
        char32_t read = 0xFFFFFFFF;
        EXPECT_EQ(text.size(), Utf8::characterAt(text, 0, &read)) << static_cast<unsigned long>(codePoint);
        EXPECT_EQ(codePoint, read);
    }
    // At an index equal to the text's size, characterAt reads nothing and returns 0. The output
    // pointer is optional.
    EXPECT_EQ(0u, Utf8::characterAt("A", 1));
}
