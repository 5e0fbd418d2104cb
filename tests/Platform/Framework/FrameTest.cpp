/*
 * Drives the main frame of a miniature program on a headless backend and checks what a user would
 * see. That covers tool bar buttons, status bar panes and their widths, fly-by prompts and tool
 * tips, and how the view and status bar share the room a docked or hidden tool bar leaves. It also
 * covers the frame's initial and maximum sizes and the help topics command. FrameTest starts
 * TestApplication in SetUp, and the user and backend objects the tests use come from Fixture. The
 * FileDialogTest cases build their own backend and scripted user to check save and open dialogs.
 */
#include "MiniatureProgram.h"

#include "Platform/Framework/CommandIds.h"
#include "Platform/Framework/FileDialog.h"
#include "Platform/Framework/HelpViewer.h"
#include "Platform/Window/DialogResult.h"
#include "Platform/Window/DialogTemplate.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
using namespace Miniature;
using Platform::CommandIds;
using Platform::Rectangle;
using Platform::Window;

class FrameTest : public Fixture, public ::testing::Test
{
protected:
    // Asserting here stops a test whose program failed to start, so the bodies can dereference
    // frame() and view() without checks.
    void SetUp() override { ASSERT_TRUE(start(application)); }

    TestApplication application;
};

TEST_F(FrameTest, TheBarsHoldTheirButtonsAndPanes)
{
    const Window& toolBar = *application.frame()->toolBar();
    // The tool bar's children in order; the zeros are children without a command id, placed
    // between the groups of buttons.
    std::vector<int> ids;
    for (const Window* child : toolBar.children())
    {
        ids.push_back(child->id());
    }
    EXPECT_EQ((std::vector<int>{static_cast<int>(documentFirst), static_cast<int>(viewFirst), 0,
                                static_cast<int>(guarded), 0, static_cast<int>(CommandIds::helpTopics)}),
              ids);
    EXPECT_EQ("New Device", toolBar.findChild(static_cast<int>(documentFirst))->text());

    const Window& statusBar = *application.frame()->statusBar();
    std::vector<std::string> texts;
    for (const Window* pane : statusBar.children())
    {
        texts.push_back(pane->text());
    }
    EXPECT_EQ((std::vector<std::string>{"Ready", "CAP", "NUM", "SCRL"}), texts);
    // The message pane fills what the indicators leave, up to the first of them.
    const std::vector<Window*> panes = statusBar.children();
    // Pane 0 starts at the left edge and ends where pane 1 starts, and the last indicator ends at
    // the bar's right edge.
    EXPECT_EQ(0, panes[0]->rectangle().left);
    EXPECT_EQ(panes[1]->rectangle().left, panes[0]->rectangle().right);
    EXPECT_EQ(statusBar.rectangle().width(), panes[3]->rectangle().right);
    EXPECT_FALSE(panes[1]->isEnabled()); // no key-lock state is known: shown as off
}

TEST_F(FrameTest, FlyByPromptsShowTheFirstLineAndTipsTheSecond)
{
    Platform::MainFrame& frame = *application.frame();
    // The prompt's first line goes to the message pane and its second is the tool tip; a command
    // with no prompt, like unhandled, gives empty text for both.
    frame.showPrompt(documentFirst);
    EXPECT_EQ("Select a new device to control", frame.messageText());
    EXPECT_EQ("New Device", frame.toolTip(documentFirst));
    frame.showPrompt(unhandled);
    EXPECT_EQ("", frame.messageText());
    EXPECT_EQ("", frame.toolTip(unhandled));
    frame.showIdleMessage();
    EXPECT_EQ("Ready", frame.messageText());
    frame.showPrompt(CommandIds::appExit);
    EXPECT_EQ("Quit the application", frame.messageText()); // the program's prompt, not the framework's
}

// A tool disabled under the pointer gets no more pointer events: its prompt
// goes when it is disabled; another command's prompt stays.
TEST_F(FrameTest, ADisabledToolTakesItsPromptAway)
{
    Platform::MainFrame& frame = *application.frame();
    struct Case
    {
        unsigned prompted;
        std::string shownAfter;
    };
    for (const Case& test : {Case{guarded, "Ready"}, Case{documentFirst, "Select a new device to control"}})
    {
        // tick lets the frame take up the view's ready flag, which decides whether guarded is
        // enabled; the prompt is shown between the two ticks.
        application.view()->ready = true;
        user.tick();
        frame.showPrompt(test.prompted);
        ASSERT_NE("Ready", frame.messageText());
        application.view()->ready = false;
        user.tick();
        // Only the command that became disabled loses its prompt to Ready; documentFirst's prompt
        // stays.
        EXPECT_EQ(test.shownAfter, frame.messageText()) << test.prompted;
        // Back to the idle text so that the next case starts from Ready.
        frame.showIdleMessage();
    }
}

