/*
 * Checks how DownloadFile reads a text file of S-record lines and sends them through a
 * SerialDevice over a FakeSerialLine. It reports progress to a display and asks a checker about
 * Stop, both made by a ScriptedOperator, while a SteppingClock supplies time. With the protocol
 * flag set, the tests expect an "ok" status before and after the first line, with each line sent
 * ending in one "\n". Without it, lines go out bare, one answer byte is read, and the line then
 * stays live for about 3 s. Answers are queued on the fake line with answer(), and writes()
 * records each line sent.
 */
#include "Pellora/Engine/CancelChecker.h"
#include "Pellora/Engine/CancelException.h"
#include "Pellora/Engine/DownloadFile.h"
#include "Pellora/Engine/ExitException.h"
#include "Pellora/Engine/InterpreterError.h"
#include "Pellora/Engine/ProgressDisplay.h"
#include "Toolkit/Link/SerialDevice.h"
#include "tests/Pellora/FakeSerialLine.h"
#include "tests/Pellora/SRecordFiles.h"
#include "tests/Pellora/ScriptedOperator.h"
#include "tests/Pellora/SteppingClock.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/Throws.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatEq;
using testing::IsEmpty;

namespace
{
// Line lengths with their newlines are 17, 43 and 11, so the file is 71 bytes long and the
// positions after each line are 17, 60 and 71.
const std::string threeLines = "S00600004844521B\n"
                               "S1130000285F245F2212226A000424290008237C2A\n"
                               "S9030000FC\n";

class DownloadFileTest : public testing::Test
{
protected:
    // Members are initialized in declaration order: myLine comes before myDevice, which keeps its
    // address, and myOperator before the display and checker made from it.
    DownloadFileTest()
        : myDevice(&myLine)
        , myClock(std::chrono::milliseconds(200))
        , myProgress(myOperator.newProgressDisplay())
        , myChecker(myOperator.newCancelChecker())
    {
    }

    void download(const std::string& aContent, bool aProtocol)
    {
        // Each call writes file.s19 in the temporary folder anew, so read errors name that path,
        // as LineLength expects.
        DownloadFile file(myFolder.write("file.s19", aContent));
        file.download(myDevice, myProgress, myChecker, aProtocol, myClock);
    }

    // The message of the InterpreterError that the download throws.
    std::string downloadError(const std::string& aContent, bool aProtocol)
    {
        // Turns an InterpreterError into its message and success into "no error"; cancel and exit
        // exceptions pass through to the caller.
        try
        {
            download(aContent, aProtocol);
        }
        catch (const InterpreterError& anError)
        {
            return anError.what();
        }
        return "no error";
    }

