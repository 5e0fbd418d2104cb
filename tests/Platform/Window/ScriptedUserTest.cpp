/*
 * Tests ScriptedUser, which drives windows on a HeadlessBackend as a user would: clicks, picks,
 * typing, focus moves, up-down arrows, tab changes, Enter and Escape, and queued answers for modal
 * dialogs, message boxes and file dialogs. Each input changes the control's state before its
 * handler runs and returns whether it reached the control. Input aimed at a missing control, an
 * ambiguous one, one of the wrong kind or an index out of range throws ScriptFailure. The backend
 * also keeps virtual time, timers and a queue of posted messages, which the user's tick and wait
 * run. The fixture opens the example dialog as the main window.
 */
#include "ExampleTemplate.h"

#include "Platform/WaitCursor.h"
#include "Platform/Window/DialogResult.h"
#include "Platform/Window/HeadlessBackend.h"
#include "Platform/Window/ScriptFailure.h"
#include "Platform/Window/Testing/ScriptedUser.h"
#include "tests/support/Throws.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace Testing;
using Platform::Backend;
using Platform::DialogResult;
using Platform::Event;
using Platform::FileDialogKind;
using Platform::FileDialogRequest;
using Platform::HeadlessBackend;
using Platform::MessageBoxButtons;
using Platform::MessageBoxRequest;
using Platform::Notification;
using Platform::ScriptedUser;
using Platform::ScriptFailure;
using Platform::Window;
using Platform::WindowKind;
using Platform::WindowStyle;

// The example dialog open as the main window, with a user looking at it.
class ScriptedUserTest : public ::testing::Test
{
protected:
    // Members start in declaration order, so myBackend exists before myUser is attached to it. The
    // combo starts on KQ350 at index 2, which the tests for unreachable input check is kept.
    ScriptedUserTest() : myDialog(exampleTemplate().create()), myUser(myBackend)
    {
        myUser.lookAt(*myDialog);
        Window& combo = window(deviceType);
        for (const char* text : {"KQ310", "KQ330", "KQ350"})
        {
            combo.addString(text);
        }
        combo.setSelection(2);
    }
    // Focus is cleared through a static call so that no test starts with the focus on a window
    // from the test before.
    ~ScriptedUserTest() override { Window::clearFocus(); }

    Window& window(int anId) { return *myDialog->findChild(anId); }

    // What a handler sees of its control when it runs.
    void record(int anId, Notification aNotification, const std::function<std::string(Window&)>& aReading)
    {
        // The reading is captured by value because the handler outlives this call. It records what
        // the control shows when the handler runs.
        window(anId).on(aNotification, [this, aReading](Event& anEvent) { mySeen.push_back(aReading(*anEvent.window)); });
    }

    // Each call builds a fresh dialog from the template, and the next queued answer decides the
    // result.
    int runExampleModally()
    {
        std::unique_ptr<Window> dialog = exampleTemplate().create();
        return myBackend.runModal(*dialog);
    }

    HeadlessBackend myBackend;
    std::unique_ptr<Window> myDialog;
    ScriptedUser myUser;
    std::vector<std::string> mySeen;
};

// --- the model takes the user's change before the handler runs ---

TEST_F(ScriptedUserTest, ACheckBoxHandlerReadsTheToggledState)
{
    // The box is toggled before its handler runs, so the first click reads checked and the second
    // reads clear.
    record(offLine, Notification::Clicked, [](Window& aBox) { return aBox.isChecked() ? "checked" : "clear"; });
    EXPECT_TRUE(myUser.click(offLine));
    EXPECT_TRUE(myUser.click(offLine));
    EXPECT_EQ((std::vector<std::string>{"checked", "clear"}), mySeen);
    EXPECT_TRUE(window(offLine).hasFocus());
}

TEST_F(ScriptedUserTest, AClickReleasesThePushedLookBeforeItsHandler)
{
    window(okButton).on(Notification::Clicked, [](Event&) {});
    record(okButton, Notification::Clicked, [](Window& aButton) { return aButton.isPressed() ? "pressed" : "up"; });
    // The button is set to look pushed, and the click must release that look before the handler
    // reads it.
    window(okButton).setPressed(true);
    EXPECT_TRUE(myUser.click(okButton));
    EXPECT_EQ(std::vector<std::string>{"up"}, mySeen);
}

TEST_F(ScriptedUserTest, ARadioButtonChecksItselfAndClearsOnlyItsGroup)
{
    // The two calls check one radio button in each of two groups, the ports and the rates.
    myDialog->checkRadioIndex(firstPort, 0);
    myDialog->checkRadioIndex(firstRate, 1);
    // Clicking the already-checked second port still notifies, and both times the group reads
    // index 1. The rate group keeps its own choice.
    record(secondPort, Notification::Clicked, [this](Window&) { return std::to_string(myDialog->checkedRadioIndex(firstPort)); });
    EXPECT_TRUE(myUser.click(secondPort));
    EXPECT_TRUE(myUser.click(secondPort));
    EXPECT_EQ((std::vector<std::string>{"1", "1"}), mySeen);
    EXPECT_FALSE(window(firstPort).isChecked());
    EXPECT_EQ(1, myDialog->checkedRadioIndex(firstRate));
}

