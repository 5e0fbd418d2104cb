/*
 * Tests how each kind of ParameterDefinition turns a ParameterValue into report text and how it
 * writes its name. A parameterised suite runs formatValue over definitions shared by all cases,
 * compares the streamed text and requires formatValue to return true. A separate test covers
 * formatName and the false result both methods give on a stream that has already failed.
 */
#include "Toolkit/Parameter/BcdDefinition.h"
#include "Toolkit/Parameter/EnumeratedDefinition.h"
#include "Toolkit/Parameter/NumericDefinition.h"
#include "Toolkit/Parameter/TextDefinition.h"
#include "Toolkit/Parameter/TwoStateDefinition.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Wraps raw bytes as a ParameterValue, so the cases can use lengths other than the two-byte form
// that an int value is saved in.
ParameterValue bytes(std::vector<unsigned char> aBytes)
{
    return ParameterValue(ByteString(aBytes.begin(), aBytes.end()));
}

std::string format(const ParameterDefinition& aDefinition, const ParameterValue& aValue)
{
    std::ostringstream stream;
    // formatValue must also report success; a false result fails the case even when the text
    // matches.
    EXPECT_TRUE(aDefinition.formatValue(stream, aValue));
    return stream.str();
}

struct FormatCase
{
    std::shared_ptr<ParameterDefinition> definition;
    ParameterValue value;
    std::string text;
};

std::shared_ptr<ParameterDefinition> codingMode()
{
    // The one-byte key 03 selects the same entry as ParameterValue(3) and replaces its text. The
    // value 5 maps to an empty text, which is printed as nothing rather than as the number.
    auto definition = std::make_shared<EnumeratedDefinition>("Coding Mode");
    (*definition)[ParameterValue(0)] = "1+1";
    (*definition)[ParameterValue(1)] = "1/0";
    (*definition)[ParameterValue(3)] = "3/0";
    (*definition)[bytes({0x03})] = "3/0 (replaced)";
    (*definition)[ParameterValue(5)] = "";
    return definition;
}

class DefinitionFormat : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(DefinitionFormat, WritesTheValueText)
{
    EXPECT_EQ(GetParam().text, format(*GetParam().definition, GetParam().value));
}

const auto theEnumerated = codingMode();
const auto theNumeric = std::make_shared<NumericDefinition>("Level");
const auto theTwoState = std::make_shared<TwoStateDefinition>("Output Time Code", "Not Included", "Included");
const auto theBcd = std::make_shared<BcdDefinition>("Frame");
const auto theText = std::make_shared<TextDefinition>("Name");

// Values without a text print as signed decimals, and the three bytes 07 00 01 read as 1 from
// their last two bytes. BCD reads the low byte's nibbles as tens and units, so AB gives 10 * 10 +
// 11 = 111 and 0x1299 gives 99. Text stops at the first NUL byte, and the byte FC is written as C3
// BC.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefinitionFormat,
    ::testing::Values(FormatCase{theEnumerated, ParameterValue(1), "1/0"},
                      FormatCase{theEnumerated, ParameterValue(3), "3/0 (replaced)"},
                      FormatCase{theEnumerated, ParameterValue(2), "2"},
                      FormatCase{theEnumerated, ParameterValue(-3), "-3"},
                      FormatCase{theEnumerated, ParameterValue(17), "17"},
                      FormatCase{theEnumerated, ParameterValue(5), ""},
                      FormatCase{theEnumerated, bytes({0x07, 0x00, 0x01}), "1/0"},
                      FormatCase{theNumeric, bytes({0xFF, 0xFF}), "-1"},
                      FormatCase{theNumeric, ParameterValue(-32768), "-32768"},
                      FormatCase{theTwoState, ParameterValue(1), "Included"},
                      FormatCase{theTwoState, ParameterValue(-1), "Included"},
                      FormatCase{theTwoState, ParameterValue(0), "Not Included"},
                      FormatCase{theBcd, ParameterValue(0x45), "45"},
                      FormatCase{theBcd, ParameterValue(0x09), "9"},
                      FormatCase{theBcd, ParameterValue(0xAB), "111"},
                      FormatCase{theBcd, ParameterValue(0x1299), "99"},
                      FormatCase{theText, ParameterValue(std::string("KQ350")), "KQ350"},
                      FormatCase{theText, ParameterValue(std::string("1.0\0junk", 8)), "1.0"},
                      // Reports are UTF-8, whichever way the unit holds its text.
                      FormatCase{theText, ParameterValue(std::string("K\xFCnstler")), "K\xC3\xBCnstler"},
                      FormatCase{theText, ParameterValue(std::string("K\xC3\xBCnstler")), "K\xC3\xBCnstler"}));

TEST(ParameterDefinition, FormatNameWritesTheNameAndReportsTheStream)
{
    std::ostringstream named;
    EXPECT_TRUE(NumericDefinition("Level").formatName(named));
    EXPECT_EQ("Level", named.str());

    std::ostringstream unnamed;
    EXPECT_TRUE(NumericDefinition("").formatName(unnamed));
    // An empty name writes nothing and still reports success.
    EXPECT_EQ("", unnamed.str());

    std::ostringstream failed;
    failed.setstate(std::ios::failbit);
    // Both formatName and formatValue return the stream's state, so a stream that has already
    // failed yields false.
    EXPECT_FALSE(NumericDefinition("Level").formatName(failed));
    EXPECT_FALSE(theTwoState->formatValue(failed, ParameterValue(0)));
}
}
