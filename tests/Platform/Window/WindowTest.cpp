/*
 * Checks the behaviour of Platform::Window as seen from its callers, with a HeadlessBackend
 * standing in for the screen so that bells can be counted. Each group builds windows directly,
 * drives them through the calls a program or a person would make, and reads back text, selection,
 * notifications, paint and generation counters. Recorder collects pairs of notification and window
 * id in the order the handlers run. The parameterised suites pair a kind with a step function and
 * the outcome it must give. The focus, the change count and the destroyed count are static on
 * Window and shared by all tests, so focus tests clear the focus before they end, and counter
 * tests compare differences, not absolute values.
 */
#include "Platform/Window/Window.h"
#include "Platform/Window/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Platform::Colour;
using Platform::Event;
using Platform::HeadlessBackend;
using Platform::Notification;
using Platform::Rectangle;
using Platform::Window;
using Platform::WindowKind;
using Platform::WindowStyle;

// Records every notification of the windows it listens to.
class Recorder
{
public:
    // Registers one handler per notification in the list below. Each handler captures this, so the
    // recorder has to stay alive for as long as the window can still send one of these
    // notifications.
    void listen(Window& aWindow)
    {
        // Command and CommandUpdate are not in the list, so commands are never recorded here.
        for (Notification notification :
             {Notification::Clicked, Notification::SelectionChanged, Notification::EditChanged,
              Notification::FocusGained, Notification::FocusLost, Notification::SpinDelta,
              Notification::TabSelectionChanging, Notification::TabSelectionChanged})
        {
            aWindow.on(notification, [this](Event& anEvent) {
                // Storing the id of the event's window lets one recorder listen to several windows
                // and still tell their events apart, as the focus test does.
                myEvents.push_back(std::make_pair(anEvent.notification, anEvent.window->id()));
            });
        }
    }
    std::vector<std::pair<Notification, int>> myEvents;
};

// --- programmatic changes never notify, except an edit's text ---

struct ProgrammaticCase
{
    // Used only in failure messages.
    const char* name;
    WindowKind kind;
    // Run once on a freshly built window of the given kind, after the recorder is listening.
    std::function<void(Window&)> change;
    // True only for the edit's setText case: that is the one programmatic change whose users must
    // hear about it.
    bool notifiesEditChanged;
};

// No fixture state: every case builds its own window.
class ProgrammaticChangeTest : public ::testing::TestWithParam<ProgrammaticCase>
{
};

TEST_P(ProgrammaticChangeTest, NotifiesOnlyWhereTheUsersOfTheControlRelyOnIt)
{
    const ProgrammaticCase& testCase = GetParam();
    Window window(testCase.kind, 7);
    Recorder recorder;
    // The recorder listens before the change, so any notification the change raises is caught.
    recorder.listen(window);
    testCase.change(window);
    if (testCase.notifiesEditChanged)
    {
        // ASSERT rather than EXPECT, so that front() is never read from an empty vector.
        ASSERT_EQ(1u, recorder.myEvents.size()) << testCase.name;
        EXPECT_EQ(Notification::EditChanged, recorder.myEvents.front().first) << testCase.name;
    }
    else
    {
        EXPECT_TRUE(recorder.myEvents.empty()) << testCase.name;
    }
}

// Each case bundles every programmatic call on its kind that must stay silent. Only the last case,
// setText on an edit, is expected to give exactly one EditChanged.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ProgrammaticChangeTest,
    ::testing::Values(
        ProgrammaticCase{"check box set-check", WindowKind::CheckBox, [](Window& aWindow) { aWindow.setChecked(true); }, false},
        ProgrammaticCase{"radio set-check", WindowKind::RadioButton, [](Window& aWindow) { aWindow.setChecked(true); }, false},
        ProgrammaticCase{"button pressed look", WindowKind::Button, [](Window& aWindow) { aWindow.setPressed(true); }, false},
        ProgrammaticCase{"combo selection",
                         WindowKind::ComboBox,
                         [](Window& aWindow) {
                             aWindow.addString("a");
                             aWindow.addString("b");
                             aWindow.setSelection(1);
                             // Deleting an item before the selected one moves the selection, and
                             // even that must not raise SelectionChanged.
                             aWindow.deleteString(0);
                             aWindow.resetContent();
                         },
                         false},
        ProgrammaticCase{"list selection",
                         WindowKind::ListBox,
                         [](Window& aWindow) {
                             aWindow.addString("a");
                             aWindow.setSelection(0);
                         },
                         false},
        ProgrammaticCase{"tab selection",
                         WindowKind::TabControl,
                         [](Window& aWindow) {
                             aWindow.insertTab(0, "a");
                             aWindow.insertTab(1, "b");
                             aWindow.setSelection(1);
                             // Deleting the selected tab changes the selection without raising
                             // TabSelectionChanging or TabSelectionChanged.
                             aWindow.deleteTab(1);
                         },
                         false},
        ProgrammaticCase{"up-down position", WindowKind::UpDown, [](Window& aWindow) { aWindow.setPosition(5); }, false},
        ProgrammaticCase{"static text", WindowKind::Static, [](Window& aWindow) { aWindow.setText("x"); }, false},
        ProgrammaticCase{"edit focus by program", WindowKind::Edit, [](Window& aWindow) { aWindow.selectText(0, -1); }, false},
        ProgrammaticCase{"edit text", WindowKind::Edit, [](Window& aWindow) { aWindow.setText("070"); }, true}));

TEST(EditTextTest, TheHandlerOfAProgrammaticChangeReadsTheNewText)
{
    // The third argument is the initial text.
    Window edit(WindowKind::Edit, 1044, "15");
    std::string seen;
    // The handler reads the window's text, so the new text has to be stored before EditChanged is
    // sent.
    edit.on(Notification::EditChanged, [&seen](Event& anEvent) { seen = anEvent.window->text(); });
    edit.setText("150");
    EXPECT_EQ("150", seen);
    // After programmatic text the caret stands collapsed at the start, not at the end.
    EXPECT_EQ(std::make_pair(0, 0), edit.textSelection());
}

// --- items and selection ---

struct SelectionCase
{
    const char* name;
    WindowKind kind;
    // The steps see the window only after the test has filled it and selected item 1.
    std::function<void(Window&)> steps; // on a box or tab control holding "a", "b", "c" with "b" selected
    // The expected selection index after the steps; -1 means none.
    int selection;
    std::vector<std::string> items;
};

class SelectionTest : public ::testing::TestWithParam<SelectionCase>
{
};

TEST_P(SelectionTest, FollowsTheRulesOfItsKind)
{
    const SelectionCase& testCase = GetParam();
    // The empty initial text is passed explicitly; list kinds take their contents from items, not
    // text.
    Window window(testCase.kind, 1, "");
    for (const char* text : {"a", "b", "c"})
    {
        // A tab control takes items through insertTab at the current count, which appends. Box
        // kinds take them through addString.
        if (testCase.kind == WindowKind::TabControl)
        {
            window.insertTab(window.itemCount(), text);
        }
        else
        {
            window.addString(text);
        }
    }
    // Every case assumes that "b" is selected, so if this fails the case stops here.
    ASSERT_TRUE(window.setSelection(1));
    testCase.steps(window);
    EXPECT_EQ(testCase.selection, window.selection()) << testCase.name;
    EXPECT_EQ(testCase.items, window.items()) << testCase.name;
}

