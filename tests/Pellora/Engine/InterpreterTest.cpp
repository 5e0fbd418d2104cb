/*
 * Checks the interpreter against a FakeSerialLine that records writes and serves queued answers, a
 * ScriptedOperator that records what is shown and asked, and a clock that steps 200 ms per
 * reading. The tests cover how a script path is opened or refused, which lines each statement
 * sends and when it first waits for the unit's ok, and that settings start fresh on every run.
 * They also cover how download file names are resolved beside the script and matched ignoring
 * letter case, and how comparisons order texts. Each run writes its script to script.prx in a
 * temporary folder. The last tests check the assertions on null arguments in the interpreter's and
 * ParseNode's constructors.
 */
#include "Pellora/Engine/CancelException.h"
#include "Pellora/Engine/Interpreter.h"
#include "Pellora/Engine/InterpreterError.h"
#include "Pellora/Language/ComparisonOperator.h"
#include "Pellora/Language/NoOpNode.h"
#include "Pellora/Language/ParseError.h"
#include "Pellora/Language/ParseNode.h"
#include "Toolkit/Link/SerialDevice.h"
#include "tests/Pellora/FakeSerialLine.h"
#include "tests/Pellora/ScriptedOperator.h"
#include "tests/Pellora/SteppingClock.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/Throws.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class InterpreterTest : public testing::Test
{
protected:
    // The initializers run in declaration order: myLine comes before myDevice, which points at it,
    // and the operator, device and clock all come before myInterpreter, which takes all three.
    InterpreterTest()
        : myDevice(&myLine)
        , myClock(std::chrono::milliseconds(200))
        , myInterpreter(&myOperator, &myDevice, 0x8280, Interpreter::DefaultQueryKeyword, &myClock)
    {
    }

    bool run(const std::string& aScript)
    {
        return myInterpreter.runScript(myFolder.write("script.prx", aScript)) == Interpreter::ScriptRun::Ran;
    }

    TemporaryFolder myFolder;
    FakeSerialLine myLine;
    SerialDevice myDevice;
    ScriptedOperator myOperator;
    SteppingClock myClock;
    Interpreter myInterpreter;
};

TEST_F(InterpreterTest, SetsTheReadTimeoutOfTheLineAtOnce)
{
    // The read timeout is already 200 right after construction, before any script has run.
    EXPECT_EQ(200u, myLine.timeout());
}

TEST_F(InterpreterTest, EmptyScriptRunsAndSendsNothing)
{
    EXPECT_TRUE(run(""));
    EXPECT_THAT(myLine.writes(), IsEmpty());
}

TEST_F(InterpreterTest, ScriptThatCannotBeOpenedRunsNothing)
{
    EXPECT_EQ(Interpreter::ScriptRun::NoScriptFile, myInterpreter.runScript(myFolder.pathOf("missing.prx")));
    // A folder path gets the same result as a missing file, and the operator sees nothing in
    // either case.
    EXPECT_EQ(Interpreter::ScriptRun::NoScriptFile, myInterpreter.runScript(myFolder.path()));
    EXPECT_THAT(myOperator.events(), IsEmpty());
}

// Every descriptor taken, a script that is there cannot be opened: the run
// says so apart from a path that holds no script.
TEST_F(InterpreterTest, ScriptThatIsThereButCannotBeReadIsToldApart)
{
    const std::string script = myFolder.write("script.prx", "reset;\n");
    struct rlimit limit;
    ASSERT_EQ(0, ::getrlimit(RLIMIT_NOFILE, &limit));
    // dup returns the lowest free descriptor. Setting the soft limit to that number makes every
    // further open fail, while the descriptors already open stay usable.
    const int lowestFree = ::dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    struct rlimit lowered = limit;
    lowered.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(0, ::setrlimit(RLIMIT_NOFILE, &lowered));
    const Interpreter::ScriptRun run = myInterpreter.runScript(script);
    // The limit is restored before the result is checked, so a failed check cannot leave the
    // process short of descriptors.
    ASSERT_EQ(0, ::setrlimit(RLIMIT_NOFILE, &limit));
    EXPECT_EQ(Interpreter::ScriptRun::Unreadable, run);
    EXPECT_THAT(myLine.writes(), IsEmpty());
}

