/*
 * Tests how clicks, keys, Tab, tab-control paging, arrow keys and closing reach windows through
 * UserInput, which is built with a modal window or nullptr for none. UserInputTest builds two
 * windows from exampleTemplate. TraversalTest builds a frame with a tool bar, an edit, a two-page
 * tab row holding a radio group, and a button, then records where the focus lands. The focus lives
 * in Window's static state, so each fixture clears it in its destructor. Later tests cover
 * closing, session end, the headless backend's screen and desktop opener, and centring.
 */
#include "ExampleTemplate.h"

#include "Platform/Window/DialogResult.h"
#include "Platform/Window/HeadlessBackend.h"
#include "Platform/Window/Testing/ScriptedUser.h"
#include "Platform/Window/UserInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Testing;
using Platform::DialogResult;
using Platform::Event;
using Platform::HeadlessBackend;
using Platform::Notification;
using Platform::Rectangle;
using Platform::ScriptedUser;
using Platform::UserInput;
using Platform::Window;
using Platform::WindowKind;

// Input as a drawing backend delivers it, without a script.
class UserInputTest : public ::testing::Test
{
protected:
    // Both windows come from one template, so each has its own controls under the same ids, and
    // findChild on each reaches a different control.
    UserInputTest() : myMain(exampleTemplate().create()), myModal(exampleTemplate().create()) {}
    // Window::focus is shared by all windows, so clearing it here keeps a destroyed window from
    // still holding the focus in the next test.
    ~UserInputTest() override { Window::clearFocus(); }

    std::unique_ptr<Window> myMain;
    std::unique_ptr<Window> myModal;
};

TEST_F(UserInputTest, AModalDialogBlocksInputEverywhereElse)
{
    // With a modal window set, input reaches only that window and its children; elsewhere click
    // returns false and leaves the control unchecked.
    const UserInput blocked(myModal.get());
    EXPECT_FALSE(blocked.click(*myMain->findChild(offLine)));
    EXPECT_FALSE(myMain->findChild(offLine)->isChecked());
    EXPECT_TRUE(blocked.click(*myModal->findChild(offLine)));
    EXPECT_TRUE(myModal->findChild(offLine)->isChecked());
    EXPECT_TRUE(blocked.reaches(*myModal));

    // nullptr means no modal window, so every window is reachable.
    const UserInput free(nullptr);
    EXPECT_TRUE(free.click(*myMain->findChild(offLine)));
    EXPECT_TRUE(myMain->findChild(offLine)->isChecked());
}

TEST_F(UserInputTest, KeysGoToTheFocusAndNowhereWithoutOne)
{
    const UserInput input(nullptr);
    EXPECT_FALSE(input.key('8'));
    Window& edit = *myMain->findChild(address);
    edit.setText("9080");
    // selectAll also gives the edit the focus, which the failed key above lacked, so the first key
    // replaces all of "9080": the text becomes "8", then "82".
    ASSERT_TRUE(input.selectAll(edit));
    EXPECT_TRUE(input.key('8'));
    EXPECT_TRUE(input.key('2'));
    EXPECT_EQ("82", edit.text());
    // The selection from 1 to 2 covers the "2". Delete removes it and leaves the caret at the end
    // of "8", so the second delete has nothing to remove and returns false.
    edit.selectText(1, 2);
    EXPECT_TRUE(input.deleteKey());
    EXPECT_FALSE(input.deleteKey());
    EXPECT_EQ("8", edit.text());
    // A focused control that takes no characters makes key return false.
    myMain->findChild(offLine)->setFocus();
    EXPECT_FALSE(input.key('0'));
}