// The item list for cases whose steps leave the items untouched.
const std::vector<std::string> abc = {"a", "b", "c"};

// Combo and list boxes differ on a bad index: a combo's selection goes to -1, while a list keeps
// its own, and setSelection returns false in both. insertString accepts 0 up to the count, or -1
// to append, and returns the new index. Beyond the end it adds nothing and returns -1, whereas
// insertTab appends instead. deleteString returns the count that is left, or -1. The selection
// follows its item when an insert lands at or before it, or when an earlier item is deleted.
// Deleting the selected item leaves no selection.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SelectionTest,
    ::testing::Values(
        SelectionCase{"combo: out of range selects nothing", WindowKind::ComboBox,
                      [](Window& aWindow) { EXPECT_FALSE(aWindow.setSelection(3)); }, -1, abc},
        SelectionCase{"combo: negative selects nothing", WindowKind::ComboBox,
                      [](Window& aWindow) { EXPECT_FALSE(aWindow.setSelection(-2)); }, -1, abc},
        SelectionCase{"combo: reset leaves no items and no selection", WindowKind::ComboBox,
                      [](Window& aWindow) { aWindow.resetContent(); }, -1, {}},
        SelectionCase{"combo: insert before follows", WindowKind::ComboBox,
                      [](Window& aWindow) { EXPECT_EQ(0, aWindow.insertString(0, "z")); }, 2, {"z", "a", "b", "c"}},
        SelectionCase{"combo: insert at the selection follows", WindowKind::ComboBox,
                      [](Window& aWindow) { EXPECT_EQ(1, aWindow.insertString(1, "z")); }, 2, {"a", "z", "b", "c"}},
        SelectionCase{"combo: insert after stays", WindowKind::ComboBox,
                      [](Window& aWindow) { EXPECT_EQ(2, aWindow.insertString(2, "z")); }, 1, {"a", "b", "z", "c"}},
        SelectionCase{"combo: insert -1 appends", WindowKind::ComboBox,
                      [](Window& aWindow) { EXPECT_EQ(3, aWindow.insertString(-1, "z")); }, 1, {"a", "b", "c", "z"}},
        SelectionCase{"combo: insert beyond the end adds nothing", WindowKind::ComboBox,
                      [](Window& aWindow) { EXPECT_EQ(-1, aWindow.insertString(4, "z")); }, 1, abc},
        SelectionCase{"combo: delete before follows", WindowKind::ComboBox,
                      [](Window& aWindow) { EXPECT_EQ(2, aWindow.deleteString(0)); }, 0, {"b", "c"}},
        SelectionCase{"combo: delete the selected leaves none", WindowKind::ComboBox,
                      [](Window& aWindow) { EXPECT_EQ(2, aWindow.deleteString(1)); }, -1, {"a", "c"}},
        SelectionCase{"combo: delete a bad index does nothing", WindowKind::ComboBox,
                      [](Window& aWindow) { EXPECT_EQ(-1, aWindow.deleteString(3)); }, 1, abc},
        SelectionCase{"combo: replace an item keeps the selection", WindowKind::ComboBox,
                      [](Window& aWindow) {
                          // Deleting the selected item clears the selection, so a replacement has
                          // to save the index first and select it again afterwards.
                          const int selected = aWindow.selection();
                          aWindow.deleteString(1);
                          aWindow.insertString(1, "B");
                          aWindow.setSelection(selected);
                      },
                      1, {"a", "B", "c"}},
        SelectionCase{"list: out of range keeps the selection", WindowKind::ListBox,
                      [](Window& aWindow) { EXPECT_FALSE(aWindow.setSelection(3)); }, 1, abc},
        SelectionCase{"list: -1 clears the selection", WindowKind::ListBox,
                      [](Window& aWindow) { EXPECT_FALSE(aWindow.setSelection(-1)); }, -1, abc},
        SelectionCase{"list: delete before follows", WindowKind::ListBox,
                      [](Window& aWindow) { aWindow.deleteString(0); }, 0, {"b", "c"}},
        SelectionCase{"list: delete the last keeps an earlier selection", WindowKind::ListBox,
                      [](Window& aWindow) { aWindow.deleteString(aWindow.itemCount() - 1); }, 1, {"a", "b"}},
        SelectionCase{"tab: out of range keeps the selection", WindowKind::TabControl,
                      [](Window& aWindow) { EXPECT_FALSE(aWindow.setSelection(5)); }, 1, abc},
        SelectionCase{"tab: insert before follows", WindowKind::TabControl,
                      [](Window& aWindow) { EXPECT_EQ(0, aWindow.insertTab(0, "z")); }, 2, {"z", "a", "b", "c"}},
        SelectionCase{"tab: insert beyond the end appends", WindowKind::TabControl,
                      [](Window& aWindow) { EXPECT_EQ(3, aWindow.insertTab(9, "z")); }, 1, {"a", "b", "c", "z"}},
        SelectionCase{"tab: delete the selected leaves none", WindowKind::TabControl,
                      [](Window& aWindow) { EXPECT_TRUE(aWindow.deleteTab(1)); }, -1, {"a", "c"}},
        SelectionCase{"tab: delete a bad index does nothing", WindowKind::TabControl,
                      [](Window& aWindow) { EXPECT_FALSE(aWindow.deleteTab(3)); }, 1, abc},
        SelectionCase{"tab: relabel", WindowKind::TabControl,
                      [](Window& aWindow) {
                          // Index 2 is the last of three tabs, so it can be relabelled. Index 3
                          // does not exist, and setTabText returns false for it.
                          EXPECT_TRUE(aWindow.setTabText(2, "Kq310 (COM1, 8280)"));
                          EXPECT_FALSE(aWindow.setTabText(3, "x"));
                      },
                      1, {"a", "b", "Kq310 (COM1, 8280)"}},
        SelectionCase{"tab: delete all", WindowKind::TabControl, [](Window& aWindow) { aWindow.deleteAllTabs(); }, -1, {}}));

// Inserting into an empty tab control selects the new tab on its own, and deleting the last tab
// clears the selection. itemText past the end gives an empty string rather than failing.
TEST(TabControlTest, TheFirstTabOfAnEmptyControlIsSelected)
{
    Window tabs(WindowKind::TabControl, 1048);
    EXPECT_EQ(-1, tabs.selection());
    tabs.insertTab(0, "Kq310");
    EXPECT_EQ(0, tabs.selection());
    tabs.deleteTab(0);
    EXPECT_EQ(-1, tabs.selection());
    tabs.insertTab(0, "Kq350");
    EXPECT_EQ(0, tabs.selection());
    EXPECT_EQ("Kq350", tabs.itemText(0));
    EXPECT_EQ("", tabs.itemText(1));
}