TEST_F(InterpreterTest, AFifoIsNoScriptAndDoesNotBlock)
{
    const std::string fifo = myFolder.pathOf("fifo.prx");
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    EXPECT_EQ(Interpreter::ScriptRun::NoScriptFile, myInterpreter.runScript(fifo));
    // A device path such as /dev/null counts as no script, like the fifo.
    EXPECT_EQ(Interpreter::ScriptRun::NoScriptFile, myInterpreter.runScript("/dev/null"));
    EXPECT_THAT(myOperator.events(), IsEmpty());
    EXPECT_THAT(myLine.writes(), IsEmpty());
}

TEST_F(InterpreterTest, MalformedScriptSendsNothingAndShowsNothing)
{
    EXPECT_TRUE(throws<ParseError>("parse error on line 4\n", [&] { run("print(\"a\");\nreset;\ndialog(\"b\")\n"); }));
    EXPECT_THAT(myLine.writes(), IsEmpty());
    EXPECT_THAT(myOperator.events(), IsEmpty());
}

TEST_F(InterpreterTest, MalformedScriptIsClosed)
{
    const auto openFiles = [] {
        // Counts the entries in the Linux /proc/self/fd folder. The iterator's own descriptor is
        // counted in both readings, so it does not change the comparison.
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
    };
    const std::string path = myFolder.write("bad.prx", "reset");
    const auto before = openFiles();
    EXPECT_THROW(static_cast<void>(myInterpreter.runScript(path)), ParseError);
    EXPECT_EQ(before, openFiles());
}

TEST_F(InterpreterTest, ResetWaitsForTheUnitsOkThenSendsItsLine)
{
    // reset sends its line only after reading this ok; pending 0 afterwards shows the ok was
    // consumed.
    myLine.answer("ok");
    run("reset;\n");
    EXPECT_THAT(myLine.writes(), ElementsAre("S0DONE\n"));
    EXPECT_EQ(0u, myLine.pending());
}

TEST_F(InterpreterTest, ResetDownloadWithoutOkSendsNothing)
{
    // With no ok queued, the status wait fails before the S0DNLD line is sent.
    EXPECT_TRUE(throws<InterpreterError>("no status response from the device", [&] { run("reset_download;"); }));
    EXPECT_THAT(myLine.writes(), IsEmpty());
}

TEST_F(InterpreterTest, WithoutTheProtocolTextsGoOutAtOnce)
{
    run("protocol = false; reset; reset_download;");
    EXPECT_THAT(myLine.writes(), ElementsAre("S0DONE\n", "S0DNLD\n"));
    // readCount 0 shows that neither statement read anything once protocol was switched off.
    EXPECT_EQ(0u, myLine.readCount());
}

TEST_F(InterpreterTest, ProtocolSettingHoldsFromItsStatementOn)
{
    myLine.answer("ok");
    // Only the first reset waits, and it consumes the one queued ok. The setting toggled back to
    // true and then false leaves reset_download sending without a wait.
    run("reset; protocol = false; reset; protocol = true; protocol = false; reset_download;");
    EXPECT_THAT(myLine.writes(), ElementsAre("S0DONE\n", "S0DONE\n", "S0DNLD\n"));
    EXPECT_EQ(0u, myLine.pending());
}

TEST_F(InterpreterTest, EveryRunStartsWithTheInitialSettings)
{
    run("protocol = false; query_keyword = 16;");
    EXPECT_EQ(16, myInterpreter.queryKeyword());
    myLine.answer("ok");
    run("reset;");
    EXPECT_EQ(Interpreter::DefaultQueryKeyword, myInterpreter.queryKeyword());
    // The second run starts with protocol on again, so its reset must consume the queued ok.
    EXPECT_EQ(0u, myLine.pending()) << "the second run did not wait for the unit";
}

struct KeywordCase
{
    const char* written;
    int keyword;
};

class QueryKeyword : public InterpreterTest, public testing::WithParamInterface<KeywordCase>
{
};

TEST_P(QueryKeyword, KeepsTheLowByte)
{
    run(std::string("query_keyword = ") + GetParam().written + ";");
    EXPECT_EQ(GetParam().keyword, myInterpreter.queryKeyword());
}

// The keyword keeps its low byte as a signed value. For example, 300 is 256 + 44, so it gives 44;
// 255 gives −1 and 248 gives −8; 256 and 0x300 give 0. 4294967340 is 2^32 + 44, so it also gives
// 44.
INSTANTIATE_TEST_SUITE_P(Values, QueryKeyword,
                         testing::Values(KeywordCase{"16", 16}, KeywordCase{"300", 44}, KeywordCase{"255", -1},
                                         KeywordCase{"248", -8}, KeywordCase{"256", 0}, KeywordCase{"0x12", 0x12},
                                         KeywordCase{"0X19", 0x19}, KeywordCase{"0x300", 0},
                                         KeywordCase{"4294967340", 44}));

