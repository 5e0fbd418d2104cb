/*
 * Tests the KQ310 table's rules. The audio coding mode 'B' 3 sets the availability of seventeen
 * status and control targets and the maxima of 'B' 4 and 'B' 2. Switches follow their subject's
 * value and availability, the time code format 'F' 2 bounds the frame 'F' 6, and the data rate 'B'
 * 1 with 'B' 4 and 'B' 2 bounds the coding mode, which in turn raises the lowest data rate. A rule
 * that refuses a bound stops its run, keeping what it changed before. The fixture's request,
 * report, hold and build drive each case.
 */
#include "Kq310TableFixture.h"

#include "Toolkit/Parameter/VornaException.h"
#include "tests/support/Throws.h"

#include <set>
#include <string>

namespace
{
// control picks the control collection, otherwise the status collection.
struct Target
{
    bool control;
    int group;
    int index;
};

// The availability targets of the audio coding mode, in the rule's order.
const Target theCodingModeTargets[] = {
    {false, 'C', 3},  {false, 'C', 4}, {false, 'C', 6}, {false, 'C', 5}, {false, 'C', 7}, {false, 'C', 8},
    {false, 'C', 11}, {false, 'C', 13}, {false, 'C', 15}, {true, 'B', 7}, {true, 'B', 4}, {true, 'B', 32},
    {true, 'B', 8},   {true, 'B', 31}, {true, 'B', 9},  {true, 'B', 17}, {true, 'B', 6},
};

struct CodingModeCase
{
    int mode;
    const char* available; // one flag per target above
    int lfeMaximum;
    int bitStreamModeMaximum;
};

// Derived from the rule's table, one mode at a time.
const CodingModeCase theCodingModeCases[] = {
    {0, "01100011100000011", 0, 6}, {1, "00010000000000000", 0, 7}, {2, "11100000000000100", 0, 7},
    {3, "11110000011000000", 1, 7}, {4, "11101000001111000", 1, 7}, {5, "11111000011111000", 1, 7},
    {6, "11101100001111000", 1, 7}, {7, "11111100011111000", 1, 7},
};
}

class RulesTest : public Kq310TableFixture
{
protected:
    Parameter& target(const Target& aTarget)
    {
        // The cast gives both branches the base type Parameter&.
        return aTarget.control ? static_cast<Parameter&>(control(aTarget.group, aTarget.index))
                               : status(aTarget.group, aTarget.index);
    }

    // Frees the coding mode of the data rate and the LFE switch.
    void allowEveryCodingMode()
    {
        // 'B' 4 goes to 0 first: with it at 1 the data-rate rule holds the coding mode at 3 and
        // above, and 'B' 1 at 18 opens the top to 7.
        request('B', 4, 0);
        request('B', 1, 18);
        ASSERT_EQ(0, minimumOf(control('B', 3)));
        ASSERT_EQ(7, maximumOf(control('B', 3)));
    }
};

TEST_F(RulesTest, CodingModeSetsAvailabilityAndLimits)
{
    allowEveryCodingMode();
    for (const CodingModeCase& mode : theCodingModeCases)
    {
        // Each mode is requested from the previous one; the assert catches a request dropped as
        // out of range.
        request('B', 3, mode.mode);
        ASSERT_EQ(mode.mode, valueOf(control('B', 3)));
        int flag = 0;
        for (const Target& each : theCodingModeTargets)
        {
            EXPECT_EQ(mode.available[flag++] == '1', target(each).available())
                << "mode " << mode.mode << ", " << char(each.group) << ' ' << each.index;
        }
        EXPECT_EQ(mode.lfeMaximum, maximumOf(control('B', 4))) << mode.mode;
        EXPECT_EQ(mode.bitStreamModeMaximum, maximumOf(control('B', 2))) << mode.mode;
    }
}

TEST_F(RulesTest, SecondProductionInfoFollowsDualMonoAndItsSwitch)
{
    allowEveryCodingMode();
    // 'B' 18 needs both 'B' 3 at 0 and 'B' 17 at 1, while 'B' 19 follows 'B' 17.
    request('B', 3, 0);
    EXPECT_FALSE(control('B', 18).available());
    request('B', 17, 1);
    EXPECT_TRUE(control('B', 18).available());
    EXPECT_TRUE(control('B', 19).available());
    request('B', 3, 2);
    EXPECT_FALSE(control('B', 18).available());
    request('B', 3, 0);
    EXPECT_TRUE(control('B', 19).available());
    request('B', 17, 0);
    EXPECT_FALSE(control('B', 18).available());
    EXPECT_FALSE(control('B', 19).available());
}