TEST_F(ScriptedUserTest, AComboHandlerReadsThePickedItemEvenWhenUnchanged)
{
    record(deviceType, Notification::SelectionChanged, [](Window& aCombo) { return aCombo.text(); });
    EXPECT_TRUE(myUser.pick(deviceType, 0));
    EXPECT_TRUE(myUser.pick(deviceType, 0));
    EXPECT_EQ((std::vector<std::string>{"KQ310", "KQ310"}), mySeen);
    // Index 3 is past the three items, so the pick throws and the selection stays where the last
    // pick left it.
    EXPECT_THROW(myUser.pick(deviceType, 3), ScriptFailure);
    EXPECT_EQ(0, window(deviceType).selection());
}

TEST_F(ScriptedUserTest, AListNotifiesOnlyWhenItNotifiesAndNeverWhenReadOnly)
{
    WindowStyle notifying;
    notifying.notify = true;
    Window& quiet = myDialog->createChild(WindowKind::ListBox, 1600);
    Window& loud = myDialog->createChild(WindowKind::ListBox, 1601, "", notifying);
    for (Window* list : {&quiet, &loud})
    {
        list->addString("Not locked");
        list->addString("Locked");
        list->setSelection(0);
    }
    // A list without the notify style changes its selection silently. A notifying list reports
    // only real changes: picking 0 while 0 is selected tells it nothing, so only "loud Locked" is
    // seen.
    record(1600, Notification::SelectionChanged, [](Window& aList) { return "quiet " + aList.text(); });
    record(1601, Notification::SelectionChanged, [](Window& aList) { return "loud " + aList.itemText(aList.selection()); });
    EXPECT_TRUE(myUser.pick(1600, 1));
    EXPECT_TRUE(myUser.pick(1601, 0));
    EXPECT_TRUE(myUser.pick(1601, 1));
    EXPECT_EQ(std::vector<std::string>{"loud Locked"}, mySeen);
    EXPECT_EQ(1, quiet.selection());

    // A read-only list refuses the pick, which returns false and leaves the selection at 1.
    loud.setReadOnly(true);
    EXPECT_FALSE(myUser.pick(1601, 0));
    EXPECT_EQ(1, loud.selection());
}

TEST_F(ScriptedUserTest, TypingCommitsKeyByKeyWithinTheLimit)
{
    Window& edit = window(address);
    edit.setText("070");
    edit.setTextLimit(3);
    record(address, Notification::EditChanged, [](Window& anEdit) { return anEdit.text(); });
    // Typing replaces the existing "070" and commits one key at a time, notifying after each one.
    // The limit of 3 refuses the fourth key, so type returns false and the text is "150".
    EXPECT_FALSE(myUser.type(address, "1500"));
    EXPECT_EQ((std::vector<std::string>{"1", "15", "150"}), mySeen);
    EXPECT_EQ("150", edit.text());

    mySeen.clear();
    // Typing an empty text still clears the field and notifies once.
    EXPECT_TRUE(myUser.type(address, ""));
    EXPECT_EQ(std::vector<std::string>{""}, mySeen);
}

TEST_F(ScriptedUserTest, KeysFollowTheFocusWhenAHandlerMovesItOn)
{
    Window& hour = myDialog->createChild(WindowKind::Edit, 1202, "00");
    Window& minute = myDialog->createChild(WindowKind::Edit, 1203, "00");
    // After two digits, the handler moves the focus to minute and selects its text, so the
    // remaining keys replace minute's "00".
    hour.on(Notification::EditChanged, [&hour, &minute](Event&) {
        if (hour.hasFocus() && hour.text().size() >= 2)
        {
            minute.setFocus();
            minute.selectText(0, 2);
        }
    });
    std::vector<std::string> refreshed;
    hour.on(Notification::FocusLost, [&refreshed](Event& anEvent) { refreshed.push_back(anEvent.window->text()); });
    EXPECT_TRUE(myUser.type(1202, "2359"));
    EXPECT_EQ("23", hour.text());
    EXPECT_EQ("59", minute.text());
    // The focus left hour only once, after "23", and FocusLost saw that text.
    EXPECT_EQ(std::vector<std::string>{"23"}, refreshed);
    EXPECT_TRUE(minute.hasFocus());
}

TEST_F(ScriptedUserTest, LeavingAnEditTellsItBeforeTheNextControlGetsTheFocus)
{
    std::vector<std::string> order;
    window(address).on(Notification::FocusLost, [&order](Event&) { order.push_back("address lost"); });
    window(offLine).on(Notification::FocusGained, [&order](Event&) { order.push_back("off line gained"); });
    // leave needs the edit to hold the focus, so it fails before any typing.
    EXPECT_FALSE(myUser.leave(address));
    EXPECT_TRUE(myUser.type(address, "8280"));
    EXPECT_TRUE(myUser.leave(address));
    // Leaving the edit moves the focus to the next control, and the edit loses it before offLine
    // gains it.
    EXPECT_EQ((std::vector<std::string>{"address lost", "off line gained"}), order);
    EXPECT_TRUE(window(offLine).hasFocus());
}

