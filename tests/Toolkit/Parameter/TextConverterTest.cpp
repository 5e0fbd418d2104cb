/*
 * Tests the text converters that turn typed text into a parameter value and a value back into
 * display text: integer, hex, BCD and plain text. Parse cases check that a successful parse
 * replaces the result and that a failed one leaves the prior value. Format cases check that both
 * format overloads give the same text and that the output replaces any prior string.
 */
#include "Toolkit/Parameter/BcdTextConverter.h"
#include "Toolkit/Parameter/HexTextConverter.h"
#include "Toolkit/Parameter/IntegerTextConverter.h"
#include "Toolkit/Parameter/StringTextConverter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
struct ParseCase
{
    std::shared_ptr<TextConverter> converter;
    std::string text;
    bool parses;
    ParameterValue value; // the result; on failure the untouched prior value
};

class TextConverterParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(TextConverterParse, ParsesOrLeavesTheResultAlone)
{
    const ParseCase& c = GetParam();
    // Starts from a text value, so a failed parse can be told apart from one that stored an empty
    // or zero value.
    ParameterValue result(std::string("prior"));
    EXPECT_EQ(c.parses, c.converter->parse(result, c.text));
    EXPECT_EQ(c.parses ? c.value : ParameterValue(std::string("prior")), result);
}

// The constructor arguments match the widths the format cases show: 3 digits for the integer, 4
// for hex and 2 for BCD.
const auto theInteger = std::make_shared<IntegerTextConverter>(3);
const auto theHex = std::make_shared<HexTextConverter>(4);
const auto theBcd = std::make_shared<BcdTextConverter>(2);
const auto thePlain = std::make_shared<PlainTextConverter>();

// The integer converter skips leading spaces and stops at the first non-digit, so "12abc" gives
// 12, while text without digits and 40000, outside 16 bits, fail. Hex accepts either letter case,
// BCD reads "23" as 0x23 and "-5" as the byte 0xFB, and plain text accepts the empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextConverterParse,
    ::testing::Values(ParseCase{theInteger, "12abc", true, ParameterValue(12)},
                      ParseCase{theInteger, "  -31", true, ParameterValue(-31)},
                      ParseCase{theInteger, "", false, ParameterValue()},
                      ParseCase{theInteger, "40000", false, ParameterValue()},
                      ParseCase{theInteger, "abc", false, ParameterValue()},
                      ParseCase{theHex, "8280", true, ParameterValue(0x8280)},
                      ParseCase{theHex, "fFfF", true, ParameterValue(0xFFFF)},
                      ParseCase{theHex, "xyz", false, ParameterValue()},
                      ParseCase{theBcd, "23", true, ParameterValue(0x23)},
                      ParseCase{theBcd, "7", true, ParameterValue(0x07)},
                      ParseCase{theBcd, "-5", true, ParameterValue(0xFB)},
                      ParseCase{theBcd, "", false, ParameterValue()},
                      ParseCase{thePlain, "Studio A", true, ParameterValue(std::string("Studio A"))},
                      ParseCase{thePlain, "", true, ParameterValue(std::string())},
                      // Typed text goes to the unit in its single-byte code page.
                      ParseCase{thePlain, "K\xC3\xBCnstler \xE2\x82\xAC", true,
                                ParameterValue(std::string("K\xFCnstler \x80"))},
                      // A character that code page lacks cannot go at all.
                      ParseCase{thePlain, "\xCE\xA9mega", false, ParameterValue()},
                      ParseCase{thePlain, "lat\xFCn", false, ParameterValue()}));

struct FormatCase
{
    std::shared_ptr<TextConverter> converter;
    ParameterValue value;
    std::string text;
};

class TextConverterFormat : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(TextConverterFormat, FormatsTheValue)
{
    const FormatCase& c = GetParam();
    std::string result("prior");
    // format overwrites "prior" rather than appending to it.
    c.converter->format(result, c.value);
    EXPECT_EQ(c.text, result);
    EXPECT_EQ(c.text, c.converter->format(c.value));
}

// The integer pads to 3 places with zeros placed before a minus sign, giving "0-5", and does not
// cut longer numbers; hex pads to 4 lowercase digits and prints -1 as ffff.
INSTANTIATE_TEST_SUITE_P(Cases, TextConverterFormat,
                         ::testing::Values(FormatCase{theInteger, ParameterValue(7), "007"},
                                           FormatCase{theInteger, ParameterValue(-5), "0-5"},
                                           FormatCase{theInteger, ParameterValue(12345), "12345"},
                                           FormatCase{theHex, ParameterValue(0x00A5), "00a5"},
                                           FormatCase{theHex, ParameterValue(0x8280), "8280"},
                                           FormatCase{theHex, ParameterValue(-1), "ffff"},
                                           FormatCase{theBcd, ParameterValue(0x07), "07"},
                                           FormatCase{theBcd, ParameterValue(0x23), "23"},
                                           FormatCase{thePlain, ParameterValue(std::string("KQ330")), "KQ330"},
                                           FormatCase{thePlain, ParameterValue(std::string("K\xFCnstler")),
                                                      "K\xC3\xBCnstler"},
                                           FormatCase{thePlain, ParameterValue(std::string("K\xC3\xBCnstler")),
                                                      "K\xC3\xBCnstler"}));

TEST(TextConverter, BcdRoundTripsTwoDigits)
{
    const BcdTextConverter converter(2);
    // Every two-digit number parses and formats back with a leading zero below 10, so 7 gives
    // "07".
    for (int n = 0; n < 100; ++n)
    {
        ParameterValue value;
        ASSERT_TRUE(converter.parse(value, std::to_string(n)));
        EXPECT_EQ((n < 10 ? "0" : "") + std::to_string(n), converter.format(value));
    }
}

TEST(TextConverter, TheOtherArgumentOrderParsesTheSame)
{
    ParameterValue result;
    // parse also takes the text first and the result second, with the same outcome.
    EXPECT_TRUE(theInteger->parse(std::string("42"), result));
    EXPECT_EQ(ParameterValue(42), result);
}
}
