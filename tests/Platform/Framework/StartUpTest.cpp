/*
 * Tests the miniature program's start-up and shutdown: what the command line opens, how bad files,
 * an uncreatable frame or view, and a close during the start end the program with exit code 1 or
 * 0, and the order in which the document, view and frame steps run. It also covers how exit, the
 * close box and the session end close the document, asking about unsaved changes where that
 * applies. Tests either call Fixture::start and drive the program through the scripted user, or
 * call application.main and check its result. Expected message boxes and dialogs, with the answers
 * to give, are set up before the step that shows them, and each test calls finish afterwards.
 */
#include "MiniatureProgram.h"

#include "Platform/Framework/CommandIds.h"
#include "Platform/Framework/MessageBox.h"
#include "Platform/Framework/RecentFileList.h"
#include "Platform/Window/Backend.h"
#include "Platform/Window/DialogResult.h"
#include "Platform/SteadyWait.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

namespace
{
using namespace Miniature;
using Platform::CommandIds;

bool logged(const std::string& anEntry)
{
    // True when the entry appears anywhere in the log, whatever its position.
    return std::find(log.begin(), log.end(), anEntry) != log.end();
}

class StartUpTest : public Fixture, public ::testing::Test
{
};

TEST_F(StartUpTest, WithoutArgumentsANewDocumentIsMadeAndTheFrameShownAfterTheInitialUpdate)
{
    TestApplication application;
    ASSERT_TRUE(start(application));

    ASSERT_NE(nullptr, application.document());
    EXPECT_EQ(newTitle, application.document()->title());
    EXPECT_EQ("", application.document()->pathName());
    EXPECT_EQ("Vorna - Miniat", application.frame()->window().text());
    // The new document comes first, then the base initial update's "update 0", then the view's own
    // entry.
    const std::vector<std::string> expected = {"new document", "update 0", "initial update"};
    EXPECT_EQ(expected, log);
    // The view ran before the program showed its frame.
    EXPECT_FALSE(application.view()->frameShownAtInitialUpdate);
    EXPECT_TRUE(application.frame()->window().isShown());
    EXPECT_EQ(std::vector<Platform::Window*>{&application.frame()->window()}, backend.openWindows());
    // One painting, from the updateWindow call at the end of initInstance.
    EXPECT_EQ(1u, backend.paintings());
    EXPECT_EQ(application.view(), application.document()->firstView());
    // The poll timer was set in the view's onInitialUpdate.
    EXPECT_TRUE(backend.isTimerRunning(application.view()->window(), pollTimer));
}

TEST_F(StartUpTest, AFileArgumentOpensThatFile)
{
    TemporaryFolder files;
    const std::string path = files.write("first.mnt", "content");
    TestApplication application;
    // The "-x" before the path does not stop the path being taken as the file to open.
    ASSERT_TRUE(start(application, {"-x", path}));

    EXPECT_EQ(path, application.document()->pathName());
    // The title is the file name alone, without its folder.
    EXPECT_EQ("first.mnt", application.document()->title());
    EXPECT_EQ("first.mnt - Miniat", application.frame()->window().text());
    EXPECT_TRUE(logged("open document"));
    EXPECT_FALSE(logged("new document"));
    EXPECT_EQ(std::vector<std::string>{path}, application.recentFiles()->files());
}

TEST_F(StartUpTest, AFileThatCannotBeOpenedEndsTheStartWithItsMessage)
{
    TemporaryFolder files;
    const std::string path = files.pathOf("missing.mnt");
    // Expected before main runs, since the start shows this message itself.
    user.expectMessageBox("The file " + path + " could not be opened: No such file or directory");
    TestApplication application;
    // main returns 1 when initInstance fails, and no frame is left behind.
    EXPECT_EQ(1, application.main({path}));
    user.finish();
    EXPECT_EQ(nullptr, application.mainFrame());
    EXPECT_TRUE(backend.openWindows().empty());
    EXPECT_EQ("Miniature", backend.messageBoxes().at(0).caption);
}

TEST_F(StartUpTest, OnlyARegularFileIsOpenedAndNothingBlocks)
{
    TemporaryFolder files;
    const std::string fifo = files.pathOf("fifo.mnt");
    // Opening a named pipe for reading can wait for a writer; the test expects a message instead
    // of a wait.
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    const std::pair<std::string, std::string> cases[] = {
        {fifo, "Is a named pipe"}, {files.path(), "Is a directory"}, {"/dev/zero", "Is a character device"}};
    for (const auto& [path, reason] : cases)
    {
        user.expectMessageBox("The file " + path + " could not be opened: " + reason);
        TestApplication application;
        EXPECT_EQ(1, application.main({path}));
        user.finish();
        EXPECT_EQ(nullptr, application.mainFrame()) << path;
        EXPECT_TRUE(backend.openWindows().empty()) << path;
    }
}

// The start-up waits on a unit (opening the device it was given) and a close
// comes meanwhile: the program ends as a close ends it, with the exit code 0,
// its document closed and no loop run.
TEST_F(StartUpTest, ACloseWhileTheStartWaitsEndsTheProgramWithZero)
{
    // Runs the normal start and then waits, so the close arrives in the middle of the start-up.
    class WaitingApplication : public TestApplication
    {
    public:
        bool initInstance() override
        {
            if (!TestApplication::initInstance())
            {
                return false;
            }
            // The interrupt stands for the close arriving; the program is expected to end inside
            // this wait, so "started" must never be logged.
            Platform::SteadyWait::interrupt();
            Platform::SteadyWait::wait(20000, []() {});
            log.push_back("started");
            return true;
        }
    } application;
    EXPECT_EQ(0, application.main({}));
    EXPECT_FALSE(logged("started"));
    EXPECT_TRUE(logged("close document"));
    EXPECT_EQ(nullptr, application.mainFrame());
    // The interrupted state does not outlast the program.
    EXPECT_FALSE(Platform::SteadyWait::isInterrupted());
}

TEST_F(StartUpTest, ExitHidesTheFrameAndTheEndOfTheLoopClosesTheDocument)
{
    TestApplication application;
    ASSERT_TRUE(start(application));
    // Watch reports whether the frame still exists after exit.
    Platform::Window::Watch frame(application.frame()->window());
    // Cleared so only entries from the exit itself are checked.
    log.clear();

    EXPECT_TRUE(user.command(CommandIds::appExit));
    EXPECT_TRUE(backend.isQuitPosted());
    EXPECT_TRUE(application.isClosing());
    EXPECT_TRUE(backend.openWindows().empty());
    ASSERT_TRUE(frame.alive()); // a handler still running keeps its document
    EXPECT_FALSE(frame.get()->isShown());
    EXPECT_TRUE(log.empty());

    // Only the loop's end destroys the frame and closes the document, leaving just that one entry.
    EXPECT_EQ(0, application.run());
    EXPECT_FALSE(frame.alive());
    EXPECT_EQ(std::vector<std::string>{"close document"}, log);
    EXPECT_EQ(nullptr, application.mainFrame());
}

TEST_F(StartUpTest, ALoopOfTheProgramsOwnSeesTheQuitRequestWhileItsDocumentLives)
{
    TestApplication application;
    ASSERT_TRUE(start(application));
    // Like a download that pumps messages while the user closes the window.
    backend.later([&]() { user.closeWindow(); });
    bool quitSeen = false;
    while (Platform::Backend::current().hasPendingMessage() && !quitSeen)
    {
        // pumpMessage returns false once it takes the quit request.
        quitSeen = !application.pumpMessage();
    }
    EXPECT_TRUE(quitSeen);
    ASSERT_NE(nullptr, application.document());
    EXPECT_EQ(newTitle, application.document()->title());
    // The own loop took the quit, so one is posted again for run to end on.
    Platform::Backend::current().postQuit(0); // passed on to the program's main loop
    EXPECT_EQ(0, application.run());
    EXPECT_EQ(nullptr, application.document());
}

TEST_F(StartUpTest, AModifiedDocumentAsksBeforeExitAndCancelKeepsItOpen)
{
    TestApplication application;
    ASSERT_TRUE(start(application));
    application.document()->setModified();

    // Cancel stops the exit: the frame stays and no quit is posted.
    user.expectMessageBox("Save changes to Vorna?", Platform::DialogResult::cancel);
    user.command(CommandIds::appExit);
    EXPECT_NE(nullptr, application.mainFrame());
    EXPECT_FALSE(backend.isQuitPosted());

    // No discards the changes and lets the exit go on.
    user.expectMessageBox("Save changes to Vorna?", Platform::DialogResult::no);
    user.command(CommandIds::appExit);
    user.finish();
    EXPECT_TRUE(backend.isQuitPosted());
    EXPECT_EQ(0, application.run());
    EXPECT_EQ(nullptr, application.mainFrame());
}

TEST_F(StartUpTest, TheCloseBoxAndTheSessionEndCloseTheProgram)
{
    // Both ways of closing run on a modified document; only the close box asks.
    for (bool sessionEnds : {false, true})
    {
        TestApplication application;
        ASSERT_TRUE(start(application));
        application.document()->setModified();
        if (sessionEnds)
        {
            user.endSession(); // no question: the desktop is going away
        }
        else
        {
            user.expectMessageBox("Save changes to Vorna?", Platform::DialogResult::no);
            user.closeWindow();
        }
        user.finish();
        EXPECT_TRUE(backend.isQuitPosted()) << sessionEnds;
        EXPECT_EQ(0, application.run()) << sessionEnds;
        EXPECT_EQ(nullptr, application.mainFrame()) << sessionEnds;
    }
}

TEST_F(StartUpTest, AFrameOrViewThatCannotBeMadeEndsTheStart)
{
    for (bool withToolBar : {false, true})
    {
        // Without the tool bar the frame fails; with it, the view has no template and fails, so
        // both cases end the start.
        TestApplication application(Miniature::resources(withToolBar, !withToolBar));
        EXPECT_EQ(1, application.main({})) << withToolBar;
        EXPECT_EQ(nullptr, application.mainFrame()) << withToolBar;
        EXPECT_EQ(nullptr, application.document()) << withToolBar;
        EXPECT_TRUE(backend.openWindows().empty()) << withToolBar;
        // A document that never opened is not closed either.
        EXPECT_TRUE(log.empty()) << withToolBar;
    }
}

TEST_F(StartUpTest, MessageBoxesCarryTheProgramsNameAndAFittingIcon)
{
    TestApplication application;
    user.expectMessageBox("Windows sockets initialization failed.");
    user.expectMessageBox("Go on?", Platform::DialogResult::no);
    // showString shows resource string 104, and a plain message answers ok.
    EXPECT_EQ(Platform::DialogResult::ok, Platform::MessageBox::showString(104));
    EXPECT_EQ(Platform::DialogResult::no, Platform::MessageBox::show("Go on?", Platform::MessageBoxButtons::YesNo));
    user.finish();
    EXPECT_EQ("Miniature", backend.messageBoxes().at(0).caption);
    // A plain message gets the warning icon and a yes/no question the question icon.
    EXPECT_EQ(Platform::MessageBoxIcon::Warning, backend.messageBoxes().at(0).icon);
    EXPECT_EQ(Platform::MessageBoxIcon::Question, backend.messageBoxes().at(1).icon);
}

TEST_F(StartUpTest, ARelativeFileArgumentIsKeptAsAFullPath)
{
    TemporaryFolder files;
    files.write("here.mnt", "");
    const std::string previous = std::filesystem::current_path().string();
    // Works from the folder so that "here.mnt" is relative to it.
    std::filesystem::current_path(files.path());
    TestApplication application;
    const bool started = start(application, {"here.mnt"});
    // Restored before any assertion, so a failure cannot leave the process in the temporary
    // folder.
    std::filesystem::current_path(previous);
    ASSERT_TRUE(started);
    EXPECT_EQ(files.pathOf("here.mnt"), application.document()->pathName());
    EXPECT_EQ(files.pathOf("here.mnt"), application.recentFiles()->file(0));
}

TEST_F(StartUpTest, UpdateAllViewsSkipsTheSender)
{
    TestApplication application;
    ASSERT_TRUE(start(application));
    log.clear();
    application.document()->updateAllViews(nullptr, 7);
    application.document()->updateAllViews(application.view(), 8);
    // A null sender reaches the view; with the view as sender it is skipped, so only hint 7 is
    // logged.
    EXPECT_EQ(std::vector<std::string>{"update 7"}, log);
}

TEST_F(StartUpTest, FileOpenAsksWithTheTemplatesFilterAndOpensTheChoice)
{
    TemporaryFolder files;
    const std::string path = files.write("chosen.mnt", "");
    TestApplication application;
    ASSERT_TRUE(start(application));
    // The dialog answers "chosen" without an extension, and the document that opens is chosen.mnt,
    // so the template's extension is added.
    user.expectFileDialog(Platform::FileDialogKind::Open, files.pathOf("chosen"),
                          "Miniature Files (*.mnt)|*.mnt|All Files (*.*)|*.*||");
    user.command(CommandIds::fileOpen);
    user.finish();
    EXPECT_EQ(path, application.document()->pathName());
    EXPECT_EQ("chosen.mnt - Miniat", application.frame()->window().text());
    // The Open dialog insists that the chosen file exists.
    EXPECT_TRUE(backend.fileDialogs().at(0).fileMustExist);

    // The same file again is already open: no second opening.
    log.clear();
    // The file already open gives back the existing document, without a second opening in the log.
    EXPECT_EQ(application.document(), application.openDocumentFile(path));
    EXPECT_TRUE(log.empty());
}
}
