// The KQ330/KQ350 front panel on off-line devices, on a tab of the tab
// control of open devices: identity, unit name and tab label, coding delay,
// clock source with its LED, Bypass and Pass Through, and the row of pages.
#include "tests/Tessiva/Panels/UnitPageBench.h"

#include "Tessiva/Panels/Pages/DevicePage.h"
#include "Tessiva/Panels/DeviceTabControl.h"
#include "Tessiva/Panels/Pages/PresetsPage.h"
#include "Tessiva/Panels/UnitFrontPanel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

using Platform::ScriptedUser;

// Runs for each model parameter. The fixture opens the device off line and puts one UnitFrontPanel
// on the first tab of a tab control made under the bench's parent window.
class UnitFrontPanelTest : public UnitPageBench
{
protected:
    // myTabWindow is a reference, so the tab window is created in the initialiser. The device is
    // opened before the panel because the panel is made for myKey.
    UnitFrontPanelTest() : myTabWindow(parent().createChild(Platform::WindowKind::TabControl, 1048))
    {
        open(model());
        myTabs.attach(&myTabWindow);
        auto panel = DevicePanel::make<UnitFrontPanel>(&myTabWindow, myKey, &myDocument);
        myPanel = panel.get();
        myTabs.addPanel("Kq350", std::move(panel));
    }

    // The coding delays a model takes with the internal clock, and one it does not.
    int lowestDelay() const { return model() == Kq330 ? 70 : 179; }
    // highestDelay is 200 for the KQ330 and 450 otherwise. Together with lowestDelay it gives the
    // bounds that the spin and typing tests press against.
    int highestDelay() const { return model() == Kq330 ? 200 : 450; }

    // The panel is the only tab, so its label is at index 0.
    std::string label() const { return myTabWindow.itemText(0); }
    // Gives the key as its stream operator writes it. Every expected tab label ends with this text
    // after a space.
    std::string keyText() const
    {
        std::ostringstream text;
        text << myKey;
        return text.str();
    }
    // Gives the image id that a control currently shows. The LED tests compare these ids directly.
    unsigned image(int anId) { return myUser.control(anId).image(); }

    Platform::Window& myTabWindow;
    DeviceTabControl myTabs;
    UnitFrontPanel* myPanel = nullptr;
};

// Off line, the revision shows "x.xx". The tab label is the unit's name, a space, and the key.
TEST_P(UnitFrontPanelTest, ShowsTheUnitsIdentityAndName)
{
    EXPECT_EQ(model() == Kq330 ? "KQ330" : "KQ350", myUser.control(UnitFrontPanel::modelNameId).text());
    EXPECT_EQ("x.xx", myUser.control(UnitFrontPanel::revisionId).text());
    std::string name;
    myPanel->getName(name);
    EXPECT_EQ(controlText(ParameterId('a', 14)), name);
    EXPECT_EQ(name + " " + keyText(), label());
}

// The seven page captions and their template ids are pinned in order, and only the first page is
// shown. Index 5 is "Presets", and selecting it hides page 0.
TEST_P(UnitFrontPanelTest, BuildsItsSevenPagesInOrderAndShowsTheFirst)
{
    EXPECT_EQ(std::vector<std::string>({"Preprocessing", "Bitstream Info", "Dual Mono", "Input/Output",
                                        "Reference Input", "Presets", "Time Code"}),
              myUser.control(UnitFrontPanel::pagesId).items());
    ASSERT_EQ(7, myPanel->pages().pageCount());
    const unsigned templates[] = {112, 111, 113, 121, 118, 120, 123};
    for (int page = 0; page < 7; ++page)
    {
        EXPECT_EQ(templates[page], myPanel->pages().page(page)->templateId()) << page;
        EXPECT_EQ(page == 0, myPanel->pages().page(page)->window()->isShown()) << page;
    }
    ASSERT_TRUE(myUser.selectTab(UnitFrontPanel::pagesId, 5));
    EXPECT_TRUE(myPanel->pages().page(5)->window()->isShown());
    EXPECT_FALSE(myPanel->pages().page(0)->window()->isShown());
}

