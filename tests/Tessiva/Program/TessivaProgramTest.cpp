// The remote-control program as a whole, headless: a scripted user answers
// its dialogs and drives the poll timer; the unit emulator is the unit on line.
#include "tests/support/FullDisk.h"
#include "tests/support/PortLink.h"
#include "tests/support/PortProfile.h"

#include "Platform/FileReplacement.h"
#include "Platform/Framework/CommandIds.h"
#include "Platform/Framework/MinMaxInfo.h"
#include "Platform/ProfileStore.h"
#include "Platform/Window/DialogResult.h"
#include "Platform/Window/HeadlessBackend.h"
#include "Platform/Window/Testing/ScriptedUser.h"
#include "Platform/Window/Window.h"
#include "Tessiva/CTessivaDoc.h"
#include "Tessiva/DeviceSettings.h"
#include "Tessiva/OpenDeviceDialog.h"
#include "Tessiva/Panels/DevicePanel.h"
#include "Tessiva/Panels/DeviceTabControl.h"
#include "Tessiva/Panels/UnitFrontPanel.h"
#include "Tessiva/Program/CMainFrame.h"
#include "Tessiva/Program/CTessivaApp.h"
#include "Tessiva/Program/FrontPanelFactory.h"
#include "Tessiva/Program/PanelFactory.h"
#include "Tessiva/Program/TessivaResources.h"
#include "Tessiva/Program/TessivaView.h"
#include "Toolkit/Parameter/Observer.h"
#include "Toolkit/Parameter/Parameter.h"
#include "Toolkit/Parameter/ParameterId.h"
#include "Toolkit/Parameter/VornaException.h"
#include "tests/emulator/UnitEmulator.h"
#include "tests/emulator/UnitFault.h"
#include "tests/emulator/models/Kq310Unit.h"
#include "tests/emulator/models/Kq350Unit.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using Emulator::UnitEmulator;
using Emulator::UnitFault;
using Platform::CommandIds;
using Platform::FileDialogKind;
using Platform::ScriptedUser;
using Platform::Window;
using R = TessivaResources;

namespace
{
// Indices into the Open Device dialog's device type combo, passed to pick; the same value picks
// the model in openDevice and choose.
const int kq310 = 0;
const int kq330 = 1;
const int kq350 = 2;
// Every KQ310 unit given to the emulator sits here; the tab text shows it as "9080" and
// DeviceKey(1, kq310Address) finds its parameters.
const std::uint16_t kq310Address = 0x9080; // the only address a KQ310 is opened at
const unsigned cancel = Platform::DialogResult::cancel;
// The exact message box text expected whenever opening, re-reading or switching to a unit gets no
// usable answer.
const char* const notResponding = "The device is not responding.";
const int yes = Platform::DialogResult::yes;
const int no = Platform::DialogResult::no;

// The save dialog's question before it replaces aName.
std::string replaceQuestion(const std::string& aName)
{
    // The file name alone, not the full path, goes into the question, so callers pass only the
    // filename part.
    return aName + " already exists.\nDo you want to replace it?";
}

// A program whose network support cannot start.
class NoSocketsApp : public CTessivaApp
{
protected:
    // Returning false makes start() fail before any frame exists, which the sockets test checks
    // through frame() being null.
    bool startSockets() override { return false; }
};

// Keeps the last value of the parameter it watches.
class ValueObserver : public Observer
{
public:
    // Ignores subjects that are not Parameters; each update from a Parameter overwrites value, so
    // it always holds the latest short seen.
    void update(Subject* aSubject) override
    {
        Parameter* parameter = dynamic_cast<Parameter*>(aSubject);
        if (parameter != nullptr)
        {
            value = parameter->value().toShort();
        }
    }
    // -1000 marks "never updated", so a test that flips a unit value relative to this can tell an
    // update from the starting state.
    int value = -1000;
};

// Looks at the screen while a panel is made: the device is open by then.
class WatchingPanelFactory : public PanelFactory
{
public:
    explicit WatchingPanelFactory(Platform::HeadlessBackend& aBackend) : myBackend(aBackend) {}

    // Captures the screen at the moment a panel is built, which is after the device has opened but
    // before the opening box and wait cursor are taken down, then builds the panel as usual.
    std::unique_ptr<DevicePanel> createPanel(int aDeviceType, Window* aTabControl, const DeviceKey& aKey,
                                             CTessivaDoc& aDocument, TessivaView& aView) override
    {
        for (Window* window : myBackend.openWindows())
        {
            // Only a shown opening box counts; its text child and caption are copied so the test
            // can check them after the box has gone.
            if (window->templateId() == TessivaResources::openingDeviceBox && window->isShown())
            {
                boxText = window->findChild(TessivaResources::openingText)->text();
                boxCaption = window->text();
            }
        }
        waitCursor = myBackend.isWaitCursorShown();
        timerRunning = myBackend.isTimerRunning(aView.window(), TessivaView::pollTimer);
        return PanelFactory::createPanel(aDeviceType, aTabControl, aKey, aDocument, aView);
    }

