/*
 * Tests the parameter set built over a fake protocol: round-robin polling of status groups, group
 * and full refreshes of controls, lookups by id, copies between parameters, setting a control, and
 * ownership of adopted observers. Each fixture test builds a small TestSet. Most of its controls
 * and status parameters belong to the fake unit, and one control belongs to the set's local
 * protocol. The fake records every read request as a list of ids and every write, and it can be
 * told to fail reads or writes. The tests therefore check what was asked of the unit as well as
 * the values and notifications that follow.
 */
#include "Toolkit/Parameter/NumericDefinition.h"
#include "Toolkit/Parameter/ParameterObserver.h"
#include "Toolkit/Parameter/ParameterSet.h"
#include "Toolkit/Parameter/VornaException.h"
#include "tests/Toolkit/Parameter/FakeProtocol.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Runs an action on every notification of its parameter (after the attach).
class ActionObserver : public ParameterObserver
{
public:
    // anAction runs on each onSubjectUpdated, so a test can log or count notifications through a
    // capturing lambda whose captures must outlive the observer.
    ActionObserver(Parameter* aSubject, std::function<void()> anAction)
        : ParameterObserver(aSubject), myAction(std::move(anAction))
    {
    }
    void onSubjectUpdated() override { myAction(); }

private:
    std::function<void()> myAction;
};

// Appends its name to the shared log when destroyed, so a test can see which adopted observers
// were deleted and in what order.
class DeletionObserver : public Observer
{
public:
    // aLog is held by reference and must outlive the observer, since the destructor writes to it.
    explicit DeletionObserver(std::vector<std::string>& aLog, const std::string& aName) : myLog(aLog), myName(aName) {}
    ~DeletionObserver() override { myLog.push_back(myName); }

private:
    std::vector<std::string>& myLog;
    std::string myName;
};

// A small device: controls 'B' 0..1, 'E' 0, 'H' 0, the local 'O' 0; status
// 'I' 0..1, 'F' 0, 'C' 0.
class TestSet : public ParameterSet
{
public:
    // Limits are 0 to 9 for the owner's controls, 0 to 1 for 'O' 0 and 0 to 99 for status
    // parameters; the poll ring is filled in the order 'I', 'F', 'C', the order dispatchQueued
    // walks it.
    explicit TestSet(AbstractProtocol* anOwner) : ParameterSet(anOwner)
    {
        for (const ParameterId& id : {ParameterId('B', 0), ParameterId('B', 1), ParameterId('E', 0), ParameterId('H', 0)})
        {
            myControlParameters.add(ControlParameter(anOwner, id, ParameterValue(0), ParameterValue(9)));
        }
        myControlParameters.add(ControlParameter(&myLocalProtocol, ParameterId('O', 0), ParameterValue(0), ParameterValue(1)));
        for (const ParameterId& id : {ParameterId('I', 0), ParameterId('I', 1), ParameterId('F', 0), ParameterId('C', 0)})
        {
            myStatusParameters.add(Parameter(anOwner, id, ParameterValue(0), ParameterValue(99)));
        }
        for (signed char group : {'I', 'F', 'C'})
        {
            addPollGroup(group);
        }
    }
};

class ParameterSetTest : public ::testing::Test
{
protected:
    // The unit holds 1 to 4 for B0, B1, E0, H0 and 5 for 'I' 0, while each parameter in the set
    // starts at its minimum 0, so a value moving off 0 shows that a read stored it.
    ParameterSetTest() : mySet(&myUnit)
    {
        myUnit.myValues[ParameterId('B', 0)] = ParameterValue(1);
        myUnit.myValues[ParameterId('B', 1)] = ParameterValue(2);
        myUnit.myValues[ParameterId('E', 0)] = ParameterValue(3);
        myUnit.myValues[ParameterId('H', 0)] = ParameterValue(4);
        myUnit.myValues[ParameterId('I', 0)] = ParameterValue(5);
    }

    // Maps each recorded read request, in order, to the group of its first id, or '-' for an empty
    // request; polling 'I' then 'F' gives {'I', 'F'}.
    std::vector<char> polledGroups() const
    {
        std::vector<char> groups;
        for (const std::vector<ParameterId>& request : myUnit.myRequests)
        {
            groups.push_back(request.empty() ? '-' : static_cast<char>(request.front().group()));
        }
        return groups;
    }

    FakeProtocol myUnit;
    TestSet mySet;
};