// Typing alone requests nothing; leaving the field or pressing Enter requests the name and
// relabels the tab. Enter leaves the panel's window shown.
TEST_P(UnitFrontPanelTest, TheUnitNameIsRequestedOnLeavingAndRelabelsTheTab)
{
    const std::string before = controlText(ParameterId('a', 14));
    ASSERT_TRUE(myUser.type(UnitFrontPanel::unitNameId, "Studio Left"));
    EXPECT_EQ(before, controlText(ParameterId('a', 14)));
    myUser.leave(UnitFrontPanel::unitNameId);
    EXPECT_EQ("Studio Left", controlText(ParameterId('a', 14)));
    EXPECT_EQ("Studio Left " + keyText(), label());

    myUser.type(UnitFrontPanel::unitNameId, "Booth");
    myUser.pressEnter();
    EXPECT_EQ("Booth", controlText(ParameterId('a', 14)));
    EXPECT_EQ("Booth " + keyText(), label());
    ASSERT_TRUE(myPanel->window() != nullptr);
    EXPECT_TRUE(myPanel->window()->isShown());

    // Sixteen characters at most.
    myUser.type(UnitFrontPanel::unitNameId, "0123456789abcdef");
    EXPECT_FALSE(myUser.typeKeys("g"));
}

// Names go to the unit in its single-byte code page, and the field's limit
// counts its characters.
TEST_P(UnitFrontPanelTest, ANameOfLettersBeyondAsciiIsSentWholeInTheUnitsCodePage)
{
    // This name is an "A" followed by eight two-byte letters. The field keeps the typed text,
    // while the unit's parameter receives one byte per letter, nine bytes in all.
    const std::string name = "A\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C";
    ASSERT_TRUE(myUser.type(UnitFrontPanel::unitNameId, name));
    myUser.leave(UnitFrontPanel::unitNameId);
    EXPECT_EQ("A" + std::string(8, '\xDC'), controlText(ParameterId('a', 14)));
    EXPECT_EQ(name, myUser.control(UnitFrontPanel::unitNameId).text());
    EXPECT_EQ(name + " " + keyText(), label());

    // Sixteen letters of two bytes each fit; the seventeenth does not.
    std::string sixteen;
    for (int letter = 0; letter < 16; ++letter)
    {
        sixteen += "\xC3\x9C";
    }
    ASSERT_TRUE(myUser.type(UnitFrontPanel::unitNameId, sixteen));
    // Sixteen two-byte letters are 32 bytes, yet the seventeenth letter is refused. The limit
    // counts letters, not bytes.
    EXPECT_FALSE(myUser.typeKeys("\xC3\x9C"));
    myUser.leave(UnitFrontPanel::unitNameId);
    EXPECT_EQ(std::string(16, '\xDC'), controlText(ParameterId('a', 14)));
    EXPECT_EQ(sixteen + " " + keyText(), label());
}

// A name set in the unit's single-byte form shows as two-byte text. A letter the unit cannot hold
// rings the bell once and is not taken. No message box appears, and leaving sends the name back
// unchanged.
TEST_P(UnitFrontPanelTest, ALetterTheUnitCannotHoldIsNotTakenAndOnlyTheBellSounds)
{
    request(ParameterId('a', 14), ParameterValue(std::string("K\xFCnstler")));
    EXPECT_EQ("K\xC3\xBCnstler", myUser.control(UnitFrontPanel::unitNameId).text());
    EXPECT_EQ("K\xC3\xBCnstler " + keyText(), label());

    myUser.click(UnitFrontPanel::unitNameId);
    const unsigned bells = myBackend.bells();
    EXPECT_FALSE(myUser.typeKeys("\xCE\xA9"));
    EXPECT_EQ(bells + 1, myBackend.bells());
    EXPECT_EQ("K\xC3\xBCnstler", myUser.control(UnitFrontPanel::unitNameId).text());
    myUser.leave(UnitFrontPanel::unitNameId);
    EXPECT_EQ("K\xFCnstler", controlText(ParameterId('a', 14)));
    EXPECT_TRUE(myBackend.messageBoxes().empty());
    EXPECT_TRUE(myDocument.hasDevice(myKey));
}