// Wherever the user docks the tool bar, the view and the status bar share
// what it leaves of the client area, and a frame fitted to the form gives
// the view the form's size.
TEST_F(FrameTest, TheViewAndTheStatusBarTakeWhatTheDockedToolBarLeaves)
{
    using Room = Platform::MainFrame::BarRoom;
    Platform::MainFrame& frame = *application.frame();
    const Window& view = application.view()->window();
    const Window& status = *frame.statusBar();
    struct Case
    {
        const char* side;
        Room room;
    };
    // A Room holds the bar's thickness on the left, top, right and bottom, in that order, as the
    // area below is built from it; floating takes no room.
    const Case cases[] = {{"top", Room{0, 30, 0, 0}},  {"left", Room{31, 0, 0, 0}}, {"right", Room{0, 0, 32, 0}},
                          {"bottom", Room{0, 0, 0, 33}}, {"floating", Room{}}};
    for (const Case& test : cases)
    {
        frame.toolBarDockedByUser(test.room);
        const Rectangle client = frame.window().clientRectangle();
        // The expected form area is the client rectangle less the room: for top, (0, 30,
        // client.right, client.bottom).
        const Rectangle area(test.room.left, test.room.top, client.right - test.room.right,
                             client.bottom - test.room.bottom);
        EXPECT_EQ(area, frame.formArea()) << test.side;
        // The view runs from the area's top to the status bar's top, and the status bar keeps its
        // own height at the area's bottom.
        EXPECT_EQ(Rectangle(area.left, area.top, area.right, status.rectangle().top), view.rectangle()) << test.side;
        EXPECT_EQ(Rectangle(area.left, area.bottom - status.rectangle().height(), area.right, area.bottom),
                  status.rectangle())
            << test.side;
        // Fitting the frame to a 300 by 150 form must give the view exactly that size, whatever
        // side the bar is on.
        frame.fitToForm(300, 150, false);
        EXPECT_EQ(300, view.rectangle().width()) << test.side;
        EXPECT_EQ(150, view.rectangle().height()) << test.side;
    }
    // A hidden bar takes nothing, wherever it was docked.
    frame.toolBarDockedByUser(Room{40, 0, 0, 0});
    // Hiding the bar while it is docked 40 wide on the left gives the view the left edge back.
    user.command(CommandIds::viewToolBar);
    EXPECT_EQ(0, view.rectangle().left);
    EXPECT_EQ(0, view.rectangle().top);
}

TEST_F(FrameTest, APromptTakesTheWholeStatusBarUntilTheIdleTextComesBack)
{
    Platform::MainFrame& frame = *application.frame();
    const Window& statusBar = *frame.statusBar();
    const std::vector<Window*> panes = statusBar.children();
    ASSERT_EQ(4u, panes.size());
    const int width = statusBar.rectangle().width();
    const int idleWidth = panes[0]->rectangle().width();
    // The idle pane must be narrower than the bar, or the widening below would prove nothing.
    ASSERT_LT(idleWidth, width);

    frame.showPrompt(CommandIds::appExit);
    // A prompt widens pane 0 to the whole bar and hides the three indicators.
    EXPECT_EQ(width, panes[0]->rectangle().width());
    for (std::size_t index = 1; index < panes.size(); ++index)
    {
        EXPECT_FALSE(panes[index]->isShown()) << panes[index]->text();
    }
    // The frame laid out again keeps the prompt whole.
    frame.recalcLayout();
    EXPECT_EQ(width, panes[0]->rectangle().width());

    frame.showIdleMessage();
    // The idle text brings back the original width, the boundary with the first indicator, and the
    // indicators themselves.
    EXPECT_EQ(idleWidth, panes[0]->rectangle().width());
    EXPECT_EQ(panes[1]->rectangle().left, panes[0]->rectangle().right);
    for (std::size_t index = 1; index < panes.size(); ++index)
    {
        EXPECT_TRUE(panes[index]->isShown()) << panes[index]->text();
    }
}