TEST_F(ScriptedUserTest, AClickOnAButtonTakesTheFocusFromTheEditFirst)
{
    std::vector<std::string> order;
    window(address).on(Notification::FocusLost, [&order](Event&) { order.push_back("commit the name"); });
    window(offLine).on(Notification::Clicked, [&order](Event&) { order.push_back("clicked"); });
    myUser.type(address, "x");
    myUser.click(offLine);
    // The click first takes the focus from the edit, so the edit's FocusLost handler runs before
    // the button's Clicked handler.
    EXPECT_EQ((std::vector<std::string>{"commit the name", "clicked"}), order);
}

TEST_F(ScriptedUserTest, AHandlerThatDisablesTheTargetOnFocusLossStopsTheClick)
{
    myUser.type(address, "x");
    window(address).on(Notification::FocusLost, [this](Event&) { window(offLine).enable(false); });
    // The target is checked again after the focus moves. Because it is now disabled, the click
    // fails and the box stays clear.
    EXPECT_FALSE(myUser.click(offLine));
    EXPECT_FALSE(window(offLine).isChecked());
}

// --- input that cannot reach its control changes nothing ---

struct UnreachableCase
{
    const char* name;
    // Puts the dialog into a state in which no input can reach its controls.
    std::function<void(Window& aDialog)> block;
};

class UnreachableTest : public ScriptedUserTest, public ::testing::WithParamInterface<UnreachableCase>
{
};

TEST_P(UnreachableTest, InputIsRefusedAndNothingIsNotified)
{
    Window& tabs = window(pages);
    tabs.insertTab(0, "Preprocessing");
    tabs.insertTab(1, "Bitstream Info");
    window(address).setText("8280");
    int notifications = 0;
    // Every notification on every control is counted, so any input that slips through shows up as
    // a non-zero count.
    for (int id : {offLine, deviceType, address, addressSpin, pages})
    {
        for (Notification notification : {Notification::Clicked, Notification::SelectionChanged,
                                          Notification::EditChanged, Notification::SpinDelta,
                                          Notification::TabSelectionChanging, Notification::TabSelectionChanged})
        {
            window(id).on(notification, [&notifications](Event&) { ++notifications; });
        }
    }
    GetParam().block(*myDialog);
    EXPECT_FALSE(myUser.click(offLine));
    EXPECT_FALSE(myUser.pick(deviceType, 0));
    EXPECT_FALSE(myUser.type(address, "9080"));
    EXPECT_FALSE(myUser.spin(addressSpin, ScriptedUser::Arrow::Up));
    EXPECT_FALSE(myUser.selectTab(pages, 1));
    // No input reached its control: nothing was notified, and the fixture's selection 2, the text
    // and the first tab all stay as they were.
    EXPECT_EQ(0, notifications);
    EXPECT_FALSE(window(offLine).isChecked());
    EXPECT_EQ(2, window(deviceType).selection());
    EXPECT_EQ("8280", window(address).text());
    EXPECT_EQ(0, window(pages).selection());
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, UnreachableTest,
    ::testing::Values(UnreachableCase{"disabled controls",
                                      [](Window& aDialog) {
                                          for (Window* child : aDialog.children())
                                          {
                                              child->enable(false);
                                          }
                                      }},
                      UnreachableCase{"a disabled dialog", [](Window& aDialog) { aDialog.enable(false); }},
                      UnreachableCase{"a hidden dialog", [](Window& aDialog) { aDialog.show(false); }}));

TEST_F(ScriptedUserTest, AReadOnlyEditTakesTheFocusButNoKeys)
{
    window(address).setReadOnly(true);
    // A read-only edit still takes the focus, but the keys change nothing, so type returns false.
    EXPECT_FALSE(myUser.type(address, "9"));
    EXPECT_TRUE(window(address).hasFocus());
    EXPECT_EQ("", window(address).text());
}

// --- up-downs ---

TEST_F(ScriptedUserTest, TheDefaultRangeMakesTheUpArrowANegativeDelta)
{
    std::vector<int> deltas;
    window(addressSpin).on(Notification::SpinDelta, [&deltas](Event& anEvent) { deltas.push_back(anEvent.delta); });
    EXPECT_TRUE(myUser.spin(addressSpin, ScriptedUser::Arrow::Up));
    EXPECT_TRUE(myUser.spin(addressSpin, ScriptedUser::Arrow::Down));
    EXPECT_TRUE(myUser.spin(addressSpin, ScriptedUser::Arrow::Down, 2.5));
    // The up arrow reports a delta of -1 and the down arrow +1. The third argument of spin made
    // the last delta 5.
    EXPECT_EQ((std::vector<int>{-1, 1, 5}), deltas);
    EXPECT_EQ(6, window(addressSpin).position());
    // Spinning the up-down moves the focus to its buddy edit.
    EXPECT_TRUE(window(address).hasFocus());
}

TEST_F(ScriptedUserTest, ASetRangeStepsUpwardsAndTheHandlerMayRefuseTheMove)
{
    Window& spin = window(addressSpin);
    spin.setRange(-32128, -2);
    // Pairs of a threshold and a step: a spin given 8 uses the step 64, and a plain spin uses the
    // step 2.
    spin.setAccelerations({{0, 2}, {2, 4}, {4, 16}, {8, 64}});
    spin.setPosition(-32128);
    std::vector<std::string> seen;
    bool refuse = false;
    spin.on(Notification::SpinDelta, [&seen, &refuse](Event& anEvent) {
        seen.push_back(std::to_string(anEvent.position) + (anEvent.delta < 0 ? "" : "+") + std::to_string(anEvent.delta));
        anEvent.result = refuse ? 1 : 0;
    });
    myUser.spin(addressSpin, ScriptedUser::Arrow::Up, 8);
    refuse = true;
    myUser.spin(addressSpin, ScriptedUser::Arrow::Up);
    // The handler sees the position before the move. The second move is refused by setting result
    // to 1, so the position stays at -32128 + 64 = -32064.
    EXPECT_EQ((std::vector<std::string>{"-32128+64", "-32064+2"}), seen);
    EXPECT_EQ(-32064, spin.position());
}