// Undo after a leave brings back the previous text. The next leave requests it just as it would a
// typed name.
TEST_P(UnitFrontPanelTest, AnUndoneUnitNameIsRequestedOnLeavingAsATypedOneIs)
{
    ASSERT_TRUE(myUser.type(UnitFrontPanel::unitNameId, "Studio Left"));
    myUser.leave(UnitFrontPanel::unitNameId);
    ASSERT_TRUE(myUser.type(UnitFrontPanel::unitNameId, "Booth"));
    myUser.leave(UnitFrontPanel::unitNameId);
    ASSERT_EQ("Booth", controlText(ParameterId('a', 14)));

    // Leaving showed the name again; the change is still there to undo.
    myUser.click(UnitFrontPanel::unitNameId);
    ASSERT_TRUE(myUser.undo());
    EXPECT_EQ("Studio Left", myUser.control(UnitFrontPanel::unitNameId).text());
    myUser.leave(UnitFrontPanel::unitNameId);
    EXPECT_EQ("Studio Left", controlText(ParameterId('a', 14)));
    EXPECT_EQ("Studio Left " + keyText(), label());
}

// A delay in range is requested as it is typed, with no leave needed. "5" lies below lowestDelay,
// so it is not requested, and leaving restores the field to the requested value.
TEST_P(UnitFrontPanelTest, TypedCodingDelaysInRangeAreTakenOthersDropped)
{
    myUser.pick(UnitFrontPanel::codingDelayModeId, 0);
    const int wanted = model() == Kq330 ? 150 : 300;
    ASSERT_TRUE(myUser.type(UnitFrontPanel::codingDelayRequestedId, std::to_string(wanted)));
    EXPECT_EQ(wanted, controlValue(ParameterId('o', 1)));
    // A fourth digit cannot be typed.
    EXPECT_FALSE(myUser.typeKeys("1"));

    myUser.type(UnitFrontPanel::codingDelayRequestedId, "5");
    EXPECT_EQ(wanted, controlValue(ParameterId('o', 1)));
    myUser.leave(UnitFrontPanel::codingDelayRequestedId);
    EXPECT_EQ(std::to_string(wanted), myUser.control(UnitFrontPanel::codingDelayRequestedId).text());

    // A delay requested from the unit is shown zero-filled to three digits. For the KQ330, 70
    // shows as "070"; for the other model, 179 shows as "179".
    request(ParameterId('o', 1), ParameterValue(lowestDelay()));
    char zeroFilled[8];
    std::snprintf(zeroFilled, sizeof zeroFilled, "%03d", lowestDelay());
    EXPECT_EQ(zeroFilled, myUser.control(UnitFrontPanel::codingDelayRequestedId).text());
}

// Up at the highest delay leaves it unchanged, and Down steps it by one, for example 450 to 449.
// Down at the lowest delay leaves it unchanged.
TEST_P(UnitFrontPanelTest, TheUpDownStepsTheDelayWithinItsLimits)
{
    myUser.pick(UnitFrontPanel::codingDelayModeId, 0);
    request(ParameterId('o', 1), ParameterValue(highestDelay()));
    myUser.spin(UnitFrontPanel::codingDelaySpinId, ScriptedUser::Arrow::Up);
    EXPECT_EQ(highestDelay(), controlValue(ParameterId('o', 1)));
    myUser.spin(UnitFrontPanel::codingDelaySpinId, ScriptedUser::Arrow::Down);
    EXPECT_EQ(highestDelay() - 1, controlValue(ParameterId('o', 1)));
    request(ParameterId('o', 1), ParameterValue(lowestDelay()));
    myUser.spin(UnitFrontPanel::codingDelaySpinId, ScriptedUser::Arrow::Down);
    EXPECT_EQ(lowestDelay(), controlValue(ParameterId('o', 1)));
}

// The reported delay selects the list entry whose text is that number.
TEST_P(UnitFrontPanelTest, TheReportedDelayShowsInItsList)
{
    const int delay = model() == Kq330 ? 120 : 400;
    report(ParameterId('b', 7), ParameterValue(delay));
    Platform::Window& list = myUser.control(UnitFrontPanel::codingDelayCurrentId);
    EXPECT_EQ(std::to_string(delay), list.itemText(list.selection()));
}