TEST_F(ParameterSetTest, DispatchQueuedPollsTheRingInTurn)
{
    for (int i = 0; i < 4; ++i)
    {
        mySet.dispatchQueued();
    }
    // Four dispatches over a three-group ring wrap back to 'I'; the first poll asked for both 'I'
    // ids in one request and stored the unit's 5 for 'I' 0.
    EXPECT_EQ((std::vector<char>{'I', 'F', 'C', 'I'}), polledGroups());
    EXPECT_EQ((std::vector<ParameterId>{ParameterId('I', 0), ParameterId('I', 1)}), myUnit.myRequests.front());
    EXPECT_EQ(ParameterValue(5), mySet.statusCollection().find(ParameterId('I', 0)).value());
}

// The failed 'F' poll is still recorded by the fake, and because the ring does not advance past a
// failure, the next dispatch asks for 'F' again rather than 'C'.
TEST_F(ParameterSetTest, AFailedPollIsRepeatedNextTime)
{
    mySet.dispatchQueued();
    myUnit.myFailReads = true;
    EXPECT_THROW(mySet.dispatchQueued(), ProtocolException);
    myUnit.myFailReads = false;
    mySet.dispatchQueued();
    EXPECT_EQ((std::vector<char>{'I', 'F', 'F'}), polledGroups());
}

TEST_F(ParameterSetTest, AnEmptyRingPollsNothing)
{
    // With every group cleared from the ring, dispatchQueued sends no request at all.
    mySet.clearPollRing();
    mySet.dispatchQueued();
    EXPECT_TRUE(myUnit.myRequests.empty());
}

TEST_F(ParameterSetTest, AGroupRefreshReadsTheGroupButNotifiesEveryOwnedControlAfterAllAreStored)
{
    ControlCollection& controls = mySet.controlCollection();
    std::vector<std::string> log;
    ActionObserver b0(&controls.find(ParameterId('B', 0)), [&] {
        log.push_back("B0 sees B1=" + std::to_string(controls.find(ParameterId('B', 1)).value().toShort()));
    });
    ActionObserver e0(&controls.find(ParameterId('E', 0)), [&] { log.push_back("E0"); });
    ActionObserver o0(&controls.find(ParameterId('O', 0)), [&] { log.push_back("O0"); });
    // Reading group 'B' requests only B0 and B1, yet E0's observer runs too, while O0's, owned by
    // the local protocol, does not. B0's observer already sees B1's new 2, so every read value is
    // stored before the first notification. E0 stays 0 because it was not read.
    controls.refresh(&myUnit, 'B');
    EXPECT_EQ((std::vector<ParameterId>{ParameterId('B', 0), ParameterId('B', 1)}), myUnit.myRequests.back());
    EXPECT_EQ((std::vector<std::string>{"B0 sees B1=2", "E0"}), log);
    EXPECT_EQ(ParameterValue(0), controls.find(ParameterId('E', 0)).value());
}

TEST_F(ParameterSetTest, RefreshControlsReadsEveryOwnedControlButNoLocalOne)
{
    // The local store holds 1 for 'O' 0, but refreshControls asks only the fake unit, in one
    // request for all four owner controls, so 'O' 0 keeps its starting 0 while 'H' 0 takes the
    // unit's 4.
    mySet.localStore()->values()[ParameterId('O', 0)] = ParameterValue(1);
    mySet.refreshControls();
    EXPECT_EQ((std::vector<ParameterId>{ParameterId('B', 0), ParameterId('B', 1), ParameterId('E', 0), ParameterId('H', 0)}),
              myUnit.myRequests.back());
    EXPECT_EQ(ParameterValue(4), mySet.controlCollection().find(ParameterId('H', 0)).value());
    EXPECT_EQ(ParameterValue(0), mySet.controlCollection().find(ParameterId('O', 0)).value());
}

TEST_F(ParameterSetTest, ARefreshOfAGroupWithoutParametersStillAsks)
{
    // Neither lowercase 'b' among status parameters nor group 0xF8 among controls has a member,
    // yet each refresh still sends an empty request to the unit.
    mySet.statusCollection().refresh(&myUnit, 'b');
    mySet.controlCollection().refresh(&myUnit, 0xF8);
    ASSERT_EQ(2u, myUnit.myRequests.size());
    EXPECT_TRUE(myUnit.myRequests[0].empty());
    EXPECT_TRUE(myUnit.myRequests[1].empty());
}