TEST_F(ScriptedUserTest, AnUpDownThatSetsItsBuddyWritesTheEditWhichNotifies)
{
    WindowStyle buddyInteger;
    // With this style, the up-down writes each new position into its buddy edit, and that raises
    // EditChanged.
    buddyInteger.setBuddyInteger = true;
    Window& edit = myDialog->createChild(WindowKind::Edit, 1079, "3");
    Window& spin = myDialog->createChild(WindowKind::UpDown, 1080, "", buddyInteger);
    spin.setBuddy(&edit);
    spin.setRange(0, 6);
    spin.setPosition(3);
    record(1079, Notification::EditChanged, [](Window& anEdit) { return anEdit.text(); });
    myUser.spin(1080, ScriptedUser::Arrow::Up);
    myUser.spin(1080, ScriptedUser::Arrow::Up, 9);
    // 3 goes up by one to 4, and the larger spin stops at the range's top, 6.
    EXPECT_EQ((std::vector<std::string>{"4", "6"}), mySeen);
}

// --- tabs ---

TEST_F(ScriptedUserTest, ATabChangeIsAskedThenMadeThenTold)
{
    Window& tabs = window(pages);
    tabs.insertTab(0, "Preprocessing");
    tabs.insertTab(1, "Bitstream Info");
    tabs.insertTab(2, "Dual Mono");
    record(pages, Notification::TabSelectionChanging, [](Window& aTabs) { return "changing from " + std::to_string(aTabs.selection()); });
    record(pages, Notification::TabSelectionChanged, [](Window& aTabs) { return "changed to " + std::to_string(aTabs.selection()); });
    EXPECT_TRUE(myUser.selectTab(pages, 2));
    EXPECT_TRUE(myUser.selectTab(pages, 2));
    // The Changing notification sees the old selection, and the Changed notification sees the new
    // one. Choosing the tab that is already selected notifies nothing, but selectTab still returns
    // true.
    EXPECT_EQ((std::vector<std::string>{"changing from 0", "changed to 2"}), mySeen);

    mySeen.clear();
    // This handler replaces the recording one and vetoes the change with result 1. The selection
    // stays at 2 and no Changed notification follows.
    tabs.on(Notification::TabSelectionChanging, [](Event& anEvent) { anEvent.result = 1; });
    EXPECT_TRUE(myUser.selectTab(pages, 0));
    EXPECT_TRUE(mySeen.empty());
    EXPECT_EQ(2, tabs.selection());
    EXPECT_THROW(myUser.selectTab(pages, 3), ScriptFailure);
}

// --- finding controls ---

TEST_F(ScriptedUserTest, AmongControlsOfOneIdTheVisibleOneIsUsed)
{
    Window& tabs = window(pages);
    Window& first = tabs.createChild(WindowKind::Dialog, 0);
    Window& second = tabs.createChild(WindowKind::Dialog, 0);
    Window& firstList = first.createChild(WindowKind::ListBox, 1600);
    Window& secondList = second.createChild(WindowKind::ListBox, 1600);
    // Two visible controls share the id, so the lookup is ambiguous and throws. Once one is
    // hidden, the visible one is used.
    EXPECT_THROW(myUser.control(1600), ScriptFailure);
    second.show(false);
    EXPECT_EQ(&firstList, &myUser.control(1600));
    first.show(false);
    second.show(true);
    EXPECT_EQ(&secondList, &myUser.control(1600));
    EXPECT_TRUE(
        throws<ScriptFailure>("No control 4242 in the dialog 135 \"Open Device\"", [&] { myUser.control(4242); }));
}

TEST_F(ScriptedUserTest, InputsRefuseControlsOfTheWrongKind)
{
    // Each input accepts only its own kinds of control: typing needs an edit, a click needs a
    // button, a spin needs an up-down and a pick needs a list or combo.
    EXPECT_THROW(myUser.type(offLine, "x"), ScriptFailure);
    EXPECT_THROW(myUser.click(deviceType), ScriptFailure);
    EXPECT_THROW(myUser.spin(address, ScriptedUser::Arrow::Up), ScriptFailure);
    EXPECT_THROW(myUser.pick(offLine, 0), ScriptFailure);
}

// --- modal loops ---

