#include "Platform/WaitCursor.h"
#include "Toolkit/Link/ProtocolDecorator.h"
#include "Toolkit/Link/RetryProtocolDecorator.h"
#include "Toolkit/Link/SerialDevice.h"
#include "Toolkit/Link/SmpteProtocol.h"
#include "Toolkit/Link/WaitCursorProtocolDecorator.h"
#include "Toolkit/Parameter/ErrorStatus.h"
#include "Toolkit/Parameter/IdleCallback.h"
#include "Toolkit/Parameter/NotRespondingStatus.h"
#include "Toolkit/Parameter/Protocol.h"
#include "Toolkit/Parameter/ProtocolException.h"
#include "Toolkit/Parameter/VornaException.h"

#include "FakeSerialDevice.h"
#include "tests/support/VirtualTime.h"
#include "tests/support/Throws.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using ::testing::_;
using ::testing::Invoke;
using ::testing::InSequence;
using ::testing::Return;
using ::testing::Throw;

// Mocks the six operations the decorators forward, so each test states exactly which inner calls
// it allows; an unexpected or extra call fails the test.
class MockProtocol : public AbstractProtocol
{
public:
    MOCK_METHOD(DeviceStatus, getStatus, (), (override));
    MOCK_METHOD(void, setIdleCallback, (IdleCallback*), (override));
    MOCK_METHOD(void, setValue, (const ParameterId&, const ParameterValue&, std::uint32_t), (override));
    MOCK_METHOD(ParameterValue, getValue, (const ParameterId&), (override));
    MOCK_METHOD(void, getValues, (const std::vector<ParameterId>&, ParameterValueMap&), (override));
    MOCK_METHOD(ParameterValue, setAndGetValue, (const ParameterId&, const ParameterValue&, std::uint32_t),
                (override));
};

// Idle callback that does nothing; the forwarding test only needs its address to reach the inner
// protocol.
class NoIdle : public IdleCallback
{
public:
    void onIdle() override {}
};

const ParameterId someId('B', 3);

TEST(ProtocolDecoratorTest, ForwardsEveryOperationWithItsArgumentsAndResult)
{
    MockProtocol inner;
    ProtocolDecorator decorator(&inner);
    NoIdle idle;
    // Each expectation matches only the exact arguments, so a decorator that altered an id, a
    // value or a wait time would leave a call unmatched.
    EXPECT_CALL(inner, getStatus()).WillOnce(Return(ErrorStatus()));
    EXPECT_CALL(inner, setIdleCallback(&idle));
    EXPECT_CALL(inner, setValue(someId, ParameterValue(7), 30u));
    EXPECT_CALL(inner, getValue(someId)).WillOnce(Return(ParameterValue(9)));
    // getValues fills the caller's map through the reference; the entry only reaches result if the
    // decorator passes that same map on.
    EXPECT_CALL(inner, getValues(std::vector<ParameterId>{someId}, _))
        .WillOnce(Invoke([](const std::vector<ParameterId>&, ParameterValueMap& aResult) {
            aResult[someId] = ParameterValue(4);
        }));
    EXPECT_CALL(inner, setAndGetValue(someId, ParameterValue(5), 0u)).WillOnce(Return(ParameterValue(6)));

    EXPECT_EQ("Error", decorator.getStatus().name());
    decorator.setIdleCallback(&idle);
    decorator.setValue(someId, ParameterValue(7), 30);
    EXPECT_EQ(ParameterValue(9), decorator.getValue(someId));
    ParameterValueMap result;
    decorator.getValues({someId}, result);
    EXPECT_EQ((ParameterValueMap{{someId, ParameterValue(4)}}), result);
    EXPECT_EQ(ParameterValue(6), decorator.setAndGetValue(someId, ParameterValue(5), 0));
}

// One row of the retry table: myLimit goes to the decorator's constructor, and mySucceeds says
// whether the call should return or throw.
struct RetryCase
{
    std::uint32_t myLimit;
    int myFailures;      // before the first success
    int myAttempts;      // expected calls
    bool mySucceeds;
};

class RetryTest : public ::testing::TestWithParam<RetryCase>
{
};

