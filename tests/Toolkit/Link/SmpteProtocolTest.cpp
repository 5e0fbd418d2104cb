/*
 * Drives SmpteProtocol over a FakeSerialDevice wrapped in SerialDevice. The tests check the exact
 * bytes each exchange writes, the polls it sends, the time it sleeps on the VirtualTime clock, its
 * idle callbacks and what it throws. Answers are queued on the fake line before each call, and the
 * protocol reads them in order as its ACK, its poll answers and its answer frames. Busy answers
 * are bounded at 750 polls. After a fault the line is drained with a read of 256, so the next
 * request works. A pass hook on Platform::SteadyWait stands in for a close during a busy wait.
 */
#include "Platform/SteadyWait.h"
#include "Platform/WaitInterrupted.h"
#include "Toolkit/Link/Kq310SmpteProtocol.h"
#include "Toolkit/Link/SerialDevice.h"
#include "Toolkit/Link/SmpteProtocol.h"
#include "Toolkit/Parameter/IdleCallback.h"
#include "Toolkit/Parameter/ParameterId.h"
#include "Toolkit/Parameter/ParameterValue.h"
#include "Toolkit/Parameter/ProtocolException.h"
#include "Toolkit/Parameter/VornaException.h"

#include "FakeSerialDevice.h"
#include "tests/support/VirtualTime.h"
#include "tests/support/Throws.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Frame starts for unit address 0x8280. The poll frame differs only in its last byte, 0x80 plus
// one; the no-carry test shows how that byte wraps.
const ByteString select8280 = bytes({0xFB, 0x82, 0x80});
const ByteString poll8280 = bytes({0xFB, 0x82, 0x81});

// Counts onIdle calls. The tests expect one call per millisecond the protocol waits, so a 60 ms
// wait gives 60 calls.
class CountingIdle : public IdleCallback
{
public:
    void onIdle() override { ++myCalls; }
    int myCalls = 0;
};

class SmpteProtocolTest : public ::testing::Test
{
protected:
    // myProtocol is built in the body, only after the line is attached to the virtual clock and
    // holds stale bytes, so construction has something to drain. Clearing the written record
    // afterwards leaves each test with only its own bytes.
    SmpteProtocolTest() : myDevice(&myLine)
    {
        myLine.attach(&myTime);
        myLine.answer({0x55, 0x66});  // left over from before
        // Held by unique_ptr so it can be built last. Because it is declared after the line and
        // the device, it is also destroyed before them.
        myProtocol = std::make_unique<SmpteProtocol>(0x8280, &myDevice);
        myLine.clearWritten();
        myProtocol->setIdleCallback(&myIdle);
    }

    // Answers every poll with aByte from now on.
    void answerEveryPoll(int aByte, const ByteString& aPoll = poll8280)
    {
        // Keeps every byte written so far and answers whenever that record ends with the poll, so
        // a poll spread over more than one write is still caught.
        myLine.onWrite([this, aByte, aPoll](const ByteString& aBytes) {
            myPending += aBytes;
            if (myPending.size() >= 3 && myPending.compare(myPending.size() - 3, 3, aPoll) == 0)
            {
                myLine.answer({aByte});
            }
        });
    }

    // Counts the poll frames in everything written since the last clear.
    std::size_t polls() const { return myLine.count(poll8280); }

    template <typename Operation>
    std::string failure(Operation anOperation)
    {
        // Only a ProtocolException becomes text. Any other exception leaves the helper, so gtest
        // reports a VornaException as an error rather than as a message.
        try
        {
            anOperation();
        }
        catch (const ProtocolException& anError)
        {
            return anError.what();
        }
        return "no error";
    }

    VirtualTime myTime;
    FakeSerialDevice myLine;
    SerialDevice myDevice;
    CountingIdle myIdle;
    std::unique_ptr<SmpteProtocol> myProtocol;
    ByteString myPending;
};

TEST(SmpteProtocolConstructionTest, RefusesANullDevice)
{
    EXPECT_TRUE(throws<ProtocolException>("NULL serial device.", [&] { SmpteProtocol protocol(0x8280, nullptr); }));
}

