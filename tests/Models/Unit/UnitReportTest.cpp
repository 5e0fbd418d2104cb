// The unit reports of fresh off-line devices, byte for byte. The expected
// lines are the rows of each group in id order, with the names and value
// texts of their definitions and the off-line values; rows without a name,
// the replaced common rows and every status row are left out.

#include "UnitFixtures.h"

#include "Models/Unit/Kq330OfflineDevice.h"
#include "Models/Unit/Kq350OfflineDevice.h"
#include "Toolkit/Parameter/VornaException.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Row = std::pair<std::string, std::string>;

// One report section: its caption, then its rows in report order as name and value-text pairs.
struct Section
{
    std::string caption;
    std::vector<Row> rows;
};

// Where the fresh off-line models' reports differ.
struct ModelRows
{
    // Only the rows where the two fresh models differ; every other row in unitSections is shared.
    const char* audioCodingMode;
    const char* lowFrequencyEffects;
    Row firstUnitRow; // the KQ350's channel-pair row in place of the input source
    const char* codingDelay;
    const char* unitName;
};

// The KQ330's first row of its unit section is the input source; the KQ350 puts a channel-pair row
// there instead.
const ModelRows theKq330 = {"2/0: Left, Right", "Off", {"Input Source", "Digital"}, "200", "KQ330"};
const ModelRows theKq350 = {"3/2: Left, Center, Right, Left Surround, Right Surround", "On",
                            {"Bit Stream Mode", "Mode 1: L/R,  Ls/Rs, C/LFE"}, "450", "KQ350"};

// The five control sections of a fresh off-line unit of the model.
std::vector<Section> unitSections(const ModelRows& aModel)
{
    // Presets 1 to 28 get the default name "Preset N", and the last four have fixed names, making
    // 32 rows in all.
    std::vector<Row> presetNames;
    for (int preset = 1; preset <= 28; ++preset)
    {
        presetNames.push_back({"Preset " + std::to_string(preset) + " Name", "Preset " + std::to_string(preset)});
    }
    presetNames.push_back({"Preset 29 Name", "STEREO MUSIC"});
    presetNames.push_back({"Preset 30 Name", "STEREO FILM"});
    presetNames.push_back({"Preset 31 Name", "SRND MUSIC"});
    presetNames.push_back({"Preset 32 Name", "SRND FILM"});
    // Sections and rows must come in this exact order for both the text and the HTML report,
    // because each test compares the whole output as one string.
    return {
        {"CONFIGURATION CONTROL",
         {{"Data Rate", "448 kbps"},
          {"Bit Stream Mode", "Complete Main"},
          {"Audio Coding Mode", aModel.audioCodingMode},
          {"Low Frequency Effects Channel", aModel.lowFrequencyEffects},
          {"Dialog Normalization", "-31 dBFS"},
          {"Dialog Normalization Two", "-31 dBFS"},
          {"Center Mix Level", "-3 dB"},
          {"Surround Mix Level", "-3 dB"},
          {"Vorna Surround Mode", "Not Indicated"},
          {"Audio Production Info Exists", "No"},
          {"Mix Level", "80 dB SPL"},
          {"Room Type", "Not Indicated"},
          {"Audio Production Info Two Exists", "No"},
          {"Mix Level Two", "80 dB SPL"},
          {"Room Type Two", "Not Indicated"},
          {"Copyright Bit", "Not Indicated As Protected"},
          {"Original Bit Stream", "Original"},
          {"Dynamic Range Preset", "Preset 1, Film: Standard"},
          {"RF Pre-emphasis Filter", "On"},
          {"DC Highpass Filter", "On"},
          {"Bandwidth Lowpass Filter", "On"},
          {"LFE Lowpass Filter", "Off"},
          {"Surround Phase Shift Enable", "On"},
          {"Surround Attenuation Enable", "Off"},
          {"Digital Deemphasis Enable", "Auto"}}},
        {"INPUT/OUTPUT CONTROL",
         {{"Output Mode", "Professional 32-bit"},
          {"Output Time Code", "Included"},
          {"Output Stream Number", "0"},
          {"Audio Bit", "Non-audio data"}}},
        {"PROCESSING STATE CONTROL",
         {{"Requested Encoder State", "Start"},
          {"Start Time Code Hour", "0"},
          {"Start Time Code Minute", "0"},
          {"Start Time Code Second", "0"},
          {"Start Time Code Frame", "0"},
          {"Start Time Code Sample", "0"},
          {"Stop Time Code Hour", "0"},
          {"Stop Time Code Minute", "0"},
          {"Stop Time Code Second", "0"},
          {"Stop Time Code Frame", "0"}}},
        {"KQ330/KQ350 CONTROL",
         {aModel.firstUnitRow,
          {"Clock Source", "Digital Input"},
          {"Input Format", "PCM"},
          {"Multiplex Mode", "Disabled"},
          {"Coding Delay", aModel.codingDelay},
          {"Auxiliary Data Input", "Disabled"},
          {"Time Code Source", "Longitudinal Time Code (LTC)"},
          {"Bypass Mode", "Disabled"},
          {"Test Tone Mode", "Disabled"},
          {"Unit Name", aModel.unitName},
          {"Recall Preset Pending", "None"}}},
        {"PRESET NAMES", presetNames},
    };
}