TEST_F(RulesTest, CodingModeStopsAtTheFirstRefusedBound)
{
    // 3/2 to 2/0 while LFE is still on. Making the LFE switch unavailable runs
    // the KQ310's data-rate rule on it, which still holds the coding mode to 3
    // and above: the run stops there, and what it changed before stays.
    EXPECT_TRUE(throws<VornaException>("The device appears to be in an inconsistent state.  Audio Coding Mode: "
                                       "2/0: Left, Right is incompatible with another parameter value.",
                                       [&] { control('B', 3).write(ParameterValue(2)); }));
    // The run updated the targets before 'B' 4, so 'C' 5, 'C' 7 and 'B' 7 take mode 2's flags. It
    // stopped at 'B' 4, so 'B' 4 keeps its maximum of 1 and 'B' 32 and 'B' 9 keep their earlier
    // states.
    EXPECT_FALSE(status('C', 5).available());
    EXPECT_FALSE(status('C', 7).available());
    EXPECT_FALSE(control('B', 7).available());
    EXPECT_FALSE(control('B', 4).available());
    EXPECT_EQ(1, maximumOf(control('B', 4)));
    EXPECT_TRUE(control('B', 32).available());
    EXPECT_FALSE(control('B', 9).available());
}

TEST_F(RulesTest, SwitchesFollowTheirSubject)
{
    struct Case
    {
        Target subject;
        int value;
        bool subjectAvailable;
        Target dependent;
        bool expected;
    };
    const Case cases[] = {
        {{false, 'I', 0}, 1, true, {false, 'I', 1}, true},
        {{false, 'I', 0}, 1, false, {false, 'I', 4}, false},
        {{false, 'I', 0}, 0, true, {false, 'I', 6}, false},
        {{false, 'F', 1}, 1, true, {false, 'F', 6}, true},
        {{false, 'F', 1}, 1, false, {false, 'F', 2}, false},
        {{false, 'F', 0}, 3, true, {false, 'C', 2}, true},
        {{false, 'F', 0}, 3, false, {false, 'C', 2}, true},
        {{true, 'B', 12}, 1, true, {true, 'B', 13}, true},
        {{true, 'B', 12}, 1, false, {true, 'B', 14}, true},
        {{true, 'B', 4}, 0, true, {true, 'B', 30}, false},
        {{true, 'B', 4}, 0, true, {false, 'C', 9}, false},
        {{true, 'B', 4}, 1, true, {false, 'C', 9}, true},
    };
    for (const Case& each : cases)
    {
        Parameter& subject = target(each.subject);
        // Reset first, since an earlier case may have left this subject unavailable.
        subject.setAvailable(true);
        if (each.subject.control)
        {
            request(each.subject.group, each.subject.index, each.value);
        }
        else
        {
            report(each.subject.group, each.subject.index, each.value);
        }
        // The subject's availability changes after its value, so each case checks whether the
        // dependent follows the value, the availability or both. For 'F' 0 = 3, 'C' 2 stays
        // available either way.
        subject.setAvailable(each.subjectAvailable);
        EXPECT_EQ(each.expected, target(each.dependent).available())
            << char(each.subject.group) << ' ' << each.subject.index << " = " << each.value << ", available "
            << each.subjectAvailable;
    }
}

TEST_F(RulesTest, TimeCodeFormatBoundsTheFrame)
{
    // Maxima for formats 0 to 5; format 0 allows frames up to 24, written 0x24.
    const int maxima[] = {0x24, 0x25, 0x29, 0x29, 0x30, 0x30};
    int format = 0;
    for (int maximum : maxima)
    {
        report('F', 2, format);
        EXPECT_EQ(maximum, maximumOf(status('F', 6))) << format;
        ++format;
    }
}

TEST_F(RulesTest, UnknownTimeCodeFormatFails)
{
    const int formats[] = {6, -1};
    for (int format : formats)
    {
        EXPECT_TRUE(throws<VornaException>("Invalid time code format of " + std::to_string(format),
                                           [&] { report('F', 2, format); }));
        // Each refused format leaves the format 0 bound of 0x24.
        EXPECT_EQ(0x24, maximumOf(status('F', 6)));
    }
}

TEST_F(RulesTest, PollThatLowersTheFormatAndTheFrameTogetherIsTakenWhole)
{
    // With 'F' 2 held at 4, the report of 'F' 6 brings format 4, whose maximum 0x30 lets frame
    // 0x28 in.
    myValues.hold('F', 2, 4);
    report('F', 6, 0x28);
    ASSERT_EQ(0x30, maximumOf(status('F', 6)));

    // Format 0 (frames up to 24) arrives with frame 10 in the same answer.
    myValues.hold('F', 2, 0);
    // Format 0 alone would bound frame 0x28 to 0x24, but the answer also brings frame 0x10, so
    // nothing throws.
    EXPECT_NO_THROW(report('F', 6, 0x10));
    EXPECT_EQ(0x10, valueOf(status('F', 6)));
    EXPECT_EQ(0x24, maximumOf(status('F', 6)));
}

TEST_F(RulesTest, LowerFrameBoundWaitsUntilTheFrameFits)
{
    myValues.hold('F', 2, 5);
    report('F', 6, 0x29);
    // Format 1 bounds the frame at 0x25 but frame 0x29 does not fit yet, so the maximum stays 0x30
    // until the frame drops to 0x25.
    EXPECT_NO_THROW(report('F', 2, 1));
    EXPECT_EQ(1, valueOf(status('F', 2)));
    EXPECT_EQ(0x30, maximumOf(status('F', 6)));
    report('F', 6, 0x25);
    EXPECT_EQ(0x25, maximumOf(status('F', 6)));
}