TEST_F(UserInputTest, TheTabKeySkipsWhatCannotTakeTheFocusAndSelectsAnEditsText)
{
    const UserInput input(nullptr);
    Window& combo = *myMain->findChild(deviceType);
    Window& edit = *myMain->findChild(address);
    edit.setText("8280");
    combo.setFocus();
    EXPECT_TRUE(input.tab(combo)); // past the label
    EXPECT_TRUE(edit.hasFocus());
    // The pair is the selection's start and end, all four characters of "8280".
    EXPECT_EQ(std::make_pair(0, 4), edit.textSelection());
    // A disabled control is no longer a stop, so the next Tab passes it.
    myMain->findChild(offLine)->enable(false);
    EXPECT_TRUE(input.tab(edit)); // past the up-down and the disabled box
    EXPECT_TRUE(myMain->findChild(firstPort)->hasFocus());
}

TEST_F(UserInputTest, TheLastControlTabsBackToTheFirstOrLosesTheFocus)
{
    const UserInput input(nullptr);
    Window& cancel = *myMain->findChild(cancelButton);
    cancel.setFocus();
    // From the last stop, Tab wraps round to the first, the deviceType combo.
    EXPECT_TRUE(input.tab(cancel));
    EXPECT_TRUE(myMain->findChild(deviceType)->hasFocus());

    // The edit is this dialog's only stop, so Tab has nowhere else to go: it clears the focus and
    // still returns true.
    Window lone(WindowKind::Dialog, 0);
    Window& only = lone.createChild(WindowKind::Edit, 1);
    only.setFocus();
    EXPECT_TRUE(input.tab(only));
    EXPECT_EQ(nullptr, Window::focus());
}

// A main window as the programs build one: a tool bar, and a view with a
// field, a row of two pages (the second hidden) and a button.
class TraversalTest : public ::testing::Test
{
protected:
    // The tool bar buttons are tool and tool + 1. The three radio buttons, 21 to 23, form one
    // group.
    enum Id
    {
        tool = 1,
        field = 10,
        tabs = 11,
        firstPage = 12,
        secondPage = 13,
        check = 20,
        firstRadio = 21,
        secondRadio = 22,
        thirdRadio = 23,
        hiddenField = 30,
        button = 40
    };

    TraversalTest() : myFrame(WindowKind::Frame, 0, "Tessiva")
    {
        Window& bar = myFrame.createChild(WindowKind::ToolBar, 59392);
        bar.createChild(WindowKind::Button, tool, "New Device");
        bar.createChild(WindowKind::Button, tool + 1, "Close Device");
        Window& view = myFrame.createChild(WindowKind::Dialog, 0);
        view.createChild(WindowKind::Edit, field, "8280");
        Window& row = view.createChild(WindowKind::TabControl, tabs);
        row.insertTab(0, "Preprocessing");
        row.insertTab(1, "Time Code");
        Window& first = row.createChild(WindowKind::Dialog, firstPage);
        first.createChild(WindowKind::CheckBox, check, "Bypass");
        Platform::WindowStyle groupStart;
        // The group flag on the first radio button starts the group, so the three buttons count as
        // one Tab stop.
        groupStart.group = true;
        first.createChild(WindowKind::RadioButton, firstRadio, "COM1", groupStart);
        // The checked button is where Tab enters the group.
        first.createChild(WindowKind::RadioButton, secondRadio, "COM2").setChecked(true);
        first.createChild(WindowKind::RadioButton, thirdRadio, "COM3");
        Window& second = row.createChild(WindowKind::Dialog, secondPage);
        second.createChild(WindowKind::Edit, hiddenField, "00");
        // The second page starts hidden to match the row's first tab.
        second.show(false);
        view.createChild(WindowKind::Button, button, "Save");
        // The row shows the page of its tab, as the panels' rows do.
        row.on(Notification::TabSelectionChanged, [this, &row](Event&) {
            find(firstPage).show(row.selection() == 0);
            find(secondPage).show(row.selection() == 1);
        });
    }
    ~TraversalTest() override { Window::clearFocus(); }

    // findDescendant searches the whole frame, and the result is dereferenced, so the id must
    // exist.
    Window& find(int anId) { return *myFrame.findDescendant(anId); }

