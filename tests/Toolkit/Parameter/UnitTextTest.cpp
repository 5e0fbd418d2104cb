// The units' single-byte code page and the rule by which a unit's or a
// file's text is read, shown and written.
#include "Toolkit/Parameter/TextDefinition.h"
#include "Toolkit/Parameter/UnitText.h"
#include "Toolkit/Parameter/Windows1252.h"
#include "Toolkit/Parameter/ControlParameter.h"
#include "Toolkit/Parameter/IntegerTextConverter.h"
#include "Toolkit/Parameter/PlainTextConverter.h"

#include <gtest/gtest.h>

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
struct ReadCase
{
    const char* what;
    std::string stored;
    std::string shown;
    std::string written;
};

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
        // As this program wrote it until now.
        ReadCase{"earlier utf8", "K\xC3\xBCnstler", "K\xC3\xBCnstler", "K\xFCnstler"},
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