TEST_F(ParameterSetTest, AFailedRefreshUpdatesNothing)
{
    int notifications = 0;
    ActionObserver b0(&mySet.controlCollection().find(ParameterId('B', 0)), [&] { ++notifications; });
    // With reads failing, refreshControls throws before storing anything, so B0 keeps its starting
    // 0 and its observer never runs.
    myUnit.myFailReads = true;
    EXPECT_THROW(mySet.refreshControls(), ProtocolException);
    EXPECT_EQ(0, notifications);
    EXPECT_EQ(ParameterValue(0), mySet.controlCollection().find(ParameterId('B', 0)).value());
}

TEST_F(ParameterSetTest, LookupsOfMissingIdsThrowWithTheIdText)
{
    struct Case
    {
        std::function<void()> call;
        const char* message;
    };
    Observer observer;
    // Ids print as the group in hex and the index in decimal, so 'I' shows as 49 and 'B' as 42,
    // and the signed char 0xF8 sign-extends to fffffff8. Controls and status parameters sit in
    // separate collections, so an 'I' id is missing among controls and a 'B' id among status. For
    // copies the first id is the target and the second the source; the 0xF8 case names the source
    // although target 'B' 7 is missing too, so the source is looked up first.
    const std::vector<Case> cases = {
        {[&] { mySet.attachControlObserver(ParameterId('I', 0), &observer); }, "Couldn't find parameter (49, 0)\n"},
        {[&] { mySet.attachStatusObserver(ParameterId('B', 0), &observer); }, "Couldn't find parameter (42, 0)\n"},
        {[&] { mySet.copyControlValue(ParameterId('B', 7), ParameterId(0xF8, 1)); }, "Couldn't find parameter (fffffff8, 1)\n"},
        {[&] { mySet.copyStatusValue(ParameterId('B', 7), ParameterId('I', 0)); }, "Couldn't find parameter (42, 7)\n"},
        {[&] { mySet.setControlValue(ParameterId('B', 9), ParameterValue(1)); }, "Couldn't find parameter (42, 9)\n"},
    };
    for (const Case& c : cases)
    {
        EXPECT_TRUE(throws<VornaException>(c.message, [&] { c.call(); }));
    }
    // None of the failed calls leaves the observer attached or writes to the unit.
    EXPECT_EQ(nullptr, observer.subject());
    EXPECT_TRUE(myUnit.myWrites.empty());
}

TEST_F(ParameterSetTest, AttachBindsAndUpdatesAtOnce)
{
    int notifications = 0;
    // Counts calls to update directly, without the ParameterObserver layer, so the count shows
    // what attaching alone delivers.
    class Counting : public Observer
    {
    public:
        explicit Counting(int& aCount) : myCount(aCount) {}
        void update(Subject*) override { ++myCount; }
        int& myCount;
    } observer(notifications);
    // attachStatusObserver binds the observer to 'F' 0 and updates it once straight away, so it
    // starts with the current value.
    mySet.attachStatusObserver(ParameterId('F', 0), &observer);
    EXPECT_EQ(1, notifications);
    EXPECT_EQ(&mySet.statusCollection().find(ParameterId('F', 0)), observer.subject());
}

TEST_F(ParameterSetTest, CopiesRequestTheSourceValue)
{
    // refreshAll reads every status group, so 'I' 1 becomes 7 and 'C' 0 becomes 42; each copy then
    // writes the source's value to the target control, giving two writes.
    myUnit.myValues[ParameterId('I', 1)] = ParameterValue(7);
    myUnit.myValues[ParameterId('C', 0)] = ParameterValue(42);
    mySet.statusCollection().refreshAll(&myUnit);
    mySet.copyStatusValue(ParameterId('B', 0), ParameterId('I', 1));
    EXPECT_EQ(ParameterValue(7), mySet.controlCollection().find(ParameterId('B', 0)).value());
    mySet.copyControlValue(ParameterId('E', 0), ParameterId('B', 0));
    EXPECT_EQ(ParameterValue(7), mySet.controlCollection().find(ParameterId('E', 0)).value());
    EXPECT_EQ(2u, myUnit.myWrites.size());

    // 42 lies outside 'H' 0's limits of 0 to 9, so the copy is dropped with no write, and 'H' 0
    // keeps 0 because no control refresh has run here.
    mySet.copyStatusValue(ParameterId('H', 0), ParameterId('C', 0));
    EXPECT_EQ(2u, myUnit.myWrites.size());
    EXPECT_EQ(ParameterValue(0), mySet.controlCollection().find(ParameterId('H', 0)).value());
}