// The control starts at top 20 with bottom 220, so it is 200 high. Rectangle here takes left, top,
// right and bottom.
TEST(TabControlTest, MoreRowsOfTabsMakeTheControlTallerSoThatItsPagesShowWhole)
{
    // A page that fills the display area under one row of tabs exactly.
    Window tabs(WindowKind::TabControl, 1048, "", WindowStyle(), Rectangle(10, 20, 310, 220));
    tabs.insertTab(0, "KQ350 (Offline 0)");
    // Measured with one tab, before the page is added.
    const Rectangle oneRow = tabs.displayArea();
    WindowStyle pageStyle;
    // The page is given only a size. The next checks show that the control places it in its
    // display area, since the page's bottom matches the display area's bottom.
    Window& page = tabs.createChild(WindowKind::Dialog, 0, "", pageStyle,
                                    Rectangle(0, 0, oneRow.width(), oneRow.height()));
    EXPECT_EQ(200, tabs.rectangle().height());
    EXPECT_EQ(oneRow.bottom, page.rectangle().bottom);

    // Enough tabs for a second row: the page moves down and the control grows with it.
    for (int index = 1; index < 8; ++index)
    {
        // Eight labels of this length do not fit in one row across the 300-wide control. The
        // ASSERT below stops the test if they do.
        tabs.insertTab(index, "KQ350 (Offline " + std::to_string(index) + ")");
    }
    const Rectangle twoRows = tabs.displayArea();
    ASSERT_GT(twoRows.top, oneRow.top) << "the tabs still take one row";
    EXPECT_EQ(twoRows.top, page.rectangle().top);
    // The page keeps its height and moves down with the display area.
    EXPECT_EQ(oneRow.height(), page.rectangle().height());
    EXPECT_LE(page.rectangle().bottom, twoRows.bottom);
    // The control grows by exactly the distance the display area moved down. The top stays at 20,
    // so all the growth is at the bottom.
    EXPECT_EQ(200 + twoRows.top - oneRow.top, tabs.rectangle().height());
    EXPECT_EQ(20, tabs.rectangle().top);

    // Back to one row: back to the layout's height.
    while (tabs.itemCount() > 1)
    {
        // Deleting from the end until one tab is left should undo both the growth and the page's
        // move.
        tabs.deleteTab(tabs.itemCount() - 1);
    }
    EXPECT_EQ(200, tabs.rectangle().height());
    EXPECT_EQ(oneRow.top, page.rectangle().top);
}

// A combo box built with default style has no editable text of its own. Its text is the selected
// item's text, empty when nothing is selected, and setText leaves it as it was.
TEST(ComboBoxTest, AListOnlyComboReadsAsItsSelectedItemAndTakesNoText)
{
    Window combo(WindowKind::ComboBox, 1052);
    combo.addString("KQ310");
    combo.addString("KQ350");
    EXPECT_EQ("", combo.text());
    combo.setSelection(1);
    EXPECT_EQ("KQ350", combo.text());
    combo.setText("KQ310");
    EXPECT_EQ("KQ350", combo.text());
}

// --- edits ---

TEST(EditTest, KeysReplaceTheSelectionWithinTheLimitAndNotifyEachChange)
{
    Window edit(WindowKind::Edit, 1044);
    std::vector<std::string> changes;
    edit.on(Notification::EditChanged, [&changes](Event& anEvent) { changes.push_back(anEvent.window->text()); });
    // The limit is set before the text, yet the text fits at three characters.
    edit.setTextLimit(3);
    edit.setText("070");
    edit.selectText(0, -1);
    // lineLength counts only the characters outside the selection. With everything selected it is
    // 0.
    EXPECT_EQ(0, edit.lineLength());
    // The first key replaces the selection and the next two extend the text. The fourth key is
    // refused at the limit of 3 and sends no notification.
    for (char key : std::string("1500"))
    {
        edit.typeCharacter(key);
    }
    EXPECT_EQ("150", edit.text());
    // The first entry comes from the program's setText. Each accepted key then adds one entry.
    EXPECT_EQ((std::vector<std::string>{"070", "1", "15", "150"}), changes);
    EXPECT_EQ(3, edit.lineLength());

    // A selection makes room within the limit.
    edit.selectText(1, 3);
    // "150" has 3 characters and 2 of them are selected, which leaves 1 outside the selection and
    // room for one key.
    EXPECT_EQ(1, edit.lineLength());
    EXPECT_TRUE(edit.typeCharacter('7'));
    // The typed '7' takes the place of the selected "50".
    EXPECT_EQ("17", edit.text());

    // The program's text is never cut.
    edit.setText("123456");
    // The limit holds only for keys and pastes. setText stores six characters past a limit of 3.
    EXPECT_EQ("123456", edit.text());
}

TEST(EditTest, ReadOnlyAndDigitOnlyEditsRefuseKeys)
{
    WindowStyle digits;
    digits.digitsOnly = true;
    // The fourth argument is the style, which here makes the edit accept digits only.
    Window edit(WindowKind::Edit, 1202, "", digits);
    int changes = 0;
    edit.on(Notification::EditChanged, [&changes](Event&) { ++changes; });
    // A letter is refused and a digit taken, so exactly one EditChanged follows.
    EXPECT_FALSE(edit.typeCharacter('x'));
    EXPECT_TRUE(edit.typeCharacter('2'));
    edit.setReadOnly(true);
    edit.selectText(0, -1);
    EXPECT_FALSE(edit.typeCharacter('3'));
    // In a read-only edit a selected deletion is refused just like a key.
    EXPECT_FALSE(edit.deleteSelection());
    EXPECT_EQ("2", edit.text());
    EXPECT_EQ(1, changes);
}