// The answers queued for the asks, in order, and the dialog texts expected from them.
struct AnswerCase
{
    std::vector<bool> answers;
    std::vector<std::string> expected;
};

class Questions : public InterpreterTest, public testing::WithParamInterface<std::tuple<const char*, AnswerCase>>
{
};

TEST_P(Questions, FollowTheOperatorsAnswers)
{
    for (const bool answer : std::get<1>(GetParam()).answers)
    {
        myOperator.answer({answer});
    }
    run(std::get<0>(GetParam()));
    EXPECT_EQ(std::get<1>(GetParam()).expected, myOperator.messages());
    // Each queued answer must be used by exactly one question, so the number of answers shows how
    // many asks ran.
    EXPECT_EQ(std::get<1>(GetParam()).answers.size(), myOperator.questions().size());
}

const char* const ifElse = "if (ask(\"Continue?\")) dialog(\"Yes\"); else dialog(\"No\");";
const char* const negated = "if (!ask(\"Continue?\")) dialog(\"Stopped\");";
// The else belongs to the nearest if.
const char* const dangling = "if (ask(\"a\")) if (ask(\"b\")) dialog(\"1\"); else dialog(\"2\");";
// An if whose condition fails is false, so an outer else runs on a failed inner one.
const char* const nested = "if (ask(\"a\")) { if (ask(\"b\")) dialog(\"1\"); } else dialog(\"2\");";

INSTANTIATE_TEST_SUITE_P(
    Scripts, Questions,
    testing::Values(std::make_tuple(ifElse, AnswerCase{{true}, {"Yes"}}),
                    std::make_tuple(ifElse, AnswerCase{{false}, {"No"}}),
                    std::make_tuple(negated, AnswerCase{{false}, {"Stopped"}}),
                    std::make_tuple(negated, AnswerCase{{true}, {}}),
                    std::make_tuple(dangling, AnswerCase{{false}, {}}),
                    std::make_tuple(dangling, AnswerCase{{true, false}, {"2"}}),
                    std::make_tuple(dangling, AnswerCase{{true, true}, {"1"}}),
                    std::make_tuple(nested, AnswerCase{{false}, {"2"}}),
                    std::make_tuple(nested, AnswerCase{{true, true}, {"1"}})));

TEST_F(InterpreterTest, StatementsRunInOrderAndReleaseTheirWindowObjects)
{
    myOperator.answer({true});
    run("print(\"one\");\ndialog(\"two\");\nif (ask(\"three?\")) { print(\"four\"); }\n");
    EXPECT_THAT(myOperator.events(),
                ElementsAre("messages:", "messages:one", "show:two", "ask:three?", "messages:", "messages:four"));
    EXPECT_EQ(0, myOperator.liveObjects());
}

TEST_F(InterpreterTest, PrintAfterADownloadWritesTheMessagesField)
{
    const std::string file = myFolder.write("a.s19", "S00600004844521B\nS9030000FC\n");
    // The queued ok answers cover the unit's waits during the two-line download.
    myLine.answer("okok");
    run("download_files(\"" + file + "\"); print(\"done\");");
    EXPECT_THAT(myOperator.currentFileField(), ElementsAre("", file, ""));
    EXPECT_THAT(myOperator.messagesField(), ElementsAre("", "done"));
    // Each record line goes out with its line end, as its own write.
    EXPECT_THAT(myLine.writes(), ElementsAre("S00600004844521B\n", "S9030000FC\n"));
    EXPECT_EQ(0, myOperator.liveObjects());
}

TEST_F(InterpreterTest, NegatedFileListDownloadsAllTheSame)
{
    const std::string a = myFolder.write("a.s19", "S1\n");
    const std::string b = myFolder.write("b.s19", "S2\n");
    myLine.answer("okokokok");
    // The negation does not stop the download; both files are sent in order.
    run("!download_files(\"" + a + "\", \"" + b + "\");");
    EXPECT_THAT(myLine.writes(), ElementsAre("S1\n", "S2\n"));
}