TEST_F(SmpteProtocolTest, ConstructionSetsTheReadTimeoutAndDrainsWithoutWriting)
{
    // Construction sets a timeout of 200 and first reads 500, which takes away the two stale bytes
    // without writing anything.
    EXPECT_EQ(200u, myLine.timeout());
    ASSERT_FALSE(myLine.reads().empty());
    EXPECT_EQ(500u, myLine.reads().front());
    EXPECT_EQ(0u, myLine.pending());
    EXPECT_TRUE(myLine.written().empty());
}

// Each message goes out whole in one write: the line costs one system call
// per message, not one per piece of it.
TEST_F(SmpteProtocolTest, SetAndReadBackGoesOverTheWireByteForByte)
{
    myLine.answer({0x04, 0x06, 0x04, 0x04, 0x08, 0x02, 0x04, 0x42, 0x03, 0x00, 0x01, 0xB6});
    const ParameterValue value = myProtocol->setAndGetValue(ParameterId('B', 3), ParameterValue(1), 0);
    EXPECT_EQ(ParameterValue(1), value);
    const std::vector<ByteString> messages = {
        bytes({0xFB, 0x82, 0x80, 0x02, 0x04, 0x41, 0x03, 0x00, 0x01, 0xB7}), // select, ('A', 3) = 1
        bytes({0xFB, 0x82, 0x81}),                                           // poll: busy
        bytes({0xFB, 0x82, 0x81}),                                           // poll: done
        bytes({0xFB, 0x82, 0x80, 0x02, 0x02, 0x42, 0x03, 0xB9}),             // select, request ('B', 3)
        bytes({0xFB, 0x82, 0x81}),                                           // poll: answer ready
        bytes({0xFB, 0x82, 0x80, 0x09}),                                     // authorisation
        bytes({0x04}),                                                       // ACK of the answer
    };
    EXPECT_EQ(messages, myLine.writes());
    // 20 ms comes from one busy answer to one poll.
    EXPECT_EQ(20, myTime.sleptMilliseconds());
}

TEST_F(SmpteProtocolTest, PollAddressHasNoCarryIntoTheHighByte)
{
    FakeSerialDevice line;
    SerialDevice device(&line);
    // With address 0x12FF, the poll's low byte wraps from 0xFF to 0x00 while the high byte stays
    // 0x12.
    SmpteProtocol protocol(0x12FF, &device);
    line.answer({0x04});
    protocol.getStatus();
    EXPECT_EQ(bytes({0xFB, 0x12, 0x00}), line.written());
}

struct StatusCase
{
    std::initializer_list<int> myAnswer;
    const char* myName;
    bool myOk;
};

TEST_F(SmpteProtocolTest, StatusPollAnswersByTheByteItGets)
{
    // An empty answer means no reply. Only 0x04 is Ok, and 0x05, 0x07 and 0x08 all map to Error.
    const StatusCase cases[] = {
        {{}, "Not Responding", false}, {{0x04}, "Ok", true},   {{0x05}, "Error", false},
        {{0x06}, "Busy", false},       {{0x07}, "Error", false}, {{0x08}, "Error", false},
    };
    for (const StatusCase& status : cases)
    {
        // Cleared each round, so written() holds only this round's single poll.
        myLine.clearWritten();
        myLine.answer(status.myAnswer);
        const DeviceStatus answer = myProtocol->getStatus();
        EXPECT_EQ(status.myName, answer.name());
        EXPECT_EQ(status.myOk, answer.isOk()) << status.myName;
        EXPECT_EQ(poll8280, myLine.written());
    }
}

TEST_F(SmpteProtocolTest, StatusPollReportsAFailingPortAsError)
{
    // A write failure during a status poll gives the Error status instead of an exception.
    myLine.failWrites(true);
    EXPECT_EQ("Error", myProtocol->getStatus().name());
}