// An edit holds one line of text: a paste keeps its first line, and one
// with a control character in that line is refused with the bell.
TEST(EditTest, APasteReplacesTheSelectionCutToTheLimitWithOneNotification)
{
    // Bells are read from this backend as the difference from the count taken before each case.
    HeadlessBackend backend;
    WindowStyle digits;
    digits.digitsOnly = true;
    struct Case
    {
        const char* name;
        WindowStyle style;
        unsigned limit;
        std::string pasted;
        bool taken;
        std::string text;
        // Only the refusals caused by a control character, or by an empty first line, expect a
        // bell.
        unsigned bells = 0;
    };
    // Every case pastes over "UDI" in "STUDIO", so an accepted paste yields "ST", then what was
    // taken, then "O". A limit of 0 sets no bound. With a limit of 5, three characters stay
    // outside the selection, so two pasted characters fit, giving "STAKO". With a limit of 3
    // nothing fits, and the paste is refused without a bell, as are letters in a digits-only edit.
    // Every line end the cases list keeps only the first line, and the digit and control checks
    // apply to that line alone.
    const Case cases[] = {
        {"in place of the selection", WindowStyle(), 0, "AKQ", true, "STAKQO"},
        {"cut to the limit", WindowStyle(), 5, "AKQ", true, "STAKO"},
        {"nothing fits", WindowStyle(), 3, "AKQ", false, "STUDIO"},
        {"digits into a digits-only edit", digits, 0, "42", true, "ST42O"},
        {"letters into a digits-only edit", digits, 0, "4x", false, "STUDIO"},
        {"nothing pasted", WindowStyle(), 0, "", false, "STUDIO"},
        // The limit counts characters, and a cut never splits one.
        {"whole characters to the limit", WindowStyle(), 6, "\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C", true,
         "ST\xC3\x9C\xC3\x9C\xC3\x9CO"},
        {"one character in the last place", WindowStyle(), 4, "\xE2\x82\xAC\xE2\x82\xAC", true,
         "ST\xE2\x82\xACO"},
        {"two lines", WindowStyle(), 0, "line1\nline2", true, "STline1O"},
        {"Windows line end", WindowStyle(), 0, "line1\r\nline2", true, "STline1O"},
        {"a return alone", WindowStyle(), 0, "line1\rline2", true, "STline1O"},
        {"a line separator", WindowStyle(), 0, "line1\xE2\x80\xA8line2", true, "STline1O"},
        {"a next-line character", WindowStyle(), 0, "line1\xC2\x85line2", true, "STline1O"},
        {"the first line cut to the limit", WindowStyle(), 4, "line1\nline2", true, "STlO"},
        {"a control character on a later line", WindowStyle(), 0, "line1\n\x1B", true, "STline1O"},
        {"digits of the first line", digits, 0, "42\n4x", true, "ST42O"},
        {"an empty first line", WindowStyle(), 0, "\nline2", false, "STUDIO", 1},
        {"an escape", WindowStyle(), 0, "A\x1B[2J", false, "STUDIO", 1},
        {"a bell", WindowStyle(), 0, "A\aB", false, "STUDIO", 1},
        {"a tab", WindowStyle(), 0, "A\tB", false, "STUDIO", 1},
        {"a delete", WindowStyle(), 0, "A\x7F", false, "STUDIO", 1},
        {"a C1 control", WindowStyle(), 0, "A\xC2\x9B" "B", false, "STUDIO", 1},
    };
    for (const Case& c : cases)
    {
        const unsigned bellsBefore = backend.bells();
        // A fresh edit per case, so no undo step or limit carries over.
        Window edit(WindowKind::Edit, 1061, "", c.style);
        edit.setText("STUDIO");
        // The limit is set after the text, so "STUDIO" is never cut by it.
        edit.setTextLimit(c.limit);
        edit.selectText(2, 5);
        int changes = 0;
        // Registered after setText so that the program's own EditChanged is not counted.
        edit.on(Notification::EditChanged, [&changes](Event&) { ++changes; });
        EXPECT_EQ(c.taken, edit.replaceSelection(c.pasted)) << c.name;
        EXPECT_EQ(c.text, edit.text()) << c.name;
        EXPECT_EQ(c.taken ? 1 : 0, changes) << c.name;
        EXPECT_EQ(c.bells, backend.bells() - bellsBefore) << c.name;
        if (c.taken)
        {
            // The caret stands after the pasted text.
            EXPECT_EQ(std::make_pair(static_cast<int>(c.text.size()) - 1, static_cast<int>(c.text.size()) - 1),
                      edit.textSelection())
                << c.name;
        }
    }
    Window readOnly(WindowKind::Edit, 1061, "");
    readOnly.setReadOnly(true);
    // A read-only edit refuses a paste as well.
    EXPECT_FALSE(readOnly.replaceSelection("A"));
}

TEST(EditTest, KeysCountCharactersAgainstTheLimit)
{
    Window edit(WindowKind::Edit, 1061);
    edit.setText("\xC3\x9C\xC3\x9C");
    // The limit of 3 still admits one more key although the text is four bytes long, so the limit
    // counts characters while selectText takes byte offsets.
    edit.setTextLimit(3);
    // Offset 4 is the end of the four-byte text.
    edit.selectText(4, 4);
    EXPECT_TRUE(edit.typeCharacter('A'));
    // With the limit reached, the next key is refused.
    EXPECT_FALSE(edit.typeCharacter('B'));
    EXPECT_EQ("\xC3\x9C\xC3\x9C" "A", edit.text());
}

TEST(EditTest, TextTheCheckRefusesIsNotTakenAndTheBellSounds)
{
    HeadlessBackend backend;
    const std::string omega = "\xCE\xA9";
    Window edit(WindowKind::Edit, 1061);
    edit.setText("K\xC3\xBC");
    // The check receives the text about to be inserted, not the resulting text. That is why a
    // typed 'x' is refused even though "x" would not be the whole text.
    edit.setTextCheck([&omega](const std::string& aText) { return aText.find(omega) == std::string::npos && aText != "x"; });
    int changes = 0;
    edit.on(Notification::EditChanged, [&changes](Event&) { ++changes; });
    // Offset 3 is the end of the three-byte text.
    edit.selectText(3, 3);

    EXPECT_FALSE(edit.replaceSelection(omega));
    EXPECT_FALSE(edit.typeCharacter('x'));
    // A paste is taken whole or not at all.
    EXPECT_FALSE(edit.replaceSelection("n" + omega));
    EXPECT_EQ("K\xC3\xBC", edit.text());
    EXPECT_EQ(0, changes);
    // One bell for each of the three refusals.
    EXPECT_EQ(3u, backend.bells());

    EXPECT_TRUE(edit.typeCharacter('n'));
    EXPECT_TRUE(edit.replaceSelection("stler"));
    EXPECT_EQ("K\xC3\xBCnstler", edit.text());
    // No bell rings when the check accepts.
    EXPECT_EQ(3u, backend.bells());
}

// An edit holds one line of text: a control character typed is refused
// with the bell.
TEST(EditTest, TypedControlCharactersAreRefusedWithTheBell)
{
    HeadlessBackend backend;
    Window edit(WindowKind::Edit, 1061);
    edit.setText("AB");
    edit.selectText(1, 1);
    // The list ends with the null character, which is refused like the others.
    for (const char control : {'\x1B', '\a', '\t', '\n', '\r', '\x7F', '\0'})
    {
        const unsigned bellsBefore = backend.bells();
        EXPECT_FALSE(edit.typeCharacter(control)) << static_cast<int>(control);
        EXPECT_EQ(1u, backend.bells() - bellsBefore) << static_cast<int>(control);
    }
    EXPECT_EQ("AB", edit.text());
    // A space is not a control character and is taken.
    EXPECT_TRUE(edit.typeCharacter(' '));
    EXPECT_EQ("A B", edit.text());
}

TEST(EditTest, SelectingAndDeletingFollowTheText)
{
    Window edit(WindowKind::Edit, 1, "12:34");
    // Reversed ends are stored in order, giving (1, 4).
    edit.selectText(4, 1);
    EXPECT_EQ(std::make_pair(1, 4), edit.textSelection());
    // An end past the text is clamped to its length, 5.
    edit.selectText(3, 99);
    EXPECT_EQ(std::make_pair(3, 5), edit.textSelection());
    EXPECT_TRUE(edit.deleteSelection());
    EXPECT_EQ("12:", edit.text());
    // With the selection now empty there is nothing to delete, so deleteSelection returns false
    // and sends nothing.
    EXPECT_FALSE(edit.deleteSelection());
    edit.selectText(-1, 0);
    // A start of -1 leaves a collapsed caret at 3, the end of "12:".
    EXPECT_EQ(std::make_pair(3, 3), edit.textSelection());
}