    std::string boxText;
    std::string boxCaption;
    bool waitCursor = false;
    // Starts true so that the test's EXPECT_FALSE can only pass if createPanel actually ran and
    // saw the poll timer stopped; waitCursor starts false for the same reason.
    bool timerRunning = true;

private:
    Platform::HeadlessBackend& myBackend;
};

// A panel that cannot be made.
class FailingPanelFactory : public PanelFactory
{
public:
    std::unique_ptr<DevicePanel> createPanel(int, Window*, const DeviceKey&, CTessivaDoc&, TessivaView&) override
    {
        // The program must show this exception's text as its message box and close the device
        // again, which the panel-failure test expects word for word.
        throw VornaException("Couldn't find parameter (42, 0)");
    }
};

std::string fileText(const std::string& aPath)
{
    // Opens in binary so the bytes come back unchanged; a path that cannot be opened yields an
    // empty string, which several tests use as "no file written".
    std::ifstream in(aPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string tabText(const Window& aTabs, int anIndex)
{
    return aTabs.itemText(anIndex);
}
}

class TessivaProgramTest : public testing::Test
{
protected:
    // The profile maps port 1, which the dialog shows as COM1, to the emulator's device path, so
    // every on-line opening in these tests talks to the emulator; user is built on backend, which
    // is declared before it.
    TessivaProgramTest() : user(backend) { profile.map(1, emulator.devicePath()); }

    // Ends the program in the destructor body, while every member is still alive, including
    // splashWaits, which the splash-wait lambda writes into.
    ~TessivaProgramTest() override { app.reset(); }

    // Starts the program; aDialog plays the Open Device dialog that the
    // start-up shows (Cancel when empty), and a message box with aMessage
    // follows it when that is not empty.
    void start(const ScriptedUser::DialogScript& aDialog = ScriptedUser::DialogScript(),
               const std::string& aMessage = std::string())
    {
        // An empty script means the user cancels the start-up dialog, so every start passes
        // through exactly one Open Device dialog.
        if (aDialog)
        {
            user.expectDialog(OpenDeviceDialog::templateId, aDialog);
        }
        else
        {
            user.expectDialog(OpenDeviceDialog::templateId, cancel);
        }
        if (!aMessage.empty())
        {
            user.expectMessageBox(aMessage);
        }
        // The splash wait is replaced by a recorder, so the start neither sleeps nor loses the
        // requested durations.
        app = std::make_unique<CTessivaApp>();
        app->setSplashWait([this](unsigned aMilliseconds) { splashWaits.push_back(aMilliseconds); });
        ASSERT_TRUE(app->start({}));
        user.lookAt(app->frame()->window());
        user.finish();
    }

    // The user's choices in the Open Device dialog.
    ScriptedUser::DialogScript choose(int aModel, bool anOffLine)
    {
        // The off-line box is clicked only when its state differs from the wish, since a click
        // toggles it; port index 0 is the first port, shown as COM1 in the tab texts.
        return [this, aModel, anOffLine](Window&) {
            user.pick(OpenDeviceDialog::deviceTypeComboId, aModel);
            if (user.control(OpenDeviceDialog::offLineCheckId).isChecked() != anOffLine)
            {
                user.click(OpenDeviceDialog::offLineCheckId);
            }
            user.pick(OpenDeviceDialog::portComboId, 0);
            user.click(Platform::DialogResult::ok);
        };
    }

    void openDevice(int aModel, bool anOffLine)
    {
        user.expectDialog(OpenDeviceDialog::templateId, choose(aModel, anOffLine));
        // Drives the New Device command, which shows the dialog scripted just above.
        ASSERT_TRUE(user.command(R::newDeviceCommand));
        user.finish();
    }

    // Exports the selected device's text and HTML reports as report.txt and report.htm.
    void exportReports(const TemporaryFolder& aFolder)
    {
        // Typed without an extension, the first name is saved as report.txt; the second is typed
        // with ".htm" already on it.
        user.expectFileDialog(FileDialogKind::Save, aFolder.pathOf("report"));
        ASSERT_TRUE(user.command(R::exportTextCommand));
        user.expectFileDialog(FileDialogKind::Save, aFolder.pathOf("report.htm"));
        ASSERT_TRUE(user.command(R::exportHtmlCommand));
        user.finish();
    }

    TessivaView& view() const { return *app->view(); }
    Window& tabs() const { return *view().tabs().window(); }
    // The view's poll timer running is what these tests call polling, whether or not any device is
    // open.
    bool polling() const { return backend.isTimerRunning(view().window(), TessivaView::pollTimer); }
    // Asks the frame whether a command is enabled, as the menu would, without running it.
    bool enabled(unsigned aCommand) const { return app->frame()->queryCommand(aCommand).enabled; }

    PortProfile profile;
    UnitEmulator emulator;
    Platform::HeadlessBackend backend;
    ScriptedUser user;
    std::unique_ptr<CTessivaApp> app;
    std::vector<unsigned> splashWaits;
};

TEST_F(TessivaProgramTest, StartUpShowsTheSplashThenTheOpenDeviceDialogBeforeTheWindow)
{
    bool splashShown = false;
    app = std::make_unique<CTessivaApp>();
    app->setSplashWait([&](unsigned aMilliseconds) {
        splashWaits.push_back(aMilliseconds);
        for (Window* window : backend.openWindows())
        {
            if (window->templateId() == R::splashDialog)
            {
                // The splash must stand centred: its left and right edges add up to the screen
                // width within one pixel, and likewise vertically.
                const Platform::Rectangle placed = window->rectangle();
                const Platform::Rectangle screen = backend.screenArea();
                EXPECT_LE(std::abs(placed.left + placed.right - screen.width()), 1);
                EXPECT_LE(std::abs(placed.top + placed.bottom - screen.height()), 1);
                splashShown = window->findChild(R::splashPicture) != nullptr &&
                              window->findChild(R::splashPicture)->image() == R::splashBitmap;
            }
        }
    });
    user.expectDialog(OpenDeviceDialog::templateId, [&](Window& aDialog) {
        // By the time the Open Device dialog runs, exactly one splash wait of 1750 ms has been
        // asked for, the frame is still hidden and no poll timer has started yet.
        EXPECT_EQ(std::vector<unsigned>({1750u}), splashWaits);
        EXPECT_FALSE(app->frame()->window().isShown());
        EXPECT_FALSE(backend.isTimerRunning(app->view()->window(), TessivaView::pollTimer));
        aDialog.endDialog(cancel);
    });
    ASSERT_TRUE(app->start({}));
    user.lookAt(app->frame()->window());
    user.finish();

    EXPECT_TRUE(splashShown);
    for (Window* window : backend.openWindows())
    {
        // After start-up no splash window is left open.
        EXPECT_NE(R::splashDialog, window->templateId());
    }
    EXPECT_EQ("Vorna", app->document()->title());
    EXPECT_EQ("Vorna - Tessiva", app->frame()->window().text());
    EXPECT_TRUE(app->frame()->window().isShown());
    // Cancel leaves no tab and a timer that polls nothing.
    EXPECT_EQ(0, tabs().itemCount());
    EXPECT_TRUE(polling());
    // The timer keeps running at TessivaView::pollPeriod even with no device, and each of three
    // ticks is taken.
    EXPECT_EQ(TessivaView::pollPeriod, backend.timerPeriod(view().window(), TessivaView::pollTimer));
    EXPECT_EQ(3u, user.tick(3));
    // The dialog's settings were written although it was cancelled.
    EXPECT_EQ(2, Platform::ProfileStore("Tessiva").getInt("Settings", "device type", -1));
}

TEST_F(TessivaProgramTest, WithoutDevicesOnlyNewDeviceIsEnabled)
{
    start();
    // These five commands need a selected device, so none is enabled until one is opened; after
    // that, Close and Export HTML are.
    for (unsigned command : {R::closeDeviceCommand, R::saveConfigurationCommand, R::openConfigurationCommand,
                             R::exportTextCommand, R::exportHtmlCommand})
    {
        EXPECT_FALSE(enabled(command)) << command;
    }
    EXPECT_TRUE(enabled(R::newDeviceCommand));
    openDevice(kq350, true);
    EXPECT_TRUE(enabled(R::closeDeviceCommand));
    EXPECT_TRUE(enabled(R::exportHtmlCommand));
}

TEST_F(TessivaProgramTest, SocketsThatDoNotStartEndTheProgramBeforeAnyWindow)
{
    // A stack program is enough here, since start() returns before any window or device exists.
    NoSocketsApp program;
    user.expectMessageBox("Windows sockets initialization failed.");
    EXPECT_FALSE(program.start({}));
    EXPECT_EQ(nullptr, program.frame());
    user.finish();
}

struct PlacementCase
{
    // Fewer than six values leaves the later keys unwritten, which is how the last case drops y2.
    std::vector<int> stored; // flags, showCmd, x1, y1, x2, y2
    bool restored;
    Platform::Rectangle expected;
};

class PlacementTest : public TessivaProgramTest, public testing::WithParamInterface<PlacementCase>
{
};

TEST_P(PlacementTest, TheStoredPlacementIsRestoredAndKeptOnTheScreen)
{
    const char* const names[] = {"flags", "showCmd", "x1", "y1", "x2", "y2"};
    {
        // The store is closed at the end of the block, before start() reads the settings.
        Platform::ProfileStore store("Tessiva");
        for (std::size_t i = 0; i < GetParam().stored.size(); ++i)
        {
            ASSERT_TRUE(store.writeInt("Settings", names[i], GetParam().stored[i]));
        }
    }
    start();
    const Platform::Rectangle placed = app->frame()->window().rectangle();
    // Worked example on the 1024 by 768 screen: a left of 5000 is pulled back to 992 and a top of
    // 900 to 736 (screen size less one 32-pixel icon), while right and bottom stay as stored; a
    // negative x2 or a missing y2 means the stored placement is not used, so the left differs from
    // the stored 77.
    if (GetParam().restored)
    {
        EXPECT_EQ(GetParam().expected.left, placed.left);
        EXPECT_EQ(GetParam().expected.top, placed.top);
        EXPECT_EQ(GetParam().expected.right, placed.right);
        EXPECT_EQ(GetParam().expected.bottom, placed.bottom);
    }
    else
    {
        EXPECT_NE(GetParam().expected.left, placed.left);
    }
    EXPECT_TRUE(app->frame()->window().isShown());
}

// The headless screen is 1024 by 768 with 32-pixel icons.
INSTANTIATE_TEST_SUITE_P(Placements, PlacementTest,
                         testing::Values(PlacementCase{{0, 1, 40, 30, 640, 500}, true, {40, 30, 640, 500}},
                                         PlacementCase{{0, 1, 5000, 900, 5600, 1200}, true, {992, 736, 5600, 1200}},
                                         PlacementCase{{0, 1, 992, 736, 1200, 900}, true, {992, 736, 1200, 900}},
                                         PlacementCase{{0, 1, 77, 30, -1, 500}, false, {77, 30, 0, 0}},
                                         PlacementCase{{0, 1, 77, 30, 640}, false, {77, 30, 0, 0}}));

struct UnshowablePlacementCase
{
    const char* name;
    std::vector<int> stored; // flags, showCmd, x1, y1, x2, y2
};

// Writes a placement into the program's settings before it starts.
class StoredPlacementTest : public TessivaProgramTest
{
protected:
    void store(const std::vector<int>& someValues)
    {
        const char* const names[] = {"flags", "showCmd", "x1", "y1", "x2", "y2"};
        Platform::ProfileStore profile("Tessiva");
        for (std::size_t i = 0; i < someValues.size(); ++i)
        {
            ASSERT_TRUE(profile.writeInt("Settings", names[i], someValues[i]));
        }
    }
};

class UnshowablePlacementTest : public StoredPlacementTest,
                                public testing::WithParamInterface<UnshowablePlacementCase>
{
};

// A stored rectangle the window could not be seen in (turned inside out,
// smaller than the frame may be, or wholly off the screen) is left aside: the
// window stands where it stands with nothing stored, shown normally.
TEST_P(UnshowablePlacementTest, FallsBackToTheDefaultPlacement)
{
    // The first run with nothing stored gives the default rectangle to compare against; that run
    // is ended before the bad placement is written.
    start();
    const Platform::Rectangle defaultPlace = app->frame()->window().rectangle();
    app->exitInstance();
    app.reset();

    // Worked example: NarrowerThanTheFrameMay is 151 - 40 = 111 wide, one less than the frame's
    // least 112; LowerThanTheFrameMay is 56 - 30 = 26 high, one less than 27.
    store(GetParam().stored);
    start();
    const Platform::WindowPlacement shown = app->frame()->placement();
    EXPECT_TRUE(app->frame()->window().isShown());
    EXPECT_EQ(Platform::WindowPlacement::showNormal, shown.showCommand);
    // Every such case must land on exactly the default rectangle and show normally, even the one
    // stored as maximised.
    EXPECT_EQ(defaultPlace, app->frame()->window().rectangle());
}

// The headless screen is 1024 by 768 with 32-pixel icons; the frame is at
// least 112 by 27.
INSTANTIATE_TEST_SUITE_P(
    Placements, UnshowablePlacementTest,
    testing::Values(UnshowablePlacementCase{"RightBeforeLeft", {0, 1, 600, 30, 100, 500}},
                    UnshowablePlacementCase{"BottomAboveTop", {0, 1, 40, 500, 640, 100}},
                    UnshowablePlacementCase{"NoWidth", {0, 1, 40, 30, 40, 500}},
                    UnshowablePlacementCase{"NarrowerThanTheFrameMay", {0, 1, 40, 30, 151, 500}},
                    UnshowablePlacementCase{"LowerThanTheFrameMay", {0, 1, 40, 30, 640, 56}},
                    UnshowablePlacementCase{"WhollyLeftOfTheScreen", {0, 1, -3000, 30, -2000, 500}},
                    UnshowablePlacementCase{"WhollyAboveTheScreen", {0, 1, 40, -900, 640, -100}},
                    UnshowablePlacementCase{"MaximisedInsideOut", {2, 3, 600, 30, 100, 500}}),
    [](const testing::TestParamInfo<UnshowablePlacementCase>& anInfo) { return std::string(anInfo.param.name); });

struct ShowCommandCase
{
    const char* name;
    int stored;
    int shown;
};

class ShowCommandTest : public StoredPlacementTest, public testing::WithParamInterface<ShowCommandCase>
{
};

// Hidden, minimised or a show command nobody knows: the window is shown
// normally in the stored rectangle; maximised stays maximised.
TEST_P(ShowCommandTest, OnlyNormalAndMaximisedAreShown)
{
    const ShowCommandCase& given = GetParam();
    // The stored rectangle is valid, so only the show command varies between cases.
    store({0, given.stored, 40, 30, 640, 500});
    start();
    EXPECT_TRUE(app->frame()->window().isShown());
    const Platform::WindowPlacement shown = app->frame()->placement();
    EXPECT_EQ(given.shown, shown.showCommand);
    // The normal rectangle is kept even when the window is maximised.
    EXPECT_EQ(Platform::Rectangle(40, 30, 640, 500), shown.normal);
    // Maximised fills the screen area; every other case shows in the stored rectangle.
    EXPECT_EQ(given.shown == Platform::WindowPlacement::showMaximized ? backend.screenArea()
                                                                       : Platform::Rectangle(40, 30, 640, 500),
              app->frame()->window().rectangle());
}

INSTANTIATE_TEST_SUITE_P(Placements, ShowCommandTest,
                         testing::Values(ShowCommandCase{"Hidden", 0, 1}, ShowCommandCase{"Normal", 1, 1},
                                         ShowCommandCase{"Minimised", 2, 1}, ShowCommandCase{"Maximised", 3, 3},
                                         ShowCommandCase{"Unknown", 7, 1}, ShowCommandCase{"Negative", -5, 1}),
                         [](const testing::TestParamInfo<ShowCommandCase>& anInfo) {
                             return std::string(anInfo.param.name);
                         });

TEST_F(TessivaProgramTest, ExitTheCloseBoxAndTheSessionEndSaveThePlacement)
{
    // Exit command, close box and end of session are each run in turn, with a fresh program
    // started for each.
    const std::vector<std::function<void(ScriptedUser&)>> ways = {
        [](ScriptedUser& aUser) { aUser.command(CommandIds::appExit); },
        [](ScriptedUser& aUser) { aUser.closeWindow(); },
        [](ScriptedUser& aUser) { aUser.endSession(); }};
    for (std::size_t way = 0; way < ways.size(); ++way)
    {
        {
            Platform::ProfileStore store("Tessiva");
            for (const char* name : {"flags", "showCmd", "x1", "y1", "x2", "y2"})
            {
                // Pre-filling every key with -1 makes any key the program fails to write show up
                // as -1 against the expected value.
                ASSERT_TRUE(store.writeInt("Settings", name, -1));
            }
        }
        start();
        // A device is open so that the exit path runs with a tab present.
        openDevice(kq310, true);
        const Platform::Rectangle placed = app->frame()->window().rectangle();
        ways[way](user);
        EXPECT_TRUE(backend.isQuitPosted()) << way;
        Platform::ProfileStore store("Tessiva");
        EXPECT_EQ(1, store.getInt("Settings", "showCmd", -1)) << way;
        EXPECT_EQ(placed.left, store.getInt("Settings", "x1", -1)) << way;
        EXPECT_EQ(placed.top, store.getInt("Settings", "y1", -1)) << way;
        EXPECT_EQ(placed.right, store.getInt("Settings", "x2", -1)) << way;
        EXPECT_EQ(placed.bottom, store.getInt("Settings", "y2", -1)) << way;
        // The written placement is always normal (showCmd 1) with flags 0, in the rectangle the
        // frame had just before the exit.
        EXPECT_EQ(0, store.getInt("Settings", "flags", -1)) << way;
        app->exitInstance();
        app.reset();
    }
}

TEST_F(TessivaProgramTest, SettingsThatCannotBeWrittenAreToldOnceInTheWindow)
{
    // The program keeps its settings in this ini file under the profile folder.
    const std::string ini = profile.folder() + "/Vorna/Tessiva.ini";
    std::filesystem::remove(ini);
    // A folder standing at the ini file's path makes every write there fail with the system's "Is
    // a directory".
    std::filesystem::create_directories(ini + "/keep"); // a folder where the file should be
    testing::internal::CaptureStderr();
    // Only the first failure, during the start-up dialog, is told in a box; the script expects
    // exactly that box.
    start(choose(kq310, true), "The connection settings could not be saved in " + ini + ": Is a directory");
    // The later failures go to the standard error only.
    openDevice(kq330, true);
    ASSERT_TRUE(user.command(CommandIds::appExit));
    user.finish();
    app->exitInstance();
    app.reset();
    // Once the program is gone, stderr holds the later failures: the second connection settings
    // write and the placement write on exit.
    const std::string told = testing::internal::GetCapturedStderr();
    for (const char* what : {"The connection settings", "The window placement"})
    {
        EXPECT_NE(std::string::npos, told.find(std::string(what) + " could not be saved in " + ini)) << told;
    }
    // Unchanged, the recent file list is not written again on the way out.
    EXPECT_EQ(std::string::npos, told.find("The recent file list")) << told;
    // The folder is never removed or replaced by the program's failed writes.
    EXPECT_TRUE(std::filesystem::is_directory(ini + "/keep"));
}

// A close asked for by a signal comes as a close of the window: no box may
// hold up the exit then, however the close was asked for.
TEST_F(TessivaProgramTest, SettingsThatCannotBeWrittenAsTheProgramClosesAreToldOnTheStandardErrorOnly)
{
    const std::string ini = profile.folder() + "/Vorna/Tessiva.ini";
    const std::vector<std::function<void(ScriptedUser&)>> ways = {
        [](ScriptedUser& aUser) { aUser.command(CommandIds::appExit); },
        [](ScriptedUser& aUser) { aUser.closeWindow(); },
        [](ScriptedUser& aUser) { aUser.endSession(); }};
    for (std::size_t way = 0; way < ways.size(); ++way)
    {
        // Each pass begins without the folder left by the previous pass, so that pass's start-up
        // writes succeed and show no box.
        std::filesystem::remove_all(ini);
        start();
        std::filesystem::remove(ini);
        // The folder goes in only after start(), so that the closing write is the one that fails.
        std::filesystem::create_directories(ini + "/keep"); // a folder where the file should be
        const std::size_t boxes = backend.messageBoxes().size();
        testing::internal::CaptureStderr();
        // The scripted user throws if any unexpected box appears, so a box on the way out would
        // fail this EXPECT_NO_THROW.
        EXPECT_NO_THROW(ways[way](user)) << way; // the scripted user throws at a box it does not expect
        EXPECT_TRUE(backend.isQuitPosted()) << way;
        EXPECT_NO_THROW(app->exitInstance()) << way;
        app.reset();
        const std::string told = testing::internal::GetCapturedStderr();
        // The box count taken before closing must not grow.
        EXPECT_EQ(boxes, backend.messageBoxes().size()) << way;
        EXPECT_NE(std::string::npos, told.find("The window placement could not be saved in " + ini)) << told;
        EXPECT_EQ(std::string::npos, told.find("The recent file list")) << told;
    }
}

// A destructor may run while an exception unwinds: it shows no box, even
// while the program runs on (a box it did show would end this test).
TEST_F(TessivaProgramTest, ConnectionSettingsWrittenByTheirDestructorAreToldOnTheStandardErrorOnly)
{
    const std::string ini = profile.folder() + "/Vorna/Tessiva.ini";
    start();
    std::filesystem::remove(ini);
    std::filesystem::create_directories(ini + "/keep");
    const std::size_t boxes = backend.messageBoxes().size();
    testing::internal::CaptureStderr();
    {
        // Builds and destroys a DeviceSettings inside this block so that its destructor's write
        // meets the folder in place of the ini file.
        DeviceSettings settings(app->document());
    }
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(boxes, backend.messageBoxes().size());
    EXPECT_NE(std::string::npos, told.find("The connection settings could not be saved in " + ini)) << told;
}

TEST_F(TessivaProgramTest, TheFrameCannotBeDraggedLargerThan125By41Characters)
{
    start();
    CMainFrame& frame = *app->frame();
    Platform::MinMaxInfo info;
    frame.onGetMinMaxInfo(info);
    // The maximum track size is 125 average character widths by 41 character heights; a 5000 by
    // 5000 resize by the user is cut to exactly that size.
    EXPECT_EQ(frame.averageCharacterWidth() * 125, info.maximumTrackWidth);
    EXPECT_EQ(frame.characterHeight() * 41, info.maximumTrackHeight);
    const Platform::Rectangle taken = frame.resizeByUser(Platform::Rectangle(0, 0, 5000, 5000));
    EXPECT_EQ(info.maximumTrackWidth, taken.width());
    EXPECT_EQ(info.maximumTrackHeight, taken.height());
}

TEST_F(TessivaProgramTest, OffLineDevicesOfEveryModelGetATabEach)
{
    // Each off-line device gets the next number: the first gets Offline 0, the next Offline 1 and
    // the third Offline 2, and the newest tab is the one selected.
    start(choose(kq310, true));
    openDevice(kq330, true);
    openDevice(kq350, true);
    ASSERT_EQ(3, tabs().itemCount());
    EXPECT_EQ("Kq310 (Offline 0)", tabText(tabs(), 0));
    EXPECT_EQ("Kq350 (Offline 1)", tabText(tabs(), 1));
    EXPECT_EQ("Kq350 (Offline 2)", tabText(tabs(), 2));
    EXPECT_EQ(2, tabs().selection());
    EXPECT_EQ(3u, app->document()->deviceCount());
    // Only the newest panel shows.
    for (int i = 0; i < 3; ++i)
    {
        // Only the selected tab's panel may be shown.
        EXPECT_EQ(i == 2, view().tabs().panel(i)->window()->isShown()) << i;
    }
    EXPECT_TRUE(backend.messageBoxes().empty());
    EXPECT_TRUE(polling());

    // Selecting tab 0 shows its panel and hides the one shown before it.
    ASSERT_TRUE(user.selectTab(R::deviceTabControl, 0));
    EXPECT_TRUE(view().tabs().panel(0)->window()->isShown());
    EXPECT_FALSE(view().tabs().panel(2)->window()->isShown());
    EXPECT_EQ(3u, user.tick(3));
}

TEST_F(TessivaProgramTest, AKq310OnLineIsPolledGroupByGroupOnItsTab)
{
    emulator.addUnit(kq310Address, Emulator::Kq310Unit::freshValues());
    start(choose(kq310, false));
    ASSERT_EQ(1, tabs().itemCount());
    EXPECT_EQ("Kq310 (COM1, 9080)", tabText(tabs(), 0));
    ASSERT_TRUE(polling());

    const DeviceKey key(1, kq310Address);
    ValueObserver locked;
    ValueObserver state;
    ValueObserver sampleRate;
    app->document()->attachStatusObserver(key, ParameterId('I', 0), &locked);
    app->document()->attachStatusObserver(key, ParameterId('F', 0), &state);
    app->document()->attachStatusObserver(key, ParameterId('C', 0), &sampleRate);
    // The values the opening read; each is then changed on the unit to one it cannot already hold
    // (1 becomes 0, anything else becomes 1, and likewise for the other two), so the next read of
    // that group is seen to change it.
    const int lockedBefore = locked.value;
    const int stateBefore = state.value;
    const int rateBefore = sampleRate.value;
    emulator.setValue(kq310Address, 'I', 0, UnitEmulator::integer(lockedBefore == 1 ? 0 : 1));
    emulator.setValue(kq310Address, 'F', 0, UnitEmulator::integer(stateBefore == 2 ? 1 : 2));
    emulator.setValue(kq310Address, 'C', 0, UnitEmulator::integer(rateBefore == 1 ? 2 : 1));

    // The ring starts where the opening left it; each tick takes one group.
    std::vector<char> order;
    for (int tick = 0; tick < 3; ++tick)
    {
        // Snapshots before each tick; after tick n exactly n groups must have changed, so each
        // tick reads exactly one new group.
        const int l = locked.value, s = state.value, r = sampleRate.value;
        ASSERT_EQ(1u, user.tick());
        if (locked.value != l) order.push_back('I');
        if (state.value != s) order.push_back('F');
        if (sampleRate.value != r) order.push_back('C');
        ASSERT_EQ(static_cast<std::size_t>(tick + 1), order.size()) << "one group per tick";
    }
    std::vector<char> ring = order;
    // The ring may begin at any group, so only the set of groups is checked after sorting, not
    // their order.
    std::sort(ring.begin(), ring.end());
    EXPECT_EQ(std::vector<char>({'C', 'F', 'I'}), ring);
    EXPECT_TRUE(backend.messageBoxes().empty());
}

TEST_F(TessivaProgramTest, TheSelectedDeviceIsPolledEveryFifteenMilliseconds)
{
    emulator.addUnit(kq310Address, Emulator::Kq310Unit::freshValues());
    start(choose(kq310, false));
    ASSERT_EQ(1, tabs().itemCount());
    ASSERT_TRUE(polling());
    // Drops the opening's traffic so that only polls made during the wait are counted.
    emulator.clearLog();
    // Three seconds of the program's time, as the timer counts them; the
    // unit answers each poll before the next falls due.
    EXPECT_EQ(200u, user.wait(3000));
    const std::vector<UnitEmulator::LogEntry> log = emulator.log();
    const auto polls = std::count_if(log.begin(), log.end(), [](const UnitEmulator::LogEntry& anEntry) {
        return anEntry.kind == UnitEmulator::LogEntry::Poll && anEntry.address == kq310Address;
    });
    EXPECT_EQ(200, polls);
    EXPECT_TRUE(backend.messageBoxes().empty());
}

TEST_F(TessivaProgramTest, AUnitThatStopsAnsweringBringsTheCommunicationsErrorDialog)
{
    emulator.addUnit(kq310Address, Emulator::Kq310Unit::freshValues());
    start(choose(kq310, false));
    ASSERT_EQ(1, tabs().itemCount());
    // From now on every answer from the unit has a bad checksum, so the next poll fails.
    emulator.injectFault(kq310Address, UnitFault::badChecksum(UnitFault::forever));
    bool timerStopped = false;
    user.expectDialog(CTessivaDoc::communicationsErrorDialogId, [&](Window&) {
        // The poll timer must already be stopped while the communications error dialog is up.
        timerStopped = !polling();
        user.click(Platform::DialogResult::cancel); // Close This Device
    });
    user.tick();
    user.finish();
    EXPECT_TRUE(timerStopped);
    // Close This Device removes the tab and the device, and polling resumes with nothing left to
    // poll.
    EXPECT_EQ(0, tabs().itemCount());
    EXPECT_EQ(0u, app->document()->deviceCount());
    EXPECT_TRUE(polling());
}

TEST_F(TessivaProgramTest, ReconnectingKeepsTheDeviceAndPollingGoesOn)
{
    emulator.addUnit(kq310Address, Emulator::Kq310Unit::freshValues());
    start(choose(kq310, false));
    emulator.injectFault(kq310Address, UnitFault::badChecksum(UnitFault::forever));
    user.expectDialog(CTessivaDoc::communicationsErrorDialogId, [&](Window&) {
        // The unit answers properly again before Reconnect is clicked, so the re-read succeeds and
        // the device stays.
        emulator.clearFaults(kq310Address);
        user.click(Platform::DialogResult::ok); // Try To Reconnect
    });
    user.tick();
    user.finish();
    EXPECT_EQ(1, tabs().itemCount());
    EXPECT_TRUE(polling());
    EXPECT_EQ(1u, user.tick());
}

TEST_F(TessivaProgramTest, ReconnectingSucceedsOnceAVanishedLineIsBackUnderItsPath)
{
    // The link gives the port a path that can vanish and come back; COM1 is mapped to the link
    // rather than straight to the emulator.
    PortLink link;
    ASSERT_TRUE(link.pointAt(emulator.devicePath()));
    profile.map(1, link.path());
    emulator.addUnit(kq310Address, Emulator::Kq310Unit::freshValues());
    start(choose(kq310, false));
    ASSERT_EQ(1, tabs().itemCount());
    UnitEmulator pluggedInAgain;
    pluggedInAgain.addUnit(kq310Address, Emulator::Kq310Unit::freshValues());

    // Unplugged: the path goes, and the line hangs up at the unit's next answer.
    ASSERT_TRUE(link.remove());
    // The hang-up together with the missing path makes the first reconnect fail, which brings the
    // error dialog a second time.
    emulator.injectFault(kq310Address, UnitFault::hangUp());
    user.expectDialog(CTessivaDoc::communicationsErrorDialogId, [&](Window&) {
        user.click(Platform::DialogResult::ok); // Try To Reconnect, while still away
    });
    user.expectDialog(CTessivaDoc::communicationsErrorDialogId, [&](Window&) {
        // The path comes back pointing at a new emulator that holds a fresh unit at the same
        // address, before the second reconnect.
        EXPECT_TRUE(link.pointAt(pluggedInAgain.devicePath()));
        user.click(Platform::DialogResult::ok); // Try To Reconnect
    });
    // The failed reconnect's output on stderr is captured and thrown away so that it does not
    // clutter the test run.
    testing::internal::CaptureStderr();
    user.tick();
    testing::internal::GetCapturedStderr();
    user.finish();
    EXPECT_EQ(1, tabs().itemCount());
    EXPECT_EQ(1u, app->document()->deviceCount());
    EXPECT_TRUE(polling());
    // Traffic reaching the new emulator shows that the reconnect really opened the new line.
    EXPECT_FALSE(pluggedInAgain.log().empty()) << "the re-read did not reach the unit";
    pluggedInAgain.clearLog();
    EXPECT_EQ(1u, user.tick());
    EXPECT_FALSE(pluggedInAgain.log().empty()) << "polling did not go on";
    EXPECT_TRUE(backend.messageBoxes().empty());
}

TEST_F(TessivaProgramTest, AFailedReReadWhenPollingRestartsClosesTheDevice)
{
    emulator.addUnit(kq310Address, Emulator::Kq310Unit::freshValues());
    start(choose(kq310, false));
    emulator.injectFault(kq310Address, UnitFault::badChecksum(UnitFault::forever));
    // The About box stops polling; the lasting fault then makes the re-read on restart fail, which
    // is told with the not-responding box and closes the device.
    user.expectDialog(R::aboutDialog, [&](Window& aDialog) {
        EXPECT_EQ("About Tessiva", aDialog.text());
        EXPECT_EQ("2.00", user.control(R::aboutVersion).text());
        EXPECT_FALSE(polling());
        user.click(Platform::DialogResult::ok);
    });
    user.expectMessageBox(notResponding);
    ASSERT_TRUE(user.command(CommandIds::appAbout));
    user.finish();
    EXPECT_EQ(0, tabs().itemCount());
    EXPECT_EQ(0u, app->document()->deviceCount());
    EXPECT_TRUE(polling());
}

TEST_F(TessivaProgramTest, TheAboutBoxStopsAndRestartsTheTimer)
{
    start(choose(kq350, true));
    user.expectDialog(R::aboutDialog, [&](Window&) {
        EXPECT_FALSE(polling());
        user.click(Platform::DialogResult::ok);
    });
    ASSERT_TRUE(user.command(CommandIds::appAbout));
    user.finish();
    EXPECT_TRUE(polling());
    EXPECT_EQ(1, tabs().itemCount());
}

TEST_F(TessivaProgramTest, OpeningAnOpenDeviceAgainAddsNothing)
{
    emulator.addUnit(kq310Address, Emulator::Kq310Unit::freshValues());
    start(choose(kq310, false));
    openDevice(kq350, true);
    ASSERT_TRUE(user.selectTab(R::deviceTabControl, 0));
    // The same model, port and off-line choice as the first device: no tab is added and tab 0
    // stays selected.
    openDevice(kq310, false);
    EXPECT_EQ(2, tabs().itemCount());
    EXPECT_EQ(0, tabs().selection());
    EXPECT_TRUE(backend.messageBoxes().empty());
}

TEST_F(TessivaProgramTest, AnOpeningThatFailsShowsTheErrorAndAddsNoTab)
{
    emulator.addUnit(kq310Address, Emulator::Kq310Unit::freshValues());
    emulator.injectFault(kq310Address, UnitFault::badChecksum(UnitFault::forever));
    // The opening fails and is told with notResponding; no tab is added and polling goes on.
    start(choose(kq310, false), notResponding);
    EXPECT_EQ(0, tabs().itemCount());
    EXPECT_TRUE(polling());
    // The box stood while the device was being opened, under the wait cursor.
    for (Window* window : backend.openWindows())
    {
        // The opening box is gone afterwards and the wait cursor is down; the wait cursor was
        // shown at least once during the opening.
        EXPECT_NE(R::openingDeviceBox, window->templateId());
    }
    EXPECT_FALSE(backend.isWaitCursorShown());
    EXPECT_GE(backend.waitCursorShowings(), 1u);
}

TEST_F(TessivaProgramTest, CloseDeviceRemovesTheSelectedTab)
{
    start(choose(kq310, true));
    openDevice(kq350, true);
    // Closing tab 0 leaves the KQ350, now at index 0, selected and shown.
    ASSERT_TRUE(user.selectTab(R::deviceTabControl, 0));
    ASSERT_TRUE(user.command(R::closeDeviceCommand));
    ASSERT_EQ(1, tabs().itemCount());
    EXPECT_EQ("Kq350 (Offline 1)", tabText(tabs(), 0));
    EXPECT_EQ(0, tabs().selection());
    EXPECT_TRUE(view().tabs().panel(0)->window()->isShown());
    EXPECT_TRUE(polling());
    // Closing the last device disables the command again.
    ASSERT_TRUE(user.command(R::closeDeviceCommand));
    EXPECT_EQ(0, tabs().itemCount());
    EXPECT_FALSE(enabled(R::closeDeviceCommand));
}

struct FileCommandCase
{
    unsigned command;
    FileDialogKind kind;
    const char* extension;
    const char* filter;
};

class FileCommandTest : public TessivaProgramTest, public testing::WithParamInterface<FileCommandCase>
{
protected:
    TemporaryFolder folder;
};

TEST_P(FileCommandTest, AskForTheirFileAndShowAFileThatDoesNotOpen)
{
    const FileCommandCase& c = GetParam();
    start(choose(kq350, true));
    // The folder "missing" does not exist, so the program must report the system's ENOENT text
    // after its own message.
    const std::string path = folder.pathOf("missing") + "/file." + c.extension;
    user.expectFileDialog(c.kind, path, c.filter);
    // The system's reason follows the message.
    user.expectMessageBox("Error opening " + path + ": No such file or directory");
    ASSERT_TRUE(user.command(c.command));
    user.finish();
    ASSERT_EQ(1u, backend.fileDialogs().size());
    const Platform::FileDialogRequest& request = backend.fileDialogs()[0];
    // The file dialog was asked for with the right default extension and with the read-only option
    // hidden.
    EXPECT_EQ(c.extension, request.defaultExtension);
    EXPECT_TRUE(request.hideReadOnly);
    EXPECT_TRUE(polling());

    // Cancel changes nothing and restarts the timer.
    user.expectFileDialogCancelled(c.kind);
    ASSERT_TRUE(user.command(c.command));
    user.finish();
    EXPECT_TRUE(polling());
}

// What is there in place of a file, a folder or a link to a device, is told
// as the system's reason after the message.
TEST_P(FileCommandTest, ShowWhatIsThereInPlaceOfAFile)
{
    const FileCommandCase& c = GetParam();
    start(choose(kq350, true));
    // The folder and the link already carry the extension, so adding the default extension cannot
    // change the name.
    const std::string folderPath = folder.pathOf(std::string("folder.") + c.extension);
    ASSERT_TRUE(std::filesystem::create_directory(folderPath));
    const std::string devicePath = folder.pathOf(std::string("u.") + c.extension);
    // A symbolic link to a character device; opening it must be refused with the system's reason
    // rather than read.
    ASSERT_EQ(0, ::symlink("/dev/urandom", devicePath.c_str()));
    const std::pair<std::string, std::string> cases[] = {{folderPath, "Is a directory"},
                                                         {devicePath, "Is a character device"}};
    for (const auto& [path, reason] : cases)
    {
        user.expectFileDialog(c.kind, path, c.filter);
        // On Save, something already stands at the path, so the replace question comes first and
        // is answered yes.
        if (c.kind == FileDialogKind::Save)
        {
            user.expectMessageBox(replaceQuestion(std::filesystem::path(path).filename().string()), yes);
        }
        user.expectMessageBox("Error opening " + path + ": " + reason);
        ASSERT_TRUE(user.command(c.command));
        user.finish();
        EXPECT_TRUE(polling()) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FileCommandTest,
    testing::Values(FileCommandCase{R::saveConfigurationCommand, FileDialogKind::Save, "vnb",
                                    "Tessiva Files (*.vnb)|*.vnb|All Files (*.*)|*.*||"},
                    FileCommandCase{R::openConfigurationCommand, FileDialogKind::Open, "vnb",
                                    "Tessiva Files (*.vnb)|*.vnb|All Files (*.*)|*.*||"},
                    FileCommandCase{R::exportTextCommand, FileDialogKind::Save, "txt",
                                    "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||"},
                    FileCommandCase{R::exportHtmlCommand, FileDialogKind::Save, "htm",
                                    "HTML Files (*.htm)|*.htm|All Files (*.*)|*.*||"}));

TEST_F(TessivaProgramTest, ConfigurationsAndReportsGoThroughTheSelectedDevice)
{
    TemporaryFolder folder;
    start(choose(kq350, true));
    // Typed without its extension, the name is saved as setup.vnb; a non-empty file shows that
    // something was written.
    user.expectFileDialog(FileDialogKind::Save, folder.pathOf("setup"));
    ASSERT_TRUE(user.command(R::saveConfigurationCommand));
    const std::string saved = fileText(folder.pathOf("setup.vnb"));
    EXPECT_FALSE(saved.empty());

    user.expectFileDialog(FileDialogKind::Open, folder.pathOf("setup.vnb"));
    ASSERT_TRUE(user.command(R::openConfigurationCommand));

    // An open of the saved configuration followed by both exports must bring no box.
    exportReports(folder);
    EXPECT_TRUE(backend.messageBoxes().empty());

    const std::string text = fileText(folder.pathOf("report.txt"));
    EXPECT_NE(std::string::npos, text.find("Data Rate: ")) << text.substr(0, 200);
    const std::string html = fileText(folder.pathOf("report.htm"));
    // A UTF-8 page, marked as one for every browser.
    EXPECT_EQ(0u, html.find("\xEF\xBB\xBF<HTML><HEAD><TITLE>report</TITLE>")) << html.substr(0, 200);

    // A second save over the first writes the same settings again, whole.
    user.expectFileDialog(FileDialogKind::Save, folder.pathOf("setup.vnb"));
    user.expectMessageBox(replaceQuestion("setup.vnb"), yes);
    ASSERT_TRUE(user.command(R::saveConfigurationCommand));
    // Replacing the file writes byte for byte the same content as the first save.
    EXPECT_EQ(saved, fileText(folder.pathOf("setup.vnb")));
}

// A unit named by the older program in its single-byte code page reads right
// everywhere; a typed name goes in that code page, a letter it lacks is
// refused with the bell alone; the files hold the same texts.
TEST_F(TessivaProgramTest, AUnitsTextsAreItsSingleByteTextsOnTheWireAndInFiles)
{
    const std::uint16_t unitAddress = 0x8280;
    emulator.addUnit(unitAddress, Emulator::Kq350Unit::freshValues());
    // The unit starts with single-byte names in parameter 'a' 14 (the unit name) and 'd' 0 (the
    // first preset's name); the tab and the name edit must show their multibyte forms.
    emulator.setValue(unitAddress, 'a', 14, UnitEmulator::text("K\xFCnstler"));
    emulator.setValue(unitAddress, 'd', 0, UnitEmulator::text("B\xFChne"));
    user.expectDialog(OpenDeviceDialog::templateId, choose(kq350, false));
    app = std::make_unique<CTessivaApp>(std::make_unique<FrontPanelFactory>());
    app->setSplashWait([](unsigned) {});
    ASSERT_TRUE(app->start({}));
    user.lookAt(app->frame()->window());
    user.finish();
    ASSERT_EQ(1, tabs().itemCount());
    EXPECT_EQ("K\xC3\xBCnstler (COM1, 8280)", tabText(tabs(), 0));
    EXPECT_EQ("K\xC3\xBCnstler", user.control(UnitFrontPanel::unitNameId).text());

    ASSERT_TRUE(user.type(UnitFrontPanel::unitNameId, "\xC3\x84rger"));
    user.leave(UnitFrontPanel::unitNameId);
    // After a typed name is left, the unit holds the single-byte form, and the tab text follows
    // the new name.
    EXPECT_EQ(UnitEmulator::text("\xC4rger"), emulator.value(unitAddress, 'a', 14));
    EXPECT_EQ("\xC3\x84rger (COM1, 8280)", tabText(tabs(), 0));

    // Writes and bells are counted beforehand, so refusing the character shows up as exactly one
    // more bell and no write reaching the unit.
    const auto writes = emulator.writes(unitAddress);
    const unsigned bells = backend.bells();
    user.click(UnitFrontPanel::unitNameId);
    EXPECT_FALSE(user.typeKeys("\xCE\xA9"));
    user.leave(UnitFrontPanel::unitNameId);
    EXPECT_EQ(bells + 1, backend.bells());
    EXPECT_EQ(writes, emulator.writes(unitAddress));
    EXPECT_TRUE(backend.messageBoxes().empty());
    EXPECT_EQ(1, tabs().itemCount());

    TemporaryFolder folder;
    user.expectFileDialog(FileDialogKind::Save, folder.pathOf("setup"));
    ASSERT_TRUE(user.command(R::saveConfigurationCommand));
    exportReports(folder);
    EXPECT_TRUE(backend.messageBoxes().empty());
    const std::string saved = fileText(folder.pathOf("setup.vnb"));
    // The .vnb file keeps the single-byte form and contains no multibyte sequence, while the text
    // and HTML reports use the multibyte forms.
    EXPECT_NE(std::string::npos, saved.find("\xC4rger"));
    EXPECT_EQ(std::string::npos, saved.find("\xC3\x84"));
    const std::string text = fileText(folder.pathOf("report.txt"));
    EXPECT_NE(std::string::npos, text.find("Unit Name: \xC3\x84rger\n")) << text;
    EXPECT_NE(std::string::npos, text.find("Preset 1 Name: B\xC3\xBChne\n")) << text;
    const std::string html = fileText(folder.pathOf("report.htm"));
    EXPECT_NE(std::string::npos, html.find("<TD>\xC3\x84rger</TD>")) << html;
}

TEST_F(TessivaProgramTest, TheOpeningBoxAndTheWaitCursorStandWhileTheDeviceOpens)
{
    // The raw pointer stays usable after ownership moves into the program, because the program
    // keeps the factory alive as long as the program lives.
    auto ownedFactory = std::make_unique<WatchingPanelFactory>(backend);
    WatchingPanelFactory* factory = ownedFactory.get();
    user.expectDialog(OpenDeviceDialog::templateId, choose(kq350, true));
    app = std::make_unique<CTessivaApp>(std::move(ownedFactory));
    app->setSplashWait([](unsigned) {});
    ASSERT_TRUE(app->start({}));
    user.finish();
    EXPECT_EQ("Opening the device...", factory->boxText);
    EXPECT_EQ("Tessiva", factory->boxCaption);
    EXPECT_TRUE(factory->waitCursor);
    // While the panel was being made, the box was up with its text and caption, the wait cursor
    // was on and polling was stopped; after start-up none of these is left.
    EXPECT_FALSE(factory->timerRunning);
    EXPECT_FALSE(backend.isWaitCursorShown());
    for (Window* window : backend.openWindows())
    {
        EXPECT_NE(R::openingDeviceBox, window->templateId());
    }
    EXPECT_TRUE(polling());
}

// The program as main builds it, with the models' own front panels.
TEST_F(TessivaProgramTest, TheModelsFrontPanelsFillTheTabs)
{
    emulator.addUnit(kq310Address, Emulator::Kq310Unit::freshValues());
    user.expectDialog(OpenDeviceDialog::templateId, choose(kq310, false));
    // FrontPanelFactory is the factory that builds the models' own panels; the default-built
    // program is used by the other tests.
    app = std::make_unique<CTessivaApp>(std::make_unique<FrontPanelFactory>());
    app->setSplashWait([](unsigned) {});
    ASSERT_TRUE(app->start({}));
    user.lookAt(app->frame()->window());
    user.finish();
    openDevice(kq350, true);
    ASSERT_EQ(2, tabs().itemCount());
    EXPECT_EQ("Kq310 (COM1, 9080)", tabText(tabs(), 0));
    // The unit panel names itself after the unit.
    EXPECT_EQ("KQ350 (Offline 0)", tabText(tabs(), 1));
    std::string name;
    view().tabs().panel(0)->getName(name);
    EXPECT_EQ("Kq310", name);
    ASSERT_TRUE(user.selectTab(R::deviceTabControl, 0));
    // Selecting the KQ310 tab must not disturb polling: six ticks, six polls, no box.
    EXPECT_EQ(6u, user.tick(6));
    EXPECT_TRUE(backend.messageBoxes().empty());
    EXPECT_EQ(2u, app->document()->deviceCount());
}

TEST_F(TessivaProgramTest, UndoInTheCodingDelayPutsTheDelayBeforeTypingBackAndSendsIt)
{
    const std::uint16_t unitAddress = 0x8282;
    emulator.addUnit(unitAddress, Emulator::Kq350Unit::freshValues());
    user.expectDialog(OpenDeviceDialog::templateId, [&](Window&) {
        user.pick(OpenDeviceDialog::deviceTypeComboId, kq350);
        // The address edit is typed to 8282 so that the dialog opens the emulator's unit at
        // unitAddress.
        user.type(OpenDeviceDialog::addressEditId, "8282");
        user.click(Platform::DialogResult::ok);
    });
    app = std::make_unique<CTessivaApp>(std::make_unique<FrontPanelFactory>());
    app->setSplashWait([](unsigned) {});
    ASSERT_TRUE(app->start({}));
    user.lookAt(app->frame()->window());
    user.finish();
    ASSERT_EQ(1, tabs().itemCount());
    EXPECT_FALSE(enabled(CommandIds::editUndo));
    user.pick(UnitFrontPanel::codingDelayModeId, 0);
    const std::string before = user.control(UnitFrontPanel::codingDelayRequestedId).text();
    // The new value must differ from the one shown before, or the undo check could not tell the
    // two apart.
    ASSERT_NE("300", before);
    ASSERT_TRUE(user.type(UnitFrontPanel::codingDelayRequestedId, "300"));
    // Ticks give the program time to send the edit; 'a' 5 on the unit then holds the typed delay.
    user.tick(6);
    EXPECT_EQ(UnitEmulator::integer(300), emulator.value(unitAddress, 'a', 5));
    EXPECT_TRUE(enabled(CommandIds::editUndo));

    // Ctrl+Z, the accelerator's command: the edit undoes, and the delay it
    // shows again goes to the unit as a typed one does.
    ASSERT_TRUE(user.command(CommandIds::editUndo));
    user.tick(6);
    EXPECT_EQ(before, user.control(UnitFrontPanel::codingDelayRequestedId).text());
    EXPECT_EQ(UnitEmulator::integer(std::stoi(before)), emulator.value(unitAddress, 'a', 5));

    // Alt+Backspace, the edit's own key: a second undo redoes.
    ASSERT_TRUE(user.undo());
    user.tick(6);
    EXPECT_EQ("300", user.control(UnitFrontPanel::codingDelayRequestedId).text());
    EXPECT_EQ(UnitEmulator::integer(300), emulator.value(unitAddress, 'a', 5));

    // Away from the edit there is nothing to undo.
    user.pick(UnitFrontPanel::codingDelayModeId, 0);
    EXPECT_FALSE(enabled(CommandIds::editUndo));
    user.command(CommandIds::editUndo);
    EXPECT_EQ("300", user.control(UnitFrontPanel::codingDelayRequestedId).text());
    EXPECT_TRUE(backend.messageBoxes().empty());
}

TEST_F(TessivaProgramTest, OnlyTheDeviceOnTheSelectedTabIsPolled)
{
    const std::uint16_t unitAddress = 0x8280;
    emulator.addUnit(kq310Address, Emulator::Kq310Unit::freshValues());
    emulator.addUnit(unitAddress, Emulator::Kq350Unit::freshValues());
    start(choose(kq310, false));
    user.expectDialog(OpenDeviceDialog::templateId, [&](Window&) {
        user.pick(OpenDeviceDialog::deviceTypeComboId, kq350);
        // The second unit, at 8280, is opened and selected as tab 1.
        user.type(OpenDeviceDialog::addressEditId, "8280");
        user.click(Platform::DialogResult::ok);
    });
    ASSERT_TRUE(user.command(R::newDeviceCommand));
    user.finish();
    ASSERT_EQ(2, tabs().itemCount());
    ASSERT_EQ(1, tabs().selection());
    EXPECT_EQ("Kq350 (COM1, 8280)", tabText(tabs(), 1));

    ValueObserver kq310Locked;
    ValueObserver kq350Locked;
    app->document()->attachStatusObserver(DeviceKey(1, kq310Address), ParameterId('I', 0), &kq310Locked);
    app->document()->attachStatusObserver(DeviceKey(1, unitAddress), ParameterId('I', 0), &kq350Locked);
    const int kq310Before = kq310Locked.value;
    const int kq350Before = kq350Locked.value;
    // Both units' 'I' 0 values are flipped away from what the opening read, so any read of either
    // is seen.
    emulator.setValue(kq310Address, 'I', 0, UnitEmulator::integer(kq310Before == 1 ? 0 : 1));
    emulator.setValue(unitAddress, 'I', 0, UnitEmulator::integer(kq350Before == 1 ? 0 : 1));

    // A whole ring of the KQ350 ('I', 'F', 'C', 'b', 'F', 'C').
    EXPECT_EQ(6u, user.tick(6));
    EXPECT_NE(kq350Before, kq350Locked.value);
    // Six ticks with tab 1 selected leave the KQ310's value as it was; after tab 0 is selected,
    // three ticks read it.
    EXPECT_EQ(kq310Before, kq310Locked.value);

    ASSERT_TRUE(user.selectTab(R::deviceTabControl, 0));
    EXPECT_EQ(3u, user.tick(3));
    EXPECT_NE(kq310Before, kq310Locked.value);
    EXPECT_TRUE(backend.messageBoxes().empty());
}

struct FailedSwitchCase
{
    const char* name;
    int from;
    int to;
    std::uint16_t failing;
};

class FailedSwitchTest : public TessivaProgramTest, public testing::WithParamInterface<FailedSwitchCase>
{
};

// The walk of a switch re-reads the panels in tab order and ends at the one
// that fails: the error is told, and then the selected tab's panel shows
// alone, whether the walk stopped before or after it.
TEST_P(FailedSwitchTest, ShowsTheErrorThenTheSelectedPanelAlone)
{
    const std::uint16_t unitAddress = 0x8280;
    emulator.addUnit(kq310Address, Emulator::Kq310Unit::freshValues());
    emulator.addUnit(unitAddress, Emulator::Kq350Unit::freshValues());
    start(choose(kq310, false));
    user.expectDialog(OpenDeviceDialog::templateId, [&](Window&) {
        user.pick(OpenDeviceDialog::deviceTypeComboId, kq350);
        user.type(OpenDeviceDialog::addressEditId, "8280");
        user.click(Platform::DialogResult::ok);
    });
    ASSERT_TRUE(user.command(R::newDeviceCommand));
    user.finish();
    ASSERT_EQ(2, tabs().itemCount());
    // selectTab is called only when the tab is not already selected; right after the second
    // opening the selection is 1.
    if (GetParam().from != tabs().selection())
    {
        ASSERT_TRUE(user.selectTab(R::deviceTabControl, GetParam().from));
    }

    // failing 0 is the KQ310 on tab 0, and any other value is the KQ350 on tab 1.
    emulator.injectFault(GetParam().failing == 0 ? kq310Address : unitAddress,
                         UnitFault::badChecksum(UnitFault::forever));
    user.expectMessageBox(notResponding);
    ASSERT_TRUE(user.selectTab(R::deviceTabControl, GetParam().to));
    user.finish();
    EXPECT_EQ(GetParam().to, tabs().selection());
    // Whichever panel failed, only the target tab's panel is shown and enabled, and both devices
    // stay open.
    for (int index = 0; index < 2; ++index)
    {
        const Window& panel = *view().tabs().panel(index)->window();
        EXPECT_EQ(index == GetParam().to, panel.isShown()) << index;
        EXPECT_EQ(index == GetParam().to, panel.isEnabled()) << index;
    }
    EXPECT_EQ(2u, app->document()->deviceCount());
}

INSTANTIATE_TEST_SUITE_P(Switches, FailedSwitchTest,
                         testing::Values(FailedSwitchCase{"BeforeTheNewPanel", 1, 0, 0},
                                         FailedSwitchCase{"AfterTheNewPanel", 1, 0, 1},
                                         FailedSwitchCase{"AtTheNewPanel", 0, 1, 1}),
                         [](const testing::TestParamInfo<FailedSwitchCase>& anInfo) { return anInfo.param.name; });

TEST_F(TessivaProgramTest, ADeviceWhosePanelCannotBeMadeIsClosedAgain)
{
    emulator.addUnit(kq310Address, Emulator::Kq310Unit::freshValues());
    user.expectDialog(OpenDeviceDialog::templateId, choose(kq310, false));
    // The panel exception's text appears as a box, the device is closed again, and port 1 is no
    // longer held.
    user.expectMessageBox("Couldn't find parameter (42, 0)");
    app = std::make_unique<CTessivaApp>(std::make_unique<FailingPanelFactory>());
    app->setSplashWait([](unsigned) {});
    ASSERT_TRUE(app->start({}));
    user.finish();
    EXPECT_EQ(0, tabs().itemCount());
    EXPECT_EQ(0u, app->document()->deviceCount());
    // The port was given back: nothing holds COM1 any more.
    EXPECT_FALSE(app->document()->isPortOpen(nullptr, 1));
    EXPECT_TRUE(polling());
}

struct FullDiskCase
{
    unsigned command;
    const char* extension;
};

class FullDiskTest : public TessivaProgramTest, public testing::WithParamInterface<FullDiskCase>
{
protected:
    // The names in the folder, sorted.
    std::vector<std::string> names() const
    {
        // Lists the folder as sorted names, so the check can prove that nothing but the original
        // file is left.
        std::vector<std::string> result;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        {
            result.push_back(entry.path().filename().string());
        }
        std::sort(result.begin(), result.end());
        return result;
    }

    TemporaryFolder folder;
};

TEST_P(FullDiskTest, ASaveThatCannotBeWrittenLeavesTheOldFileAndSaysSo)
{
    const FullDiskCase& c = GetParam();
    start(choose(kq350, true));
    const std::string name = std::string("old.") + c.extension;
    // The old file is 443 bytes, longer than the 100 the size limit allows.
    const std::string old(443, 'o');
    const std::string path = folder.write(name, old);
    const std::string fresh = folder.pathOf(std::string("new.") + c.extension);
    // The message tells the system's reason, whichever of the writer's steps met it.
    {
        // While this object lives, writes that would pass 100 bytes fail; both replacing the
        // existing file and writing a fresh name must report "File too large".
        FileSizeLimit tooLarge(100);
        for (const std::string& target : {path, fresh})
        {
            user.expectFileDialog(FileDialogKind::Save, target);
            if (target == path)
            {
                user.expectMessageBox(replaceQuestion(name), yes);
            }
            user.expectMessageBox("Error saving " + target + ": File too large");
            ASSERT_TRUE(user.command(c.command));
            user.finish();
        }
    }
    {
        // Each write must report "No space left on device" while this object lives; the replace
        // question still comes first.
        FullDisk full;
        user.expectFileDialog(FileDialogKind::Save, path);
        user.expectMessageBox(replaceQuestion(name), yes);
        user.expectMessageBox("Error saving " + path + ": No space left on device");
        ASSERT_TRUE(user.command(c.command));
        user.finish();
    }
    // Every failed save left the old bytes and no other file in the folder.
    EXPECT_EQ(old, fileText(path));
    // No half-written new file, no temporary file.
    EXPECT_EQ(std::vector<std::string>{name}, names());
    EXPECT_TRUE(polling());

    // With room again the same save replaces the old file whole.
    user.expectFileDialog(FileDialogKind::Save, path);
    user.expectMessageBox(replaceQuestion(name), yes);
    ASSERT_TRUE(user.command(c.command));
    user.finish();
    // Once the limits are gone, the same save replaces the file and still leaves a single name.
    EXPECT_NE(old, fileText(path));
    EXPECT_EQ(std::vector<std::string>{name}, names());
}

INSTANTIATE_TEST_SUITE_P(
    Saves, FullDiskTest,
    testing::Values(FullDiskCase{R::saveConfigurationCommand, "vnb"}, FullDiskCase{R::exportTextCommand, "txt"},
                    FullDiskCase{R::exportHtmlCommand, "htm"}));

// The same three saves, each with a folder of its own.
class ReplaceTest : public FullDiskTest
{
};

// A name typed without its extension names the file with it: that file is
// the one asked about before it is replaced, and No leaves the user in the
// save dialog with the old file untouched.
TEST_P(ReplaceTest, TheFileReallyWrittenIsAskedAboutBeforeTheDialogCloses)
{
    const FullDiskCase& c = GetParam();
    start(choose(kq350, true));
    const std::string name = std::string("myconf.") + c.extension;
    const std::string old = "old settings";
    const std::string path = folder.write(name, old);

    // Typed as "myconf", the file written is myconf.<ext>, so the question names that file; No
    // sends the user back to the save dialog.
    user.expectFileDialog(FileDialogKind::Save, folder.pathOf("myconf"));
    user.expectMessageBox(replaceQuestion(name), no);
    // Back in the dialog, the user gives up.
    user.expectFileDialogCancelled(FileDialogKind::Save);
    ASSERT_TRUE(user.command(c.command));
    user.finish();
    EXPECT_EQ(old, fileText(path));

    // No again, then another name in the same dialog: only that one is written.
    user.expectFileDialog(FileDialogKind::Save, folder.pathOf("myconf"));
    user.expectMessageBox(replaceQuestion(name), no);
    // The second name in the same dialog is written, while the file refused with No keeps its old
    // text.
    user.expectFileDialog(FileDialogKind::Save, folder.pathOf("other"));
    ASSERT_TRUE(user.command(c.command));
    user.finish();
    EXPECT_EQ(old, fileText(path));
    EXPECT_FALSE(fileText(folder.pathOf(std::string("other.") + c.extension)).empty());

    user.expectFileDialog(FileDialogKind::Save, folder.pathOf("myconf"));
    // Yes on the third try replaces the file.
    user.expectMessageBox(replaceQuestion(name), yes);
    ASSERT_TRUE(user.command(c.command));
    user.finish();
    EXPECT_NE(old, fileText(path));
    EXPECT_TRUE(polling());
}

// A file named as typed, without the extension, is not the one written: no question.
TEST_P(ReplaceTest, AFileOfTheTypedNameAloneIsNotAskedAbout)
{
    const FullDiskCase& c = GetParam();
    start(choose(kq350, true));
    // Only the bare name exists; the save writes myconf.<ext> beside it, so no question is asked
    // and the bare file is untouched.
    const std::string bare = folder.write("myconf", "not ours");
    user.expectFileDialog(FileDialogKind::Save, bare);
    ASSERT_TRUE(user.command(c.command));
    user.finish();
    EXPECT_TRUE(backend.messageBoxes().empty());
    EXPECT_EQ("not ours", fileText(bare));
    EXPECT_FALSE(fileText(folder.pathOf(std::string("myconf.") + c.extension)).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Saves, ReplaceTest,
    testing::Values(FullDiskCase{R::saveConfigurationCommand, "vnb"}, FullDiskCase{R::exportTextCommand, "txt"},
                    FullDiskCase{R::exportHtmlCommand, "htm"}));

TEST_F(TessivaProgramTest, OpenConfigurationRefusesAFifoAtOnce)
{
    TemporaryFolder folder;
    start(choose(kq350, true));
    const std::string fifo = folder.pathOf("fifo.vnb");
    // Only its owner may read or write the pipe.
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    // Opening the FIFO for reading would wait for a writer for ever.
    user.expectFileDialog(FileDialogKind::Open, fifo);
    // The pipe is refused by its type, with "Is a named pipe", before any open that would block.
    user.expectMessageBox("Error opening " + fifo + ": Is a named pipe");
    ASSERT_TRUE(user.command(R::openConfigurationCommand));
    user.finish();
    EXPECT_TRUE(polling());
}

TEST_F(TessivaProgramTest, AConfigurationOfAnotherModelWritesNothingToTheUnit)
{
    // A KQ350's file names parameters that a KQ310 has, with other values,
    // before the first one that it lacks.
    TemporaryFolder folder;
    emulator.addUnit(kq310Address, Emulator::Kq310Unit::freshValues());
    // The configuration is saved from an off-line KQ350, then loaded into an on-line KQ310.
    start(choose(kq350, true));
    user.expectFileDialog(FileDialogKind::Save, folder.pathOf("kq350.vnb"));
    ASSERT_TRUE(user.command(R::saveConfigurationCommand));
    user.finish();

    openDevice(kq310, false);
    ASSERT_EQ(2, tabs().itemCount());
    ASSERT_EQ(1, tabs().selection());
    const auto writesBefore = emulator.writes(kq310Address);
    const auto valuesBefore = emulator.values(kq310Address);

    user.expectFileDialog(FileDialogKind::Open, folder.pathOf("kq350.vnb"));
    user.expectMessageBox("This is not a valid configuration file for this device");
    ASSERT_TRUE(user.command(R::openConfigurationCommand));
    user.finish();
    EXPECT_EQ(writesBefore, emulator.writes(kq310Address));
    // The refused file leaves both the unit's write log and its values unchanged, so nothing was
    // written before the missing parameter was found.
    EXPECT_TRUE(valuesBefore == emulator.values(kq310Address));
    EXPECT_TRUE(polling());
}
