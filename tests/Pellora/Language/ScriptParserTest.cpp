/*
 * Checks the script parser by feeding it files. Each script text is written to a rewound temporary
 * file and parsed. The outcome becomes an empty string on success, or the ParseError text, which
 * names the line. A parameterized table covers accepted syntax, and rejected syntax with the
 * expected line, including stray bytes and length limits. Separate tests cover huge lines, deep
 * nesting, per-script line counting, a parse after a failed one, an unreadable stream and a null
 * file.
 */
#include "Pellora/Language/ParseError.h"
#include "Pellora/Language/ScriptParser.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace
{
// The script's text as a file, rewound.
std::unique_ptr<std::FILE, int (*)(std::FILE*)> scriptFile(const std::string& aText)
{
    // The deleter is fclose, so the file closes when the pointer goes. If tmpfile fails, the null
    // pointer is returned as is and callers must check it.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
    if (file)
    {
        std::fwrite(aText.data(), 1, aText.size(), file.get());
        // Writing leaves the position at the end of the text, so without the rewind the parser
        // would start reading there.
        std::rewind(file.get());
    }
    return file;
}

// "" when the script parses, else the error's text.
std::string parseMessage(const std::string& aText)
{
    const auto file = scriptFile(aText);
    if (!file)
    {
        // Reported as a message so that the case fails visibly, instead of parsing a null file,
        // which the NeedsAFile death test shows aborts.
        return "no temporary file";
    }
    try
    {
        const std::unique_ptr<Node> tree = ScriptParser::parse(file.get());
        // A null tree is kept apart from success, so a parser that returns nothing without
        // throwing still fails the expectation.
        return tree ? "" : "no tree";
    }
    catch (const ParseError& anError)
    {
        // The error text carries its own trailing newline, which errorOnLine reproduces.
        return anError.what();
    }
}

std::string repeat(const std::string& aText, int aCount)
{
    std::string text;
    for (int i = 0; i < aCount; ++i)
    {
        text += aText;
    }
    return text;
}

// The expected result for a script that parses, matching what parseMessage returns on success.
const std::string ok;

std::string errorOnLine(int aLine)
{
    return "parse error on line " + std::to_string(aLine) + "\n";
}

struct ScriptCase
{
    const char* name;
    std::string script;
    std::string expected;
};

// Lets test output name each parameter by its case name instead of dumping the struct's bytes.
void PrintTo(const ScriptCase& aCase, std::ostream* aStream)
{
    *aStream << aCase.name;
}

class ScriptSyntax : public testing::TestWithParam<ScriptCase>
{
};

TEST_P(ScriptSyntax, ParsesOrReportsTheLine)
{
    EXPECT_EQ(GetParam().expected, parseMessage(GetParam().script));
}

// The longest accepted string body is 255 characters; StringTooLong adds one and is rejected. The
// longest real, "1." plus 253 zeros, is also 255 characters; RealTooLong, with 254 zeros, is 256.
const std::string longText(255, 'x');
// 65536 characters, the longest line accepted, not counting its line end.
const int lineBound = 64 * 1024;
// A comment line of exactly aLength characters, newline not counted.
std::string commentLine(int aLength)
{
    // aLength must be at least 2 to hold the "//"; for example, commentLine(5) is "//xxx\n".
    return "//" + std::string(static_cast<std::size_t>(aLength - 2), 'x') + "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptSyntax,
    testing::Values(
        ScriptCase{"Empty", "", ok},
        ScriptCase{"OnlyBlanksAndComments", " \t\n// a comment\n\n", ok},
        ScriptCase{"SimpleStatements", "download_mode;\nreset;\nreset_download;\n", ok},
        ScriptCase{"Settings", "query_keyword = 16; protocol = false; protocol = true;", ok},
        ScriptCase{"HexKeyword", "query_keyword = 0x12;", ok},
        ScriptCase{"BaudRates", "baud_rates(9600, 19200, 38400);", ok},
        ScriptCase{"Calls", "dialog(\"Hello\"); print(\"\");", ok},
        ScriptCase{"FileLists", "download_files(\"a.s19\", \"b.s19\"); !download_files(\"c.s19\");", ok},
        ScriptCase{"VersionWithoutBlanks", "if(version>=1.03)reset;", ok},
        ScriptCase{"RealWithoutFraction", "if (version == 1.) reset; else {}", ok},
        ScriptCase{"EveryRelation",
                   "if (version <= 1.0) {} if (version >= 1.0) {} if (version > 1.0) {}"
                   "if (version < 1.0) {} if (version == 1.0) {} if (version != 1.0) {} if (2.0 < version) {}",
                   ok},
        ScriptCase{"TextEqualities", "if (device == \"KQ330\") {} if (\"a\" != device) {} if (device == device) {}", ok},
        ScriptCase{"Questions", "if (ask(\"Go?\")) reset; if (!ask(\"Stop?\")) reset;", ok},
        ScriptCase{"NestedIfElse", "if (ask(\"a\")) if (ask(\"b\")) reset; else reset_download;", ok},
        ScriptCase{"Blocks", "{} { { reset; } reset; }", ok},
        ScriptCase{"WindowsLineEnds", "reset;\r\n// comment\r\nreset;\r\n", ok},
        ScriptCase{"LongestString", "print(\"" + longText + "\");", ok},
        ScriptCase{"LongestReal", "if (version < 1." + std::string(253, '0') + ") {}", ok},
        ScriptCase{"MissingSemicolonAtEnd", "reset", errorOnLine(1)},
        ScriptCase{"ErrorAtEndCountsTheLastNewline", "reset;\nreset\n", errorOnLine(3)},
        ScriptCase{"UnclosedBlock", "reset;\n{ reset;\n", errorOnLine(3)},
        ScriptCase{"CapitalKeyword", "reset;\nVersion;\n", errorOnLine(2)},
        ScriptCase{"KeywordNeedsNoBoundary", "reset;\n\nif (versions >= 1.0) {}\n", errorOnLine(3)},
        ScriptCase{"CommentWithoutNewlineAtEnd", "reset; // no newline", errorOnLine(1)},
        ScriptCase{"CommentLinesCount", "// one\n// two\nreset\n;;", errorOnLine(4)},
        ScriptCase{"UnterminatedString", "print(\"open);\n", errorOnLine(1)},
        ScriptCase{"StringAcrossLines", "reset;\nprint(\"two\nlines\");", errorOnLine(2)},
        ScriptCase{"NegativeInteger", "query_keyword = -8;", errorOnLine(1)},
        ScriptCase{"HexLettersEndTheToken", "query_keyword = 0xff;", errorOnLine(1)},
        ScriptCase{"RealBeginningWithPoint", "if (.5 < version) {}", errorOnLine(1)},
        ScriptCase{"VersionAgainstString", "if (version == \"1.0\") {}", errorOnLine(1)},
        ScriptCase{"DeviceWithRelation", "if (device >= \"A\") {}", errorOnLine(1)},
        ScriptCase{"EmptyStatement", "reset;;", errorOnLine(1)},
        ScriptCase{"ElseWithoutIf", "else reset;", errorOnLine(1)},
        ScriptCase{"EmptyFileList", "download_files();", errorOnLine(1)},
        ScriptCase{"TrailingComma", "download_files(\"a\",);", errorOnLine(1)},
        ScriptCase{"EmptyBaudRates", "baud_rates();", errorOnLine(1)},
        ScriptCase{"ProtocolNumber", "protocol = 1;", errorOnLine(1)},
        ScriptCase{"NegatedComparison", "if (!version < 1.0) {}", errorOnLine(1)},
        ScriptCase{"LoneCarriageReturn", "reset;\rreset;", errorOnLine(1)},
        ScriptCase{"CarriageReturnAtEnd", "reset;\n\r", errorOnLine(2)},
        ScriptCase{"NulByte", std::string("reset;\n\0reset;\n", 15), errorOnLine(2)},
        ScriptCase{"NulByteAtEnd", std::string("reset;\0", 7), errorOnLine(1)},
        ScriptCase{"NulByteInComment", std::string("// a\0b\nreset;", 13), errorOnLine(1)},
        ScriptCase{"NulByteInString", std::string("print(\"a\0b\");", 13), errorOnLine(1)},
        ScriptCase{"HighByte", "reset;\n\x80;", errorOnLine(2)},
        ScriptCase{"StringTooLong", "reset;\nprint(\"" + longText + "x\");", errorOnLine(2)},
        ScriptCase{"RealTooLong", "if (version < 1." + std::string(254, '0') + ") {}", errorOnLine(1)},
        ScriptCase{"LineAtTheBound", "reset;\n" + commentLine(lineBound) + "reset;", ok},
        ScriptCase{"WindowsLineAtTheBound", "reset;\r\n" + commentLine(lineBound) + "reset;", ok},
        ScriptCase{"CommentLineOverTheBound", "reset;\n" + commentLine(lineBound + 1) + "reset;", errorOnLine(2)},
        ScriptCase{"BlankLineOverTheBound", "reset;\n\n" + std::string(lineBound + 1, ' ') + "\nreset;",
                   errorOnLine(3)}));

TEST(ScriptParser, LineOverTheBoundEndsTheReadingThere)
{
    // The rest of a huge line is never read, so neither its size nor the
    // scanner's handling of a long token can hold the program up.
    const auto file = scriptFile("reset;\nprint(\"" + std::string(10 * 1024 * 1024, 'x') + "\");\n");
    ASSERT_TRUE(file);
    EXPECT_TRUE(throws<ParseError>(errorOnLine(2), [&] { ScriptParser::parse(file.get()); }));
    // The stream stops short of 1 MiB although the line holds 10 MiB, so reading ended not long
    // after the line passed its bound.
    EXPECT_LT(std::ftell(file.get()), 1024L * 1024L);
}

TEST(ScriptParser, EmptyScriptGivesATree)
{
    const auto file = scriptFile("");
    ASSERT_TRUE(file);
    // An empty script still yields a non-null tree, which the Empty case in the table depends on.
    EXPECT_NE(nullptr, ScriptParser::parse(file.get()));
}

TEST(ScriptParser, StackGrowsBeyondItsFirstSizeForDeepNesting)
{
    // 5000 nested blocks must parse, so the stack has to grow past its starting size.
    EXPECT_EQ(ok, parseMessage(repeat("{", 5000) + "reset;" + repeat("}", 5000)));
}

TEST(ScriptParser, NestingBeyondTheStackLimitIsAnOverflowOnItsLine)
{
    // 10000 braces do not fit. The error names a stack overflow, not a syntax error, and still
    // reports the line, 2, where the braces are.
    EXPECT_EQ("parser stack overflow on line 2\n", parseMessage("reset;\n" + repeat("{", 10000) + "\n"));
}

TEST(ScriptParser, EachScriptCountsItsOwnLinesFromOne)
{
    const std::string script = "reset;\nreset;\nreset reset;\nreset;";
    EXPECT_EQ(errorOnLine(3), parseMessage(script));
    EXPECT_EQ(errorOnLine(3), parseMessage(script));
}

TEST(ScriptParser, ScriptAfterAFailedOneStartsFromItsOwnBeginning)
{
    // The failed script stops in the middle of its text; none of the rest may
    // reach the next script.
    EXPECT_EQ(errorOnLine(1), parseMessage("reset reset; reset; reset;" + repeat("\nreset;", 5000)));
    EXPECT_EQ(ok, parseMessage("reset;"));
}

TEST(ScriptParser, UnreadableScriptIsTheScannersInputFault)
{
    // A folder opens as a stream but every read of it fails.
    TemporaryFolder folder;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(folder.path().c_str(), "r"), &std::fclose);
    if (!file)
    {
        // Where a folder cannot be opened as a stream there is nothing to check, so the test is
        // skipped rather than failed.
        GTEST_SKIP() << "folders cannot be opened as streams here";
    }
    EXPECT_TRUE(
        throws<ParseError>("input in flex scanner failed on line 1\n", [&] { ScriptParser::parse(file.get()); }));
}

TEST(ScriptParserDeathTest, NeedsAFile)
{
    // A null file stops the program through an assertion whose text is matched, rather than
    // throwing a ParseError.
    EXPECT_DEATH(ScriptParser::parse(nullptr), "aFile != NULL");
}
}