TEST(EditUndoTest, UndoPutsBackTheTextBeforeTheUsersLastChangeAndUndoingAgainRedoes)
{
    typedef std::function<void(Window&)> Steps;
    // Selects from aStart to anEnd, with -1 meaning the end, and then types each character in
    // turn.
    const auto keys = [](int aStart, int anEnd, const std::string& aText) {
        return [=](Window& anEdit) {
            anEdit.selectText(aStart, anEnd);
            for (char key : aText)
            {
                anEdit.typeCharacter(key);
            }
        };
    };
    // Each step selects the character before the caret and deletes it, walking the caret back
    // aCount times.
    const auto backspaces = [](int aCaret, int aCount) {
        return [=](Window& anEdit) {
            for (int caret = aCaret; caret > aCaret - aCount; --caret)
            {
                anEdit.selectText(caret - 1, caret);
                anEdit.deleteSelection();
            }
        };
    };
    // Each step deletes the character at the caret, which stays in place.
    const auto deletes = [](int aCaret, int aCount) {
        return [=](Window& anEdit) {
            for (int count = 0; count < aCount; ++count)
            {
                anEdit.selectText(aCaret, aCaret + 1);
                anEdit.deleteSelection();
            }
        };
    };
    // Runs two step functions in order on the same edit.
    const auto then = [](const Steps& aFirst, const Steps& aSecond) {
        return [=](Window& anEdit) {
            aFirst(anEdit);
            aSecond(anEdit);
        };
    };
    struct Case
    {
        const char* name;
        Steps steps;
        std::string changed;
        // The text after the first undo.
        std::string undone;
        // The selection after the first undo: the span that the undone change had replaced.
        std::pair<int, int> selection;
        // The selection after the second undo, which redoes the change.
        std::pair<int, int> redone;
    };
    const Case cases[] = {
        {"keys typed over the whole text", keys(0, -1, "Studio"), "Studio", "KQ350", {0, 5}, {0, 6}},
        {"keys typed over part of the text", keys(1, 4, "Q3"), "KQ30", "KQ350", {1, 4}, {3, 3}},
        {"keys typed on at the caret", then(keys(5, 5, "AB"), keys(7, 7, "C")), "KQ350ABC", "KQ350", {5, 5}, {5, 8}},
        {"a key away from the caret", then(keys(5, 5, "AB"), keys(0, 0, "X")), "XKQ350AB", "KQ350AB", {0, 0}, {0, 1}},
        {"backspaces beside the caret", backspaces(5, 2), "KQ3", "KQ350", {3, 5}, {3, 3}},
        {"deletes after the caret", deletes(0, 2), "350", "KQ350", {0, 2}, {0, 0}},
        {"keys typed where deleting stopped", then(backspaces(5, 1), keys(4, 4, "12")), "KQ3512", "KQ350", {4, 5},
         {4, 6}},
        {"a delete after typing", then(keys(5, 5, "AB"), backspaces(7, 1)), "KQ350A", "KQ350AB", {6, 7}, {6, 6}},
        {"a paste", [](Window& anEdit) {
             anEdit.selectText(2, 5);
             anEdit.replaceSelection("999");
         },
         "KQ999", "KQ350", {2, 5}, {2, 5}},
        {"the program showing the same text again", then(keys(0, -1, "AB"), [](Window& anEdit) { anEdit.setText("AB"); }),
         "AB", "KQ350", {0, 5}, {0, 2}},
    };
    for (const Case& c : cases)
    {
        Window edit(WindowKind::Edit, 1061);
        // The program's text is not undoable, so the only undo step comes from the case's steps.
        edit.setText("KQ350");
        c.steps(edit);
        ASSERT_EQ(c.changed, edit.text()) << c.name;
        std::vector<std::string> changes;
        // Registered only now, so only the two undos are heard.
        edit.on(Notification::EditChanged, [&changes](Event& anEvent) { changes.push_back(anEvent.window->text()); });
        EXPECT_TRUE(edit.canUndo()) << c.name;
        EXPECT_TRUE(edit.undo()) << c.name;
        EXPECT_EQ(c.undone, edit.text()) << c.name;
        EXPECT_EQ(c.selection, edit.textSelection()) << c.name;
        // A single level: the second undo takes back the first.
        EXPECT_TRUE(edit.undo()) << c.name;
        EXPECT_EQ(c.changed, edit.text()) << c.name;
        EXPECT_EQ(c.redone, edit.textSelection()) << c.name;
        // Each undo sends one EditChanged carrying the text it produced.
        EXPECT_EQ((std::vector<std::string>{c.undone, c.changed}), changes) << c.name;
    }
}

// A handler's setText inside EditChanged does not discard the step the way a program's different
// text does. It becomes part of the user's change and is undone with it.
TEST(EditUndoTest, AHandlersCorrectionOfTheTypedTextIsUndoneWithIt)
{
    Window edit(WindowKind::Edit, 1018);
    edit.setText("8380");
    // As an address field evens up what is typed.
    edit.on(Notification::EditChanged, [](Event& anEvent) {
        if (anEvent.window->text() == "8401")
        {
            anEvent.window->setText("8480");
        }
    });
    edit.selectText(0, -1);
    // Replacing the whole text with four keys; the last key makes "8401", which the handler
    // replaces.
    for (char key : std::string("8401"))
    {
        edit.typeCharacter(key);
    }
    ASSERT_EQ("8480", edit.text());
    EXPECT_TRUE(edit.undo());
    EXPECT_EQ("8380", edit.text());
    // The second undo redoes, and gives back the corrected text, not "8401".
    EXPECT_TRUE(edit.undo());
    EXPECT_EQ("8480", edit.text());
}

TEST(EditUndoTest, NothingToUndoBeforeTheUsersChangeAfterTheProgramsTextOrInAReadOnlyEdit)
{
    Window edit(WindowKind::Edit, 1061);
    int changes = 0;
    edit.on(Notification::EditChanged, [&changes](Event&) { ++changes; });
    // Text set by the program leaves nothing to undo.
    edit.setText("KQ350");
    EXPECT_FALSE(edit.canUndo());
    EXPECT_FALSE(edit.undo());

    edit.selectText(5, 5);
    edit.typeCharacter('X');
    // A different programmatic text discards the pending step of the typed 'X'.
    edit.setText("Studio");
    EXPECT_FALSE(edit.undo());
    EXPECT_EQ("Studio", edit.text());

    // A key the edit refuses is no change.
    edit.setTextLimit(6);
    // "Studio" already holds the six characters the limit allows, so the key at the end is
    // refused.
    edit.selectText(6, 6);
    EXPECT_FALSE(edit.typeCharacter('1'));
    EXPECT_FALSE(edit.undo());

    edit.selectText(0, -1);
    edit.typeCharacter('A');
    // Turning on read-only hides the pending step of the typed 'A'.
    edit.setReadOnly(true);
    EXPECT_FALSE(edit.canUndo());
    EXPECT_FALSE(edit.undo());
    EXPECT_EQ("A", edit.text());
    // Four notifications: setText "KQ350", the typed 'X', setText "Studio" and the typed 'A'. The
    // refused key and setReadOnly send none.
    EXPECT_EQ(4, changes);
}

// --- ranges and positions ---

TEST(RangeTest, UpDownsAndProgressBarsKeepTheirPositionInRange)
{
    // An up-down's default range runs from 100 down to 0, and the position is clamped between the
    // two whichever way round they are.
    Window upDown(WindowKind::UpDown, 1041);
    EXPECT_EQ(100, upDown.lower());
    EXPECT_EQ(0, upDown.upper());
    upDown.setPosition(-1);
    EXPECT_EQ(0, upDown.position());
    upDown.setPosition(150);
    EXPECT_EQ(100, upDown.position());
    // The new range lies wholly below the position of 100, so the position is clamped to the
    // nearer bound, -2.
    upDown.setRange(-32128, -2);
    EXPECT_EQ(-2, upDown.position());

    // A progress bar's default range runs upwards from 0 to 100.
    Window progress(WindowKind::ProgressBar, 1000);
    EXPECT_EQ(0, progress.lower());
    EXPECT_EQ(100, progress.upper());
    progress.setPosition(42);
    EXPECT_EQ(42, progress.position());
    progress.setPosition(250);
    EXPECT_EQ(100, progress.position());
}

