/*
 * Tests ParameterValue, a byte string that also serves as a 16-bit integer or as text. The tests
 * cover its integer encoding and views, its length-prefixed message form, and saving and restoring
 * with a running checksum. Save and restore take the checksum by pointer and add the record's
 * bytes to it, so a round trip must leave both sides with the same sum. restoreMessage turns a
 * VornaException from restore into its text, so a test can check both the message and what restore
 * left behind.
 */
#include "Toolkit/Parameter/ParameterValue.h"

#include "Toolkit/Parameter/VornaException.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Builds a value from raw bytes, for comparison with the encodings under test.
ParameterValue bytes(std::vector<unsigned char> aBytes)
{
    return ParameterValue(ByteString(aBytes.begin(), aBytes.end()));
}

std::string restoreMessage(std::istream& aStream, ParameterValue& aValue, std::uint32_t& aChecksum)
{
    try
    {
        aValue.restore(aStream, &aChecksum);
    }
    catch (const VornaException& e)
    {
        return e.what();
    }
    // Returned when restore succeeds, so an unexpected success shows up in the failed comparison.
    return "no exception";
}

TEST(ParameterValue, IntegerIsTwoBytesMostSignificantFirst)
{
    // Integers are stored as two bytes, most significant first; 65536 keeps only its low 16 bits,
    // so it encodes as 00 00.
    EXPECT_EQ(bytes({0x01, 0x2C}), ParameterValue(300));
    EXPECT_EQ(bytes({0xFF, 0xFF}), ParameterValue(-1));
    EXPECT_EQ(bytes({0x00, 0x00}), ParameterValue(65536));
    EXPECT_EQ(bytes({0x7F, 0xFF}), ParameterValue::maximum());
    EXPECT_EQ(bytes({0x80, 0x00}), ParameterValue::minimum());
}

struct IntegerViewCase
{
    std::vector<unsigned char> value;
    std::int16_t asShort;
    std::uint16_t asUnsignedShort;
};

class ParameterValueIntegerView : public ::testing::TestWithParam<IntegerViewCase>
{
};

TEST_P(ParameterValueIntegerView, FoldsTheLastTwoBytes)
{
    const IntegerViewCase& c = GetParam();
    // The integer views read the last two bytes, one byte unsigned, or zero when empty. For
    // example, 01 02 03 gives 0x0203, a lone FF gives 255 in both views, and the text "1.03" ends
    // in '0' and '3', giving 0x3033 = 12339.
    EXPECT_EQ(c.asShort, bytes(c.value).toShort());
    EXPECT_EQ(c.asUnsignedShort, bytes(c.value).toUnsignedShort());
}

INSTANTIATE_TEST_SUITE_P(Cases, ParameterValueIntegerView,
                         ::testing::Values(IntegerViewCase{{}, 0, 0}, IntegerViewCase{{0xFF}, 255, 255},
                                           IntegerViewCase{{0xFF, 0xFF}, -1, 65535},
                                           IntegerViewCase{{0x01, 0x02, 0x03}, 0x0203, 0x0203},
                                           IntegerViewCase{{0x80, 0x00}, -32768, 0x8000},
                                           IntegerViewCase{{'1', '.', '0', '3'}, 12339, 12339}));

TEST(ParameterValue, TextKeepsAllItsCharacters)
{
    // The embedded NUL is kept, so the size is 3, and values of different length compare unequal.
    const std::string text("a\0b", 3);
    const ParameterValue value(text);
    EXPECT_EQ(3u, value.size());
    EXPECT_EQ(text, value.toString());
    EXPECT_NE(ParameterValue(std::string("ab")), ParameterValue(std::string("abc")));
}

TEST(ParameterValue, MessageFormCarriesALengthExceptForTwoBytes)
{
    ByteString message;
    // Only a two-byte value goes out without a length: 300 is 01 2C, "1.03" is 04 and its four
    // bytes, the empty value is a lone 00, and the single byte 07 becomes 01 07.
    ParameterValue(300).appendTo(&message);
    ParameterValue(std::string("1.03")).appendTo(&message);
    ParameterValue().appendTo(&message);
    bytes({0x07}).appendTo(&message);
    const unsigned char expected[] = {0x01, 0x2C, 0x04, '1', '.', '0', '3', 0x00, 0x01, 0x07};
    EXPECT_EQ(ByteString(expected, sizeof expected), message);
}