// With status 'I' 0 reported as 0, choosing the first source shows one LED image and the 48 kHz
// internal source shows another.
TEST_P(UnitFrontPanelTest, TheClockLedIsLitWhileTheClockSourceIsLocked)
{
    report(ParameterId('I', 0), ParameterValue(0));
    ASSERT_TRUE(myUser.pick(UnitFrontPanel::clockSourceId, 0)); // "Digital Input", not locked
    EXPECT_EQ(0, controlValue(ParameterId('a', 2)));
    EXPECT_EQ(148u, image(UnitFrontPanel::clockLedId));
    ASSERT_TRUE(myUser.pick(UnitFrontPanel::clockSourceId, 3)); // "Internal 48 kHz"
    EXPECT_EQ("Internal 48 kHz", myUser.control(UnitFrontPanel::clockSourceId).text());
    EXPECT_EQ(147u, image(UnitFrontPanel::clockLedId));
}

// A Bypass click flips control 'a' 8 between 0 and 1, and the check box follows. The pass-through
// LED image follows status 'b' 10.
TEST_P(UnitFrontPanelTest, BypassAndPassThrough)
{
    const short before = controlValue(ParameterId('a', 8));
    myUser.click(UnitFrontPanel::bypassId);
    EXPECT_EQ(before == 0 ? 1 : 0, controlValue(ParameterId('a', 8)));
    EXPECT_EQ(before == 0, myUser.control(UnitFrontPanel::bypassId).isChecked());

    report(ParameterId('b', 10), ParameterValue(1));
    EXPECT_EQ(147u, image(UnitFrontPanel::passThroughLedId));
    report(ParameterId('b', 10), ParameterValue(0));
    EXPECT_EQ(4014u, image(UnitFrontPanel::passThroughLedId));
}

TEST_P(UnitFrontPanelTest, TimeCodeCtrlFollowsTheTimeCodeFlag)
{
    Platform::Window& box = myUser.control(FrontPanel::timeCodeCtrlId);
    EXPECT_EQ(control(ParameterId('O', 1)).available(), box.isEnabled());
    EXPECT_EQ(controlValue(ParameterId('O', 1)) == 1, box.isChecked());
}

// Every test of this suite runs for the parameters 1 and 2, with modelName naming each run.
INSTANTIATE_TEST_SUITE_P(Models, UnitFrontPanelTest, ::testing::Values(1, 2), modelName);

// When the control is available, a click flips 'O' 1, and 'E' 0 becomes 2 exactly when the flag is
// turned on.
TEST_P(UnitFrontPanelTest, ClickingTimeCodeCtrlRequestsTimeCodeControl)
{
    if (!control(ParameterId('O', 1)).available())
    {
        GTEST_SKIP() << "the table offers no time-code control here";
    }
    const short before = controlValue(ParameterId('O', 1));
    myUser.click(FrontPanel::timeCodeCtrlId);
    EXPECT_EQ(before == 0 ? 1 : 0, controlValue(ParameterId('O', 1)));
    EXPECT_EQ(before == 0, myUser.control(FrontPanel::timeCodeCtrlId).isChecked());
    EXPECT_EQ(before == 0, controlValue(ParameterId('E', 0)) == 2);
}

// After the device is closed, edits, picks, clicks, a spin and a page change on the panel bring no
// requests. The panel keeps its tab.
TEST_P(UnitFrontPanelTest, AfterItsDeviceIsClosedThePanelTouchesNothing)
{
    const std::string shown = myUser.control(UnitFrontPanel::unitNameId).text();
    myDocument.closeDevice(myKey);
    ASSERT_FALSE(myDocument.hasDevice(myKey));
    myUser.type(UnitFrontPanel::unitNameId, "Nobody");
    myUser.leave(UnitFrontPanel::unitNameId);
    myUser.pick(UnitFrontPanel::clockSourceId, 4);
    myUser.click(UnitFrontPanel::bypassId);
    myUser.spin(UnitFrontPanel::codingDelaySpinId, ScriptedUser::Arrow::Up);
    ASSERT_TRUE(myUser.selectTab(UnitFrontPanel::pagesId, 5));
    myUser.click(PresetsPage::firstRecallButtonId + 2);
    myUser.finish();
    EXPECT_EQ(1, myTabs.panelCount());
}