TEST_F(SmpteProtocolTest, BusyAnswersAfterASetCostAPollAndTwentyMillisecondsEach)
{
    // The first 0x04 is taken as the frame's ACK. Three 0x06 answers then cost 20 ms each before
    // the final 0x04, which gives 4 polls, 60 ms and 60 idle calls.
    myLine.answer({0x04, 0x06, 0x06, 0x06, 0x04});
    myProtocol->setValue(ParameterId('A', 3), ParameterValue(1), 0);
    EXPECT_EQ(4u, polls());
    EXPECT_EQ(60, myTime.sleptMilliseconds());
    EXPECT_EQ(60, myIdle.myCalls);
    EXPECT_EQ(0u, myLine.pending());
}

TEST_F(SmpteProtocolTest, UnitBusyAgainForeverEndsTheSetQuietlyAfter750Polls)
{
    myLine.answer({0x04});
    // 0x07 makes the protocol poll again at once: 750 polls with no sleep, after which the set
    // returns without an error.
    answerEveryPoll(0x07);
    myProtocol->setValue(ParameterId('A', 3), ParameterValue(1), 0);
    EXPECT_EQ(750u, polls());
    EXPECT_EQ(0, myTime.sleptMilliseconds());
}

TEST_F(SmpteProtocolTest, UnitBusyForeverIsStuckAfter750Polls)
{
    myLine.answer({0x04});
    // Each 0x06 costs 20 ms, so 750 polls take 15000 ms before the set fails as stuck.
    answerEveryPoll(0x06);
    EXPECT_EQ("The device seems to be stuck in the busy state.",
              failure([this] { myProtocol->setValue(ParameterId('A', 3), ParameterValue(1), 0); }));
    EXPECT_EQ(750u, polls());
    EXPECT_EQ(750 * 20, myTime.sleptMilliseconds());
}

TEST_F(SmpteProtocolTest, SilenceEndsTheBusyWaitQuietlyEvenAfterABusyAnswer)
{
    // After two busy answers the third poll meets silence, and the set ends without an error.
    myLine.answer({0x04, 0x06, 0x06});
    myProtocol->setValue(ParameterId('A', 3), ParameterValue(1), 0);
    EXPECT_EQ(3u, polls());
}

TEST_F(SmpteProtocolTest, AnyOtherAnswerEndsTheBusyWait)
{
    // 0x05 is neither busy answer, so the wait stops after the second poll, also without an error.
    myLine.answer({0x04, 0x07, 0x05});
    myProtocol->setValue(ParameterId('A', 3), ParameterValue(1), 0);
    EXPECT_EQ(2u, polls());
}

// A close asked for while a unit keeps the program busy ends the exchange
// between two messages, whether the unit makes it wait (06) or poll again at
// once (07): nothing goes out after the poll on the line.
struct CloseCase
{
    // name labels the instance, answer is what every poll gets, and pollsSent is how many polls go
    // out before the close.
    const char* name;
    int answer;
    unsigned pollsSent;
};

// Lets gtest print a case by its name.
void PrintTo(const CloseCase& aCase, std::ostream* aStream)
{
    *aStream << aCase.name;
}

class SmpteProtocolCloseTest : public SmpteProtocolTest, public ::testing::WithParamInterface<CloseCase>
{
};

TEST_P(SmpteProtocolCloseTest, ACloseDuringABusyUnitEndsTheExchangeBetweenMessages)
{
    myLine.answer({0x04});
    answerEveryPoll(GetParam().answer);
    // The window layer learns of the close on the fifth pass it gets.
    int passes = 0;
    // setPassHook returns the hook it replaces. The fifth pass asks for an interrupt, which
    // setValue must let out as WaitInterrupted.
    const std::function<void()> previous = Platform::SteadyWait::setPassHook([&passes] {
        if (++passes == 5)
        {
            Platform::SteadyWait::interrupt();
        }
    });
    EXPECT_THROW(myProtocol->setValue(ParameterId('A', 3), ParameterValue(1), 0), Platform::WaitInterrupted);
    // The old hook is restored and the interrupt cleared, so the tests that follow can wait
    // normally.
    Platform::SteadyWait::setPassHook(previous);
    Platform::SteadyWait::clearInterrupt();
    // Fewer polls go out when each answer makes the protocol wait (1) than when it polls again at
    // once (3).
    EXPECT_EQ(GetParam().pollsSent, polls());
    const ByteString written = myLine.written();
    ASSERT_GE(written.size(), poll8280.size());
    EXPECT_EQ(poll8280, written.substr(written.size() - poll8280.size()));
}