TEST_P(RetryTest, RepeatsProtocolFailuresUpToTheLimitAndPassesTheLastOne)
{
    const RetryCase retry = GetParam();
    MockProtocol inner;
    RetryProtocolDecorator decorator(&inner, retry.myLimit);
    int calls = 0;
    // Each call counts itself. The first myFailures calls throw a message with their number, and
    // later calls return the count, so the value returned shows how many attempts were made.
    EXPECT_CALL(inner, setAndGetValue(someId, ParameterValue(1), 0u))
        .Times(retry.myAttempts)
        .WillRepeatedly(Invoke([&calls, &retry](const ParameterId&, const ParameterValue&, std::uint32_t) {
            ++calls;
            if (calls <= retry.myFailures)
            {
                throw ProtocolException("attempt " + std::to_string(calls));
            }
            return ParameterValue(calls);
        }));
    if (retry.mySucceeds)
    {
        // For {5, 4, 5, true}, calls 1 to 4 throw and call 5 returns ParameterValue(5), which
        // equals myAttempts.
        EXPECT_EQ(ParameterValue(retry.myAttempts), decorator.setAndGetValue(someId, ParameterValue(1), 0));
    }
    else
    {
        // The last failure must come out unchanged: for {5, 5, 5, false} the caller sees the fifth
        // call's "attempt 5", not the first one's message.
        EXPECT_TRUE(throws<ProtocolException>("attempt " + std::to_string(retry.myAttempts),
                                              [&] { decorator.setAndGetValue(someId, ParameterValue(1), 0); }));
    }
}

// A limit of 0 still makes one attempt ({0, 1, 1, false} and {0, 0, 1, true}). A limit of 1 makes
// one attempt with no repeat ({1, 1, 1, false}).
INSTANTIATE_TEST_SUITE_P(Limits, RetryTest,
                         ::testing::Values(RetryCase{5, 4, 5, true}, RetryCase{5, 5, 5, false},
                                           RetryCase{5, 0, 1, true}, RetryCase{1, 1, 1, false},
                                           RetryCase{0, 1, 1, false}, RetryCase{0, 0, 1, true}));

TEST(RetryProtocolDecoratorTest, EveryReadAndWriteIsRetried)
{
    MockProtocol inner;
    RetryProtocolDecorator decorator(&inner, 2);
    {
        // InSequence fixes the order. With a limit of 2, each operation fails once and succeeds on
        // its second try, and the write must finish before the read starts.
        InSequence order;
        EXPECT_CALL(inner, setValue(someId, ParameterValue(1), 5u)).WillOnce(Throw(ProtocolException("x")));
        EXPECT_CALL(inner, setValue(someId, ParameterValue(1), 5u));
        EXPECT_CALL(inner, getValue(someId)).WillOnce(Throw(ProtocolException("x")));
        EXPECT_CALL(inner, getValue(someId)).WillOnce(Return(ParameterValue(3)));
    }
    decorator.setValue(someId, ParameterValue(1), 5);
    EXPECT_EQ(ParameterValue(3), decorator.getValue(someId));
}

TEST(RetryProtocolDecoratorTest, OtherErrorsPassAfterOneAttempt)
{
    MockProtocol inner;
    RetryProtocolDecorator decorator(&inner, 5);
    // WillOnce allows one call only, so any retry of this VornaException would fail the test.
    EXPECT_CALL(inner, setValue(_, _, _)).WillOnce(Throw(VornaException("Error sending serial data.")));
    EXPECT_THROW(decorator.setValue(someId, ParameterValue(1), 0), VornaException);
}

TEST(RetryProtocolDecoratorTest, StatusPollIsNotRetried)
{
    MockProtocol inner;
    RetryProtocolDecorator decorator(&inner, 5);
    // The Not Responding status is returned as the inner protocol gave it, after one call; a
    // status answer is not something to repeat.
    EXPECT_CALL(inner, getStatus()).WillOnce(Return(NotRespondingStatus()));
    EXPECT_EQ("Not Responding", decorator.getStatus().name());
}

TEST(RetryProtocolDecoratorTest, ListRetryStartsFromTheMapAsGiven)
{
    MockProtocol inner;
    RetryProtocolDecorator decorator(&inner, 5);
    const ParameterId asked('I', 1);
    const ParameterId stray('I', 9);
    {
        InSequence order;
        // The first attempt writes an entry it was not asked for and then fails.
        EXPECT_CALL(inner, getValues(_, _))
            .WillOnce(Invoke([&](const std::vector<ParameterId>&, ParameterValueMap& aResult) {
                aResult[stray] = ParameterValue(1);
                throw ProtocolException("The device returned some unasked for parameters");
            }));
        EXPECT_CALL(inner, getValues(_, _))
            .WillOnce(Invoke([&](const std::vector<ParameterId>&, ParameterValueMap& aResult) {
                // The retry must hand the inner protocol the map as the caller gave it, here
                // empty, so nothing from the failed attempt survives into the result.
                EXPECT_TRUE(aResult.empty());
                aResult[asked] = ParameterValue(2);
            }));
    }
    ParameterValueMap result;
    decorator.getValues({asked}, result);
    EXPECT_EQ((ParameterValueMap{{asked, ParameterValue(2)}}), result);
}

class WaitCursorDecoratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test must start with the cursor hidden. The hook then records true on each show
        // and false on each hide.
        ASSERT_EQ(0u, Platform::WaitCursor::depth());
        Platform::WaitCursor::setHook([this](bool aShown) { myChanges.push_back(aShown); });
    }
    // An empty hook keeps later tests from writing into this fixture's vector after the fixture is
    // gone.
    void TearDown() override { Platform::WaitCursor::setHook(Platform::WaitCursor::Hook()); }

    MockProtocol myInner;
    std::vector<bool> myChanges;
};

TEST_F(WaitCursorDecoratorTest, WritesShowTheCursorAndReadsDoNot)
{
    WaitCursorProtocolDecorator decorator(&myInner);
    // Depth is checked inside the inner call; a depth of 1 means the cursor is shown for the write
    // itself.
    EXPECT_CALL(myInner, setValue(_, _, _)).WillOnce(Invoke([](const ParameterId&, const ParameterValue&, std::uint32_t) {
        EXPECT_EQ(1u, Platform::WaitCursor::depth());
    }));
    EXPECT_CALL(myInner, setAndGetValue(_, _, _))
        .WillOnce(Invoke([](const ParameterId&, const ParameterValue& aValue, std::uint32_t) {
            EXPECT_EQ(1u, Platform::WaitCursor::depth());
            return aValue;
        }));
    EXPECT_CALL(myInner, getValue(_)).WillOnce(Invoke([](const ParameterId&) {
        EXPECT_EQ(0u, Platform::WaitCursor::depth());
        return ParameterValue(0);
    }));
    EXPECT_CALL(myInner, getStatus()).WillOnce(Invoke([] {
        EXPECT_EQ(0u, Platform::WaitCursor::depth());
        return DeviceStatus("Ok", true);
    }));
    decorator.setValue(someId, ParameterValue(1), 0);
    EXPECT_EQ(ParameterValue(2), decorator.setAndGetValue(someId, ParameterValue(2), 0));
    decorator.getValue(someId);
    decorator.getStatus();
    // One show and one hide for each write, in order, and none for getValue or getStatus.
    EXPECT_EQ((std::vector<bool>{true, false, true, false}), myChanges);
}

TEST_F(WaitCursorDecoratorTest, FailingWriteLeavesTheCursorAsItWas)
{
    WaitCursorProtocolDecorator decorator(&myInner);
    EXPECT_CALL(myInner, setAndGetValue(_, _, _)).WillOnce(Throw(ProtocolException("The device is not responding.")));
    // The cursor is hidden again when the inner call throws: depth returns to 0 and the hook saw
    // one show and one hide.
    EXPECT_THROW(decorator.setAndGetValue(someId, ParameterValue(1), 0), ProtocolException);
    EXPECT_EQ(0u, Platform::WaitCursor::depth());
    EXPECT_EQ((std::vector<bool>{true, false}), myChanges);
}

TEST_F(WaitCursorDecoratorTest, DeviceStackSendsAFailingWriteFiveTimesUnderOneCursor)
{
    VirtualTime time;
    FakeSerialDevice line;
    line.attach(&time);
    SerialDevice device(&line);
    // Each layer wraps the one built before it, so the cursor decorator is outermost and spans
    // every retry.
    SmpteProtocol serial(0x8280, &device);
    Protocol protocol(&serial);
    RetryProtocolDecorator retry(&protocol, 5);
    WaitCursorProtocolDecorator outermost(&retry);
    // Whatever construction wrote is cleared, so the count below covers only the write under test.
    line.clearWritten();

    // No answer is queued, so each attempt finds no ACK, and the fifth failure's message is what
    // comes out.
    EXPECT_TRUE(throws<ProtocolException>("No response when expecting an ACK.",
                                          [&] { outermost.setAndGetValue(someId, ParameterValue(1), 0); }));
    // The set frame, the same one SmpteProtocolTest lists first in its byte-for-byte test, went
    // out five times: one send for each attempt the limit of 5 allows.
    EXPECT_EQ(5u, line.count(bytes({0xFB, 0x82, 0x80, 0x02, 0x04, 0x41, 0x03, 0x00, 0x01, 0xB7})));
    // Five attempts happen under a single show and hide, because the cursor decorator wraps the
    // retrying one.
    EXPECT_EQ((std::vector<bool>{true, false}), myChanges);
}
}
