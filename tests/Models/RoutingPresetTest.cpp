/*
 * Tests the routing preset 'O' 0 and the time code switch 'O' 1 of the KQ310 table, through the
 * fixture's recorded writes and requested groups. Choosing a preset writes the input assignments
 * of group 'H' under its write group 'G', skipping assignments that already hold their value, and
 * a hand-made assignment turns the preset into 6. Switching 'O' 1 sets the encoder state 'E' 0
 * from the reported 'F' 0, and out-of-range values are dropped by a request but refused by a
 * direct write. The poll ring order and the retry of a misanswered group are checked too.
 */
#include "Kq310TableFixture.h"

#include "Toolkit/Parameter/ProtocolException.h"
#include "Toolkit/Parameter/VornaException.h"
#include "tests/support/Throws.h"

#include <string>
#include <vector>

namespace
{
// The assignment writes ('G' is the write group of 'H') as "index=value".
std::string assignmentWrites(const std::vector<RecordingKq310Values::Write>& someWrites)
{
    // Writes of other groups are skipped: 'G' 1=1, 'B' 5=20, 'G' 2=2 give "1=1 2=2".
    std::string text;
    for (const RecordingKq310Values::Write& write : someWrites)
    {
        if (write.id.group() == 'G')
        {
            // A space goes only between entries, never before the first.
            text += (text.empty() ? "" : " ") + std::to_string(write.id.index()) + "=" + std::to_string(write.value);
        }
    }
    return text;
}
}

class RoutingPresetTest : public Kq310TableFixture
{
};

TEST_F(RoutingPresetTest, EachPresetWritesItsAssignmentsInInputOrder)
{
    // From preset 0 (0 4 1 2 3 5), each preset's writes, in the order of the
    // inputs they receive; writes equal to the present value are dropped.
    struct Case
    {
        int preset;
        const char* writes;
    };
    // Cases run in sequence, each from the previous case's preset, the first from preset 0 and the
    // last back to it. Preset 0 gives inputs 0 to 5 the values 0 4 1 2 3 5 and preset 1 gives 0 to
    // 5, so only inputs 1 to 4 change, written in value order 1=1 2=2 3=3 4=4.
    const Case cases[] = {
        {1, "1=1 2=2 3=3 4=4"}, {2, "3=1 1=2 4=3 2=4"}, {3, "2=1 5=3 3=4 4=5"},
        {4, "1=1 4=2 2=3 5=5"}, {5, "1=0 0=1 2=2 3=3 4=4"}, {0, "0=0 2=1 3=2 4=3 1=4"},
    };
    for (const Case& each : cases)
    {
        // Cleared per case so only this preset's writes are compared.
        myValues.writes.clear();
        request('O', 0, each.preset);
        EXPECT_EQ(each.writes, assignmentWrites(myValues.writes)) << each.preset;
        EXPECT_EQ(each.preset, valueOf(control('O', 0)));
    }
}

TEST_F(RoutingPresetTest, PresetThreeFromPresetOnePassesThroughCustom)
{
    request('O', 0, 1);
    myValues.writes.clear();
    request('O', 0, 3);
    // The first step from preset 1 to 3 already writes 1=2.
    EXPECT_EQ("2=1 1=2 5=3 3=4 4=5", assignmentWrites(myValues.writes));
    // 'O' 0 lives in the local store: its writes never reach the unit's values.
    ASSERT_FALSE(myValues.writes.empty());
    for (const RecordingKq310Values::Write& write : myValues.writes)
    {
        EXPECT_NE('N', write.id.group());
    }
    EXPECT_EQ(3, valueOf(control('O', 0)));
}

TEST_F(RoutingPresetTest, CustomPresetWritesNothing)
{
    myValues.writes.clear();
    // Preset 6 is written directly, and as custom it has no assignments to write.
    control('O', 0).write(ParameterValue(6));
    EXPECT_TRUE(myValues.writes.empty());
    EXPECT_EQ(6, valueOf(control('O', 0)));
}

TEST_F(RoutingPresetTest, HandMadeAssignmentMakesThePresetCustom)
{
    // Setting input 1 to 0 matches no preset, so 'O' 0 reads 6; setting it back to 4 restores
    // preset 0.
    request('H', 1, 0);
    EXPECT_EQ(6, valueOf(control('O', 0)));
    request('H', 1, 4);
    EXPECT_EQ(0, valueOf(control('O', 0)));
}

TEST_F(RoutingPresetTest, OutOfRangePresetIsDroppedOrRefused)
{
    // A request for 7 is dropped and leaves preset 0, while a direct write of 7 throws.
    request('O', 0, 7);
    EXPECT_EQ(0, valueOf(control('O', 0)));
    EXPECT_TRUE(
        throws<VornaException>("Invalid input channel assignment", [&] { control('O', 0).write(ParameterValue(7)); }));
}

TEST_F(RoutingPresetTest, TimeCodeSwitchDrivesTheRequestedState)
{
    struct Case
    {
        int reportedState;
        int requested; // -1: the switch fails
    };
    // Reported states 0 to 3 give 0, 1, 0, 1, even to 0 and odd to 1; state 4 throws.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, -1}};
    for (const Case& each : cases)
    {
        request('O', 1, 1);
        // Switching 'O' 1 on always sets 'E' 0 to 2 first, so every case starts there.
        ASSERT_EQ(2, valueOf(control('E', 0)));
        report('F', 0, each.reportedState);
        if (each.requested < 0)
        {
            EXPECT_TRUE(throws<VornaException>("Invalid encoder state detetected.", [&] { request('O', 1, 0); }));
            // The failed switch leaves 'E' 0 at 2.
            EXPECT_EQ(2, valueOf(control('E', 0)));
        }
        else
        {
            request('O', 1, 0);
            EXPECT_EQ(each.requested, valueOf(control('E', 0))) << each.reportedState;
            EXPECT_EQ(0, valueOf(control('O', 1)));
        }
    }
}

TEST_F(RoutingPresetTest, SwitchOffOutsideTimeCodeControlLeavesTheState)
{
    myValues.writes.clear();
    // A direct write sets 'O' 1 without the state change a request would bring.
    control('O', 1).write(ParameterValue(1));
    request('E', 0, 1);
    EXPECT_EQ(0, valueOf(control('O', 1))) << "the encoder state rule follows 'E' 0";
    EXPECT_EQ(1, valueOf(control('E', 0)));
}

TEST_F(RoutingPresetTest, PollRingCyclesInputTimeCodeBitStream)
{
    // The first reads: every control, every status, then two cycles of the ring.
    EXPECT_EQ("B@IFCIFC", myValues.requestedGroups);
    myValues.requestedGroups.clear();
    for (int poll = 0; poll < 4; ++poll)
    {
        myTable->dispatchQueued();
    }
    EXPECT_EQ("IFCI", myValues.requestedGroups);
}

TEST_F(RoutingPresetTest, AnswerOfAnotherGroupFailsThePoll)
{
    myValues.misansweredGroup = 'I';
    myValues.requestedGroups.clear();
    EXPECT_TRUE(throws<ProtocolException>("The device returned some parameters that were not asked for.",
                                          [&] { myTable->dispatchQueued(); }));
    myValues.misansweredGroup = -1;
    // The failed dispatch recorded 'I' and this one asks for it again, hence "II".
    myTable->dispatchQueued();
    EXPECT_EQ("II", myValues.requestedGroups) << "the failed group is polled again";
}