TEST_F(ScriptedUserTest, AModalDialogIsPlayedByItsScriptAndEndsWithItsButton)
{
    myUser.expectDialog(exampleTemplateId, [this](Window& aDialog) {
        EXPECT_EQ(&aDialog, myBackend.activeDialog());
        EXPECT_TRUE(aDialog.isShown());
        EXPECT_TRUE(aDialog.isModal());
        // While the modal dialog runs, ids are looked up in it and not in the main dialog. The
        // main window is blocked, so command fails.
        EXPECT_TRUE(myUser.click(offLine));
        EXPECT_TRUE(aDialog.findChild(offLine)->isChecked());
        EXPECT_FALSE(myDialog->findChild(offLine)->isChecked());
        EXPECT_FALSE(myUser.command(32775)); // the main window is blocked
        myUser.click(okButton);
    });
    std::unique_ptr<Window> dialog = exampleTemplate().create();
    // After it ends, the dialog is hidden and no longer modal, and no dialog is active.
    EXPECT_EQ(DialogResult::ok, myBackend.runModal(*dialog));
    EXPECT_FALSE(dialog->isShown());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(nullptr, myBackend.activeDialog());
    myUser.finish();
}

TEST_F(ScriptedUserTest, EnterAndEscapeAnswerADialogAsItsButtonsDo)
{
    // Escape answers cancel, and Enter clicks the default OK, unless another button holds the
    // focus.
    myUser.expectDialog(exampleTemplateId, [this](Window&) { myUser.pressEscape(); });
    myUser.expectDialog(exampleTemplateId, [this](Window&) { myUser.pressEnter(); });
    myUser.expectDialog(exampleTemplateId, [this](Window& aDialog) {
        aDialog.findChild(cancelButton)->setFocus(); // a focused button is what Enter clicks
        myUser.pressEnter();
    });
    EXPECT_EQ(DialogResult::cancel, runExampleModally());
    EXPECT_EQ(DialogResult::ok, runExampleModally());
    EXPECT_EQ(DialogResult::cancel, runExampleModally());
}

TEST_F(ScriptedUserTest, EnterInAChildDialogGoesToThatDialog)
{
    Window& panel = window(pages).createChild(WindowKind::Dialog, 0);
    Window& name = panel.createChild(WindowKind::Edit, 1061);
    std::vector<int> panelCommands;
    // With the focus inside a child dialog, Enter and Escape send that panel the ok and cancel
    // commands, and the focus stays on the edit.
    panel.on(Notification::Command, [&panelCommands](Event& anEvent) { panelCommands.push_back(anEvent.code); });
    myUser.type(1061, "Studio A");
    myUser.pressEnter();
    myUser.pressEscape();
    EXPECT_EQ((std::vector<int>{DialogResult::ok, DialogResult::cancel}), panelCommands);
    EXPECT_TRUE(name.hasFocus());
}

TEST_F(ScriptedUserTest, AButtonAnswersAScriptedDialog)
{
    // Giving a button id makes clicking that button the whole script.
    myUser.expectDialog(exampleTemplateId, cancelButton);
    EXPECT_EQ(DialogResult::cancel, runExampleModally());
}

TEST_F(ScriptedUserTest, ADialogHandlerThatEndsItWithItsOwnCode)
{
    myUser.expectDialog(exampleTemplateId, [this](Window&) { myUser.click(offLine); });
    std::unique_ptr<Window> dialog = exampleTemplate().create();
    Window& box = *dialog->findChild(offLine);
    // The handler ends the dialog with its own code, and runModal returns that code.
    box.on(Notification::Clicked, [&dialog](Event&) { dialog->endDialog(7); });
    EXPECT_EQ(7, myBackend.runModal(*dialog));
}

TEST_F(ScriptedUserTest, AScriptThatLeavesItsDialogOpenFails)
{
    myUser.expectDialog(exampleTemplateId, [](Window&) {});
    // A script that returns with its dialog still open throws, and the backend still leaves no
    // dialog active.
    EXPECT_TRUE(
        throws<ScriptFailure>("The script left the dialog 135 \"Open Device\" open", [&] { runExampleModally(); }));
    EXPECT_EQ(nullptr, myBackend.activeDialog());
}

TEST_F(ScriptedUserTest, AnswersAreUsedInOrderAndAnUnexpectedBoxFailsWithItsText)
{
    MessageBoxRequest error;
    error.text = "The device is not responding.";
    MessageBoxRequest question;
    question.text = "Download the boot code?";
    question.buttons = MessageBoxButtons::YesNo;

    // A box queued without an answer takes its default, ok for an Ok box.
    myUser.expectMessageBox("The device is not responding.");
    myUser.expectMessageBox("Download the boot code?", DialogResult::no);
    myUser.expectDialog(exampleTemplateId, okButton);
    EXPECT_EQ(3u, myUser.pendingAnswers());
    EXPECT_EQ(DialogResult::ok, myBackend.showMessageBox(error));
    EXPECT_EQ(DialogResult::no, myBackend.showMessageBox(question));
    // The next entry queued is a dialog, so a box here throws and names both. The entry stays
    // queued for the dialog that follows.
    EXPECT_TRUE(throws<ScriptFailure>("Expected dialog 135, got message box \"The device is not responding.\"",
                                      [&] { myBackend.showMessageBox(error); }));
    EXPECT_EQ(DialogResult::ok, runExampleModally());
    EXPECT_TRUE(throws<ScriptFailure>("Unexpected message box \"Download the boot code?\"",
                                      [&] { myBackend.showMessageBox(question); }));
    // All four requests are recorded, including the two that failed.
    EXPECT_EQ(4u, myBackend.messageBoxes().size());
    myUser.finish();
}