TEST_F(InterpreterTest, MissingFileStopsTheRun)
{
    myLine.answer("okok");
    EXPECT_TRUE(throws<InterpreterError>(
        "Error opening " + myFolder.pathOf("gone.s19") + ": No such file or directory",
        [&] { run("download_files(\"" + myFolder.pathOf("gone.s19") + "\"); print(\"after\");"); }));
    EXPECT_THAT(myLine.writes(), IsEmpty());
    EXPECT_THAT(myOperator.messagesField(), IsEmpty());
}

// Runs with another folder as the working folder while it lives.
class WorkingFolder
{
public:
    // Changes the process working folder, so a test using it must not run alongside others that
    // rely on the working folder.
    explicit WorkingFolder(const std::string& aPath) : myPrevious(std::filesystem::current_path())
    {
        std::filesystem::current_path(aPath);
    }
    ~WorkingFolder() { std::filesystem::current_path(myPrevious); }

private:
    std::filesystem::path myPrevious;
};

TEST_F(InterpreterTest, RelativeFileNamesAreTakenBesideTheScript)
{
    const std::string boot = myFolder.write("boot.s19", "S1boot\n");
    std::filesystem::create_directory(myFolder.pathOf("fw"));
    myFolder.write("fw/app.s19", "S1app\n");
    TemporaryFolder elsewhere;
    const std::string absolute = elsewhere.write("abs.s19", "S1abs\n");
    // The working folder holds files of the same names that must not be taken.
    elsewhere.write("boot.s19", "S1wrong\n");
    WorkingFolder working(elsewhere.path());

    myLine.answer("okokokokokok");
    run("download_files(\"boot.s19\", \"fw/app.s19\", \"" + absolute + "\");");
    EXPECT_THAT(myLine.writes(), ElementsAre("S1boot\n", "S1app\n", "S1abs\n"));
    // The field shows the names as the script gives them.
    EXPECT_THAT(myOperator.currentFileField(),
                ElementsAre("", "boot.s19", "", "", "fw/app.s19", "", "", absolute, ""));
    // pathOf resolves a relative name against the script's folder and leaves an absolute path
    // unchanged.
    EXPECT_EQ(myFolder.pathOf("fw/app.s19"), myInterpreter.pathOf("fw/app.s19"));
    EXPECT_EQ(absolute, myInterpreter.pathOf(absolute));

    // A relative script path is taken from the working folder once, at the start.
    const std::string relative = std::filesystem::relative(myFolder.write("again.prx",
        "download_files(\"gone.s19\");"), elsewhere.path()).string();
    myLine.answer("okok");
    // The error names the file in the script's folder, which shows the relative script path was
    // resolved against the working folder once, at the start.
    EXPECT_TRUE(throws<InterpreterError>("Error opening " + myFolder.pathOf("gone.s19") + ": No such file or directory",
                                         [&] { static_cast<void>(myInterpreter.runScript(relative)); }));
}

// A script written where file names ignore letter case: its files in the
// folders beside it, and the name it gives.
struct CaseBlindCase
{
    const char* name;
    // given is the name as the script writes it.
    std::vector<std::string> files; // each holds "S1" and its own path as its one line
    std::string given;
    // The file sent, or (starting with "Error") the run's error; "{folder}"
    // stands for the script's folder.
    std::string expected;
};

void PrintTo(const CaseBlindCase& aCase, std::ostream* aStream)
{
    *aStream << aCase.name;
}

class CaseBlindNames : public InterpreterTest, public testing::WithParamInterface<CaseBlindCase>
{
};