// The third argument turns each case's name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(Answers, SmpteProtocolCloseTest,
                         ::testing::Values(CloseCase{"BusyWait", 0x06, 1}, CloseCase{"BusyAgain", 0x07, 3}),
                         [](const ::testing::TestParamInfo<CloseCase>& anInfo) { return anInfo.param.name; });

TEST_F(SmpteProtocolTest, SettleTimeIsWaitedAfterTheAckBeforeTheFirstPoll)
{
    const long long start = myTime.elapsedMilliseconds();
    long long firstPollAt = -1;
    myLine.answer({0x04});
    // Records the virtual time of the first poll only, and answers that poll with 0x04 so the set
    // can end.
    myLine.onWrite([this, &firstPollAt](const ByteString& aBytes) {
        if (aBytes == bytes({0xFB, 0x82, 0x81}) && firstPollAt < 0)
        {
            firstPollAt = myTime.elapsedMilliseconds();
            myLine.answer({0x04});
        }
    });
    // The last argument, 100, is the settle time: the first poll comes 100 ms after the ACK, with
    // 100 idle calls in the meantime.
    myProtocol->setValue(ParameterId('A', 3), ParameterValue(1), 100);
    EXPECT_EQ(100, firstPollAt - start);
    EXPECT_EQ(100, myIdle.myCalls);
}

TEST_F(SmpteProtocolTest, SetWithoutWaitingNeverCallsTheIdleCallback)
{
    // An ACK, then an Ok poll: with no busy answer and no settle time, nothing waits.
    myLine.answer({0x04, 0x04});
    myProtocol->setValue(ParameterId('A', 3), ParameterValue(1), 0);
    EXPECT_EQ(0, myIdle.myCalls);
}

TEST_F(SmpteProtocolTest, Kq310PausesSeventyFiveMillisecondsAfterEverySet)
{
    FakeSerialDevice line;
    SerialDevice device(&line);
    // This line is not attached to the clock, yet the test expects the sleep to be counted on
    // myTime, so only the difference is compared.
    Kq310SmpteProtocol protocol(0x8280, &device);
    // ACK, one busy answer (20 ms) and Ok, then the 75 ms pause: 95 ms in all.
    line.answer({0x04, 0x06, 0x04});
    const long long before = myTime.sleptMilliseconds();
    protocol.setValue(ParameterId('A', 3), ParameterValue(1), 0);
    EXPECT_EQ(20 + 75, myTime.sleptMilliseconds() - before);
}

struct AckCase
{
    std::initializer_list<int> myAnswer;
    const char* myMessage;
};

TEST_F(SmpteProtocolTest, FrameWithoutAckFailsAndDrains)
{
    const AckCase cases[] = {
        {{}, "No response when expecting an ACK."},
        {{0x05, 0x33}, "The device returned 5 instead of ACK"},
        {{0x15}, "The device returned 21 instead of ACK"},
    };
    // After each failure the line is read with 256 until it is empty, so the extra 0x33 in the
    // second case is gone. 0x15 is reported in decimal, as 21.
    for (const AckCase& answer : cases)
    {
        myLine.answer(answer.myAnswer);
        EXPECT_EQ(answer.myMessage,
                  failure([this] { myProtocol->setValue(ParameterId('A', 3), ParameterValue(1), 0); }));
        EXPECT_EQ(256u, myLine.reads().back());
        EXPECT_EQ(0u, myLine.pending());
    }
    // No poll follows a frame that was not acknowledged.
    EXPECT_EQ(0u, polls());
}

struct ReadyCase
{
    std::initializer_list<int> myAnswer;
    const char* myMessage;
};