TEST_F(ScriptedUserTest, AnUnexpectedDialogFailsWithItsName)
{
    EXPECT_TRUE(throws<ScriptFailure>("Unexpected dialog 135 \"Open Device\"", [&] { runExampleModally(); }));
    myUser.expectMessageBox("Opening the device...");
    // A dialog where a box is queued also fails.
    EXPECT_THROW(runExampleModally(), ScriptFailure);
}

TEST_F(ScriptedUserTest, AnAnswerTheBoxDoesNotOfferFails)
{
    MessageBoxRequest error;
    error.text = "Error opening /tmp/x.vnb";
    myUser.expectMessageBox(error.text, DialogResult::yes);
    // The queued answer yes is not one of an Ok box's buttons, so showing it throws.
    EXPECT_THROW(myBackend.showMessageBox(error), ScriptFailure);
}

TEST_F(ScriptedUserTest, LeftoverAnswersFailTheFinish)
{
    myUser.expectMessageBox("Opening the device...");
    myUser.expectFileDialog(FileDialogKind::Save, "/tmp/report.htm");
    // finish lists every leftover entry in queue order.
    EXPECT_TRUE(throws<ScriptFailure>("Never asked for: message box \"Opening the device...\", save file dialog",
                                      [&] { myUser.finish(); }));
}

TEST_F(ScriptedUserTest, AMessageBoxScriptMayActWhileTheBoxIsOpen)
{
    int ticks = 0;
    myDialog->on(Notification::TimerTick, [&ticks](Event&) { ++ticks; });
    myBackend.setTimer(*myDialog, 1, 15);
    myUser.expectMessageBox("Error loading the on led", [this](const MessageBoxRequest& aRequest) {
        // The box's script may run timers while the box is open, then answer with the box's
        // dismissal, here ok.
        EXPECT_EQ(2u, myUser.tick(2));
        return aRequest.dismissal();
    });
    MessageBoxRequest error;
    error.text = "Error loading the on led";
    EXPECT_EQ(DialogResult::ok, myBackend.showMessageBox(error));
    EXPECT_EQ(2, ticks);
}

TEST_F(ScriptedUserTest, NestedDialogsRunInsideTheirScripts)
{
    myUser.expectDialog(exampleTemplateId, [this](Window& anOuter) {
        // The outer script queues the inner dialog's entry and then runs it, so the two run
        // nested.
        myUser.expectDialog(exampleTemplateId, [this, &anOuter](Window& anInner) {
            EXPECT_EQ((std::vector<Window*>{&anOuter, &anInner}), myBackend.modalDialogs());
            // Only the innermost modal dialog takes input, so clicking the outer dialog's box
            // fails. The click on okButton then goes to the inner dialog.
            EXPECT_FALSE(myUser.click(anOuter.findChild(offLine) != nullptr ? *anOuter.findChild(offLine) : anInner));
            myUser.click(okButton);
        });
        EXPECT_EQ(DialogResult::ok, runExampleModally());
        myUser.click(cancelButton);
    });
    EXPECT_EQ(DialogResult::cancel, runExampleModally());
}

TEST_F(ScriptedUserTest, FileDialogsAreAnsweredWithAPathOrCancelled)
{
    FileDialogRequest save;
    save.kind = FileDialogKind::Save;
    save.filter = "Tessiva Files (*.vnb)|*.vnb|All Files (*.*)|*.*||";
    save.defaultExtension = "vnb";
    myUser.expectFileDialog(FileDialogKind::Save, "/tmp/unit", save.filter);
    myUser.expectFileDialogCancelled(FileDialogKind::Save);
    myUser.expectFileDialog(FileDialogKind::Open, "/tmp/unit.vnb");
    myUser.expectFileDialog(FileDialogKind::Save, "/tmp/a.txt", "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||");

    std::string path = "unchanged";
    EXPECT_TRUE(myBackend.askFileName(save, path));
    // The scripted path "/tmp/unit" comes back completed with the request's default extension.
    EXPECT_EQ("/tmp/unit.vnb", path);
    path = "unchanged";
    // A cancelled dialog returns false and leaves the path as it was.
    EXPECT_FALSE(myBackend.askFileName(save, path));
    EXPECT_EQ("unchanged", path);
    EXPECT_THROW(myBackend.askFileName(save, path), ScriptFailure);   // an open dialog was expected
    myUser.expectFileDialog(FileDialogKind::Save, "/tmp/a.txt", "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||");
    EXPECT_THROW(myBackend.askFileName(save, path), ScriptFailure);   // another filter was expected
    // Every request is recorded, including the two that failed.
    EXPECT_EQ(4u, myBackend.fileDialogs().size());
}

// --- timers ---

TEST_F(ScriptedUserTest, TimersTickOnlyWhileTheyRun)
{
    std::vector<int> ticks;
    myDialog->on(Notification::TimerTick, [&ticks](Event& anEvent) { ticks.push_back(anEvent.code); });
    // Ticking a timer that is not running does nothing and returns false.
    EXPECT_FALSE(myBackend.tick(*myDialog, 1));
    myBackend.setTimer(*myDialog, 1, 15);
    myBackend.setTimer(*myDialog, 2, 100);
    // Setting timer 1 again changes its period instead of adding a second timer.
    myBackend.setTimer(*myDialog, 1, 20);
    EXPECT_EQ(20u, myBackend.timerPeriod(*myDialog, 1));
    // Each round ticks every running timer once, so two rounds of two timers give 4.
    EXPECT_EQ(4u, myUser.tick(2));
    EXPECT_TRUE(myBackend.killTimer(*myDialog, 1));
    EXPECT_FALSE(myBackend.killTimer(*myDialog, 1));
    EXPECT_FALSE(myBackend.isTimerRunning(*myDialog, 1));
    EXPECT_EQ(0u, myBackend.timerPeriod(*myDialog, 1));
    EXPECT_EQ(1u, myUser.tick());
    EXPECT_EQ((std::vector<int>{1, 2, 1, 2, 2}), ticks);
}