TEST_P(CaseBlindNames, AMissingNameMeansTheOneFileThatMatchesItIgnoringLetterCase)
{
    const CaseBlindCase& aCase = GetParam();
    for (const std::string& file : aCase.files)
    {
        // Creates the folders in a file's relative path before writing the file.
        std::filesystem::create_directories(std::filesystem::path(myFolder.pathOf(file)).parent_path());
        myFolder.write(file, "S1" + file + "\n");
    }
    std::string expected = aCase.expected;
    // Each "{folder}" is replaced in turn; 8 is the length of that marker.
    for (std::string::size_type at = expected.find("{folder}"); at != std::string::npos; at = expected.find("{folder}"))
    {
        expected.replace(at, 8, myFolder.path());
    }
    myLine.answer("okok");
    try
    {
        // A successful run sends the one line of the chosen file, which names its path, so the
        // line shows which file was picked.
        run("download_files(\"" + aCase.given + "\");");
        EXPECT_THAT(myLine.writes(), ElementsAre("S1" + expected + "\n"));
    }
    catch (const InterpreterError& anError)
    {
        // In an error case no line may have been sent. If a case that expects an error runs
        // successfully instead, the ElementsAre check above fails.
        EXPECT_EQ(expected, anError.what());
        EXPECT_THAT(myLine.writes(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, CaseBlindNames,
    testing::Values(
        CaseBlindCase{"OtherCaseInFolderAndFile", {"Firmware/Main.S28"}, "firmware/main.s28", "Firmware/Main.S28"},
        CaseBlindCase{"ExactNameWins", {"Firmware/Main.S28", "firmware/main.s28"}, "firmware/main.s28",
                      "firmware/main.s28"},
        CaseBlindCase{"FolderByFolder", {"firmware/boot.s28", "Firmware/Main.S28"}, "firmware/main.s28",
                      "Firmware/Main.S28"},
        CaseBlindCase{"BackslashesPartTheFolders", {"Firmware/Main.S28"}, "firmware\\main.s28", "Firmware/Main.S28"},
        CaseBlindCase{"LatinLetters", {"\xC3\x9C" "bung/Datei.s28"}, "\xC3\xBC" "bung/DATEI.S28",
                      "\xC3\x9C" "bung/Datei.s28"},
        CaseBlindCase{"TwoMatchesAreNamed", {"Firmware/Main.S28", "FIRMWARE/main.s28"}, "firmware/MAIN.s28",
                      "Error opening {folder}/firmware/MAIN.s28: No such file or directory; more than one file "
                      "matches it in other letter case: {folder}/FIRMWARE/main.s28, {folder}/Firmware/Main.S28"},
        CaseBlindCase{"NoMatch", {"Firmware/Boot.S28"}, "firmware/main.s28",
                      "Error opening {folder}/firmware/main.s28: No such file or directory"},
        CaseBlindCase{"AFolderIsNoMatch", {"Main.S28/x.s28"}, "main.s28",
                      "Error opening {folder}/main.s28: No such file or directory"},
        // The edges of the letters that have a case: the first and the last
        // of each range match their other case; the characters just outside,
        // whose codes lie the same distance apart, do not.
        CaseBlindCase{"FirstLetter", {"APEX.S28"}, "apex.s28", "APEX.S28"},
        CaseBlindCase{"LastLetter", {"ZIP.S28"}, "zip.s28", "ZIP.S28"},
        CaseBlindCase{"LastLetterSmallInTheFile", {"zip.s28"}, "ZIP.S28", "zip.s28"},
        CaseBlindCase{"BeforeTheFirstLetter", {"`.s28"}, "@.s28", "Error opening {folder}/@.s28: No such file or directory"},
        CaseBlindCase{"PastTheLastLetter", {"{.s28"}, "[.s28", "Error opening {folder}/[.s28: No such file or directory"},
        CaseBlindCase{"FirstLatinLetter", {"\xC3\x80" "ger.s28"}, "\xC3\xA0" "ger.s28", "\xC3\x80" "ger.s28"},
        CaseBlindCase{"LastLatinLetter", {"\xC3\x9E" "or.s28"}, "\xC3\xBE" "or.s28", "\xC3\x9E" "or.s28"},
        CaseBlindCase{"PastTheLastLatinLetter", {"\xC3\x9F" ".s28"}, "\xC3\xBF" ".s28",
                      "Error opening {folder}/\xC3\xBF" ".s28: No such file or directory"},
        CaseBlindCase{"TheSignAmongTheLatinLetters", {"\xC3\x97" ".s28"}, "\xC3\xB7" ".s28",
                      "Error opening {folder}/\xC3\xB7" ".s28: No such file or directory"}));

TEST_F(InterpreterTest, StopEndsTheRunBetweenStatements)
{
    // The second stop check comes before reset_download sends anything, so only the first reset's
    // line goes out and print never runs.
    myLine.answer("okok");
    myOperator.stopAtCheck(2);
    EXPECT_THROW(run("reset; reset_download; print(\"after\");"), Win32Implementation::CancelException);
    EXPECT_THAT(myLine.writes(), ElementsAre("S0DONE\n"));
    EXPECT_THAT(myOperator.messagesField(), IsEmpty());
}

struct LiteralCase
{
    const char* condition;
    bool holds;
};

class LiteralComparisons : public InterpreterTest, public testing::WithParamInterface<LiteralCase>
{
};

TEST_P(LiteralComparisons, CompareAsTexts)
{
    // Whichever way the comparison goes, the last entry of the messages field is the branch's
    // text.
    run(std::string("if (") + GetParam().condition + ") print(\"yes\"); else print(\"no\");");
    EXPECT_EQ(GetParam().holds ? "yes" : "no", myOperator.messagesField().back());
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, LiteralComparisons,
    testing::Values(LiteralCase{"1.10 >= 1.9", false}, LiteralCase{"1.9 > 1.10", true},
                    LiteralCase{"1.03 == 1.03", true}, LiteralCase{"1.03 != 1.030", true},
                    LiteralCase{"1.0 < 1.00", true}, LiteralCase{"1.0 <= 1.0", true}, LiteralCase{"2. <= 1.9", false},
                    LiteralCase{"\"KQ330\" == \"kq330\"", true}, LiteralCase{"\"KQ330\" != \"kq330\"", false},
                    LiteralCase{"\"KQ330\" == \"KQ350\"", false}, LiteralCase{"\"\" == \"\"", true}));

struct OrderCase
{
    const char* left;
    const char* right;
    int sign;
};

class TextOrder : public testing::TestWithParam<OrderCase>
{
};

// Maps any int to −1, 0 or 1: for 7 this is 1 − 0 = 1, and for −3 it is 0 − 1 = −1.
int sign(int aValue)
{
    return (aValue > 0) - (aValue < 0);
}

TEST_P(TextOrder, IgnoresCaseAndPutsLettersFirst)
{
    EXPECT_EQ(GetParam().sign, sign(ComparisonOperator::compare(GetParam().left, GetParam().right)));
    // Swapping the operands must flip the sign, so each pair checks the order in both directions.
    EXPECT_EQ(-GetParam().sign, sign(ComparisonOperator::compare(GetParam().right, GetParam().left)));
}

INSTANTIATE_TEST_SUITE_P(Pairs, TextOrder,
                         testing::Values(OrderCase{"", "", 0}, OrderCase{"abc", "ABC", 0}, OrderCase{"a", "b", -1},
                                         OrderCase{"B", "a", 1}, OrderCase{"A", "1", -1}, OrderCase{"z", "0", -1},
                                         OrderCase{"Kq", "K.", -1}, OrderCase{"1.10", "1.9", -1},
                                         OrderCase{"abc", "abcd", -1}, OrderCase{"", "a", -1},
                                         OrderCase{"abd", "abcd", 1}));

TEST(ComparisonOperator, EachKindReadsTheOrder)
{
    struct Row
    {
        ComparisonOperator::Kind kind;
        bool less, equal, greater;
    };
    const Row rows[] = {
        {ComparisonOperator::Equal, false, true, false},        {ComparisonOperator::NotEqual, true, false, true},
        {ComparisonOperator::LessOrEqual, true, true, false},   {ComparisonOperator::GreaterOrEqual, false, true, true},
        {ComparisonOperator::Greater, false, false, true},      {ComparisonOperator::Less, true, false, false},
    };
    for (const Row& row : rows)
    {
        const ComparisonOperator relation(row.kind);
        // "1.0" against "1.1" is a less result, "v1.A" against "V1.a" an equal one ignoring case,
        // and "1.1" against "1.0" a greater one; each row gives what its kind returns in these
        // three cases.
        EXPECT_EQ(row.less, relation.apply("1.0", "1.1")) << row.kind;
        EXPECT_EQ(row.equal, relation.apply("v1.A", "V1.a")) << row.kind;
        EXPECT_EQ(row.greater, relation.apply("1.1", "1.0")) << row.kind;
    }
}

TEST(InterpreterDeathTest, NeedsAFactoryAndADevice)
{
    FakeSerialLine line;
    SerialDevice device(&line);
    ScriptedOperator anOperator;
    // Death tests depend on the interpreter's constructor asserting that both pointers are set,
    // with the condition text in its message.
    EXPECT_DEATH(Interpreter(nullptr, &device, 0x8280), "aFactory != NULL && aDevice != NULL");
    EXPECT_DEATH(Interpreter(&anOperator, nullptr, 0x8280), "aFactory != NULL && aDevice != NULL");
}

TEST(NodeDeathTest, SequenceNeedsBothChildren)
{
    // A sequence node asserts that both children are set, so a null right child ends the process.
    EXPECT_DEATH(ParseNode(std::make_unique<NoOpNode>(), nullptr), "aLeftChild != NULL && aRightChild != NULL");
}
}