TEST(ParameterValue, SaveWritesTheRecordOfTheExample)
{
    std::ostringstream stream;
    std::uint32_t checksum = 0;
    // The record is a four-byte length, least significant first, then the bytes: 02 00 00 00 01
    // 2C; the checksum adds 2 for the length and 1 and 44 for the bytes.
    ParameterValue(300).save(stream, &checksum);
    EXPECT_EQ(std::string("\x02\x00\x00\x00\x01\x2C", 6), stream.str());
    EXPECT_EQ(2u + 1u + 44u, checksum);
}

TEST(ParameterValue, SaveAddsValueBytesAsSignedBytes)
{
    std::ostringstream stream;
    std::uint32_t checksum = 100;
    // 0xC8 counts as the signed byte -56, so 100 plus the length 1 minus 56 gives 45.
    bytes({0xC8}).save(stream, &checksum);
    EXPECT_EQ(100u + 1u - 56u, checksum);
}

TEST(ParameterValue, SaveToAFailedStreamThrows)
{
    std::ostringstream stream;
    // A stream already in a failed state makes save throw.
    stream.setstate(std::ios::failbit);
    std::uint32_t checksum = 0;
    EXPECT_TRUE(
        throws<VornaException>("Error saving a parameter value.", [&] { ParameterValue(1).save(stream, &checksum); }));
}

TEST(ParameterValue, SaveAndRestoreRoundTripWithTheSameChecksum)
{
    // Covers empty, negative, high-bit and 300-byte values; restore replaces the prior "old"
    // content and returns true, and both checksums, started at 5, must end equal.
    const std::vector<ParameterValue> values = {ParameterValue(), ParameterValue(-2), bytes({0x80, 0xFF, 0x00}),
                                                ParameterValue(std::string(300, '\xE9'))};
    for (const ParameterValue& value : values)
    {
        std::stringstream stream;
        std::uint32_t saved = 5;
        value.save(stream, &saved);
        ParameterValue restored(std::string("old"));
        std::uint32_t read = 5;
        EXPECT_TRUE(restored.restore(stream, &read));
        EXPECT_EQ(value, restored);
        EXPECT_EQ(saved, read);
    }
}

TEST(ParameterValue, RestoreOfAShortValueKeepsWhatArrivedAndThrows)
{
    // The length says 5 but only 01 02 FF follow, so restore keeps those three bytes and adds 5 +
    // 1 + 2 - 1, with FF counted as -1, before throwing.
    std::istringstream stream(std::string("\x05\x00\x00\x00\x01\x02\xFF", 7));
    ParameterValue value;
    std::uint32_t checksum = 0;
    EXPECT_EQ("Error restoring a parameter value.", restoreMessage(stream, value, checksum));
    EXPECT_EQ(bytes({0x01, 0x02, 0xFF}), value);
    EXPECT_EQ(5u + 1u + 2u - 1u, checksum);
}

TEST(ParameterValue, RestoreWithoutALengthThrows)
{
    // An empty stream, or one with only three of the four length bytes, throws, leaves the value
    // empty and keeps the checksum at 3.
    for (const std::string& data : {std::string(), std::string("\x01\x00\x00", 3)})
    {
        std::istringstream stream(data);
        ParameterValue value(7);
        std::uint32_t checksum = 3;
        EXPECT_EQ("Error restoring a parameter value.", restoreMessage(stream, value, checksum));
        EXPECT_TRUE(value.empty());
        EXPECT_EQ(3u, checksum);
    }
}

TEST(ParameterValue, RestoreDoesNotTrustAHugeLength)
{
    // A length of 0xFFFFFFFF in a 30-byte stream: fails at once, keeping the 26 bytes there.
    std::string data("\xFF\xFF\xFF\xFF", 4);
    data += std::string(26, 'x');
    std::istringstream stream(data);
    ParameterValue value;
    std::uint32_t checksum = 0;
    EXPECT_EQ("Error restoring a parameter value.", restoreMessage(stream, value, checksum));
    EXPECT_EQ(26u, value.size());
    // The small capacity shows that restore does not reserve the claimed length before reading.
    EXPECT_LT(value.capacity(), 4096u);
}

TEST(ParameterValue, RestoreBytesStopsAtTheCount)
{
    std::istringstream stream("abcdef");
    ParameterValue value;
    std::uint32_t checksum = 0;
    // restoreBytes reads exactly the count, here 4, adds each byte to the checksum and leaves the
    // next byte 'e' in the stream.
    EXPECT_TRUE(value.restoreBytes(stream, 4, &checksum));
    EXPECT_EQ(ParameterValue(std::string("abcd")), value);
    EXPECT_EQ(static_cast<std::uint32_t>('a' + 'b' + 'c' + 'd'), checksum);
    EXPECT_EQ('e', stream.get());
}
}