TEST_F(ScriptedUserTest, ATickThatStopsAnotherTimerKeepsItFromTickingInTheSameRound)
{
    std::vector<int> ticks;
    myDialog->on(Notification::TimerTick, [this, &ticks](Event& anEvent) {
        ticks.push_back(anEvent.code);
        // Timer 1's handler stops timer 2 before its turn, so the round ticks only timer 1.
        myBackend.killTimer(*myDialog, 2);
    });
    myBackend.setTimer(*myDialog, 1, 15);
    myBackend.setTimer(*myDialog, 2, 15);
    EXPECT_EQ(1u, myUser.tick());
    EXPECT_EQ(std::vector<int>{1}, ticks);
}

TEST_F(ScriptedUserTest, WaitingTicksEachTimerOncePerWholePeriodInTheOrderTheyFallDue)
{
    std::vector<std::pair<int, std::uint64_t>> ticks;
    myDialog->on(Notification::TimerTick, [this, &ticks](Event& anEvent) {
        ticks.emplace_back(anEvent.code, myBackend.virtualTime());
    });
    myBackend.setTimer(*myDialog, 1, 15);
    myBackend.setTimer(*myDialog, 2, 40);
    EXPECT_EQ(0u, myUser.wait(14));
    EXPECT_TRUE(ticks.empty());
    // wait moves virtual time on and ticks each timer at every whole multiple of its period, in
    // the order they fall due: 15, 30, 40, 45, 60, 75 and 80, up to 14 + 75 = 89.
    EXPECT_EQ(7u, myUser.wait(75)); // to 89 ms
    EXPECT_EQ((std::vector<std::pair<int, std::uint64_t>>{
                  {1, 15}, {1, 30}, {2, 40}, {1, 45}, {1, 60}, {1, 75}, {2, 80}}),
              ticks);
    EXPECT_EQ(89u, myBackend.virtualTime());
    // Set again at 89 ms, a timer counts its period from then.
    ticks.clear();
    myBackend.setTimer(*myDialog, 1, 100);
    EXPECT_EQ(3u, myUser.wait(100));
    // Timer 2 keeps its schedule at 120 and 160, while timer 1 reset at 89 first falls due at 89 +
    // 100 = 189.
    EXPECT_EQ((std::vector<std::pair<int, std::uint64_t>>{{2, 120}, {2, 160}, {1, 189}}), ticks);
    // Ticking by rounds moves no time.
    EXPECT_EQ(2u, myUser.tick());
    EXPECT_EQ(189u, myBackend.virtualTime());
}

TEST_F(ScriptedUserTest, ATimerStoppedWhileTimePassesTicksNoMore)
{
    int ticks = 0;
    myDialog->on(Notification::TimerTick, [this, &ticks](Event&) {
        if (++ticks == 3)
        {
            myBackend.killTimer(*myDialog, 1);
        }
    });
    myBackend.setTimer(*myDialog, 1, 10);
    // The third tick stops the timer, so 1000 ms of waiting gives only 3 ticks.
    EXPECT_EQ(3u, myUser.wait(1000));
    EXPECT_EQ(3, ticks);
    // A message handled before a tick that kills the timer keeps that tick away.
    myBackend.setTimer(*myDialog, 1, 10);
    myDialog->on(Notification::Message, [this](Event&) { myBackend.killTimer(*myDialog, 1); });
    myBackend.post(*myDialog, 0x65);
    // The posted message is handled before the first tick falls due and stops the timer, so no
    // tick follows.
    EXPECT_EQ(0u, myUser.wait(1000));
    EXPECT_EQ(3, ticks);
}

TEST_F(ScriptedUserTest, AWindowDestroyedTakesItsTimersAndMessagesWithIt)
{
    Window& view = myDialog->createChild(WindowKind::Dialog, 0);
    int heard = 0;
    view.on(Notification::TimerTick, [&heard](Event&) { ++heard; });
    view.on(Notification::Message, [&heard](Event&) { ++heard; });
    myBackend.setTimer(view, 1, 15);
    myBackend.post(view, 0x65);
    // Destroying the child drops its timer and its posted message, so no handler of the view ever
    // hears them.
    myDialog->destroyChild(view);
    EXPECT_EQ(1u, myBackend.processPending());
    EXPECT_EQ(0u, myUser.tick());
    EXPECT_EQ(0, heard);
}

// --- the message queue ---