TEST_F(RulesTest, FrameBoundsNameTheirRulesSubjects)
{
    // The frame's availability comes from Time Code Present, its maximum from
    // the format, also when the bound is applied once the frame fits it.
    myValues.hold('F', 2, 5);
    report('F', 6, 0x29);
    report('F', 2, 1);
    report('F', 6, 0x25);
    ASSERT_EQ(0x25, maximumOf(status('F', 6)));
    const std::set<Parameter*> expected = {&status('F', 1), &status('F', 2)};
    // 'F' 1 is the availability subject and 'F' 2 the maximum's, even when the bound came late.
    EXPECT_EQ(expected, status('F', 6).sources());
}

TEST_F(RulesTest, EncoderStateDrivesTheTimeCodeSwitch)
{
    EXPECT_TRUE(control('O', 1).available());
    // 'E' 0 at 2 sets 'O' 1 to 1, at 0 sets it to 0.
    request('E', 0, 2);
    EXPECT_EQ(1, valueOf(control('O', 1)));
    request('E', 0, 0);
    EXPECT_EQ(0, valueOf(control('O', 1)));
    // With 'E' 0 unable to reach 2, 'O' 1 becomes unavailable.
    control('E', 0).setMaximum(ParameterValue(1));
    EXPECT_FALSE(control('O', 1).available());
}

class Kq310DataRateRuleTest : public Kq310TableFixture, public ::testing::WithParamInterface<std::array<int, 5>>
{
protected:
    // Skips the fixture's own SetUp; the test calls build() once its values are held.
    void SetUp() override {}
};

// Data rate, LFE, bit stream mode -> coding mode range, with the capability
// rows 3, 6, 8, 10, 11 of the off-line values.
TEST_P(Kq310DataRateRuleTest, BoundsTheCodingMode)
{
    // Data rate, 'B' 4, bit stream mode, expected minimum and expected maximum of 'B' 3; the
    // minimum is also held as 'B' 3 so the built value lies in range. {7,0,7,1,2} shows bit stream
    // mode 7 raising the minimum from 0 to 1.
    const std::array<int, 5> row = GetParam();
    myValues.hold('B', 1, row[0]);
    myValues.hold('B', 4, row[1]);
    myValues.hold('B', 2, row[2]);
    myValues.hold('B', 3, row[3]);
    build();
    EXPECT_EQ(row[3], minimumOf(control('B', 3)));
    EXPECT_EQ(row[4], maximumOf(control('B', 3)));
}

INSTANTIATE_TEST_SUITE_P(Cases, Kq310DataRateRuleTest,
                         ::testing::Values(std::array<int, 5>{5, 0, 0, 1, 1}, std::array<int, 5>{7, 0, 0, 0, 2},
                                           std::array<int, 5>{7, 0, 7, 1, 2}, std::array<int, 5>{9, 0, 0, 0, 4},
                                           std::array<int, 5>{10, 0, 0, 0, 6}, std::array<int, 5>{11, 0, 0, 0, 7},
                                           std::array<int, 5>{18, 0, 0, 0, 7}, std::array<int, 5>{18, 1, 0, 3, 7},
                                           std::array<int, 5>{18, 1, 7, 3, 7}));

TEST_F(RulesTest, DataRateChangesBoundTheCodingMode)
{
    request('B', 4, 0);
    request('B', 3, 2);
    // Mode 2 raises the lowest data rate to 6, as in CodingModeRaisesTheLowestDataRate.
    ASSERT_EQ(6, minimumOf(control('B', 1)));
    request('B', 1, 7);
    EXPECT_EQ(7, valueOf(control('B', 1)));
    EXPECT_EQ(0, minimumOf(control('B', 3)));
    EXPECT_EQ(2, maximumOf(control('B', 3)));
    request('B', 2, 7);
    EXPECT_EQ(1, minimumOf(control('B', 3)));
    request('B', 3, 3);
    // 3 lies above the maximum of 2, so the request is dropped and 2 stays.
    EXPECT_EQ(2, valueOf(control('B', 3))) << "above the bound: dropped";
}

TEST_F(RulesTest, CodingModeRaisesTheLowestDataRate)
{
    allowEveryCodingMode();
    // Modes 0 to 7 in turn; 'B' 1 at 18 from allowEveryCodingMode keeps every mode in range.
    const int minima[] = {6, 3, 6, 8, 8, 10, 10, 11};
    int mode = 0;
    for (int minimum : minima)
    {
        request('B', 3, mode);
        EXPECT_EQ(minimum, minimumOf(control('B', 1))) << mode;
        ++mode;
    }
}

TEST_F(RulesTest, UnknownCodingModeFails)
{
    allowEveryCodingMode();
    // 9 lies outside the rule's table of modes 0 to 7, and the message names the value.
    EXPECT_TRUE(
        throws<VornaException>("Invalid audio coding mode of 9", [&] { control('B', 3).write(ParameterValue(9)); }));
}
