// The units' single-byte code page and the rule by which a unit's or a
// file's text is read, shown and written.
#include "Toolkit/Parameter/TextDefinition.h"
#include "Toolkit/Parameter/UnitText.h"
#include "Toolkit/Parameter/Windows1252.h"
#include "Toolkit/Parameter/ControlParameter.h"
#include "Toolkit/Parameter/IntegerTextConverter.h"
#include "Toolkit/Parameter/PlainTextConverter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{
std::string utf8(char32_t aCodePoint)
{
    std::string text;
    if (aCodePoint < 0x80)
    {
        text += static_cast<char>(aCodePoint);
    }
    else if (aCodePoint < 0x800)
    {
        text += static_cast<char>(0xC0 | (aCodePoint >> 6));
        text += static_cast<char>(0x80 | (aCodePoint & 0x3F));
    }
    else
    {
        text += static_cast<char>(0xE0 | (aCodePoint >> 12));
        text += static_cast<char>(0x80 | ((aCodePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (aCodePoint & 0x3F));
    }
    return text;
}
}

TEST(Windows1252Test, TheBytesOutsideTheSpecialRowAreTheirOwnCharacters)
{
    for (int byte = 0; byte < 0x100; ++byte)
    {
        if (byte >= 0x80 && byte <= 0x9F)
        {
            continue;
        }
        EXPECT_EQ(utf8(static_cast<char32_t>(byte)), Windows1252::toUtf8(std::string(1, static_cast<char>(byte))))
            << byte;
    }
}

TEST(Windows1252Test, TheSpecialRowHasItsOwnCharacters)
{
    // Written out, not taken from the code under test.
    const char32_t row[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                              0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                              0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                              0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    for (int index = 0; index < 32; ++index)
    {
        const std::string byte(1, static_cast<char>(0x80 + index));
        EXPECT_EQ(utf8(row[index]), Windows1252::toUtf8(byte)) << std::hex << 0x80 + index;
    }
}

TEST(Windows1252Test, EveryByteComesBackUnchanged)
{
    std::string all;
    for (int byte = 0; byte < 0x100; ++byte)
    {
        all += static_cast<char>(byte);
    }
    std::string back;
    ASSERT_TRUE(Windows1252::fromUtf8(Windows1252::toUtf8(all), back));
    EXPECT_EQ(all, back);
}

TEST(Windows1252Test, ACharacterTheCodePageLacksOrNoUtf8IsRefusedAndLeavesTheResult)
{
    for (const std::string& text : {utf8(0x03A9), "A" + utf8(0x65E5), std::string("lat\xFCn"), std::string("\xC3")})
    {
        std::string result = "kept";
        EXPECT_FALSE(Windows1252::fromUtf8(text, result)) << text;
        EXPECT_EQ("kept", result);
    }
}

namespace
{
struct CharacterCase
{
    char32_t character;
    bool held;
    unsigned char byte;
};
}

// Each range of the code page with its first and last member and the
// character just past it: the bytes that are their own characters, the
// special row of 0x80..0x9F (whose own numbers are taken but for the five
// open ones), and the end of the single bytes.
TEST(Windows1252Test, TheEdgesOfEachRangeGoToTheirBytesOrAreRefused)
{
    const CharacterCase cases[] = {
        {0x0000, true, 0x00},  {0x007F, true, 0x7F},  {0x0080, false, 0},    {0x0081, true, 0x81},
        {0x009D, true, 0x9D},  {0x009E, false, 0},    {0x009F, false, 0},    {0x00A0, true, 0xA0},
        {0x00FF, true, 0xFF},  {0x0100, false, 0},    {0x20AC, true, 0x80},  {0x0178, true, 0x9F},
        {0x017E, true, 0x9E},  {0x20AD, false, 0},    {0x2122, true, 0x99},
    };
    for (const CharacterCase& c : cases)
    {
        std::string bytes = "kept";
        SCOPED_TRACE(testing::Message() << std::hex << "U+" << static_cast<unsigned>(c.character));
        EXPECT_EQ(c.held, Windows1252::fromUtf8(utf8(c.character), bytes));
        EXPECT_EQ(c.held ? std::string(1, static_cast<char>(c.byte)) : std::string("kept"), bytes);
    }
}

namespace
{
struct ReadCase
{
    const char* what;
    std::string stored;
    std::string shown;
    std::string written;
};

void PrintTo(const ReadCase& aCase, std::ostream* aStream)
{
    *aStream << aCase.what;
}

class UnitTextReadTest : public testing::TestWithParam<ReadCase>
{
};
}

TEST_P(UnitTextReadTest, IsShownAndWrittenBack)
{
    const ReadCase& c = GetParam();
    EXPECT_EQ(c.shown, UnitText::toDisplay(c.stored));
    EXPECT_EQ(c.written, UnitText::normalised(c.stored));
    std::string stored;
    if (UnitText::fromDisplay(UnitText::toDisplay(c.stored), stored))
    {
        EXPECT_EQ(c.written, stored);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UnitTextReadTest,
    testing::Values(
        ReadCase{"ascii", "Studio A", "Studio A", "Studio A"},
        // As the older program and the units hold it.
        ReadCase{"single byte", "K\xFCnstler", "K\xC3\xBCnstler", "K\xFCnstler"},
        ReadCase{"single byte special row", "\x80 \x99", "\xE2\x82\xAC \xE2\x84\xA2", "\x80 \x99"},
        // The edges of the code page, each the one byte beyond ASCII in its text.
        ReadCase{"last ascii byte", "5\x7F", "5\x7F", "5\x7F"},
        ReadCase{"first byte beyond ascii", "5\x80", "5\xE2\x82\xAC", "5\x80"},
        ReadCase{"open byte of the special row", "5\x81", "5\xC2\x81", "5\x81"},
        ReadCase{"last byte of the special row", "5\x9F", "5\xC5\xB8", "5\x9F"},
        ReadCase{"first byte past the special row", "5\xA0", "5\xC2\xA0", "5\xA0"},
        ReadCase{"last byte", "5\xFF", "5\xC3\xBF", "5\xFF"},
        // As this program wrote it until now.
        ReadCase{"earlier utf8", "K\xC3\xBCnstler", "K\xC3\xBCnstler", "K\xFCnstler"},
        ReadCase{"earlier utf8 of the first byte beyond ascii", "5\xE2\x82\xAC", "5\xE2\x82\xAC", "5\x80"},
        ReadCase{"earlier utf8 of the last byte", "5\xC3\xBF", "5\xC3\xBF", "5\xFF"},
        // Nothing is lost of a name the code page cannot hold.
        ReadCase{"earlier utf8 beyond the code page", "\xCE\xA9", "\xCE\xA9", "\xCE\xA9"}),
    [](const testing::TestParamInfo<ReadCase>& anInfo) {
        std::string name;
        for (const char character : std::string(anInfo.param.what))
        {
            name += character == ' ' ? '_' : character;
        }
        return name;
    });

TEST(UnitTextTest, OnlyATextParametersValueIsNormalised)
{
    TextDefinition name("Unit Name");
    ControlParameter text(nullptr, ParameterId('a', 14), ParameterValue::minimum(), ParameterValue::maximum(), &name);
    ControlParameter number(nullptr, ParameterId('a', 5), ParameterValue::minimum(), ParameterValue::maximum());
    const ParameterValue earlier(std::string("\xC3\xBC"));
    EXPECT_EQ(ParameterValue(std::string("\xFC")), UnitText::normalisedValue(text, earlier));
    EXPECT_EQ(earlier, UnitText::normalisedValue(number, earlier));
}

TEST(UnitTextTest, OnlyTheTextConverterRefusesWhatTheUnitCannotHold)
{
    const PlainTextConverter plain;
    const IntegerTextConverter integer(3);
    EXPECT_TRUE(plain.accepts("K\xC3\xBCnstler"));
    EXPECT_FALSE(plain.accepts("\xCE\xA9"));
    // A number's first keys do not parse yet, but are taken.
    EXPECT_TRUE(integer.accepts("-"));
}