    // The ids that have the focus after each of aCount Tab keys from anId.
    std::vector<int> stops(int anId, int aCount, bool aBackward)
    {
        const UserInput input(nullptr);
        find(anId).setFocus();
        std::vector<int> ids;
        for (int step = 0; step < aCount; ++step)
        {
            // Each step tabs from whatever holds the focus now; a cleared focus is recorded as 0.
            EXPECT_TRUE(input.tab(*Window::focus(), aBackward));
            ids.push_back(Window::focus() != nullptr ? Window::focus()->id() : 0);
        }
        return ids;
    }

    Window myFrame;
};

TEST_F(TraversalTest, TabGoesThroughPagesAndComesRoundPastTheToolBarAndOnceIntoARadioGroup)
{
    // Forward from field: the row, the shown page's check box, the group once at its checked COM2,
    // Save, then round past the tool bar to field. hiddenField never appears because its page is
    // hidden.
    EXPECT_EQ((std::vector<int>{tabs, check, secondRadio, button, field, tabs}), stops(field, 6, false));
    // Backward visits the same stops in reverse order.
    EXPECT_EQ((std::vector<int>{button, secondRadio, check, tabs, field, button}), stops(field, 6, true));
    // The edit reached gets all its text selected.
    EXPECT_EQ(std::make_pair(0, 4), find(field).textSelection());
    // Without a checked button the group is entered at its first.
    find(secondRadio).setChecked(false);
    // With no button checked, the group's stop is firstRadio.
    EXPECT_EQ((std::vector<int>{firstRadio, button}), stops(check, 2, false));
}

TEST_F(TraversalTest, TabFromAControlWhosePageWentGoesOnAfterItsPlace)
{
    const UserInput input(nullptr);
    find(hiddenField).setFocus();
    // The hidden page's field still holds the focus. Tab goes on from that page's place in the
    // row: forward reaches Save, backward reaches the first page's checked radio.
    EXPECT_TRUE(input.tab(find(hiddenField)));
    EXPECT_EQ(button, Window::focus()->id());
    find(hiddenField).setFocus();
    EXPECT_TRUE(input.tab(find(hiddenField), true));
    EXPECT_EQ(secondRadio, Window::focus()->id());
}

TEST_F(TraversalTest, TabIntoAWindowWithoutTheFocusStartsAtItsFirstOrLastStop)
{
    const UserInput input(nullptr);
    // With no focus inside, tabInto starts at the first stop, or at the last one when going
    // backward.
    EXPECT_TRUE(input.tabInto(myFrame));
    EXPECT_EQ(field, Window::focus()->id());
    EXPECT_TRUE(input.tabInto(myFrame, true));
    EXPECT_EQ(button, Window::focus()->id());
    Window empty(WindowKind::Dialog, 0);
    empty.createChild(WindowKind::Static, -1, "Address");
    // A window whose only child is a label has no stop, so tabInto returns false.
    EXPECT_FALSE(input.tabInto(empty));
}

TEST_F(TraversalTest, AToolBarButtonActsWithoutTakingTheFocus)
{
    const UserInput input(nullptr);
    int clicks = 0;
    find(tool).on(Notification::Clicked, [&clicks](Event&) { ++clicks; });
    find(field).setFocus();
    // The click fires Clicked, but a tool bar button cannot take the focus, so field keeps it.
    EXPECT_TRUE(input.click(find(tool)));
    EXPECT_EQ(1, clicks);
    EXPECT_TRUE(find(field).hasFocus());
    EXPECT_FALSE(find(tool).canTakeFocus());
}

