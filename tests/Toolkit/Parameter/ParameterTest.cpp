/*
 * Tests single parameters: how a control writes through its owning protocol, and how a status
 * parameter stores received values, notifies observers, feeds a value tracker, extrapolates,
 * tracks availability and enforces its limits. A fake protocol records writes and settle times and
 * can refuse or fail them. CountingObserver counts notifications, and RecordingTracker records
 * what the parameter hands to its tracker. Each test therefore checks the stored value, the
 * notifications and the traffic to the unit together.
 */
#include "Toolkit/Parameter/ControlParameter.h"
#include "Toolkit/Parameter/NumericDefinition.h"
#include "Toolkit/Parameter/Parameter.h"
#include "Toolkit/Parameter/ParameterObserver.h"
#include "Toolkit/Parameter/ValueTracker.h"
#include "Toolkit/Parameter/VornaException.h"
#include "tests/Toolkit/Parameter/FakeProtocol.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace
{
class CountingObserver : public ParameterObserver
{
public:
    explicit CountingObserver(Parameter* aSubject) : ParameterObserver(aSubject) {}
    void onSubjectUpdated() override { ++myNotifications; }
    int myNotifications = 0;
};

class RecordingTracker : public ValueTracker
{
public:
    void onValue(std::int16_t aValue) override { myValues.push_back(aValue); }
    // Records the limits it is given as unsigned 16-bit values and returns the myEstimate the test
    // set, so a test can check both what extrapolate passes in and how it stores the result.
    std::int32_t estimate(std::uint16_t aMinimum, std::uint16_t aMaximum) override
    {
        myLimits.push_back(aMinimum);
        myLimits.push_back(aMaximum);
        return myEstimate;
    }
    std::vector<int> myValues;
    std::vector<int> myLimits;
    std::int32_t myEstimate = 0;
};

const ParameterId theId('B', 3);

class ControlParameterTest : public ::testing::Test
{
protected:
    // The control has limits 0 to 3; update stores 1 without notifying, and the fake unit also
    // holds 1, so parameter and unit agree before each test.
    ControlParameterTest() : myParameter(&myProtocol, theId, ParameterValue(0), ParameterValue(3))
    {
        ParameterValueMap values;
        values[theId] = ParameterValue(1);
        myParameter.update(values);
        myProtocol.myValues[theId] = ParameterValue(1);
    }

    FakeProtocol myProtocol;
    ControlParameter myParameter;
};

TEST_F(ControlParameterTest, StartsRestorableWithoutSettleTime)
{
    // A new control starts at its minimum, 2 here, restorable, available and with no settle time.
    const ControlParameter fresh(&myProtocol, theId, ParameterValue(2), ParameterValue(3));
    EXPECT_EQ(ParameterValue(2), fresh.value());
    EXPECT_TRUE(fresh.restorable());
    EXPECT_EQ(0u, fresh.settleTime());
    EXPECT_TRUE(fresh.available());
}

TEST_F(ControlParameterTest, SetValueDropsUnchangedAndOutOfRangeValues)
{
    CountingObserver observer(&myParameter);
    // 1 equals the current value, 4 is above the maximum 3 and -1 below the minimum 0, so each is
    // dropped before any write or notification.
    for (int value : {1, 4, -1})
    {
        myParameter.setValue(ParameterValue(value));
    }
    EXPECT_TRUE(myProtocol.myWrites.empty());
    EXPECT_EQ(0, observer.myNotifications);
    EXPECT_EQ(ParameterValue(1), myParameter.value());
}

TEST_F(ControlParameterTest, SetValueWritesAndKeepsTheReadBack)
{
    CountingObserver observer(&myParameter);
    // The settle time goes to the protocol with the write; the parameter then holds the value it
    // reads back, 2, and notifies once.
    myParameter.setSettleTime(125);
    myParameter.setValue(ParameterValue(2));
    EXPECT_EQ(std::vector<ParameterId>{theId}, myProtocol.myWrites);
    EXPECT_EQ(std::vector<std::uint32_t>{125}, myProtocol.mySettleTimes);
    EXPECT_EQ(ParameterValue(2), myParameter.value());
    EXPECT_EQ(1, observer.myNotifications);
}

TEST_F(ControlParameterTest, ARefusedChangeNotifiesNobody)
{
    CountingObserver observer(&myParameter);
    // The fake takes the write but refuses the change, so the write is counted while the value
    // stays 1 and no observer runs.
    myProtocol.myRefuseWrites = true;
    myParameter.setValue(ParameterValue(2));
    EXPECT_EQ(1u, myProtocol.myWrites.size());
    EXPECT_EQ(ParameterValue(1), myParameter.value());
    EXPECT_EQ(0, observer.myNotifications);
}

TEST_F(ControlParameterTest, AFailedWriteChangesNothing)
{
    CountingObserver observer(&myParameter);
    // The write throws ProtocolException out of setValue before the value is stored or anyone is
    // notified.
    myProtocol.myFailWrites = true;
    EXPECT_THROW(myParameter.setValue(ParameterValue(2)), ProtocolException);
    EXPECT_EQ(ParameterValue(1), myParameter.value());
    EXPECT_EQ(0, observer.myNotifications);
}

TEST_F(ControlParameterTest, ForceWriteWritesAndNotifiesAnUnchangedValueButNotOneOutOfRange)
{
    CountingObserver observer(&myParameter);
    // forceWrite writes and notifies even though 1 is already the value; 9 is above the maximum 3,
    // so it is not written.
    myParameter.forceWrite(ParameterValue(1));
    EXPECT_EQ(1u, myProtocol.myWrites.size());
    EXPECT_EQ(1, observer.myNotifications);
    myParameter.forceWrite(ParameterValue(9));
    EXPECT_EQ(1u, myProtocol.myWrites.size());
}

TEST_F(ControlParameterTest, WriteSkipsOnlyTheCurrentValue)
{
    // write skips the call only when the value equals the current one and does not check the
    // limits, so 9, above the maximum 3, is written and stored.
    myParameter.write(ParameterValue(1));
    EXPECT_TRUE(myProtocol.myWrites.empty());
    myParameter.write(ParameterValue(9));
    EXPECT_EQ(ParameterValue(9), myParameter.value());
}

TEST_F(ControlParameterTest, UpdateStoresWithoutNotifying)
{
    CountingObserver observer(&myParameter);
    RecordingTracker tracker;
    myParameter.setValueTracker(&tracker);
    ParameterValueMap values;
    values[theId] = ParameterValue(3);
    // update on a control stores 3 without notifying observers or feeding the tracker.
    myParameter.update(values);
    EXPECT_EQ(ParameterValue(3), myParameter.value());
    EXPECT_EQ(0, observer.myNotifications);
    EXPECT_TRUE(tracker.myValues.empty());
}

TEST_F(ControlParameterTest, WideLimitsAdmitEveryValueATextIncluded)
{
    // With the widest limits, -32768, 32767 and a text value all pass the range check and are
    // stored.
    ControlParameter wide(&myProtocol, theId, ParameterValue::minimum(), ParameterValue::maximum());
    for (const ParameterValue& value : {ParameterValue(-32768), ParameterValue(32767), ParameterValue(std::string("KQ350"))})
    {
        wide.setValue(value);
        EXPECT_EQ(value, wide.value());
    }
}

class StatusParameterTest : public ::testing::Test
{
protected:
    // Limits are 0 to 100; receive delivers one value through update, in a map keyed by this
    // parameter's id.
    StatusParameterTest() : myParameter(&myProtocol, ParameterId('C', 4), ParameterValue(0), ParameterValue(100)) {}

    void receive(const ParameterValue& aValue)
    {
        ParameterValueMap values;
        values[ParameterId('C', 4)] = aValue;
        myParameter.update(values);
    }

    FakeProtocol myProtocol;
    Parameter myParameter;
};

TEST_F(StatusParameterTest, NotifiesOnlyOnAChange)
{
    CountingObserver observer(&myParameter);
    // Receiving the current 0 notifies nobody, 5 is a change and notifies once, and a map without
    // this id leaves the value at 5 and notifies nobody.
    receive(ParameterValue(0));
    EXPECT_EQ(0, observer.myNotifications);
    receive(ParameterValue(5));
    EXPECT_EQ(1, observer.myNotifications);
    myParameter.update(ParameterValueMap());
    EXPECT_EQ(1, observer.myNotifications);
    EXPECT_EQ(ParameterValue(5), myParameter.value());
}

TEST_F(StatusParameterTest, NotifyAlwaysNotifiesEveryValue)
{
    CountingObserver observer(&myParameter);
    // After setNotifyAlways every received value notifies, even an unchanged 0.
    myParameter.setNotifyAlways();
    receive(ParameterValue(0));
    receive(ParameterValue(0));
    EXPECT_EQ(2, observer.myNotifications);
}

// Records, at each notification, how many values the tracker had been given.
class TrackerWatcher : public ParameterObserver
{
public:
    TrackerWatcher(Parameter* aSubject, const RecordingTracker& aTracker)
        : ParameterObserver(aSubject), myTracker(aTracker)
    {
    }
    // Records the tracker's count at each notification, which shows whether the tracker was fed
    // before observers ran.
    void onSubjectUpdated() override { mySeen.push_back(myTracker.myValues.size()); }
    std::vector<std::size_t> mySeen;

private:
    const RecordingTracker& myTracker;
};

TEST_F(StatusParameterTest, FeedsTheTrackerBeforeTheObserversRun)
{
    RecordingTracker tracker;
    // setValueTracker returns the tracker it replaces, null at first.
    EXPECT_EQ(nullptr, myParameter.setValueTracker(&tracker));
    TrackerWatcher watcher(&myParameter, tracker);
    receive(ParameterValue(7));
    receive(ParameterValue(7));
    receive(ParameterValue(-3));
    // The repeated 7 is not a change, so it neither feeds the tracker nor notifies; the watcher
    // saw counts 1 and 2, so each change reached the tracker before the observers.
    EXPECT_EQ((std::vector<int>{7, -3}), tracker.myValues);
    EXPECT_EQ((std::vector<std::size_t>{1, 2}), watcher.mySeen);
    EXPECT_EQ(&tracker, myParameter.setValueTracker(nullptr));
}

TEST_F(StatusParameterTest, ExtrapolateTakesTheEstimateAndAlwaysNotifies)
{
    CountingObserver observer(&myParameter);
    // Without a tracker extrapolate leaves the value alone and notifies nobody.
    myParameter.extrapolate();
    EXPECT_EQ(0, observer.myNotifications);

    RecordingTracker tracker;
    myParameter.setValueTracker(&tracker);
    myParameter.setMinimum(ParameterValue(-2));
    observer.myNotifications = 0;
    // The tracker gets the limits as unsigned shorts, so the minimum -2 arrives as 0xFFFE beside
    // 100. The estimate 0x12345 is stored as its low 16 bits, 0x2345, and each call notifies even
    // when the value repeats.
    tracker.myEstimate = 0x12345;
    myParameter.extrapolate();
    myParameter.extrapolate();
    EXPECT_EQ(ParameterValue(0x2345), myParameter.value());
    EXPECT_EQ(2, observer.myNotifications);
    EXPECT_EQ((std::vector<int>{0xFFFE, 100, 0xFFFE, 100}), tracker.myLimits);
}

TEST_F(StatusParameterTest, SetAvailableNotifiesOnChangeAndRecordsEverySource)
{
    CountingObserver observer(&myParameter);
    Parameter source(&myProtocol, ParameterId('a', 2), ParameterValue(0), ParameterValue(1));
    // Only the first call changes availability and notifies; sources form a set, so the repeated
    // source is kept once and the null source is not recorded.
    myParameter.setAvailable(false, &source);
    myParameter.setAvailable(false, &source);
    myParameter.setAvailable(false, nullptr);
    EXPECT_EQ(1, observer.myNotifications);
    EXPECT_FALSE(myParameter.available());
    EXPECT_EQ(1u, myParameter.sources().size());
    EXPECT_EQ(1u, myParameter.sources().count(&source));
}

TEST_F(StatusParameterTest, LimitsEqualToTheValueAreAcceptedAndUnchangedOnesNotifyNobody)
{
    receive(ParameterValue(5));
    CountingObserver observer(&myParameter);
    // Limits equal to the value 5 are accepted; each real change notifies, and setting a limit to
    // what it already is notifies nobody.
    myParameter.setMaximum(ParameterValue(5));
    myParameter.setMinimum(ParameterValue(5));
    EXPECT_EQ(2, observer.myNotifications);
    myParameter.setMinimum(ParameterValue(5));
    myParameter.setMaximum(ParameterValue(5));
    EXPECT_EQ(2, observer.myNotifications);
}

TEST_F(StatusParameterTest, ALimitTheValueBreaksThrowsAndChangesNothingButTheSources)
{
    receive(ParameterValue(5));
    Parameter source(&myProtocol, ParameterId('a', 2), ParameterValue(0), ParameterValue(1));
    CountingObserver observer(&myParameter);
    // A maximum of 4 below the value 5 throws, and without a definition the text names the id, 'C'
    // 4 printed as (43, 4). The limits stay 0 and 100 and nobody is notified, but the source
    // passed with the failed call is still recorded.
    EXPECT_TRUE(throws<VornaException>(
        "The device appears to be in an inconsistent state.  (43, 4): 5 is incompatible with another "
        "parameter value.",
        [&] { myParameter.setMaximum(ParameterValue(4), &source); }));
    EXPECT_THROW(myParameter.setMinimum(ParameterValue(6)), VornaException);
    EXPECT_EQ(ParameterValue(100), myParameter.maximum());
    EXPECT_EQ(ParameterValue(0), myParameter.minimum());
    EXPECT_EQ(0, observer.myNotifications);
    EXPECT_EQ(1u, myParameter.sources().count(&source));
}

TEST_F(StatusParameterTest, TheInconsistentStateTextUsesTheDefinition)
{
    NumericDefinition definition("Dialogue Normalization");
    // Once a definition is set, the error text names the definition instead of the id.
    myParameter.setDefinition(&definition);
    receive(ParameterValue(-31));
    EXPECT_TRUE(
        throws<VornaException>("The device appears to be in an inconsistent state.  Dialogue Normalization: -31 is "
                               "incompatible with another parameter value.",
                               [&] { myParameter.setMaximum(ParameterValue(-40)); }));
}

TEST(Parameter, ACopyIsMemberwiseButWithoutObservers)
{
    FakeProtocol protocol;
    NumericDefinition definition("Level");
    // The fifth argument sets the definition; the copy takes every member checked below but starts
    // with no observers attached.
    ControlParameter original(&protocol, ParameterId('E', 1), ParameterValue(2), ParameterValue(8), &definition);
    original.setRestorable(false);
    original.setSettleTime(75);
    CountingObserver observer(&original);
    const ControlParameter copy(original);
    EXPECT_EQ(ParameterId('E', 1), copy.id());
    EXPECT_EQ(&protocol, copy.owner());
    EXPECT_EQ(&definition, copy.definition());
    EXPECT_EQ(ParameterValue(2), copy.value());
    EXPECT_EQ(ParameterValue(8), copy.maximum());
    EXPECT_FALSE(copy.restorable());
    EXPECT_EQ(75u, copy.settleTime());
    EXPECT_EQ(0u, copy.observerCount());
}

TEST(Parameter, TextLineWithoutADefinitionIsTheIdAndTheInteger)
{
    // Without a definition a parameter prints as its id, with the group in hex so 0xF8
    // sign-extends to fffffff8, then its value as a signed integer.
    Parameter parameter(nullptr, ParameterId(0xF8, 2), ParameterValue(-2), ParameterValue(0));
    std::ostringstream stream;
    stream << parameter;
    EXPECT_EQ("(fffffff8, 2): -2", stream.str());
}
}