TEST_F(ParameterSetTest, SetControlValueRefreshesFirstAndReturnsTheValue)
{
    // setControlValue refreshes the controls first, in one request. The unit already holds 2 for
    // 'B' 1, so the value is unchanged and nothing is written, and the call returns the control's
    // value.
    EXPECT_EQ(ParameterValue(2), mySet.setControlValue(ParameterId('B', 1), ParameterValue(2)));
    EXPECT_EQ(1u, myUnit.myRequests.size());
    EXPECT_TRUE(myUnit.myWrites.empty());
    // 8 differs from the refreshed 2 and lies within 0 to 9, so this time exactly 'B' 1 is
    // written.
    EXPECT_EQ(ParameterValue(8), mySet.setControlValue(ParameterId('B', 1), ParameterValue(8)));
    EXPECT_EQ(std::vector<ParameterId>{ParameterId('B', 1)}, myUnit.myWrites);
}

TEST_F(ParameterSetTest, SetControlValueRefreshesThroughATablesOverride)
{
    class GuardedSet : public TestSet
    {
    public:
        explicit GuardedSet(AbstractProtocol* anOwner) : TestSet(anOwner) {}
        // setControlValue calls this override rather than the base refresh; the counter shows it
        // runs once per call.
        void refreshControls() override
        {
            ++myRefreshes;
            TestSet::refreshControls();
        }
        int myRefreshes = 0;
    } set(&myUnit);
    set.setControlValue(ParameterId('B', 0), ParameterValue(6));
    EXPECT_EQ(1, set.myRefreshes);
    EXPECT_EQ(ParameterValue(6), set.controlCollection().find(ParameterId('B', 0)).value());
}

TEST_F(ParameterSetTest, AParameterObserverKeepsBothCollectionsOfItsSet)
{
    // The three-argument form keeps the set's status and control collections alongside the
    // observed parameter.
    ParameterObserver observer(&mySet.controlCollection().find(ParameterId('E', 0)), &mySet.statusCollection(),
                               &mySet.controlCollection());
    EXPECT_EQ(&mySet.statusCollection(), observer.statusCollection());
    EXPECT_EQ(&mySet.controlCollection(), observer.controlCollection());
    EXPECT_EQ(&mySet.controlCollection().find(ParameterId('E', 0)), observer.parameter());
}

TEST(ParameterSet, TheDestructorDeletesOwnedObserversThenDefinitions)
{
    std::vector<std::string> log;
    FakeProtocol unit;
    {
        TestSet set(&unit);
        Parameter& watched = set.statusCollection().find(ParameterId('I', 0));
        // adoptObserver takes ownership and hands back the adopted observer for attaching; when
        // the set is destroyed at the end of the block, the observers are deleted in the order
        // adopted.
        watched.attach(&set.adoptObserver(std::make_unique<DeletionObserver>(log, "first")));
        watched.attach(&set.adoptObserver(std::make_unique<DeletionObserver>(log, "second")));
        set.adoptDefinition(std::make_unique<NumericDefinition>("Level"));
    }
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), log);
}

TEST(ParameterSet, WithoutAnOwnerTheLocalProtocolOwns)
{
    // With a null owner the set's own local protocol becomes the owner, so a control added with
    // that owner is read from the local store; 0x8280 is above the signed 16-bit range, so it is
    // checked as an unsigned short.
    ParameterSet set(nullptr);
    EXPECT_EQ(set.localProtocol(), set.owner());
    set.controlCollection().add(ControlParameter(set.owner(), ParameterId(0, 4), ParameterValue::minimum(), ParameterValue::maximum()));
    set.localStore()->values()[ParameterId(0, 4)] = ParameterValue(0x8280);
    set.refreshControls();
    EXPECT_EQ(0x8280, set.controlCollection().find(ParameterId(0, 4)).value().toUnsignedShort());
}

TEST(ParameterSet, AddReplacesAParameterUnderTheSameId)
{
    ParameterSet set(nullptr);
    // add keys parameters by id, so the second 'I' 0 replaces the first instead of joining it.
    set.statusCollection().add(Parameter(nullptr, ParameterId('I', 0), ParameterValue(1), ParameterValue(2)));
    set.statusCollection().add(Parameter(nullptr, ParameterId('I', 0), ParameterValue(5), ParameterValue(6)));
    EXPECT_EQ(1u, set.statusCollection().parameters().size());
    EXPECT_EQ(ParameterValue(5), set.statusCollection().find(ParameterId('I', 0)).value());
}
}