TEST(RangeTest, AccelerationsGiveTheIncrementForTheTimeHeld)
{
    Window upDown(WindowKind::UpDown, 1041);
    // The defaults give 1 at the start and 5 after 2 seconds held.
    EXPECT_EQ(1, upDown.incrementAfter(0));
    EXPECT_EQ(5, upDown.incrementAfter(2));
    // Pairs of seconds held and increment. The increment used comes from the last pair whose time
    // has been reached: 1.9 s still gives 2, and 60 s gives 64.
    upDown.setAccelerations({{0, 2}, {2, 4}, {4, 16}, {8, 64}});
    const std::vector<std::pair<double, int>> cases = {{0, 2}, {1.9, 2}, {2, 4}, {4, 16}, {7.9, 16}, {8, 64}, {60, 64}};
    for (const auto& testCase : cases)
    {
        EXPECT_EQ(testCase.second, upDown.incrementAfter(testCase.first)) << testCase.first << " s";
    }
}

// --- radio groups ---

class RadioGroupTest : public ::testing::Test
{
protected:
    // The group flag marks the first button of a group. COM1 to COM3 form one group, 9600 and
    // 19200 another, and the edit ends that second group. That leaves the button after it alone in
    // its own group.
    RadioGroupTest() : myDialog(WindowKind::Dialog, 0)
    {
        WindowStyle start;
        start.group = true;
        myDialog.createChild(WindowKind::RadioButton, 1003, "COM1", start);
        myDialog.createChild(WindowKind::RadioButton, 1004, "COM2");
        myDialog.createChild(WindowKind::RadioButton, 1005, "COM3");
        myDialog.createChild(WindowKind::RadioButton, 1007, "9600", start);
        myDialog.createChild(WindowKind::RadioButton, 1008, "19200");
        myDialog.createChild(WindowKind::Edit, 1018);
        myDialog.createChild(WindowKind::RadioButton, 1020, "alone");
    }
    Window myDialog;
};

TEST_F(RadioGroupTest, AGroupRunsFromItsStartToTheNextStartOrOtherKind)
{
    // Asking from the middle or the end of a group returns the whole group, with its start first.
    EXPECT_EQ(3u, myDialog.findChild(1004)->radioGroup().size());
    EXPECT_EQ(myDialog.findChild(1003), myDialog.findChild(1005)->radioGroup().front());
    EXPECT_EQ(2u, myDialog.findChild(1008)->radioGroup().size());
    EXPECT_EQ(1u, myDialog.findChild(1020)->radioGroup().size());
}

TEST_F(RadioGroupTest, IndexesReadAndWriteOneGroupOnly)
{
    // An index is read by the id of the group's first button; -1 means no button is checked.
    EXPECT_EQ(-1, myDialog.checkedRadioIndex(1003));
    myDialog.checkRadioIndex(1003, 2);
    myDialog.checkRadioIndex(1007, 0);
    EXPECT_EQ(2, myDialog.checkedRadioIndex(1003));
    EXPECT_EQ(0, myDialog.checkedRadioIndex(1007));
    // checkRadioButton checks the third id and unchecks every other button from the first id to
    // the second. The other group keeps its own check.
    myDialog.checkRadioButton(1003, 1005, 1004);
    EXPECT_EQ(1, myDialog.checkedRadioIndex(1003));
    EXPECT_FALSE(myDialog.findChild(1005)->isChecked());
    EXPECT_TRUE(myDialog.findChild(1007)->isChecked());
}

// --- tree, visibility, focus ---

TEST(WindowTreeTest, InputReachesOnlyWhatIsShownAndEnabledAllTheWayUp)
{
    // isShown reads the window's own flag. isVisible also needs every ancestor shown, and
    // isReachable needs every ancestor shown and enabled as well.
    Window view(WindowKind::Dialog, 0);
    Window& tabs = view.createChild(WindowKind::TabControl, 1048);
    Window& panel = tabs.createChild(WindowKind::Dialog, 0);
    Window& box = panel.createChild(WindowKind::CheckBox, 1104);
    EXPECT_TRUE(box.isReachable());
    panel.enable(false);
    EXPECT_TRUE(box.isVisible());
    EXPECT_FALSE(box.isReachable());
    panel.enable(true);
    tabs.show(false);
    EXPECT_TRUE(box.isShown());
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(box.isReachable());
    EXPECT_TRUE(view.isAncestorOf(box));
    EXPECT_FALSE(box.isAncestorOf(view));
    EXPECT_EQ(&box, view.findDescendant(1104));
    // findChild looks only at direct children, while findDescendant searches the whole subtree.
    EXPECT_EQ(nullptr, view.findChild(1104));
    // enclosingDialog returns the nearest Dialog ancestor, the panel, not the outer view.
    EXPECT_EQ(&panel, box.enclosingDialog());
}

TEST(WindowTreeTest, RaisingPutsAWindowOnTopOfItsSiblings)
{
    Window tabs(WindowKind::TabControl, 110);
    Window& first = tabs.createChild(WindowKind::Dialog, 0);
    Window& second = tabs.createChild(WindowKind::Dialog, 0);
    // children lists the top sibling first, and raise moves a window to the front of that list.
    EXPECT_EQ((std::vector<Window*>{&first, &second}), tabs.children());
    second.raise();
    EXPECT_EQ((std::vector<Window*>{&second, &first}), tabs.children());
}

TEST(FocusTest, TheLoserHearsFirstThenTheWinner)
{
    Window dialog(WindowKind::Dialog, 0);
    Window& edit = dialog.createChild(WindowKind::Edit, 1061);
    Window& button = dialog.createChild(WindowKind::Button, 1);
    Recorder recorder;
    recorder.listen(edit);
    recorder.listen(button);
    // Setting the focus a second time on the focused window sends nothing.
    edit.setFocus();
    edit.setFocus();
    button.setFocus();
    // clearFocus sends FocusLost to the window that loses the focus.
    Window::clearFocus();
    const std::vector<std::pair<Notification, int>> expected = {{Notification::FocusGained, 1061},
                                                                {Notification::FocusLost, 1061},
                                                                {Notification::FocusGained, 1},
                                                                {Notification::FocusLost, 1}};
    EXPECT_EQ(expected, recorder.myEvents);
    EXPECT_EQ(nullptr, Window::focus());
}

TEST(FocusTest, ADestroyedWindowTakesTheFocusWithItSilently)
{
    Window dialog(WindowKind::Dialog, 0);
    Window& panel = dialog.createChild(WindowKind::Dialog, 0);
    Window& edit = panel.createChild(WindowKind::Edit, 1044);
    int lost = 0;
    edit.on(Notification::FocusLost, [&lost](Event&) { ++lost; });
    edit.setFocus();
    // Destroying an ancestor of the focused window clears the focus without sending FocusLost.
    dialog.destroyChild(panel);
    EXPECT_EQ(nullptr, Window::focus());
    EXPECT_EQ(0, lost);
}