TEST_F(FrameTest, TheViewCommandsHideAndShowTheBarsAndTheViewTakesTheRoom)
{
    Platform::MainFrame& frame = *application.frame();
    const Window& view = application.view()->window();
    const int toolBarHeight = frame.toolBar()->rectangle().height();
    // With the tool bar shown and docked on top, the view starts right below it.
    EXPECT_EQ(toolBarHeight, view.rectangle().top);
    EXPECT_TRUE(frame.queryCommand(CommandIds::viewToolBar).checked);

    user.command(CommandIds::viewToolBar);
    EXPECT_FALSE(frame.toolBar()->isShown());
    // The checked state is read through commandState here and through queryCommand above, and both
    // follow the bar.
    EXPECT_FALSE(frame.commandState(CommandIds::viewToolBar)->checked);
    EXPECT_EQ(0, view.rectangle().top);

    user.command(CommandIds::viewStatusBar);
    EXPECT_FALSE(frame.statusBar()->isShown());
    // Without the status bar the view reaches the client's bottom.
    EXPECT_EQ(frame.window().clientRectangle().bottom, view.rectangle().bottom);

    user.command(CommandIds::viewToolBar);
    EXPECT_TRUE(frame.toolBar()->isShown());
    EXPECT_TRUE(frame.commandState(CommandIds::viewToolBar)->checked);
    EXPECT_EQ(toolBarHeight, view.rectangle().top);
}

TEST_F(FrameTest, TheInitialUpdateShrinksTheFrameToTheForm)
{
    const Platform::MainFrame& frame = *application.frame();
    // The form is 200 by 100 dialog units converted to pixels; after the initial update the
    // frame's width and the view's height must match it.
    const Rectangle form = Platform::DialogTemplate::toPixels(0, 0, 200, 100);
    EXPECT_EQ(form.width(), frame.window().rectangle().width());
    EXPECT_EQ(form.height(), application.view()->window().rectangle().height());
}

TEST_F(FrameTest, DraggingStopsAtTheMaximumTrackingSize)
{
    Platform::MainFrame& frame = *application.frame();
    // The limit is 125 average character widths by 41 character heights; a drag to 2000 by 2000 is
    // cut to it while the top-left corner at (5, 6) stays.
    const int maximumWidth = frame.averageCharacterWidth() * 125;
    const int maximumHeight = frame.characterHeight() * 41;
    EXPECT_EQ(Rectangle(5, 6, 5 + maximumWidth, 6 + maximumHeight), frame.resizeByUser(Rectangle(5, 6, 2000, 2000)));
    // A size within the limit, 300 by 200, passes unchanged and becomes the window's rectangle,
    // with the status bar still at the client's bottom.
    EXPECT_EQ(Rectangle(5, 6, 305, 206), frame.resizeByUser(Rectangle(5, 6, 305, 206)));
    EXPECT_EQ(Rectangle(5, 6, 305, 206), frame.window().rectangle());
    EXPECT_EQ(frame.window().clientRectangle().bottom, frame.statusBar()->rectangle().bottom);
}

// Every save dialog asks before it replaces a file that is there; an open
// dialog never asks, nor does a save dialog for a new name.
TEST(FileDialogTest, ASaveDialogAsksBeforeReplacingAFileAndAnOpenDialogNever)
{
    TemporaryFolder folder;
    const std::string present = folder.write("report.htm", "old");
    const std::string question = "report.htm already exists.\nDo you want to replace it?";
    Platform::HeadlessBackend backend;
    Platform::ScriptedUser user(backend);
    const std::string filter = "HTML Files (*.htm)|*.htm|All Files (*.*)|*.*||";
    Platform::FileDialog save(Platform::FileDialogKind::Save, "htm", filter);
    // The user picks report without an extension. The dialog adds the default htm, finds
    // report.htm present and asks, and the scripted yes lets it return that path.
    user.expectFileDialog(Platform::FileDialogKind::Save, folder.pathOf("report"));
    user.expectMessageBox(question, Platform::DialogResult::yes);
    ASSERT_TRUE(save.run());
    EXPECT_EQ(present, save.path());
    // fresh.htm does not exist, so this save asks nothing.
    user.expectFileDialog(Platform::FileDialogKind::Save, folder.pathOf("fresh"));
    ASSERT_TRUE(save.run());
    Platform::FileDialog open(Platform::FileDialogKind::Open, "htm", filter);
    // Opening a present file asks nothing either, so exactly one message box is shown in all.
    user.expectFileDialog(Platform::FileDialogKind::Open, present);
    ASSERT_TRUE(open.run());
    user.finish();
    ASSERT_EQ(1u, backend.messageBoxes().size());
    EXPECT_EQ(question, backend.messageBoxes()[0].text);
}