TEST_F(TraversalTest, KeysTurnTheTabsAsAClickDoesAndTheFocusLeftOnAPageGoesIntoTheNewPage)
{
    const UserInput input(nullptr);
    Window& row = find(tabs);
    std::vector<std::string> heard;
    row.on(Notification::TabSelectionChanging, [&heard, &row](Event&) {
        heard.push_back("changing from " + std::to_string(row.selection()));
    });
    find(check).setFocus();
    // Forward without wrapping, 0 becomes 1. The focus was on the old page, so it moves to the new
    // page's first stop.
    EXPECT_TRUE(input.stepTab(row, true, false));
    EXPECT_EQ(1, row.selection());
    EXPECT_TRUE(find(secondPage).isShown());
    EXPECT_TRUE(find(hiddenField).hasFocus());
    // At the end of the row only a turn round goes on.
    EXPECT_FALSE(input.stepTab(row, true, false));
    EXPECT_EQ(1, row.selection());
    EXPECT_TRUE(input.stepTab(row, true, true));
    EXPECT_EQ(0, row.selection());
    // Into the new page's first stop: the checked radio button comes later.
    EXPECT_TRUE(find(check).hasFocus());
    // Backward with wrapping from tab 0 goes to the last tab, 1.
    EXPECT_TRUE(input.stepTab(row, false, true));
    EXPECT_EQ(1, row.selection());
    // TabSelectionChanging fires before the change, so each entry names the old selection.
    EXPECT_EQ((std::vector<std::string>{"changing from 0", "changing from 1", "changing from 0"}), heard);
    // The focus on the row itself stays there.
    row.setFocus();
    EXPECT_TRUE(input.stepTab(row, true, true));
    EXPECT_EQ(0, row.selection());
    EXPECT_TRUE(row.hasFocus());
    // A page without a stop leaves the focus on the row.
    find(hiddenField).enable(false);
    find(check).setFocus();
    EXPECT_TRUE(input.stepTab(row, true, true));
    EXPECT_EQ(1, row.selection());
    EXPECT_TRUE(row.hasFocus());
    find(hiddenField).enable(true);
    // A focus that stays reachable stays where it is.
    find(field).setFocus();
    // field is outside the row's pages, so it stays reachable; backward goes from 1 to 0 and the
    // focus stays.
    EXPECT_TRUE(input.stepTab(row, false, false));
    EXPECT_TRUE(find(field).hasFocus());
    // A row that refuses keeps its tab.
    row.on(Notification::TabSelectionChanging, [](Event& anEvent) { anEvent.result = 1; });
    EXPECT_TRUE(input.stepTab(row, true, false));
    EXPECT_EQ(0, row.selection());
}

TEST_F(TraversalTest, ThePageKeysTurnTheInnermostRowThatHasTabs)
{
    const UserInput input(nullptr);
    // innermostTabControl returns the deepest shown tab row that has tabs.
    EXPECT_EQ(&find(tabs), input.innermostTabControl(myFrame));
    Window& inner = find(firstPage).createChild(WindowKind::TabControl, 50);
    EXPECT_EQ(&find(tabs), input.innermostTabControl(myFrame)) << "a row without tabs";
    inner.insertTab(0, "Input");
    EXPECT_EQ(&inner, input.innermostTabControl(myFrame));
    Window modal(WindowKind::Dialog, 0);
    // The frame is outside this modal dialog, so no row is reachable.
    EXPECT_EQ(nullptr, UserInput(&modal).innermostTabControl(myFrame)) << "outside the modal dialog";
    find(firstPage).show(false);
    EXPECT_EQ(&find(tabs), input.innermostTabControl(myFrame)) << "a row on a hidden page";
}

TEST(ArrowKeysTest, TheUpAndDownKeysStepOnlyAnUpDownThatTakesThem)
{
    Window dialog(WindowKind::Dialog, 0);
    Window& edit = dialog.createChild(WindowKind::Edit, 1);
    Window& other = dialog.createChild(WindowKind::Edit, 2);
    Platform::WindowStyle arrows;
    arrows.arrowKeys = true;
    Window& upDown = dialog.createChild(WindowKind::UpDown, 3, "", arrows);
    upDown.setBuddy(&edit);
    dialog.createChild(WindowKind::UpDown, 4).setBuddy(&other);
    // Only an up-down with the arrowKeys style is found through its buddy; asked about the up-down
    // itself, the answer is nullptr.
    EXPECT_EQ(&upDown, UserInput::arrowKeysUpDown(edit));
    EXPECT_EQ(nullptr, UserInput::arrowKeysUpDown(other));
    EXPECT_EQ(nullptr, UserInput::arrowKeysUpDown(upDown));
}