TEST(FocusTest, AHandlerOfTheLoserMayMoveTheFocusOn)
{
    Window dialog(WindowKind::Dialog, 0);
    Window& first = dialog.createChild(WindowKind::Edit, 1202);
    Window& second = dialog.createChild(WindowKind::Edit, 1203);
    Window& third = dialog.createChild(WindowKind::Edit, 1204);
    int secondGained = 0;
    second.on(Notification::FocusGained, [&secondGained](Event&) { ++secondGained; });
    // This handler runs while the focus moves to second and sends it on to third instead.
    first.on(Notification::FocusLost, [&third](Event&) { third.setFocus(); });
    first.setFocus();
    second.setFocus();
    EXPECT_EQ(&third, Window::focus());
    // The gain that second would have had is dropped, because the loser's handler moved the focus
    // first.
    EXPECT_EQ(0, secondGained);
    // The focus is static, so it is cleared here to keep it from outlasting this test's windows.
    Window::clearFocus();
}

// --- painting ---

TEST(PaintTest, FillsAreClippedToTheClientAreaAndRead)
{
    Window bar(WindowKind::Static, 1404, "", WindowStyle(), Rectangle(10, 10, 110, 20));
    // The window is 100 wide and 10 high, and client coordinates start at 0.
    EXPECT_EQ(Rectangle(0, 0, 100, 10), bar.clientRectangle());
    // Where nothing has been painted, colourAt has no value.
    EXPECT_FALSE(bar.colourAt(0, 0).has_value());
    // Clipped to the client area, this fill covers x 0 to 49 and y 0 to 9.
    bar.fillRectangle(Rectangle(-5, 0, 50, 30), Colour(0, 255, 0));
    // With its corners swapped this fill still covers x 50 to 99.
    bar.fillRectangle(Rectangle(100, 10, 50, 0), Colour(0, 0, 0)); // corners either way round
    EXPECT_EQ(Colour(0, 255, 0), *bar.colourAt(0, 9));
    EXPECT_EQ(Colour(0, 255, 0), *bar.colourAt(49, 0));
    EXPECT_EQ(Colour(0, 0, 0), *bar.colourAt(50, 5));
    EXPECT_EQ(Colour(0, 0, 0), *bar.colourAt(99, 9));
    // Outside the client area colourAt has no value, even next to painted pixels.
    EXPECT_FALSE(bar.colourAt(100, 0).has_value());
    EXPECT_FALSE(bar.colourAt(-1, 0).has_value());

    bar.move(Rectangle(0, 0, 100, 10)); // same size: the paint stays
    EXPECT_TRUE(bar.colourAt(0, 0).has_value());
    // Resizing drops all paint, while a move that keeps the size kept it.
    bar.move(Rectangle(0, 0, 80, 10));
    EXPECT_FALSE(bar.colourAt(0, 0).has_value());
    bar.fillRectangle(Rectangle(0, 0, 80, 10), Colour::buttonFace());
    bar.clearPaint();
    EXPECT_FALSE(bar.colourAt(0, 0).has_value());
}

TEST(PaintTest, PaintingWhatIsShownAlreadyIsNoChangeAndHiddenFillsAreForgotten)
{
    // Rectangle here takes left, top, right and bottom, so the second fill runs from the level to
    // the right edge.
    Window meter(WindowKind::Static, 1404, "", WindowStyle(), Rectangle(0, 0, 100, 10));
    // A meter's repaint: its bar's parts, each in its colour.
    const auto repaint = [&meter](int aLevel) {
        meter.fillRectangle(Rectangle(0, 0, aLevel, 10), Colour(0, 255, 0));
        meter.fillRectangle(Rectangle(aLevel, 0, 100, 10), Colour(0, 0, 0));
    };
    repaint(40);
    const unsigned long painted = meter.generation();
    for (int again = 0; again < 100; ++again)
    {
        repaint(40);
    }
    // A fill that shows exactly what is already there does not bump the generation.
    EXPECT_EQ(painted, meter.generation()) << "the same picture painted again is no change";
    // The hundred repeats left the list at the two fills of one picture.
    EXPECT_EQ(2u, meter.paint().size());
    repaint(60);
    EXPECT_GT(meter.generation(), painted);
    EXPECT_EQ(Colour(0, 255, 0), *meter.colourAt(59, 5));
    EXPECT_EQ(Colour(0, 0, 0), *meter.colourAt(60, 5));
    // Fills that later ones cover whole are gone: the list stays as short as what shows.
    EXPECT_LE(meter.paint().size(), 3u);
    // A fill covering the whole client area removes every earlier fill.
    meter.fillRectangle(meter.clientRectangle(), Colour::buttonFace());
    EXPECT_EQ(1u, meter.paint().size());
}

TEST(GenerationTest, AChangeMarksItsWindowAndTheSubtreesAboveItOnly)
{
    Window frame(WindowKind::Frame, 0);
    Window& view = frame.createChild(WindowKind::Dialog, 1);
    Window& first = view.createChild(WindowKind::Edit, 2);
    Window& second = view.createChild(WindowKind::Edit, 3);
    // The counts are static and shared, so the test compares against values taken just before the
    // change.
    const unsigned long before = Window::changeCount();
    const unsigned long secondBefore = second.generation();
    const unsigned long viewBefore = view.generation();

    first.setText("8280");
    // A change stamps its window's generation with a value above the change count read before it.
    EXPECT_GT(first.generation(), before);
    EXPECT_EQ(first.generation(), view.subtreeGeneration());
    // Every ancestor's subtree generation rises to the newest stamp below it.
    EXPECT_EQ(first.generation(), frame.subtreeGeneration());
    EXPECT_EQ(secondBefore, second.generation()) << "a sibling is untouched";
    EXPECT_EQ(viewBefore, view.generation()) << "the parent's own state is untouched";

    const unsigned long destroyed = Window::destroyedCount();
    view.destroyChild(second);
    // Destroying a child counts one destruction, and the parent's own generation rises.
    EXPECT_EQ(destroyed + 1, Window::destroyedCount());
    EXPECT_GT(view.generation(), viewBefore) << "losing a child changes the parent";
}

// --- handlers ---

TEST(HandlerTest, ACodeOfItsOwnComesBeforeTheHandlerForEveryCode)
{
    Window view(WindowKind::Dialog, 0);
    std::vector<int> seen;
    // The generic handler records the negated code, so its entries can be told from the specific
    // handler's.
    view.on(Notification::Command, [&seen](Event& anEvent) { seen.push_back(-anEvent.code); });
    view.on(Notification::Command, 32774, [&seen](Event& anEvent) { seen.push_back(anEvent.code); });
    EXPECT_TRUE(view.command(32774));
    EXPECT_TRUE(view.command(32775));
    // Code 32774 reaches only its own handler, while 32775 falls through to the generic one.
    EXPECT_EQ((std::vector<int>{32774, -32775}), seen);
    // hasHandler is true for any code while a generic handler exists.
    EXPECT_TRUE(view.hasHandler(Notification::Command, 1));
    // Registering an empty Handler removes the generic Command handler, after which command
    // returns false for a code without a handler of its own.
    view.on(Notification::Command, Window::Handler());
    EXPECT_FALSE(view.command(32775));
    EXPECT_FALSE(view.hasHandler(Notification::Clicked));
}