TEST_F(FrameTest, HelpTopicsOpensTheHelpFileOrSaysWhyNot)
{
    const std::string failure = "There was an error displaying the help file, 'Miniature.chm.'  The help file "
                                "and/or a suitable HTML Help file viewer may not be properly installed on your system";
    TemporaryFolder folder;
    const std::string present = folder.write("Miniature.chm", "topics");
    // pathOf gives an absolute path ending in the file name, which is 14 characters counting its
    // slash.
    const std::string path = Platform::HelpViewer::pathOf("Miniature.chm");
    EXPECT_EQ('/', path[0]);
    EXPECT_EQ("/Miniature.chm", path.substr(path.size() - 14));

    // No opener: the file goes to the desktop, which cannot show it.
    user.expectMessageBox(failure);
    EXPECT_FALSE(Platform::HelpViewer::showTopics(present));
    user.finish();
    // The file was still handed to the desktop once, even though showing it failed.
    EXPECT_EQ(std::vector<std::string>{present}, backend.openedDocuments());

    // Once the desktop can open documents, showing succeeds, the file becomes the second document
    // handed over, and no new box appears.
    backend.setDesktopOpens(true);
    EXPECT_TRUE(Platform::HelpViewer::showTopics(present));
    EXPECT_EQ(present, backend.openedDocuments().at(1));
    EXPECT_EQ(1u, backend.messageBoxes().size());

    // An opener would take a file that is not there, a folder or an unreadable
    // file and fail out of sight: the program says so itself.
    const std::string unreadable = folder.write("Locked.chm", "topics");
    std::filesystem::permissions(unreadable, std::filesystem::perms::none);
    // A process running as root still reads the file, so the permission case is expected only when
    // opening really fails.
    const bool rootReadsAnyway = std::ifstream(unreadable).is_open();
    std::vector<std::pair<std::string, std::string>> refused = {
        {folder.pathOf("Missing.chm"), "No such file or directory"}, {folder.path(), "Is a directory"}};
    if (!rootReadsAnyway)
    {
        refused.emplace_back(unreadable, "Permission denied");
    }
    for (const auto& [each, reason] : refused)
    {
        // SCOPED_TRACE names the path in any failure inside this pass.
        SCOPED_TRACE(each);
        // The message, then the system's reason.
        user.expectMessageBox(Platform::HelpViewer::failureText(each) + ": " + reason);
        EXPECT_FALSE(Platform::HelpViewer::showTopics(each));
        user.finish();
    }
    // None of the refused paths reached the desktop: there are still just the two from before.
    EXPECT_EQ(2u, backend.openedDocuments().size());
}

TEST(FileDialogTest, TheChoiceGivesPathNameAndTitle)
{
    Platform::HeadlessBackend backend;
    Platform::ScriptedUser user(backend);
    // The scripted choice has no extension, and the second expectation cancels the next run.
    user.expectFileDialog(Platform::FileDialogKind::Save, "/tmp/out/report", "HTML Files (*.htm)|*.htm|All Files (*.*)|*.*||");
    user.expectFileDialogCancelled(Platform::FileDialogKind::Save);
    Platform::FileDialog dialog(Platform::FileDialogKind::Save, "htm", "HTML Files (*.htm)|*.htm|All Files (*.*)|*.*||");
    ASSERT_TRUE(dialog.run());
    // htm is appended; fileName is the last path component and fileTitle is that name without its
    // extension.
    EXPECT_EQ("/tmp/out/report.htm", dialog.path());
    EXPECT_EQ("report.htm", dialog.fileName());
    EXPECT_EQ("report", dialog.fileTitle());
    // A cancelled dialog makes run return false.
    EXPECT_FALSE(dialog.run());
    user.finish();
}
}
