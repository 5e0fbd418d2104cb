/*
 * Runs whole scripts through the interpreter against emulated units and checks the exact bytes
 * each unit received, the lines it took in download mode and what the operator was shown.
 * EmulatedUnitTest joins a SerialDevice to a UnitEmulator holding two units, through a
 * PtySerialLine opened on the emulator's device path. Its run helper writes the script into a
 * temporary folder and runs it for one unit address. The emulator reads on its own thread, so each
 * check first waits, for about two seconds at most, for the bytes or lines it expects. ProgramPort
 * and VanishingUnit instead open the line by port number through a profile mapping, setting the
 * program name for the test and restoring it afterwards. BusyUnit uses an in-memory emulator on
 * virtual time, so a long busy wait is measured without real delay.
 */
#include "Pellora/Engine/CancelException.h"
#include "Platform/LineSettings.h"
#include "Pellora/Engine/Interpreter.h"
#include "Pellora/Engine/InterpreterError.h"
#include "Platform/SerialLine.h"
#include "Toolkit/Link/SerialDevice.h"
#include "Toolkit/Link/Win32SerialPort.h"
#include "Toolkit/Parameter/ProtocolException.h"
#include "tests/Pellora/SRecordFiles.h"
#include "tests/Pellora/PtySerialLine.h"
#include "tests/Pellora/ScriptedOperator.h"
#include "tests/Pellora/SteppingClock.h"
#include "tests/support/PortLink.h"
#include "tests/support/PortProfile.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/Throws.h"
#include "tests/emulator/UnitEmulator.h"
#include "tests/emulator/memory/EmulatedPort.h"
#include "tests/emulator/memory/MemoryEmulator.h"
#include "tests/support/VirtualTime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using Emulator::Bytes;
using Emulator::UnitEmulator;
using Emulator::UnitFault;
using Emulator::UnitFrame;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace
{
// The unit most tests address; in the byte sequences it appears split into its high byte 0x82 and
// its low byte 0x80.
const std::uint16_t address = 0x8280;

// Takes the left sequence by value and appends the right one, so expected byte streams can be
// written as a chain of pieces without changing either operand.
Bytes operator+(Bytes aLeft, const Bytes& aRight)
{
    aLeft.insert(aLeft.end(), aRight.begin(), aRight.end());
    return aLeft;
}

// Copies each char of the text as one byte, with no line end added; it is used to compare with
// what the emulator received.
Bytes bytesOf(const std::string& aText)
{
    return Bytes(aText.begin(), aText.end());
}

class EmulatedUnitTest : public testing::Test
{
protected:
    // Two units are added, but only the one at address gets an identification here; tests that
    // query the other unit set its identification themselves.
    EmulatedUnitTest()
    {
        myEmulator.addUnit(address);
        myEmulator.addUnit(0x8380);
        myEmulator.setIdentification(address, "KQ330", "1.10");
        // The device keeps a raw pointer to the port, so the port must outlive it; myPort is
        // declared before myDevice, so the device is destroyed first.
        myPort = std::make_unique<PtySerialLine>(myEmulator.devicePath());
        myDevice = std::make_unique<SerialDevice>(myPort.get());
    }

    // Each call overwrites script.prx in the same folder. It returns true only for ScriptRun::Ran,
    // and exceptions thrown by the run reach the test.
    bool run(const std::string& aScript, std::uint16_t anAddress = address, const DownloadClock* aClock = nullptr)
    {
        Interpreter interpreter(&myOperator, myDevice.get(), anAddress, Interpreter::DefaultQueryKeyword, aClock);
        return interpreter.runScript(myFolder.write("script.prx", aScript)) == Interpreter::ScriptRun::Ran;
    }

    // The emulator reads the line on its own thread: wait (boundedly) until it
    // has taken what was sent.
    template <typename Condition>
    void waitUntil(Condition aCondition)
    {
        // Up to 2000 polls of 1 ms each. A timeout is not reported here; the EXPECT that follows
        // shows the shortfall.
        for (int i = 0; i < 2000 && !aCondition(); ++i)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void waitForBytes(std::size_t aCount)
    {
        waitUntil([&] { return myEmulator.bytesReceived().size() >= aCount; });
    }

    void waitForLines(std::size_t aCount)
    {
        waitUntil([&] { return myEmulator.downloadLines(address).size() >= aCount; });
    }

    UnitEmulator myEmulator;
    std::unique_ptr<PtySerialLine> myPort;
    std::unique_ptr<SerialDevice> myDevice;
    ScriptedOperator myOperator;
    TemporaryFolder myFolder;
};

TEST_F(EmulatedUnitTest, DownloadModeSetsTheParameterAfterTheKeyword)
{
    run("download_mode;");
    // The address's two bytes, then the framed request, then the same leading byte with the low
    // address byte plus one, which gives 0x81. The Requests cases below show the same low + 1
    // pattern.
    const Bytes expected =
        Bytes({0xFB, 0x82, 0x80}) + UnitFrame::encode({0xF9, 0x00, 0x00, 0x01}) + Bytes({0xFB, 0x82, 0x81});
    waitForBytes(expected.size());
    EXPECT_EQ(expected, myEmulator.bytesReceived());
    EXPECT_TRUE(myEmulator.inDownloadMode(address));
}

// One identification query: the unit addressed, the script that asks, and the group and index the
// request frame must carry.
struct RequestCase
{
    const char* name;
    std::uint16_t address;
    const char* script;
    std::uint8_t group;
    std::uint8_t index;
};

// Lets gtest name each case by its name field in failure output.
void PrintTo(const RequestCase& aCase, std::ostream* aStream)
{
    *aStream << aCase.name;
}

class Requests : public EmulatedUnitTest, public testing::WithParamInterface<RequestCase>
{
};

TEST_P(Requests, ReadTheIdentificationUnderTheKeyword)
{
    const RequestCase& request = GetParam();
    // The emulator answers under the same group the request is expected to use, so a keyword case
    // works only if the script's keyword reaches the frame.
    myEmulator.setIdentification(request.address, "KQ350", "2.01", request.group);
    run(request.script, request.address);
    // For 0x8380 this gives high 0x83 and low 0x80. The uint8_t cast on low + 1 wraps 0xFF to
    // 0x00.
    const std::uint8_t high = request.address >> 8;
    const std::uint8_t low = request.address & 0xFF;
    const Bytes select{0xFB, high, low};
    const Bytes expected = select + UnitFrame::encode({request.group, request.index}) +
                           Bytes({0xFB, high, std::uint8_t(low + 1)}) + select + Bytes({0x09, 0x04});
    waitForBytes(expected.size());
    EXPECT_EQ(expected, myEmulator.bytesReceived());
    // print first empties the messages field and then writes its text, so the field's history is
    // "" then "match".
    EXPECT_THAT(myOperator.messagesField(), ElementsAre("", "match"));
}

INSTANTIATE_TEST_SUITE_P(
    Statements, Requests,
    testing::Values(RequestCase{"Version", address, "if (version == 2.01) print(\"match\");", 0xF8, 1},
                    RequestCase{"Device", address, "if (device == \"KQ350\") print(\"match\");", 0xF8, 0},
                    RequestCase{"OtherAddress", 0x8380, "if (\"kq350\" == device) print(\"match\");", 0xF8, 0},
                    RequestCase{"KeywordVersion", address,
                                "query_keyword = 16; if (version >= 2.0) print(\"match\");", 0x10, 1},
                    RequestCase{"KeywordDevice", address,
                                "query_keyword = 0x10; if (device != \"KQ330\") print(\"match\");", 0x10, 0}));

// In the default case the request group is 0xF8 and download mode sends 0xF9. With query_keyword =
// 16 the group is 0x10 and download mode sends 0x11, which is also one more than the keyword.
TEST_F(EmulatedUnitTest, KeywordMovesTheDownloadModeParameter)
{
    myEmulator.setIdentification(address, "KQ330", "1.10", 16);
    run("query_keyword = 16; download_mode;");
    const Bytes expected =
        Bytes({0xFB, 0x82, 0x80}) + UnitFrame::encode({0x11, 0x00, 0x00, 0x01}) + Bytes({0xFB, 0x82, 0x81});
    waitForBytes(expected.size());
    EXPECT_EQ(expected, myEmulator.bytesReceived());
}

TEST_F(EmulatedUnitTest, VersionsCompareAsTexts)
{
    // Versions compare as texts: at "1.10" against "1.9" the third characters decide, and '1' is
    // below '9', so "old" is printed. The lower-case "kq330" still matches the device.
    run("if (version >= 1.9) print(\"new\"); else print(\"old\");\n"
        "if (device == \"kq330\") dialog(\"a KQ330\");");
    EXPECT_THAT(myOperator.messagesField(), ElementsAre("", "old"));
    EXPECT_THAT(myOperator.messages(), ElementsAre("a KQ330"));
}

// A script's texts and the unit's answers are the units' single-byte texts;
// a script saved as UTF-8 means the same letters.
TEST_F(EmulatedUnitTest, ScriptTextsAndTheUnitsAnswersMeetAsTheSameLetters)
{
    // The device name is set in single-byte form. The script spells it once in UTF-8 and once as
    // the single byte; both must match, while "Gerat" without the letter must not.
    myEmulator.setIdentification(address, "Ger\xE4t", "1.10");
    myOperator.answer({true});
    run("if (device == \"Ger\xC3\xA4t\") print(\"utf8 \xC3\xA4\");\n"
        "if (device == \"Ger\xE4t\") print(\"single byte \xE4\");\n"
        "if (device == \"Gerat\") print(\"wrong\");\n"
        "dialog(\"\x80 \xE4\");\n"
        "if (ask(\"Weiter mit \xE4?\")) print(\"ok\");");
    // Each print adds an empty entry and then its text. Printed single-byte text reaches the
    // operator converted to UTF-8, so both prints show the letter the same way.
    EXPECT_THAT(myOperator.messagesField(), ElementsAre("", "utf8 \xC3\xA4", "", "single byte \xC3\xA4", "", "ok"));
    EXPECT_THAT(myOperator.messages(), ElementsAre("\xE2\x82\xAC \xC3\xA4"));
    EXPECT_THAT(myOperator.events(), testing::Contains("ask:Weiter mit \xC3\xA4?"));
}

TEST_F(EmulatedUnitTest, SilentUnitFailsTheStatementWithTheProtocolsMessage)
{
    // The unit never answers. The protocol's own exception and message must reach the caller
    // unchanged, and print never touches the field.
    myEmulator.injectFault(address, UnitFault::silent(UnitFault::forever));
    EXPECT_TRUE(throws<ProtocolException>("No response when expecting an ACK.",
                                          [&] { run("if (version >= 1.0) print(\"new\");"); }));
    EXPECT_THAT(myOperator.messagesField(), IsEmpty());
}

TEST_F(EmulatedUnitTest, ProtocolRunSendsEveryFileAndShowsItsProgress)
{
    const std::vector<std::string> first = recordLines("A", 3);
    const std::vector<std::string> second = recordLines("B", 2);
    const std::string a = myFolder.write("a.s19", fileText(first));
    const std::string b = myFolder.write("b.s19", fileText(second));
    // reset at the end leaves download mode and makes the unit record the S0DONE line, so the
    // expected list is a's lines, b's lines, then S0DONE.
    run("download_mode;\ndownload_files(\"" + a + "\", \"" + b + "\");\nreset;\n");

    std::vector<std::string> expected = first;
    expected.insert(expected.end(), second.begin(), second.end());
    expected.push_back("S0DONE");
    waitForLines(expected.size());
    EXPECT_EQ(expected, myEmulator.downloadLines(address));
    EXPECT_FALSE(myEmulator.inDownloadMode(address));
    // Each file empties the current-file field, shows its name, then empties it again, giving
    // three entries per file.
    EXPECT_THAT(myOperator.currentFileField(), ElementsAre("", a, "", "", b, ""));
    // Four lines of a, then three of b; each file returns the bar to 0.
    ASSERT_EQ(9u, myOperator.progress().size());
    // The fourth progress value is the whole of a's text in bytes divided by that size plus one,
    // so it stays below 1.
    EXPECT_FLOAT_EQ(float(fileText(first).size()) / (fileText(first).size() + 1), myOperator.progress()[3]);
    EXPECT_EQ(0.0f, myOperator.progress()[4]);
    EXPECT_EQ(0.0f, myOperator.progress()[8]);
}

TEST_F(EmulatedUnitTest, PlainRunSendsTheLinesWithoutLineEnds)
{
    const std::vector<std::string> lines = recordLines("C", 4);
    const std::string file = myFolder.write("c.s19", fileText(lines));
    // The script has no download_mode statement, so the emulator is put into download mode
    // directly. The stepping clock advances 1000 ms each time it is read.
    myEmulator.enterDownloadMode(address);
    const SteppingClock clock(std::chrono::milliseconds(1000));
    run("protocol = false;\ndownload_files(\"" + file + "\");\n", address, &clock);

    std::string sent;
    for (const std::string& line : lines)
    {
        sent += line;
    }
    waitForBytes(sent.size());
    // With protocol = false the lines go out back to back, with no line ends and nothing else
    // between them.
    EXPECT_EQ(bytesOf(sent), myEmulator.bytesReceived());
    // The progress value before the last one is exactly 1.0, since one earlier test shows each
    // file returning the bar to 0 at its end.
    EXPECT_EQ(1.0f, myOperator.progress()[myOperator.progress().size() - 2]);
}

TEST_F(EmulatedUnitTest, ErrorByteOfTheUnitStopsTheRunBeforeAnyLine)
{
    // The unit's download answer ends in byte 0x85, that is 133, which read as a signed byte is
    // 133 − 256 = −123, the number in the expected error. No record line may be sent after it.
    myEmulator.setDownloadAnswer(address, {'x', 'x', 0x85});
    const std::string file = myFolder.write("d.s19", fileText(recordLines("D", 2)));
    EXPECT_TRUE(throws<InterpreterError>("Download error -123\n",
                                         [&] { run("download_mode;\ndownload_files(\"" + file + "\");\n"); }));
    EXPECT_THAT(myEmulator.downloadLines(address), IsEmpty());
}

TEST_F(EmulatedUnitTest, StopEndsTheFileAfterAWholeLine)
{
    const std::vector<std::string> lines = recordLines("E", 40);
    const std::string file = myFolder.write("e.s19", fileText(lines));
    // Status, first line, status, then one check after each further line.
    myOperator.stopAtCheck(10);
    EXPECT_THROW(run("download_mode;\ndownload_files(\"" + file + "\");\nreset;\n"),
                 Win32Implementation::CancelException);
    const std::vector<std::string> sent(lines.begin(), lines.begin() + 9);
    waitForLines(sent.size());
    EXPECT_EQ(sent, myEmulator.downloadLines(address));
    // Nothing of the next line went out, not even in part.
    const Bytes downloadMode =
        Bytes({0xFB, 0x82, 0x80}) + UnitFrame::encode({0xF9, 0x00, 0x00, 0x01}) + Bytes({0xFB, 0x82, 0x81});
    // The full byte stream must equal the download-mode request plus those nine lines, so no byte
    // of the tenth line may have been written.
    EXPECT_EQ(downloadMode + bytesOf(fileText(sent)), myEmulator.bytesReceived());
}

// The program's own port, as a run opens it: COMn mapped to the emulator's line
// in the program's profile.
class ProgramPort : public EmulatedUnitTest
{
protected:
    // myProgramName keeps the name in use before the test, and the destructor puts it back so
    // later tests see it unchanged.
    ProgramPort()
        : myProgramName(Platform::SerialLine::programName())
    {
        Platform::SerialLine::setProgramName("Pellora");
        // Port 3 is mapped to the emulator's line in the profile, so opening port 3 by number
        // reaches the emulator.
        myProfile.map(3, myEmulator.devicePath());
    }

    ~ProgramPort() override { Platform::SerialLine::setProgramName(myProgramName); }

    PortProfile myProfile;
    std::string myProgramName;
};

TEST_F(ProgramPort, RunsAWholeDownload)
{
    // The test's own line must not hold the port.
    myDevice.reset();
    // The device is reset before the port because it holds a pointer to it.
    myPort.reset();
    const std::vector<std::string> lines = recordLines("F", 5);
    const std::string file = myFolder.write("f.s19", fileText(lines));
    // Opening port 3 by number goes through the profile mapping set in the constructor.
    Win32SerialPort port(3, Platform::LineSettings(38400));
    SerialDevice device(&port);
    Interpreter interpreter(&myOperator, &device, address);
    EXPECT_EQ(Interpreter::ScriptRun::Ran,
              interpreter.runScript(myFolder.write(
                  "run.prx", "download_mode;\ndownload_files(\"" + file + "\");\nreset_download;\nreset;\n")));
    std::vector<std::string> expected = lines;
    // reset_download and reset each leave one recorded line after the file's lines, in the order
    // the script gives.
    expected.push_back("S0DNLD");
    expected.push_back("S0DONE");
    waitForLines(expected.size());
    EXPECT_EQ(expected, myEmulator.downloadLines(address));
}

// The unit's line vanishes while a question is up (the unit switched off, its
// adapter pulled out) and the operator answers Yes: a unit back under the
// same path gets the file, and with none there the status wait says at once
// that no answer comes rather than after minutes of silence.
class VanishingUnit : public testing::Test
{
protected:
    VanishingUnit()
        : myProgramName(Platform::SerialLine::programName())
    {
        Platform::SerialLine::setProgramName("Pellora");
        // Port 3 is mapped to the link's path rather than to an emulator, so a unit can be swapped
        // in behind the same name.
        myProfile.map(3, myLink.path());
    }

    ~VanishingUnit() override { Platform::SerialLine::setProgramName(myProgramName); }

    // A fresh unit at the link's path, waiting in download mode for a file.
    void plugIn()
    {
        // A fresh emulator each time, already in download mode, because the script sends files
        // without a download_mode statement.
        myUnit = std::make_unique<UnitEmulator>();
        myUnit->addUnit(address);
        myUnit->enterDownloadMode(address);
        // ASSERT_TRUE in a void helper only leaves the helper on failure; the test body goes on.
        ASSERT_TRUE(myLink.pointAt(myUnit->devicePath()));
    }

    void unplug()
    {
        // The link is removed before the emulator is destroyed, so no path points at a line that
        // is going away.
        ASSERT_TRUE(myLink.remove());
        myUnit.reset();
    }

    PortLink myLink;
    PortProfile myProfile;
    std::string myProgramName;
    TemporaryFolder myFolder;
    ScriptedOperator myOperator;
    std::unique_ptr<UnitEmulator> myUnit;
};

TEST_F(VanishingUnit, WhileAQuestionIsUpTheAnswerFindsTheUnitBackOrSaysItIsGone)
{
    const std::vector<std::string> lines = recordLines("G", 4);
    const std::string file = myFolder.write("g.s19", fileText(lines));
    const std::string script =
        myFolder.write("run.prx", "if (ask(\"Go on?\")) download_files(\"" + file + "\");\n");
    // The same script runs twice: first with a new unit plugged in behind the path, then with
    // none.
    for (const bool back : {true, false})
    {
        SCOPED_TRACE(back ? "back under the same path" : "still gone");
        plugIn();
        // The port is opened while the first unit is present, before the question swaps the unit
        // out.
        Win32SerialPort port(3, Platform::LineSettings(38400));
        SerialDevice device(&port);
        // Minutes of the status wait pass in a few of its passes.
        const SteppingClock clock(std::chrono::milliseconds(1000));
        Interpreter interpreter(&myOperator, &device, address, Interpreter::DefaultQueryKeyword, &clock);
        myOperator.answer({true});
        // Runs while the question is up, before the queued Yes is returned, so the download starts
        // only after the line has changed.
        myOperator.onAsk([&] {
            unplug();
            if (back)
            {
                plugIn();
            }
        });
        // What the run writes to stderr is captured and then discarded.
        testing::internal::CaptureStderr();
        std::string error;
        try
        {
            EXPECT_EQ(Interpreter::ScriptRun::Ran, interpreter.runScript(script));
        }
        catch (const InterpreterError& anError)
        {
            error = anError.what();
        }
        testing::internal::GetCapturedStderr();
        if (back)
        {
            EXPECT_EQ("", error);
            // Waits on the new emulator, because the one that was unplugged has been destroyed.
            for (int i = 0; i < 2000 && myUnit->downloadLines(address).size() < lines.size(); ++i)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            EXPECT_EQ(lines, myUnit->downloadLines(address));
        }
        else
        {
            EXPECT_EQ("no status response from the device", error);
            // Each reading of the stepping clock moves it 1000 ms, so an elapsed time under ten
            // seconds shows the status wait gave up after only a few passes.
            EXPECT_LT(clock.elapsed(), std::chrono::seconds(10)) << "the status wait waited for a unit that is gone";
        }
    }
}

// A unit that answers busy to every poll keeps a statement of the framed
// protocol waiting for many seconds before it is given up as stuck. Stop
// pressed during that wait ends the run within half a second, as a
// cancellation: no error to show.
struct BusyCase
{
    const char* name;
    const char* script;
};

void PrintTo(const BusyCase& aCase, std::ostream* aStream)
{
    *aStream << aCase.name;
}

class BusyUnit : public testing::TestWithParam<BusyCase>
{
protected:
    BusyUnit()
    {
        myEmulator.addUnit(address);
        myEmulator.setIdentification(address, "KQ330", "1.10");
        // Every poll of the unit gets a busy answer, for as long as the test lasts.
        myEmulator.injectFault(address, UnitFault::busy(UnitFault::forever));
        myProfile.map(thePort, myEmulator.devicePath());
        myPort.open(thePort, Platform::LineSettings(9600));
    }

    // Any port number mapped in the profile would do here, since EmulatedPort is opened on it
    // directly.
    static constexpr unsigned thePort = 6;
    PortProfile myProfile;
    VirtualTime myTime;
    // It is built after myTime, which it takes by reference, and before myPort, which takes it by
    // reference; the member order is what guarantees this.
    Emulator::MemoryEmulator myEmulator{myTime};
    EmulatedPort myPort{myEmulator};
    ScriptedOperator myOperator;
    TemporaryFolder myFolder;
};

TEST_P(BusyUnit, StopEndsTheWaitWithinHalfASecond)
{
    // Virtual milliseconds after which the operator's stop check starts returning true.
    const long long pressedAt = 2000;
    SerialDevice device(&myPort);
    Interpreter interpreter(&myOperator, &device, address);
    myOperator.stopOnceTrue([this, pressedAt] { return myTime.elapsedMilliseconds() >= pressedAt; });
    const std::string script = myFolder.write("busy.prx", GetParam().script);
    EXPECT_THROW(static_cast<void>(interpreter.runScript(script)), Win32Implementation::CancelException);
    EXPECT_GE(myTime.elapsedMilliseconds(), pressedAt);
    // The run must end within 500 virtual milliseconds of the press, since at most half a second
    // may pass between stop checks during the busy wait.
    EXPECT_LT(myTime.elapsedMilliseconds(), pressedAt + 500) << "milliseconds of virtual time when the run ended";
    EXPECT_THAT(myOperator.messages(), IsEmpty());
    // No window object the run created may still be alive after the cancellation.
    EXPECT_EQ(0, myOperator.liveObjects());
}

// The third argument names each case after its name field, so the test names read for example
// BusyUnit.StopEndsTheWaitWithinHalfASecond/Version.
INSTANTIATE_TEST_SUITE_P(Statements, BusyUnit,
                         testing::Values(BusyCase{"DownloadMode", "download_mode;"},
                                         BusyCase{"Version", "if (version == 1.10) print(\"x\");"},
                                         BusyCase{"Device", "if (device == \"KQ330\") print(\"x\");"}),
                         [](const testing::TestParamInfo<BusyCase>& anInfo) { return std::string(anInfo.param.name); });
}