// Builds the expected text: the title and a blank line, then a blank line before each caption, and
// each row as a tab, the name, ": " and the value. With an empty title the text begins "\n\n\n"
// followed by the first caption.
std::string textReport(const std::string& aTitle, const std::vector<Section>& someSections)
{
    std::string text = aTitle + "\n\n";
    for (const Section& section : someSections)
    {
        text += "\n" + section.caption + "\n";
        for (const Row& row : section.rows)
        {
            text += "\t" + row.first + ": " + row.second + "\n";
        }
    }
    return text;
}
}

TEST(UnitReportTest, TextReportHasFiveControlSections)
{
    // A default-constructed off-line device holds the fresh KQ330 values.
    Kq330OfflineDevice device;
    std::ostringstream report;
    // The title appears only on the report's first line.
    device.writeTextReport(report, "Unit 7");
    EXPECT_EQ(textReport("Unit 7", unitSections(theKq330)), report.str());
}

TEST(UnitReportTest, TextReportOfTheKq350)
{
    Kq350OfflineDevice device;
    std::ostringstream report;
    device.writeTextReport(report, "Unit 9");
    EXPECT_EQ(textReport("Unit 9", unitSections(theKq350)), report.str());
}

TEST(UnitReportTest, HtmlReportHasTheReferencesThenFiveTables)
{
    Kq350OfflineDevice device;
    std::ostringstream references;
    // The references are taken from the table itself, so the test depends only on where they go in
    // the page, not on what they contain.
    device.parameterTable().writeReferences(references);
    // The title goes in both TITLE and H1, and the references come before the first section. Each
    // section is a caption followed by a two-column table.
    std::string expected = "<HTML><HEAD><TITLE>Unit 9</TITLE> </HEAD> <BODY> \n<H1>Unit 9</H1>\n" + references.str();
    for (const Section& section : unitSections(theKq350))
    {
        expected += "<BR><CAPTION><FONT SIZE=+1>" + section.caption + " </FONT></CAPTION>\n<TABLE BORDER COLS=2>\n";
        for (const Row& row : section.rows)
        {
            expected += "<TR><TD>" + row.first + "</TD><TD>" + row.second + "</TD></TR>\n";
        }
        expected += "</TABLE>\n";
    }
    expected += "</BODY></HTML>\n";
    std::ostringstream report;
    device.writeHtmlReport(report, "Unit 9");
    EXPECT_EQ(expected, report.str());
    std::ostringstream same;
    // The parameter table's own HTML report must match the device's one byte for byte.
    device.parameterTable().writeHtmlReport(same, "Unit 9");
    EXPECT_EQ(expected, same.str()) << "both HTML reports of a unit are the sectioned one";
}

TEST(UnitReportTest, EmptyTitleAndChangedNames)
{
    // build() returns the table that an off-line device of this model reports from.
    OfflineUnit unit(UnitModel::kq330());
    UnitParameterTable& table = unit.build();
    // 'd' 31 is the 32nd preset name, so the change shows up under "Preset 32 Name".
    table.presetNamesHigh().find(ParameterId('d', 31)).setValue(ParameterValue(std::string("LATE NIGHT")));
    std::ostringstream report;
    table.writeTextReport(report, "");
    const std::string text = report.str();
    // With an empty title, "" plus "\n\n" plus "\n" leaves the first caption right after three
    // newlines at offset 0.
    EXPECT_EQ(0u, text.find("\n\n\nCONFIGURATION CONTROL\n"));
    EXPECT_NE(std::string::npos, text.find("\tPreset 32 Name: LATE NIGHT\n"));
    EXPECT_EQ(std::string::npos, text.find("Device Type")) << "no status rows";
    // Group 'f' holds the "Dyn Range" texts (see the online device test) but has no section in the
    // report.
    EXPECT_EQ(std::string::npos, text.find("Dyn Range")) << "group 'f' has no section";

    // A section of a group without control parameters is its heading alone.
    std::ostringstream empty;
    // Group 'Z' has no control parameters, yet the heading is still written, and the HTML version
    // still opens and closes its table.
    table.writeControlText(empty, 'Z', "NOTHING");
    EXPECT_EQ("\nNOTHING\n", empty.str());
    std::ostringstream emptyHtml;
    table.writeControlHtml(emptyHtml, 'Z', "NOTHING");
    EXPECT_EQ("<BR><CAPTION><FONT SIZE=+1>NOTHING </FONT></CAPTION>\n<TABLE BORDER COLS=2>\n</TABLE>\n",
              emptyHtml.str());
}

TEST(UnitReportTest, FailedStreamEndsTheReportWithItsError)
{
    Kq330OfflineDevice device;
    std::ostringstream broken;
    // With failbit already set, the first formatted write fails. Each report writer gives its own
    // message for that same failure.
    broken.setstate(std::ios::failbit);
    EXPECT_TRUE(throws<VornaException>("Error formatting a parameter as text.",
                                       [&] { device.writeTextReport(broken, "Unit"); }));
    EXPECT_TRUE(throws<VornaException>("Error formatting a parameter as html.",
                                       [&] { device.writeHtmlReport(broken, "Unit"); }));
}