    TemporaryFolder myFolder;
    FakeSerialLine myLine;
    SerialDevice myDevice;
    ScriptedOperator myOperator;
    SteppingClock myClock;
    UserInterface::ProgressDisplay myProgress;
    UserInterface::CancelChecker myChecker;
};

TEST_F(DownloadFileTest, ProtocolSendsEachLineWithOneNewlineAndShowsThePosition)
{
    // Two "ok" answers, one for each status check.
    myLine.answer("okok");
    download(threeLines, true);
    EXPECT_THAT(myLine.writes(), ElementsAre("S00600004844521B\n", "S1130000285F245F2212226A000424290008237C2A\n",
                                             "S9030000FC\n"));
    // The divisor is the file size plus one, so no fraction reaches 1 while lines go out: 17/72,
    // 60/72 and 71/72, followed by a final 0.0.
    const float total = threeLines.size() + 1.0f;
    EXPECT_THAT(myOperator.progress(), ElementsAre(FloatEq(17 / total), FloatEq(60 / total), FloatEq(71 / total),
                                                   FloatEq(0.0f)));
}

TEST_F(DownloadFileTest, ProtocolWaitsForOkBeforeAndAfterTheFirstLineOnly)
{
    // The second "ok" is queued only once the first line has been written, so the download must
    // wait for it after that write. No further status is read, so nothing is left pending.
    myLine.onWrite([this](const std::string&) {
        if (myLine.writes().size() == 1)
        {
            myLine.answer("ok");
        }
    });
    myLine.answer("ok");
    download(threeLines, true);
    EXPECT_EQ(3u, myLine.writes().size());
    EXPECT_EQ(0u, myLine.pending());
}

TEST_F(DownloadFileTest, ProtocolWithoutTheSecondOkStopsAfterTheFirstLine)
{
    // Only the first status is answered: the first line goes out, and the second check finds
    // nothing.
    myLine.answer("ok");
    EXPECT_EQ("no status response from the device", downloadError(threeLines, true));
    EXPECT_THAT(myLine.writes(), ElementsAre("S00600004844521B\n"));
}

TEST_F(DownloadFileTest, EmptyFileInProtocolModeChecksTheStatusOnce)
{
    // The one status check reads two of the four queued bytes and leaves the other two pending; no
    // line is written.
    myLine.answer("okok");
    download("", true);
    EXPECT_THAT(myLine.writes(), IsEmpty());
    EXPECT_EQ(2u, myLine.pending());
    EXPECT_THAT(myOperator.progress(), ElementsAre(0.0f));
}

TEST_F(DownloadFileTest, LastLineWithoutNewlineGoesOutWithOne)
{
    myLine.answer("okok");
    // The file is 5 bytes, so the divisor is 6. The positions are 3 and 5, and the last line still
    // goes out with a newline added.
    download("S0\nS9", true);
    EXPECT_THAT(myLine.writes(), ElementsAre("S0\n", "S9\n"));
    EXPECT_THAT(myOperator.progress(), ElementsAre(FloatEq(3 / 6.0f), FloatEq(5 / 6.0f), 0.0f));
}

TEST_F(DownloadFileTest, WindowsLineEndsReachTheWireAsOneNewline)
{
    myLine.answer("okok");
    // The file is 14 bytes, so the divisor is 15, and the fractions use file positions 6, 8 and
    // 14. The empty line between the CRLFs goes out as a lone "\n".
    download("S0AB\r\n\r\nS9CD\r\n", true);
    EXPECT_THAT(myLine.writes(), ElementsAre("S0AB\n", "\n", "S9CD\n"));
    EXPECT_THAT(myOperator.progress(),
                ElementsAre(FloatEq(6 / 15.0f), FloatEq(8 / 15.0f), FloatEq(14 / 15.0f), 0.0f));
}

TEST_F(DownloadFileTest, PlainSendsLinesWithoutLineEndsAndWaitsForOneAnswerByte)
{
    // In plain mode the fractions are running sums of the bare line lengths over the file size 16
    // plus one: 4, 4+6=10, 10+2=12. They are followed by 1.0 and then 0.0.
    myLine.answer("!?");
    download("S0AB\r\nS1CDEF\nS9\n", false);
    EXPECT_THAT(myLine.writes(), ElementsAre("S0AB", "S1CDEF", "S9"));
    EXPECT_THAT(myOperator.progress(),
                ElementsAre(FloatEq(4 / 17.0f), FloatEq(10 / 17.0f), FloatEq(12 / 17.0f), 1.0f, 0.0f));
    // "!" is read as the answer, and "?" must still be waiting on the line.
    EXPECT_EQ(1u, myLine.pending()) << "more than the one answer byte was read";
    // Then the window stays live for 3 s more, resting between passes.
    EXPECT_GE(myClock.elapsed(), std::chrono::milliseconds(3000));
    EXPECT_LT(myClock.elapsed(), std::chrono::milliseconds(4000));
    EXPECT_GT(myClock.pauses(), 0);
}

TEST_F(DownloadFileTest, PlainWithoutAnswerIsNoErrorAfterItsTimeLimits)
{
    // With nothing answered, the plain download still returns without error, after between 23 and
    // 24 s of clock time.
    download("S9\n", false);
    EXPECT_GE(myClock.elapsed(), std::chrono::milliseconds(23000));
    EXPECT_LT(myClock.elapsed(), std::chrono::milliseconds(24000));
    EXPECT_GT(myOperator.checks(), 100) << "the waits must keep checking for Stop";
}

TEST_F(DownloadFileTest, StatusWaitEndsAfterFiveMinutes)
{
    // With no answers at all, the status wait runs out at five minutes without a line sent.
    EXPECT_EQ("no status response from the device", downloadError(threeLines, true));
    EXPECT_GE(myClock.elapsed(), std::chrono::minutes(5));
    EXPECT_LT(myClock.elapsed(), std::chrono::minutes(5) + std::chrono::seconds(1));
    EXPECT_THAT(myLine.writes(), IsEmpty());
}

// A line that has hung up answers every read at once with nothing; the waits
// for the unit must rest between such passes instead of spinning.
TEST_F(DownloadFileTest, WaitsRestAfterEveryEmptyReadOfALineThatAnswersAtOnce)
{
    // During the status wait, pauses equal reads exactly: each empty read rests once.
    EXPECT_EQ("no status response from the device", downloadError(threeLines, true));
    EXPECT_GT(myLine.readCount(), 100u);
    EXPECT_EQ(static_cast<int>(myLine.readCount()), myClock.pauses());

    // The same line and clock carry on into the plain download, so its reads and pauses are
    // counted from these totals.
    const std::size_t statusReads = myLine.readCount();
    const int statusPauses = myClock.pauses();
    download("S9\n", false);
    const int answerReads = static_cast<int>(myLine.readCount() - statusReads);
    EXPECT_GT(answerReads, 10);
    // Each empty read of the answer wait rests once; the settle time rests too.
    EXPECT_GT(myClock.pauses() - statusPauses, answerReads);
}

TEST_F(DownloadFileTest, StatusThatArrivesLateStillCounts)
{
    int checks = 0;
    // The first status "ok" arrives split over two answers, 200 checks apart, and the "ok" that
    // comes after the single line is already queued with it.
    myOperator.onCheck([&] {
        if (++checks == 1000)
        {
            myLine.answer("o");
        }
        if (checks == 1200)
        {
            myLine.answer("kok");
        }
    });
    download("S9\n", true);
    EXPECT_THAT(myLine.writes(), ElementsAre("S9\n"));
}

struct StatusCase
{
    // The name is used only by PrintTo, so each case shows up readably in test output.
    const char* name;
    std::string answer;
    std::string message;
};

// Googletest finds this overload and prints the case by its name.
void PrintTo(const StatusCase& aCase, std::ostream* aStream)
{
    *aStream << aCase.name;
}

class StatusAnswers : public DownloadFileTest, public testing::WithParamInterface<StatusCase>
{
};

// With an empty file only the first status check runs, so the message depends on that answer
// alone.
TEST_P(StatusAnswers, GiveTheirMessages)
{
    myLine.answer(GetParam().answer);
    EXPECT_EQ(GetParam().message, downloadError("", true));
    EXPECT_THAT(myLine.writes(), IsEmpty());
}

// "ok" is accepted in any letter case. Otherwise the third byte, read as a signed char, is the
// error code: 'A' gives 65 and '!' gives 33, and a byte above 0x7F comes out negative. Two wrong
// bytes with no third give "no error code", and fewer than two give "no status response".
INSTANTIATE_TEST_SUITE_P(
    Answers, StatusAnswers,
    testing::Values(StatusCase{"Ok", "Ok", "no error"}, StatusCase{"OK", "OK", "no error"},
                    StatusCase{"oK", "oK", "no error"},
                    StatusCase{"ErrorByte", std::string("xx\x85", 3), "Download error -123\n"},
                    StatusCase{"PositiveErrorByte", "noA", "Download error 65\n"},
                    StatusCase{"OkShifted", " ok", "Download error 107\n"},
                    StatusCase{"OThenNotK", "ox!", "Download error 33\n"},
                    StatusCase{"UpperOThenNotK", std::string("OO\x85", 3), "Download error -123\n"},
                    StatusCase{"KWithoutO", "kk?", "Download error 63\n"},
                    StatusCase{"NoErrorCode", "er", "no error code from the device"},
                    StatusCase{"OneByte", "o", "no status response from the device"},
                    StatusCase{"Nothing", "", "no status response from the device"}));

// An answer that starts like "ok" but is not is a refusal: the download ends
// after the lines already sent.
TEST_F(DownloadFileTest, RefusalAfterTheFirstLineSendsNoFurtherLine)
{
    // The first status is "ok", and the second, "oZ", is not; its third byte, 1, becomes the error
    // code.
    myLine.answer("okoZ\x01");
    EXPECT_EQ("Download error 1\n", downloadError(threeLines, true));
    EXPECT_THAT(myLine.writes(), ElementsAre("S00600004844521B\n"));
}

// A file the system cannot open is told with the system's reason.
TEST_F(DownloadFileTest, MissingFileIsToldWithItsReasonAndSendsAndReadsNothing)
{
    // A path below a regular file fails with "Not a directory".
    const std::string plain = myFolder.write("plain.s19", "S1\n");
    const struct
    {
        std::string path;
        std::string reason;
    } cases[] = {
        {myFolder.pathOf("missing.s19"), "No such file or directory"},
        {plain + "/below.s19", "Not a directory"},
    };
    for (const auto& aCase : cases)
    {
        DownloadFile file(aCase.path);
        myLine.answer("okok");
        EXPECT_TRUE(throws<InterpreterError>("Error opening " + aCase.path + ": " + aCase.reason,
                                             [&] { file.download(myDevice, myProgress, myChecker, true, myClock); }));
    }
    // Both opens fail before any status read, so the line is never read.
    EXPECT_EQ(0u, myLine.readCount());
    EXPECT_THAT(myLine.writes(), IsEmpty());
}

TEST_F(DownloadFileTest, FolderIsNoFile)
{
    // A folder fails with the system's "Is a directory".
    DownloadFile file(myFolder.path());
    myLine.answer("okok");
    EXPECT_TRUE(throws<InterpreterError>("Error opening " + myFolder.path() + ": Is a directory",
                                         [&] { file.download(myDevice, myProgress, myChecker, false, myClock); }));
    EXPECT_THAT(myLine.writes(), IsEmpty());
}

// Only regular files are downloaded: a device never ends and a FIFO would
// block the open where Stop cannot reach it.
TEST_F(DownloadFileTest, DeviceIsNoFile)
{
    // The path names a character device, which is refused before any status read or write.
    DownloadFile file("/dev/null");
    myLine.answer("okok");
    EXPECT_EQ("Error opening /dev/null: Is a character device", [&] {
        try
        {
            file.download(myDevice, myProgress, myChecker, true, myClock);
        }
        catch (const InterpreterError& anError)
        {
            return std::string(anError.what());
        }
        return std::string("no error");
    }());
    EXPECT_THAT(myLine.writes(), IsEmpty());
}

TEST_F(DownloadFileTest, FifoIsNoFileAndDoesNotBlock)
{
    const std::string path = myFolder.pathOf("pipe.s19");
    // The FIFO is created with owner read and write permission; the test stops at once if that
    // fails.
    ASSERT_EQ(0, ::mkfifo(path.c_str(), 0600));
    // A writer that comes and goes at once, so that an open that waits for one
    // ends (as an empty file) instead of hanging the test.
    // Its open succeeds only while a reader has the FIFO open.
    std::atomic<bool> done{false};
    std::atomic<bool> opened{false};
    // The writer thread keeps trying until done is set, so it covers the whole of the download's
    // attempt to open.
    std::thread writer([&] {
        while (!done)
        {
            // A non-blocking write-only open of a FIFO fails while no reader has it open, so the
            // loop never blocks.
            const int descriptor = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (descriptor >= 0)
            {
                // Set only if the download opened the FIFO for reading at some point.
                opened = true;
                ::close(descriptor);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    DownloadFile file(path);
    myLine.answer("okok");
    std::string message = "no error";
    try
    {
        file.download(myDevice, myProgress, myChecker, true, myClock);
    }
    catch (const InterpreterError& anError)
    {
        message = anError.what();
    }
    // The writer is stopped and joined before the checks, since the EXPECTs below do not end the
    // test early.
    done = true;
    writer.join();
    EXPECT_EQ("Error opening " + path + ": Is a named pipe", message);
    EXPECT_FALSE(opened) << "the download waited in the open for a writer";
    EXPECT_EQ(0u, myLine.readCount());
}

struct LineLengthCase
{
    const char* name;
    // MaxLineLength counts characters without the line end, so "\r\n" at the limit still passes.
    std::size_t length; // of the second line, its line end not counted
    const char* lineEnd;
    bool sent;
};

class LineLength : public DownloadFileTest, public testing::WithParamInterface<LineLengthCase>
{
};

// A line far longer than any S-record line ends the download as a read error
// before it is sent, in either mode; the longest allowed one goes out whole.
TEST_P(LineLength, LongerThanTheLimitIsAReadError)
{
    // Both modes run with the same parameters; myLine is replaced on each pass so that writes and
    // answers start fresh, while myDevice still points at the same object.
    const LineLengthCase& the = GetParam();
    const std::string line(the.length, 'S');
    for (bool protocol : {true, false})
    {
        myLine = FakeSerialLine();
        myLine.answer("okok");
        // The file is a valid first line, then the tested line, then an end record. With an empty
        // line end, the tested line runs straight into the end record.
        const std::string error = downloadError("S00600004844521B\n" + line + the.lineEnd + "S9030000FC\n", protocol);
        if (the.sent)
        {
            EXPECT_EQ("no error", error);
            EXPECT_THAT(myLine.writes(), testing::Contains(protocol ? line + "\n" : line));
        }
        else
        {
            // The read error names the file and gives no reason after the path.
            EXPECT_EQ("Error reading " + myFolder.pathOf("file.s19"), error);
            EXPECT_EQ(1u, myLine.writes().size()) << "only the first line went out";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineLength,
    testing::Values(LineLengthCase{"Longest", DownloadFile::MaxLineLength, "\n", true},
                    LineLengthCase{"LongestWithWindowsLineEnd", DownloadFile::MaxLineLength, "\r\n", true},
                    LineLengthCase{"OneTooLong", DownloadFile::MaxLineLength + 1, "\n", false},
                    LineLengthCase{"OneTooLongWithWindowsLineEnd", DownloadFile::MaxLineLength + 1, "\r\n", false},
                    LineLengthCase{"EndlessAtTheEndOfTheFile", 1 << 20, "", false}),
    [](const testing::TestParamInfo<LineLengthCase>& anInfo) { return std::string(anInfo.param.name); });

struct CutCase
{
    const char* name;
    bool protocol;
    // The file's new length: whole lines kept, and characters of the next.
    std::size_t linesKept;
    std::size_t charactersOfTheNext;
};

class CutShort : public DownloadFileTest, public testing::WithParamInterface<CutCase>
{
};

// A file truncated while it is sent ends the download with a read error that
// names it; what reached the unit is whole lines of the file as it was, and
// never its end record.
TEST_P(CutShort, DuringTheDownloadIsAReadErrorAndSendsNoCutLine)
{
    const CutCase& the = GetParam();
    const std::vector<std::string> lines = recordLines("A", 3000);
    const std::string path = myFolder.write("cut.s19", fileText(lines));
    const off_t newLength =
        static_cast<off_t>(the.linesKept * (lines.front().size() + 1) + the.charactersOfTheNext);
    // The file is cut on the tenth write, so at least ten lines have gone out before the download
    // can notice that it shrank. The ToNothing case cuts it to zero bytes.
    myLine.onWrite([&](const std::string&) {
        if (myLine.writes().size() == 10)
        {
            ASSERT_EQ(0, ::truncate(path.c_str(), newLength));
        }
    });
    myLine.answer("okok");
    DownloadFile file(path);
    EXPECT_TRUE(throws<InterpreterError>("Error reading " + path + ": the file became shorter while it was sent",
                                         [&] { file.download(myDevice, myProgress, myChecker, the.protocol, myClock); }));
    ASSERT_GE(myLine.writes().size(), 10u);
    ASSERT_LT(myLine.writes().size(), lines.size());
    // Every line sent must match the original exactly, with a newline only in protocol mode.
    for (std::size_t i = 0; i < myLine.writes().size(); ++i)
    {
        ASSERT_EQ(lines[i] + (the.protocol ? "\n" : ""), myLine.writes()[i]) << "line " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, CutShort,
                         testing::Values(CutCase{"InALineWithTheProtocol", true, 150, 20},
                                         CutCase{"InALineWithoutTheProtocol", false, 150, 20},
                                         CutCase{"AtALineEnd", true, 150, 0},
                                         CutCase{"ToNothing", false, 0, 0}),
                         [](const testing::TestParamInfo<CutCase>& anInfo) { return std::string(anInfo.param.name); });

struct StopCase
{
    bool protocol;
    int check;
    std::size_t linesSent;
};

class Stop : public DownloadFileTest, public testing::WithParamInterface<StopCase>
{
};

TEST_P(Stop, EndsTheTransferBetweenWholeLines)
{
    std::string content;
    std::vector<std::string> lines;
    // Six lines, "S1100000" to "S1100005", each 8 characters long.
    for (int i = 0; i < 6; ++i)
    {
        lines.push_back("S1" + std::to_string(100000 + i));
        content += lines.back() + "\n";
    }
    myLine.answer("okok");
    // stopAtCheck(n) makes the n-th cancel check report Stop. With the protocol, n leaves n-1
    // lines sent: check 1 comes before the first status and check 2 at the second. Without it, n
    // leaves n lines sent.
    myOperator.stopAtCheck(GetParam().check);
    EXPECT_THROW(download(content, GetParam().protocol), Win32Implementation::CancelException);
    ASSERT_EQ(GetParam().linesSent, myLine.writes().size());
    for (std::size_t i = 0; i < myLine.writes().size(); ++i)
    {
        EXPECT_EQ(lines[i] + (GetParam().protocol ? "\n" : ""), myLine.writes()[i]);
    }
}

// With the protocol the two status checks take one cancel check each.
INSTANTIATE_TEST_SUITE_P(Checks, Stop,
                         testing::Values(StopCase{true, 1, 0}, StopCase{true, 2, 1}, StopCase{true, 3, 2},
                                         StopCase{true, 5, 4}, StopCase{false, 1, 1}, StopCase{false, 4, 4},
                                         StopCase{false, 7, 6}));

class StopOnTheWire : public DownloadFileTest, public testing::WithParamInterface<StopCase>
{
};

// Stop pressed while a line is on the wire is seen as it leaves, before the
// next line follows it: the window's own work came earlier, during the line.
TEST_P(StopOnTheWire, EndsTheTransferBeforeTheNextLine)
{
    std::string content;
    for (int i = 0; i < 6; ++i)
    {
        content += "S1" + std::to_string(100000 + i) + "\n";
    }
    myLine.answer("okok");
    // stopAtPendingCheck counts only the looks made as a line leaves. As the values show, n leaves
    // n lines sent with the protocol and n-1 without it.
    myOperator.stopAtPendingCheck(GetParam().check);
    EXPECT_THROW(download(content, GetParam().protocol), Win32Implementation::CancelException);
    EXPECT_EQ(GetParam().linesSent, myLine.writes().size());
}

// With the protocol the first line goes before the second status check,
// without such a look; without it every line has one.
INSTANTIATE_TEST_SUITE_P(PendingChecks, StopOnTheWire,
                         testing::Values(StopCase{true, 1, 1}, StopCase{true, 4, 4}, StopCase{false, 1, 0},
                                         StopCase{false, 3, 2}, StopCase{false, 6, 5}));

struct WireCase
{
    bool protocol;
    std::size_t stoppedDuringLine; // counting from 1
};

class StopDuringTheWireTime : public DownloadFileTest, public testing::WithParamInterface<WireCase>
{
};

// The line takes its time on the wire, and Stop is pressed half-way through
// one line's: the line ends whole, and the next one never goes out.
TEST_P(StopDuringTheWireTime, SendsNoLineAfterTheOneOnTheWire)
{
    const FakeSerialLine::Duration byteTime = std::chrono::milliseconds(1);
    std::string content;
    for (int i = 0; i < 6; ++i)
    {
        content += "S1" + std::to_string(100000 + i) + "\n";
    }
    // A line on the wire is 8 bytes, or 9 with the newline in protocol mode.
    const std::size_t lineLength = GetParam().protocol ? 9 : 8;
    const FakeSerialLine::Duration pressed =
        byteTime * ((GetParam().stoppedDuringLine - 1) * lineLength + lineLength / 2);
    myLine.setByteTime(byteTime);
    myLine.answer("okok");
    // Stop is reported from the first check at which the line's clock has reached the press time.
    myOperator.stopOnceTrue([&] { return myLine.now() >= pressed; });
    EXPECT_THROW(download(content, GetParam().protocol), Win32Implementation::CancelException);
    EXPECT_EQ(GetParam().stoppedDuringLine, myLine.writes().size());
}

INSTANTIATE_TEST_SUITE_P(Lines, StopDuringTheWireTime,
                         testing::Values(WireCase{false, 1}, WireCase{false, 4}, WireCase{true, 1},
                                         WireCase{true, 3}));

TEST_F(DownloadFileTest, StopDuringALongStatusWaitIsACancel)
{
    // No status ever arrives, so Stop at the hundredth check ends the wait as a cancel rather than
    // as the five-minute error.
    myOperator.stopAtCheck(100);
    EXPECT_THROW(download(threeLines, true), Win32Implementation::CancelException);
    EXPECT_THAT(myLine.writes(), IsEmpty());
}

TEST_F(DownloadFileTest, ClosingTheProgramEndsTheTransfer)
{
    myLine.answer("okok");
    // With the protocol, check 3 comes after two lines, as in the Stop case {true, 3, 2}; closing
    // the program throws ExitException instead of CancelException.
    myOperator.closeAtCheck(3);
    EXPECT_THROW(download(threeLines, true), Win32Implementation::ExitException);
    EXPECT_EQ(2u, myLine.writes().size());
}

TEST_F(DownloadFileTest, SameFileDownloadsAgainFromItsStart)
{
    DownloadFile file(myFolder.write("again.s19", "S0\nS9\n"));
    // Four answers give two status checks for each of the two runs. The second run of the same
    // object must read the file from its start again.
    myLine.answer("okokokok");
    file.download(myDevice, myProgress, myChecker, true, myClock);
    file.download(myDevice, myProgress, myChecker, true, myClock);
    EXPECT_THAT(myLine.writes(), ElementsAre("S0\n", "S9\n", "S0\n", "S9\n"));
}
}