TEST_F(SmpteProtocolTest, PollBeforeAnAnswerFailsOnSilenceOrAWrongAnswer)
{
    // A request needs 0x08 from a poll. 0x06 and 0x07 keep it polling, so {0x04, 0x07, 0x04} fails
    // on the 0x04 that comes after the 0x07.
    const ReadyCase cases[] = {
        {{0x04}, "There was no response to a poll."},
        {{0x04, 0x06}, "There was no response to a poll."},
        {{0x04, 0x05}, "The device returned 5 instead of 8"},
        {{0x04, 0x07, 0x04}, "The device returned 4 instead of 8"},
    };
    for (const ReadyCase& answer : cases)
    {
        myLine.answer(answer.myAnswer);
        myLine.silence();
        EXPECT_EQ(answer.myMessage, failure([this] { myProtocol->getValue(ParameterId('B', 3)); }));
    }
}

TEST_F(SmpteProtocolTest, UnitStillBusyAfter750PollsBeforeAnAnswer)
{
    myLine.answer({0x04});
    answerEveryPoll(0x06);
    // The 750-poll limit also ends the wait for an answer, and the message names the last busy
    // answer.
    EXPECT_EQ("The device returned 6 instead of 8", failure([this] { myProtocol->getValue(ParameterId('B', 3)); }));
    EXPECT_EQ(750u, polls());
}

TEST_F(SmpteProtocolTest, AnswerWithoutTheRequestedIdGivesZero)
{
    myLine.answer({0x04, 0x08, 0x02, 0x04, 0x42, 0x05, 0x00, 0x07, 0xAE});
    // An answer that lacks ('B', 3) yields a two-byte zero value instead of an error.
    EXPECT_EQ(ParameterValue(bytes({0x00, 0x00})), myProtocol->getValue(ParameterId('B', 3)));
}

TEST_F(SmpteProtocolTest, AnswerTooShortForAValueFailsAndTheNextRequestWorks)
{
    myLine.answer({0x04, 0x08, 0x02, 0x01, 0x42, 0xBD});
    // The failed request leaves nothing behind that would break the next one.
    EXPECT_THROW(myProtocol->getValue(ParameterId('B', 3)), ProtocolException);
    myLine.answer({0x04, 0x08, 0x02, 0x04, 0x42, 0x03, 0x00, 0x01, 0xB6});
    EXPECT_EQ(ParameterValue(1), myProtocol->getValue(ParameterId('B', 3)));
}

TEST_F(SmpteProtocolTest, AnswerTooShortForAValueDrainsTheLineLikeEveryOtherFault)
{
    // Intact frames of 0 to 3 data bytes: no room for a group and one entry.
    const ByteString shortAnswers[] = {
        bytes({0x02, 0x00, 0x00}),
        bytes({0x02, 0x01, 0x42, 0xBD}),
        bytes({0x02, 0x02, 0x42, 0x03, 0xB9}),
        bytes({0x02, 0x03, 0x42, 0x03, 0x00, 0xB8}),
    };
    for (const ByteString& frame : shortAnswers)
    {
        myLine.clearWritten();
        // Each round queues the poll answers, then the short frame, then noise; all of it must be
        // gone once the call fails.
        myLine.answer({0x04, 0x08});
        myLine.answer(frame);
        myLine.answer({0x06, 0x08, 0x04});  // noise that would upset the next exchange
        ParameterValueMap result;
        EXPECT_EQ("The device's answer holds no parameter value.",
                  failure([this, &result] { myProtocol->getValues({ParameterId('B', 3)}, result); }))
            << frame.size();
        // A failed list request leaves the caller's map untouched.
        EXPECT_TRUE(result.empty());
        // The intact frame was acknowledged, then the line was read away.
        EXPECT_EQ(bytes({0xFB, 0x82, 0x80, 0x09, 0x04}), myLine.written().substr(myLine.written().size() - 5));
        EXPECT_EQ(256u, myLine.reads().back());
        EXPECT_EQ(0u, myLine.pending());
    }
}