TEST(HandlerTest, ACommandUpdateHandlerDecidesTheState)
{
    Window view(WindowKind::Dialog, 0);
    // With no handler, updateCommand returns no state.
    EXPECT_FALSE(view.updateCommand(32774).has_value());
    bool anyDevice = false;
    // The handler writes into the state the call returns. It reads anyDevice at each call, so the
    // result follows that flag.
    view.on(Notification::CommandUpdate, [&anyDevice](Event& anEvent) { anEvent.state->enabled = anyDevice; });
    view.on(Notification::CommandUpdate, 59392, [](Event& anEvent) { anEvent.state->checked = true; });
    EXPECT_FALSE(view.updateCommand(32774)->enabled);
    anyDevice = true;
    EXPECT_TRUE(view.updateCommand(32774)->enabled);
    const Platform::CommandState toolBar = *view.updateCommand(59392);
    EXPECT_TRUE(toolBar.enabled);
    EXPECT_TRUE(toolBar.checked);
}

TEST(HandlerTest, AHandlerMayDestroyItsOwnWindow)
{
    Window tabs(WindowKind::TabControl, 1048);
    Window& panel = tabs.createChild(WindowKind::Dialog, 0);
    Window& button = panel.createChild(WindowKind::Button, 3012);
    // The watch notices that the button has been destroyed.
    Window::Watch watch(button);
    int calls = 0;
    button.on(Notification::Clicked, [&tabs, &panel, &calls](Event&) {
        ++calls;
        // Destroying the panel inside the button's own handler destroys the button as well.
        tabs.destroyChild(panel);
    });
    Event event(Notification::Clicked, button);
    // notify still returns true after its window is gone.
    EXPECT_TRUE(button.notify(event));
    EXPECT_EQ(1, calls);
    EXPECT_FALSE(watch.alive());
    EXPECT_EQ(nullptr, watch.get());
    EXPECT_TRUE(tabs.children().empty());
}

TEST(HandlerTest, AHandlerOfTheUsersChangeMayDestroyTheEdit)
{
    // Typing, deleting, pasting and undoing each notify the change; the
    // handler destroys the edit at the last one.
    typedef std::function<bool(Window&)> Change;
    // Each change returns whether it took effect, and the test requires true even when the handler
    // has destroyed the edit.
    const Change type = [](Window& anEdit) { return anEdit.typeCharacter('1'); };
    const Change erase = [](Window& anEdit) { return anEdit.deleteSelection(); };
    const Change paste = [](Window& anEdit) { return anEdit.replaceSelection("12"); };
    const Change undo = [](Window& anEdit) { return anEdit.undo(); };
    const std::vector<std::vector<Change>> cases = {{type}, {erase}, {paste}, {type, undo}};
    for (const std::vector<Change>& changes : cases)
    {
        Window panel(WindowKind::Dialog, 0);
        Window& edit = panel.createChild(WindowKind::Edit, 1044, "070");
        edit.selectText(0, -1);
        const Window::Watch watch(edit);
        std::size_t notified = 0;
        // The handler destroys the edit at its last notification; in the undo case that is the
        // undo's, after the key's.
        edit.on(Notification::EditChanged, [&panel, &edit, &notified, &changes](Event&) {
            if (++notified == changes.size())
            {
                panel.destroyChild(edit);
            }
        });
        for (const Change& change : changes)
        {
            // Each change must finish and return without using the edit its handler destroyed.
            EXPECT_TRUE(change(edit));
        }
        EXPECT_FALSE(watch.alive());
    }
}

TEST(HandlerTest, OkAndCancelEndAModalDialogUnlessHandled)
{
    Window dialog(WindowKind::Dialog, 0);
    // Before beginModal no one takes command 1.
    EXPECT_FALSE(dialog.command(1)); // not modal: nobody takes it
    dialog.beginModal();
    // Command 3 neither ends the modal dialog nor is taken.
    EXPECT_FALSE(dialog.command(3));
    EXPECT_FALSE(dialog.dialogEnded());
    // Command 2 ends the dialog, and its code becomes the result.
    EXPECT_TRUE(dialog.command(2));
    EXPECT_TRUE(dialog.dialogEnded());
    EXPECT_EQ(2, dialog.dialogResult());

    dialog.beginModal();
    EXPECT_FALSE(dialog.dialogEnded());
    // A handler of its own for command 1 takes the place of ending the dialog.
    dialog.on(Notification::Command, 1, [](Event&) {}); // a page: Enter does nothing
    EXPECT_TRUE(dialog.command(1));
    EXPECT_FALSE(dialog.dialogEnded());
    // finishModal leaves the dialog no longer modal.
    dialog.finishModal();
    EXPECT_FALSE(dialog.isModal());
}

TEST(ChangeCountTest, EveryChangeCounts)
{
    Window edit(WindowKind::Edit, 1);
    unsigned long before = Window::changeCount();
    edit.setText("x");
    EXPECT_LT(before, Window::changeCount());
    before = Window::changeCount();
    edit.enable(false);
    edit.show(false);
    edit.invalidate();
    // Each of these three calls counts exactly one change.
    EXPECT_EQ(before + 3, Window::changeCount());
}
}

namespace
{
TEST(WindowDeathTest, AnOperationOfAnotherKindFailsItsAssertion)
{
    // condition is a regular expression matched against the death output, so its parentheses are
    // escaped.
    struct Case
    {
        const char* call;
        std::function<void()> run;
        const char* condition;
    };
    const std::vector<Case> cases = {
        {"addString on a static", [] { Window(WindowKind::Static, 1).addString("x"); }, "abilities\\(\\)\\.hasItems"},
        {"insertTab on a combo box", [] { Window(WindowKind::ComboBox, 1).insertTab(0, "x"); },
         "myKind == WindowKind::TabControl"},
        {"setChecked on a push button", [] { Window(WindowKind::Button, 1).setChecked(true); },
         "abilities\\(\\)\\.checkable"},
        {"setTextLimit on a combo box", [] { Window(WindowKind::ComboBox, 1).setTextLimit(3); },
         "abilities\\(\\)\\.hasEditableText"},
        {"endDialog on an edit", [] { Window(WindowKind::Edit, 1).endDialog(1); }, "myKind == WindowKind::Dialog"},
        {"a null child", [] { Window(WindowKind::Dialog, 0).addChild(std::unique_ptr<Window>()); }, "aChild != NULL"}};
    for (const Case& testCase : cases)
    {
        // EXPECT_DEATH runs each call in a child process, so one case's death does not end the
        // loop.
        EXPECT_DEATH(testCase.run(), testCase.condition) << testCase.call;
    }
}
}

// A spoken value that equals the current one leaves the generation as it was. A different value is
// stored and bumps it.
TEST(WindowSpokenValueTest, OnlyAChangedValueCountsAsAChange)
{
    Platform::Window meter(Platform::WindowKind::Static, 1);
    meter.setSpokenValue("-12");
    const unsigned long before = meter.generation();
    meter.setSpokenValue("-12");
    EXPECT_EQ(before, meter.generation()) << "the same words again change nothing";
    meter.setSpokenValue("-11");
    EXPECT_EQ("-11", meter.spokenValue());
    EXPECT_GT(meter.generation(), before);
}