TEST_F(ScriptedUserTest, AMessagePostedByAHandlerArrivesAfterTheInput)
{
    std::vector<std::string> order;
    myDialog->on(Notification::Message, 0x65, [&order](Event&) { order.push_back("close the device"); });
    window(offLine).on(Notification::Clicked, [this, &order](Event&) {
        myBackend.post(*myDialog, 0x65);
        order.push_back("message box");
    });
    myUser.click(offLine);
    // A message posted by a handler is delivered after that handler finishes, but before click
    // returns, which leaves the queue empty.
    EXPECT_EQ((std::vector<std::string>{"message box", "close the device"}), order);
    EXPECT_FALSE(myBackend.hasPendingMessage());
}

TEST_F(ScriptedUserTest, ThePumpRunsWaitingInputAndReportsTheQuitRequestLast)
{
    std::vector<std::string> order;
    myBackend.later([&order]() { order.push_back("stop pressed"); });
    myBackend.postQuit(0);
    myBackend.later([&order]() { order.push_back("repaint"); });
    EXPECT_TRUE(myBackend.hasPendingMessage());
    // Queued callbacks run first, even the one queued after postQuit. pumpMessage returns false
    // only when it reaches the quit request.
    EXPECT_TRUE(myBackend.pumpMessage());
    EXPECT_TRUE(myBackend.pumpMessage());
    EXPECT_TRUE(myBackend.hasPendingMessage());
    EXPECT_FALSE(myBackend.pumpMessage());
    EXPECT_FALSE(myBackend.hasPendingMessage());
    EXPECT_EQ((std::vector<std::string>{"stop pressed", "repaint"}), order);

    myBackend.postQuit(3);
    // runMessageLoop returns the quit code. Without a quit request, it returns 0 once the queue is
    // empty.
    EXPECT_EQ(3, myBackend.runMessageLoop());
    myBackend.later([]() {});
    EXPECT_EQ(0, myBackend.runMessageLoop());
}

// --- the wait cursor and installation ---

TEST_F(ScriptedUserTest, TheWaitCursorShowsThroughTheBackend)
{
    EXPECT_FALSE(myBackend.isWaitCursorShown());
    {
        Platform::WaitCursor opening;
        EXPECT_TRUE(myBackend.isWaitCursorShown());
        // A nested WaitCursor keeps the cursor shown without counting another showing.
        Platform::WaitCursor writing;
        EXPECT_EQ(1u, myBackend.waitCursorShowings());
    }
    EXPECT_FALSE(myBackend.isWaitCursorShown());
    Platform::WaitCursor::begin();
    EXPECT_EQ(2u, myBackend.waitCursorShowings());
    {
        HeadlessBackend later;
        // A backend installed while the cursor is shown starts out showing it.
        EXPECT_TRUE(later.isWaitCursorShown()); // installed while the cursor shows
    }
    Platform::WaitCursor::end();
    EXPECT_FALSE(myBackend.isWaitCursorShown());
}

TEST(BackendInstallationTest, ABackendRestoresTheOneBeforeIt)
{
    EXPECT_FALSE(Backend::isInstalled());
    {
        HeadlessBackend outer;
        // Backends stack: each one becomes current while it lives and gives way to the one before
        // it.
        EXPECT_EQ(&outer, &Backend::current());
        {
            HeadlessBackend inner;
            EXPECT_EQ(&inner, &Backend::current());
        }
        EXPECT_EQ(&outer, &Backend::current());
        Platform::WaitCursor cursor;
        EXPECT_TRUE(outer.isWaitCursorShown());
    }
    EXPECT_FALSE(Backend::isInstalled());
    // With no backend, the cursor is only counted. This is the only live WaitCursor, so the depth
    // is 1.
    Platform::WaitCursor cursor; // no backend: only counted
    EXPECT_EQ(1u, Platform::WaitCursor::depth());
}

TEST(HeadlessBackendTest, WithoutAUserEveryRequestFailsWithItsText)
{
    HeadlessBackend backend;
    MessageBoxRequest error;
    error.text = "Error loading the red led";
    EXPECT_TRUE(throws<ScriptFailure>("Unexpected message box \"Error loading the red led\"",
                                      [&] { backend.showMessageBox(error); }));
    std::string path;
    // Without a ScriptedUser, every request throws, and the failed runModal leaves the dialog not
    // modal.
    EXPECT_THROW(backend.askFileName(FileDialogRequest(), path), ScriptFailure);
    std::unique_ptr<Window> dialog = exampleTemplate().create();
    EXPECT_THROW(backend.runModal(*dialog), ScriptFailure);
    EXPECT_FALSE(dialog->isModal());
}

TEST(HeadlessBackendTest, OpenWindowsAreListedUntilClosedOrDestroyed)
{
    HeadlessBackend backend;
    auto frame = std::make_unique<Window>(WindowKind::Frame, 0, "Vorna - Tessiva");
    std::unique_ptr<Window> box = exampleTemplate().create();
    backend.openWindow(*frame);
    backend.openWindow(*box);
    backend.openWindow(*frame);
    // Opening a window again lists it once, moved to the end, so the list follows the order of
    // last opening.
    EXPECT_EQ((std::vector<Window*>{box.get(), frame.get()}), backend.openWindows());
    backend.closeWindow(*frame);
    box.reset();
    // Closing a window removes it from the list, and so does destroying one.
    EXPECT_TRUE(backend.openWindows().empty());
    backend.paintNow(*frame);
    // Painting still counts for a window that is no longer listed as open.
    EXPECT_EQ(1u, backend.paintings());
}
}