TEST_F(SmpteProtocolTest, CorruptAnswerFailsAndTheNextRequestWorks)
{
    myLine.answer({0x04, 0x08, 0x02, 0x04, 0x42, 0x03, 0x00, 0x01, 0xB5, 0x44, 0x55});
    // The stray bytes after the bad frame must not reach the next request.
    EXPECT_EQ("Incorrect checksum", failure([this] { myProtocol->getValue(ParameterId('B', 3)); }));
    // A failed answer is not acknowledged.
    EXPECT_EQ(bytes({0xFB, 0x82, 0x80, 0x09}), myLine.written().substr(myLine.written().size() - 4));
    myLine.answer({0x04, 0x08, 0x02, 0x04, 0x42, 0x03, 0x00, 0x01, 0xB6});
    EXPECT_EQ(ParameterValue(1), myProtocol->getValue(ParameterId('B', 3)));
}

TEST_F(SmpteProtocolTest, ListRequestAsksEachGroupInSignedOrderAndGathersTheAnswers)
{
    // ('I', 0), ('I', 2) and (0xF8, 1): group 0xF8 goes first.
    myLine.answer({0x04, 0x08, 0x02, 0x04, 0xF8, 0x01, 0x01, 0x03, 0xFF});
    myLine.answer({0x04, 0x08, 0x02, 0x07, 0x49, 0x00, 0x00, 0x05, 0x02, 0x00, 0x06, 0xA3});
    ParameterValueMap result;
    myProtocol->getValues({ParameterId('I', 0), ParameterId(0xF8, 1), ParameterId('I', 2)}, result);
    EXPECT_EQ((ParameterValueMap{{ParameterId(0xF8, 1), ParameterValue(0x0103)},
                                 {ParameterId('I', 0), ParameterValue(5)},
                                 {ParameterId('I', 2), ParameterValue(6)}}),
              result);
    // The request for 0xF8 must come before the one for 'I'. Read as a signed byte, 0xF8 is -8,
    // which is below 'I' at 73.
    const ByteString requestF8 = bytes({0x02, 0x02, 0xF8, 0x01, 0x05});
    const ByteString requestI = bytes({0x02, 0x03, 0x49, 0x00, 0x02, 0xB2});
    const std::size_t first = myLine.written().find(requestF8);
    const std::size_t second = myLine.written().find(requestI);
    ASSERT_NE(ByteString::npos, first);
    ASSERT_NE(ByteString::npos, second);
    EXPECT_LT(first, second);
    // One authorisation per group: two groups, two answers.
    EXPECT_EQ(2u, myLine.count(bytes({0xFB, 0x82, 0x80, 0x09})));
}

TEST_F(SmpteProtocolTest, EmptyListRequestSendsNothing)
{
    ParameterValueMap result;
    // An empty list writes nothing and leaves the map empty.
    myProtocol->getValues({}, result);
    EXPECT_TRUE(myLine.written().empty());
    EXPECT_TRUE(result.empty());
}

TEST_F(SmpteProtocolTest, OversizedRequestsAreRefusedBeforeAByteIsSent)
{
    // Both requests are refused with VornaException while the line is still empty; the second asks
    // for 255 copies of one id.
    EXPECT_THROW(myProtocol->setValue(ParameterId('c', 0), ParameterValue(std::string(252, 'n')), 0), VornaException);
    ParameterIdList ids(255, ParameterId('C', 1));
    ParameterValueMap result;
    EXPECT_THROW(myProtocol->getValues(ids, result), VornaException);
    EXPECT_TRUE(myLine.written().empty());
}

TEST_F(SmpteProtocolTest, PortFailurePassesAsItIs)
{
    // The port's VornaException reaches the caller unchanged, not as a ProtocolException, whereas
    // a status poll turns the same failure into Error.
    myLine.failWrites(true);
    EXPECT_TRUE(throws<VornaException>("Error sending serial data.",
                                       [&] { myProtocol->setValue(ParameterId('A', 3), ParameterValue(1), 0); }));
}
}
