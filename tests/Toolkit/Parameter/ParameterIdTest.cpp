/*
 * Tests ParameterId, a group byte and an index byte that together name a parameter. The tests
 * cover its text form, stepping the group, ordering, the three ways it appends to a ByteString,
 * and saving and restoring it with a running checksum. Both bytes are treated as signed
 * throughout, which the cases using 0x80, 0x81 and 0xF8 check.
 */
#include "Toolkit/Parameter/ParameterId.h"

#include "Toolkit/Parameter/VornaException.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace
{
// Returns the id as operator<< prints it.
std::string textOf(const ParameterId& anId)
{
    std::ostringstream stream;
    stream << anId;
    return stream.str();
}

struct IdTextCase
{
    int group;
    int index;
    const char* text;
};

class ParameterIdText : public ::testing::TestWithParam<IdTextCase>
{
};

TEST_P(ParameterIdText, PrintsSignExtendedGroupInHexAndIndexInDecimal)
{
    const IdTextCase& c = GetParam();
    EXPECT_EQ(c.text, textOf(ParameterId(c.group, c.index)));
}

// 0xF8 is -8 as a signed byte and prints in hex as a sign-extended int; the index 0x80 prints as
// -128.
INSTANTIATE_TEST_SUITE_P(Cases, ParameterIdText,
                         ::testing::Values(IdTextCase{'B', 5, "(42, 5)"}, IdTextCase{0x61, 12, "(61, 12)"},
                                           IdTextCase{0xF8, 1, "(fffffff8, 1)"},
                                           IdTextCase{0xF8, 0x80, "(fffffff8, -128)"},
                                           IdTextCase{'O', 0, "(4f, 0)"}, IdTextCase{0, 127, "(0, 127)"}));

TEST(ParameterId, PreviousAndNextChangeOnlyTheGroupAndWrap)
{
    EXPECT_EQ(ParameterId('A', 0), ParameterId('B', 0).previous());
    // previous of group 0 wraps to 0xFF, that is -1, and next of 127 wraps to -128; the index
    // never changes.
    EXPECT_EQ(ParameterId(0xFF, 5), ParameterId(0, 5).previous());
    EXPECT_EQ(-1, ParameterId(0, 5).previous().group());
    EXPECT_EQ(5, ParameterId(0, 5).previous().index());
    EXPECT_EQ(ParameterId('C', 3), ParameterId('B', 3).next());
    EXPECT_EQ(ParameterId(-128, 7), ParameterId(127, 7).next());
    EXPECT_EQ(ParameterId(0x7F, 1), ParameterId(0x80, 1).previous());
}

TEST(ParameterId, OrdersByGroupThenIndexAsSignedBytes)
{
    // 0xF8 sorts below 0 because groups compare as signed bytes; within a group, index 0x80 (-128)
    // sorts first.
    EXPECT_TRUE(ParameterId(0xF8, 0) < ParameterId(0, 0));
    EXPECT_TRUE(ParameterId(0, 0) < ParameterId('B', 0));
    EXPECT_TRUE(ParameterId('B', 0x80) < ParameterId('B', 0));
    EXPECT_TRUE(ParameterId('B', 0) < ParameterId('B', 0x7F));
    EXPECT_FALSE(ParameterId('B', 3) < ParameterId('B', 3));
    // lessGroup compares groups only, so 'B' 100 is below 'C' 0, and 'B' 0 is not below 'B' 9.
    EXPECT_TRUE(ParameterId('B', 100).lessGroup(ParameterId('C', 0)));
    EXPECT_FALSE(ParameterId('B', 0).lessGroup(ParameterId('B', 9)));
    EXPECT_TRUE(ParameterId(0xF8, 9).lessGroup(ParameterId(0, 0)));
    EXPECT_NE(ParameterId('B', 1), ParameterId('B', 2));
}

TEST(ParameterId, AppendsItsBytesInTheThreeForms)
{
    ByteString bytes;
    ParameterId(0xF8, 3).appendTo(&bytes);
    ParameterId('B', 0x80).appendAround(&bytes, 0x2C);
    ParameterId('H', 9).appendIndexTo(&bytes);
    // appendTo writes group then index, appendAround puts the given byte between them, and
    // appendIndexTo writes the index alone.
    const unsigned char expected[] = {0xF8, 0x03, 0x42, 0x2C, 0x80, 0x09};
    EXPECT_EQ(ByteString(expected, sizeof expected), bytes);
}

TEST(ParameterId, SaveWritesGroupAndIndexAndAddsThemAsSignedBytes)
{
    std::ostringstream stream;
    std::uint32_t checksum = 10;
    ParameterId(0xF8, 0x81).save(stream, &checksum);
    EXPECT_EQ(std::string("\xF8\x81", 2), stream.str());
    // 0xF8 adds -8 and 0x81 adds -127 to the starting 10.
    EXPECT_EQ(static_cast<std::uint32_t>(10 - 8 - 127), checksum);
}

TEST(ParameterId, SaveToAFailedStreamThrows)
{
    std::ostringstream stream;
    stream.setstate(std::ios::badbit);
    std::uint32_t checksum = 0;
    EXPECT_TRUE(
        throws<VornaException>("Error saving a parameter id", [&] { ParameterId('B', 1).save(stream, &checksum); }));
    // A failed write leaves the checksum untouched.
    EXPECT_EQ(0u, checksum);
}

TEST(ParameterId, RestoreReadsBackWhatSaveWrote)
{
    std::stringstream stream;
    std::uint32_t saved = 0;
    ParameterId(0xF8, 0x80).save(stream, &saved);
    ParameterId restored;
    std::uint32_t read = 0;
    ASSERT_TRUE(restored.restore(stream, &read));
    EXPECT_EQ(ParameterId(0xF8, 0x80), restored);
    // Restore adds the same signed bytes to the checksum that save added.
    EXPECT_EQ(saved, read);
}

TEST(ParameterId, RestoreAtTheEndIsAnOrderlyEnd)
{
    std::istringstream stream("");
    ParameterId id('B', 1);
    std::uint32_t checksum = 7;
    // An empty stream returns false without throwing, and leaves both the id and the checksum as
    // they were.
    EXPECT_FALSE(id.restore(stream, &checksum));
    EXPECT_EQ(7u, checksum);
    EXPECT_EQ(ParameterId('B', 1), id);
}

TEST(ParameterId, RestoreOfHalfAnIdAddsTheByteAndThrows)
{
    std::istringstream stream(std::string("\xFF", 1));
    ParameterId id;
    std::uint32_t checksum = 7;
    EXPECT_TRUE(throws<VornaException>("Error restoring a parameter id", [&] { id.restore(stream, &checksum); }));
    // The lone byte FF is added as -1 before the throw, so the checksum goes from 7 to 6.
    EXPECT_EQ(6u, checksum);
}
}