TEST_F(UserInputTest, TheCloseBoxOfADialogIsCancelUnlessItHandlesClosing)
{
    const UserInput input(nullptr);
    myModal->beginModal();
    // With no Close handler, closing a modal dialog ends it with cancel.
    input.close(*myModal);
    EXPECT_TRUE(myModal->dialogEnded());
    EXPECT_EQ(DialogResult::cancel, myModal->dialogResult());

    myModal->beginModal();
    int closings = 0;
    // Once Close has a handler, closing only notifies it and the dialog stays open.
    myModal->on(Notification::Close, [&closings](Event&) { ++closings; });
    input.close(*myModal);
    EXPECT_FALSE(myModal->dialogEnded());
    EXPECT_EQ(1, closings);
}

TEST(DesktopTest, TheMainWindowHearsClosingAndTheSessionsEnd)
{
    HeadlessBackend backend;
    ScriptedUser user(backend);
    Window frame(WindowKind::Frame, 0, "Tessiva");
    user.lookAt(frame);
    std::vector<std::string> heard;
    frame.on(Notification::Close, [&heard](Event&) { heard.push_back("save placement, close"); });
    frame.on(Notification::SessionEnd, [&heard](Event&) { heard.push_back("save placement"); });
    // The scripted user acts on the window given to lookAt, so entries in heard follow the order
    // of the calls.
    user.endSession();
    user.closeWindow();
    EXPECT_EQ((std::vector<std::string>{"save placement", "save placement, close"}), heard);
}

TEST(DesktopTest, ScreenAndTheDesktopsOpenerAreTheTestsToSet)
{
    HeadlessBackend backend;
    // The headless backend starts with a 1024 by 768 screen and 32-pixel icons.
    EXPECT_EQ(Rectangle(0, 0, 1024, 768), backend.screenArea());
    EXPECT_EQ(32, backend.iconWidth());
    // The second argument sets the icon size, read back here through iconHeight.
    backend.setScreen(Rectangle(0, 0, 800, 600), 48);
    EXPECT_EQ(800, backend.screenArea().width());
    EXPECT_EQ(48, backend.iconHeight());

    // openWithDesktop fails until setDesktopOpens(true), but each request, the failed one too, is
    // recorded.
    EXPECT_FALSE(backend.openWithDesktop("Tessiva.chm"));
    backend.setDesktopOpens(true);
    EXPECT_TRUE(backend.openWithDesktop("Tessiva.chm"));
    EXPECT_EQ((std::vector<std::string>{"Tessiva.chm", "Tessiva.chm"}), backend.openedDocuments());
}

TEST(CentreTest, AWindowIsCentredKeepingItsSize)
{
    // Rectangle takes left, top, right and bottom, so the splash is 480 by 361.
    Window splash(WindowKind::Dialog, 0, "", Platform::WindowStyle(), Rectangle(0, 0, 480, 361));
    splash.centreIn(Rectangle(0, 0, 1024, 768));
    // (1024 - 480) / 2 = 272 and (768 - 361) / 2 = 203.5, giving 203; the size is kept, so right
    // is 752 and bottom is 564.
    EXPECT_EQ(Rectangle(272, 203, 752, 564), splash.rectangle());
    splash.centreIn(Rectangle(100, 100, 200, 200));
    // Centring in a box smaller than the window goes negative: 100 + (100 - 480) / 2 = -90 and 100
    // + (100 - 361) / 2 = -30, with the half dropped.
    EXPECT_EQ(Rectangle(-90, -30, 390, 331), splash.rectangle());
}
}
