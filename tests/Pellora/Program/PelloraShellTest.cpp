/*
 * Drives the whole Pellora program on a HeadlessBackend, with a ScriptedUser that clicks, types,
 * spins, answers boxes and issues commands. Settings go through a ProfileStore named "Pellora".
 * The fixture sets the serial line's program name for each test and restores it afterwards.
 * TestPellora exposes every idle pass, so a test can act while a run is going on. The first tests
 * cover start-up and saved settings, the address field's rules, menus, the About box and window
 * callbacks. PelloraRunTest then runs scripts against an emulated unit to check progress,
 * stopping, closing the program and failures.
 */
#include "Pellora/Engine/CancelException.h"
#include "Pellora/Engine/ExitException.h"
#include "Pellora/Program/CMainFrame.h"
#include "Pellora/Program/PelloraApp.h"
#include "Pellora/Program/PelloraDoc.h"
#include "Pellora/Program/PelloraResources.h"
#include "Pellora/Program/PelloraView.h"
#include "Pellora/Window/Win32CancelChecker.h"
#include "Platform/Framework/CommandIds.h"
#include "Platform/Framework/DocumentTemplate.h"
#include "Platform/FileReplacement.h"
#include "Platform/ProfileStore.h"
#include "Platform/SerialLine.h"
#include "Platform/Window/DialogResult.h"
#include "Platform/Window/HeadlessBackend.h"
#include "Platform/Window/Testing/ScriptedUser.h"
#include "Platform/Window/Window.h"
#include "tests/Pellora/SRecordFiles.h"
#include "tests/emulator/UnitEmulator.h"
#include "tests/support/PortProfile.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/Throws.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using Platform::CommandIds;
using Platform::DialogResult;
using Platform::MessageBoxButtons;
using Platform::MessageBoxIcon;
using Platform::MessageBoxRequest;
using Platform::ScriptedUser;
using Platform::Window;
using R = PelloraResources;
using testing::Contains;
using testing::Not;

namespace
{
// The emulated unit's address; PelloraRunTest also stores it as the DeviceAddress setting so that
// runs reach it.
const std::uint16_t unitAddress = 0x8380;

// The program with a look at every pass of idle processing: a run's cancel
// checks end in it, so a test acts there as a user does while a run goes on.
class TestPellora : public PelloraApp
{
public:
    // The hook runs before the program's own idle work on every pass, including passes pumped by a
    // run's cancel checks.
    bool onIdle(long aCount) override
    {
        if (idle)
        {
            idle();
        }
        return PelloraApp::onIdle(aCount);
    }

    std::function<void()> idle;
};

std::string quoted(const std::string& aText)
{
    return "\"" + aText + "\"";
}

class PelloraShellTest : public testing::Test
{
protected:
    // The current program name is saved first, so the destructor can put it back for whatever runs
    // after this test.
    PelloraShellTest() : myProgramName(Platform::SerialLine::programName()), user(backend)
    {
        Platform::SerialLine::setProgramName("Pellora");
    }

    ~PelloraShellTest() override { Platform::SerialLine::setProgramName(myProgramName); }

    void writeSettings(int aPort, int aBaudRate, int anAddress)
    {
        // Port index, baud index and address, under the keys that start-up reads.
        Platform::ProfileStore store("Pellora");
        ASSERT_TRUE(store.writeInt("Settings", "CommPort", aPort));
        ASSERT_TRUE(store.writeInt("Settings", "BaudRate", aBaudRate));
        ASSERT_TRUE(store.writeInt("Settings", "DeviceAddress", anAddress));
    }

    void start(TestPellora& anApplication, const std::vector<std::string>& anArguments = {})
    {
        ASSERT_TRUE(anApplication.start(anArguments));
        // Later control lookups and clicks go to this frame's window, so start must come before
        // any control call.
        user.lookAt(anApplication.frame()->window());
    }

    Window& control(int anId) { return user.control(anId); }

    bool enabled(TestPellora& anApplication, unsigned aCommand)
    {
        return anApplication.frame()->queryCommand(aCommand).enabled;
    }

    // The form's settable controls, all enabled or all disabled.
    void expectControlsEnabled(bool anEnabled)
    {
        // 1003 to 1010 are the four port and four baud radio buttons, whose texts
        // MenuStringsAndAboutBoxAreThePrograms checks.
        for (int id : {1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1018, 1019})
        {
            EXPECT_EQ(anEnabled, control(id).isEnabled()) << "control " << id;
        }
    }

    // The state with no run going on: empty messages, the file caption back to "Current File", the
    // bar at 0, neither view nor document running, the form enabled and Stop disabled.
    void expectIdle(TestPellora& anApplication)
    {
        EXPECT_EQ("", control(R::messages).text());
        EXPECT_EQ("Current File", control(R::currentFile).text());
        EXPECT_EQ(0, control(R::progressBar).position());
        EXPECT_EQ(0, anApplication.view()->running());
        EXPECT_EQ(0, anApplication.document()->running());
        expectControlsEnabled(true);
        EXPECT_FALSE(enabled(anApplication, R::stopCommand));
    }

    // A fresh store on each call, so it reads what has been written up to that moment.
    Platform::ProfileStore profileStore() const { return Platform::ProfileStore("Pellora"); }

    std::string myProgramName;
    PortProfile profile;
    TemporaryFolder files;
    Platform::HeadlessBackend backend;
    // The user is built from the backend, and members are constructed in declaration order, so
    // backend must stay declared before user.
    ScriptedUser user;
};

TEST_F(PelloraShellTest, StartUpShowsTheStoredSettingsOrTheDefaults)
{
    struct Case
    {
        bool stored;
        int port;
        int baudRate;
        int address;
        int checkedPort;
        int checkedBaudRate;
        const char* shown;
    };
    // The first case stores nothing and relies on being first, because writes from later cases
    // stay in the same store. It shows COM1 (1003), 9600 baud (1007) and 8280. 33408 is 0x8280, so
    // the third address is 0x8282, shown as "8282".
    const Case cases[] = {
        {false, 0, 0, 0, 1003, 1007, "8280"},
        {true, 1, 2, static_cast<std::int16_t>(0x8380), 1004, 1009, "8380"},
        {true, 3, 3, 33408 + 2, 1006, 1010, "8282"},
    };
    for (const Case& aCase : cases)
    {
        SCOPED_TRACE(aCase.shown);
        if (aCase.stored)
        {
            writeSettings(aCase.port, aCase.baudRate, aCase.address);
        }
        TestPellora application;
        start(application);
        for (int id = 1003; id <= 1010; ++id)
        {
            EXPECT_EQ(id == aCase.checkedPort || id == aCase.checkedBaudRate, control(id).isChecked()) << id;
        }
        EXPECT_EQ(aCase.shown, control(R::addressEdit).text());
        EXPECT_TRUE(application.frame()->window().isShown());
        EXPECT_EQ("Untitled - Pellora", application.frame()->window().text());
        expectIdle(application);
        EXPECT_FALSE(enabled(application, R::startCommand)); // no script chosen
        EXPECT_TRUE(enabled(application, CommandIds::fileOpen));
        // The up-down steps by 2, then faster, within its range.
        const std::vector<Window::Acceleration> accelerations = {{0, 2}, {2, 4}, {4, 16}, {8, 64}};
        EXPECT_EQ(accelerations, control(R::addressSpin).accelerations());
        // The range is compared as signed 16-bit values, so 0xFFFE is -2 here, and 0x8080 is
        // negative too.
        EXPECT_EQ(static_cast<std::int16_t>(0x8080), control(R::addressSpin).lower());
        EXPECT_EQ(static_cast<std::int16_t>(0xFFFE), control(R::addressSpin).upper());
    }
}

TEST_F(PelloraShellTest, AStoredChoiceOutOfRangeFallsBackToItsDefaultForShowStartAndSaving)
{
    struct Case
    {
        int storedPort;
        int storedBaudRate;
        int port;     // index shown, used and written back
        int baudRate; // likewise
    };
    // Each case lists the stored port and rate, then the indices expected to be shown and saved.
    // Port 9, -1 or 4 falls back to 0. A rate of -3, 4 or 2147483647 falls back to 0. Index 3 is
    // the last valid one for both.
    const Case cases[] = {
        {9, 3, 0, 3}, {-1, 1, 0, 1}, {2, -3, 2, 0}, {4, 4, 0, 0}, {3, 3, 3, 3}, {1, 2147483647, 1, 0},
    };
    // Each port names a device that is not there, so that Start tells which one it tried.
    for (unsigned number = 1; number <= R::portCount; ++number)
    {
        // Every COMn points at a missing file in the test folder, so Start's error names the port
        // it actually used.
        profile.map(number, files.pathOf("COM" + std::to_string(number)));
    }
    const std::string script = files.write("run.prx", "print(\"a\");\n");
    for (const Case& aCase : cases)
    {
        SCOPED_TRACE(std::to_string(aCase.storedPort) + ", " + std::to_string(aCase.storedBaudRate));
        writeSettings(aCase.storedPort, aCase.storedBaudRate, 0x8380);
        {
            TestPellora application;
            start(application, {script});
            for (int index = 0; index < R::portCount; ++index)
            {
                EXPECT_EQ(index == aCase.port, control(R::firstPort + index).isChecked()) << "port " << index;
            }
            for (int index = 0; index < R::baudRateCount; ++index)
            {
                EXPECT_EQ(index == aCase.baudRate, control(R::firstBaudRate + index).isChecked()) << "rate " << index;
            }
            // Start takes what shows.
            EXPECT_EQ(aCase.port, application.view()->portIndex());
            EXPECT_EQ(aCase.baudRate, application.view()->baudIndex());
            const std::string name = "COM" + std::to_string(aCase.port + 1);
            // The box is registered before Start; the ScriptedUser answers boxes in the order they
            // were expected.
            user.expectMessageBox("Error opening " + name + " (" + files.pathOf(name) + "): No such file or directory");
            EXPECT_TRUE(user.command(R::startCommand));
            user.finish();
            EXPECT_TRUE(user.command(CommandIds::appExit));
            // run processes the queued exit, and leaving the program writes the settings that are
            // read back below.
            EXPECT_EQ(0, application.run());
        }
        const Platform::ProfileStore store = profileStore();
        EXPECT_EQ(aCase.port, store.getInt("Settings", "CommPort", -1));
        EXPECT_EQ(aCase.baudRate, store.getInt("Settings", "BaudRate", -1));
    }
}

TEST_F(PelloraShellTest, ChangedSettingsAreWrittenToTheProfileWhenTheProgramEnds)
{
    {
        TestPellora application;
        start(application);
        // 1005 is COM3 (index 2) and 1010 is 38400 baud (index 3).
        EXPECT_TRUE(user.click(1005));
        EXPECT_TRUE(user.click(1010));
        EXPECT_TRUE(user.type(R::addressEdit, "9a02"));
        EXPECT_EQ(2, application.view()->portIndex());
        EXPECT_EQ(3, application.view()->baudIndex());
        // The typed low byte 0x02 is below the byte's range and comes back as 0x82, as
        // TypedLowByteBelowTheRangeMovesUp shows with 0x8300.
        EXPECT_EQ(0x9a82, application.view()->address());
        EXPECT_TRUE(user.command(CommandIds::appExit));
        EXPECT_EQ(0, application.run());
    }
    const Platform::ProfileStore store = profileStore();
    EXPECT_EQ(2, store.getInt("Settings", "CommPort", -1));
    EXPECT_EQ(3, store.getInt("Settings", "BaudRate", -1));
    // The address is stored as a signed 16-bit value, which is why the expected value is cast.
    EXPECT_EQ(static_cast<std::int16_t>(0x9a82), store.getInt("Settings", "DeviceAddress", -1));
    // Written in this order.
    std::ifstream file(store.filePath());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string::size_type port = text.find("CommPort");
    const std::string::size_type baudRate = text.find("BaudRate");
    const std::string::size_type address = text.find("DeviceAddress");
    // If the address key is missing the order cannot be checked, so the test stops here.
    ASSERT_NE(std::string::npos, address);
    EXPECT_LT(port, baudRate);
    EXPECT_LT(baudRate, address);

    // The next start shows them again.
    TestPellora again;
    // A new program reads the profile afresh, so the choices survive a restart.
    start(again);
    EXPECT_TRUE(control(1005).isChecked());
    EXPECT_TRUE(control(1010).isChecked());
    EXPECT_EQ("9a82", control(R::addressEdit).text());
}

TEST_F(PelloraShellTest, ASettingThatCannotBeWrittenIsShownWithTheFileAndTheReason)
{
    // A file where the profile's folder should be: nothing can be written.
    std::ofstream(profile.folder() + "/Vorna") << "not a folder";
    user.expectMessageBox("error saving the comm port state in " + profile.folder() +
                          "/Vorna/Pellora.ini: Not a directory");
    {
        TestPellora application;
        start(application);
        user.click(1004);
    }
    user.finish();
    // Exactly one box, so the failed write is reported once and not again when the program goes
    // away.
    EXPECT_EQ(1u, backend.messageBoxes().size());
}

namespace
{
// Counts the files the settings writes put in place.
class CountedRenames : public Platform::FileCalls
{
public:
    // Installs itself as the file-call hook for its lifetime and removes it on destruction, so it
    // must not outlive the test's scope.
    CountedRenames() { Platform::FileCalls::use(this); }
    ~CountedRenames() override { Platform::FileCalls::use(nullptr); }

    int rename(int aFolder, const std::string& aFrom, const std::string& aTo) override
    {
        ++count;
        // Delegates to the default, so the file is still put in place while being counted.
        return FileCalls::rename(aFolder, aFrom, aTo);
    }

    int count = 0;
};
}

// The port, the rate and the address, and a script opened meanwhile, are
// written on the way out in one replacement of the settings file.
TEST_F(PelloraShellTest, TheProgramsEndWritesItsSettingsOnce)
{
    const std::string script = files.write("run.prx", "print(\"a\");\n");
    {
        TestPellora application;
        start(application, {script});
        EXPECT_TRUE(user.click(1005));
        // Created after the click, so that anything written because of the click is not counted;
        // only the exit's writes are.
        CountedRenames renames;
        EXPECT_TRUE(user.command(CommandIds::appExit));
        EXPECT_EQ(0, application.run());
        // One rename means a single replacement of the file carrying the port, the rate, the
        // address and the recent-file entry.
        EXPECT_EQ(1, renames.count);
    }
    const Platform::ProfileStore store = profileStore();
    EXPECT_EQ(2, store.getInt("Settings", "CommPort", -1));
    EXPECT_EQ(script, store.getString("Recent File List", "File1", ""));
}

struct AddressCase
{
    const char* name;
    std::uint16_t stored;
    std::function<void(ScriptedUser&)> act;
    std::uint16_t expected;
};

void PrintTo(const AddressCase& aCase, std::ostream* aStream)
{
    *aStream << aCase.name;
}

class AddressField : public PelloraShellTest, public testing::WithParamInterface<AddressCase>
{
};

TEST_P(AddressField, KeepsBothBytesWithinTheirRangeWithTheLowestBitClear)
{
    const AddressCase& address = GetParam();
    // The stored value goes through a signed 16-bit cast, like the program's own saved address.
    writeSettings(0, 0, static_cast<std::int16_t>(address.stored));
    TestPellora application;
    start(application);
    address.act(user);
    // Leaving the field commits the typed text, so the address is checked as the program keeps it.
    user.leave(R::addressEdit);
    EXPECT_EQ(address.expected, application.view()->address());
    char shown[8];
    // Four lowercase hex digits plus the terminator fit in the buffer; for example, 0x8380 gives
    // "8380".
    std::snprintf(shown, sizeof shown, "%04x", address.expected);
    EXPECT_EQ(shown, control(R::addressEdit).text());
}

void typeText(ScriptedUser& aUser, const std::string& aText)
{
    aUser.type(R::addressEdit, aText);
}

// Stepping up from 0x82fe crosses to 0x8380, and stepping down from 0x8380 crosses back to 0x82fe,
// so low bytes under 0x80 are skipped. Held down for eight steps, the address reaches 0x82c0,
// further than eight steps of 2, as held steps speed up.
INSTANTIATE_TEST_SUITE_P(
    Edits, AddressField,
    testing::Values(
        AddressCase{"TypedLowByteBelowTheRangeMovesUp", 0x8280, [](ScriptedUser& u) { typeText(u, "8300"); }, 0x8380},
        AddressCase{"TypedOddLowByteIsEvenedUp", 0x8280, [](ScriptedUser& u) { typeText(u, "ff01"); }, 0xff80},
        AddressCase{"TypedBelowTheLowestIsRefused", 0x8280, [](ScriptedUser& u) { typeText(u, "8000"); }, 0x8280},
        AddressCase{"UndoPutsTheAddressBeforeTypingBack", 0x8380,
                    [](ScriptedUser& u) {
                        typeText(u, "8400");
                        u.undo();
                    },
                    0x8380},
        AddressCase{"UndoingTwiceRedoesTheTypedAddress", 0x8380,
                    [](ScriptedUser& u) {
                        typeText(u, "8400");
                        u.undo();
                        u.undo();
                    },
                    0x8480},
        AddressCase{"TypedTextThatIsNoNumberIsRefused", 0x8380, [](ScriptedUser& u) { typeText(u, "zz"); }, 0x8380},
        AddressCase{"StepUpAcrossTheLowByteEnd", 0x82fe,
                    [](ScriptedUser& u) { u.spin(R::addressSpin, ScriptedUser::Arrow::Up); }, 0x8380},
        AddressCase{"StepDownAcrossTheLowByteStart", 0x8380,
                    [](ScriptedUser& u) { u.spin(R::addressSpin, ScriptedUser::Arrow::Down); }, 0x82fe},
        AddressCase{"StepUpWithinTheByte", 0x8280,
                    [](ScriptedUser& u) { u.spin(R::addressSpin, ScriptedUser::Arrow::Up); }, 0x8282},
        AddressCase{"StepDownFromTheLowestIsRefused", 0x8280,
                    [](ScriptedUser& u) { u.spin(R::addressSpin, ScriptedUser::Arrow::Down); }, 0x8280},
        AddressCase{"StepUpFromTheHighestIsRefused", 0xfffe,
                    [](ScriptedUser& u) { u.spin(R::addressSpin, ScriptedUser::Arrow::Up); }, 0xfffe},
        AddressCase{"HeldStepDownBorrowsFromTheHighByte", 0x8380,
                    [](ScriptedUser& u) { u.spin(R::addressSpin, ScriptedUser::Arrow::Down, 8); }, 0x82c0}));

TEST_F(PelloraShellTest, BaudIndicesGiveTheirRates)
{
    // Indices 0 to 3 map to the four rates; -1 and 4 are outside that and give 9600.
    const std::pair<int, std::uint32_t> rates[] = {{0, 9600}, {1, 14400}, {2, 19200}, {3, 38400}, {-1, 9600}, {4, 9600}};
    for (const auto& rate : rates)
    {
        EXPECT_EQ(rate.second, PelloraView::baudRate(rate.first)) << rate.first;
    }
}

TEST_F(PelloraShellTest, MenuStringsAndAboutBoxAreThePrograms)
{
    TestPellora application;
    start(application);
    const Platform::Menu menu = application.frame()->menu();
    const std::pair<unsigned, const char*> items[] = {{CommandIds::fileOpen, "&Select a Pellora script"},
                                                      {CommandIds::appExit, "E&xit"},
                                                      {R::startCommand, "St&art"},
                                                      {R::stopCommand, "St&op"},
                                                      {CommandIds::appAbout, "&About Pellora..."}};
    for (const auto& item : items)
    {
        ASSERT_NE(nullptr, menu.findCommand(item.first)) << item.second;
        EXPECT_EQ(item.second, menu.findCommand(item.first)->text);
    }
    ASSERT_NE(nullptr, menu.findPopup("&Download"));
    // Only the first 17 characters are compared, so whatever the prompt adds after "Start
    // downloading" does not matter.
    EXPECT_EQ("Start downloading", application.frame()->prompt(R::startCommand).substr(0, 17));
    application.frame()->showPrompt(R::stopCommand);
    EXPECT_EQ("Stop downloading", application.frame()->messageText());
    EXPECT_EQ("Pellora Files (*.prx)|*.prx|All Files (*.*)|*.*||", application.documentTemplate()->fileFilter());
    const char* const radios[] = {"COM1", "COM2", "COM3", "COM4", "9600   baud", "14400 baud", "19200 baud", "38400 baud"};
    for (int index = 0; index < 8; ++index)
    {
        EXPECT_EQ(radios[index], control(1003 + index).text());
    }

    // Registered before the About command is issued; clicking OK closes the box so that the
    // command returns.
    user.expectDialog(R::aboutDialog, [&](Window& aDialog) {
        ASSERT_NE(nullptr, aDialog.findChild(R::aboutVersion));
        EXPECT_EQ("2.00", aDialog.findChild(R::aboutVersion)->text());
        user.click(DialogResult::ok);
    });
    EXPECT_TRUE(user.command(CommandIds::appAbout));
    user.finish();
}

TEST_F(PelloraShellTest, AFifoGivenAsTheScriptIsRefusedBeforeAnyWindow)
{
    const std::string fifo = files.pathOf("fifo.prx");
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    // The FIFO is refused by its kind, with the reason in the message.
    user.expectMessageBox("The file " + fifo + " could not be opened: Is a named pipe");
    TestPellora application;
    EXPECT_FALSE(application.start({fifo}));
    user.finish();
    // start fails before any window is opened, so no window is left behind.
    EXPECT_TRUE(backend.openWindows().empty());
}

TEST_F(PelloraShellTest, SelectingAScriptEnablesStart)
{
    const std::string script = files.write("first.prx", "print(\"x\");\n");
    TestPellora application;
    start(application);
    user.expectFileDialog(Platform::FileDialogKind::Open, script, "Pellora Files (*.prx)|*.prx|All Files (*.*)|*.*||");
    EXPECT_TRUE(user.command(CommandIds::fileOpen));
    user.finish();
    EXPECT_EQ(script, application.document()->pathName());
    EXPECT_TRUE(enabled(application, R::startCommand));
    // The form starts afresh and still keeps one pair of observers.
    EXPECT_EQ(2u, application.view()->addressParameter().observerCount());
    EXPECT_TRUE(user.spin(R::addressSpin, ScriptedUser::Arrow::Up));
    // After the rebuild, one step up from the default 8280 still works and shows 8282.
    EXPECT_EQ("8282", control(R::addressEdit).text());
}

TEST_F(PelloraShellTest, WindowCallbacksReachTheirControls)
{
    TestPellora application;
    start(application);
    UserInterfaceFactory& factory = application.view()->userInterfaceFactory();

    // Each fraction becomes a percentage, truncated: 0.999 gives 99 and 0.014 gives 1.
    const std::pair<float, int> positions[] = {{0.5f, 50}, {0.999f, 99}, {1.0f, 100}, {0.0f, 0}, {0.014f, 1}};
    {
        // Scoped so the progress display is released before the text fields are tried.
        std::unique_ptr<UserInterface::ProgressDisplayImplementation> progress(factory.newProgressDisplay());
        for (const auto& position : positions)
        {
            progress->set(position.first);
            EXPECT_EQ(position.second, control(R::progressBar).position()) << position.first;
        }
    }

    const std::pair<UserInterfaceFactory::TextField, int> fields[] = {{UserInterfaceFactory::MessagesField, R::messages},
                                                                      {UserInterfaceFactory::CurrentFileField, R::currentFile}};
    for (const auto& field : fields)
    {
        control(field.second).setText("before");
        std::unique_ptr<UserInterface::TextDisplayImplementation> display(factory.newTextDisplay(field.first));
        // Making a text display clears its field before anything is told to it.
        EXPECT_EQ("", control(field.second).text()) << field.second;
        display->tell("Programming the unit");
        EXPECT_EQ("Programming the unit", control(field.second).text()) << field.second;
    }

    user.expectMessageBox("Continue?", DialogResult::yes);
    user.expectMessageBox("Continue?", DialogResult::no);
    user.expectMessageBox("All done.");
    // The answers come from the expected boxes in order: yes, then no.
    std::unique_ptr<UserInterface::QuestionImplementation> question(factory.newQuestion());
    EXPECT_TRUE(question->ask("Continue?"));
    EXPECT_FALSE(question->ask("Continue?"));
    std::unique_ptr<UserInterface::MessageImplementation> message(factory.newMessage());
    message->show("All done.");
    user.finish();
    const std::vector<MessageBoxRequest>& boxes = backend.messageBoxes();
    ASSERT_EQ(3u, boxes.size());
    EXPECT_EQ(MessageBoxButtons::YesNo, boxes[0].buttons);
    EXPECT_EQ(MessageBoxIcon::Question, boxes[0].icon);
    // The third box is the plain message: OK only, with the information icon and the program's
    // caption.
    EXPECT_EQ(MessageBoxButtons::Ok, boxes[2].buttons);
    EXPECT_EQ(MessageBoxIcon::Information, boxes[2].icon);
    EXPECT_EQ("Pellora", boxes[2].caption);
}

TEST_F(PelloraShellTest, CancelCheckerStopsPumpsOrEndsForTheClosingProgram)
{
    TestPellora application;
    start(application);
    unsigned char running = 0;
    Win32Implementation::Win32CancelChecker checker(&running);
    // With nothing running, the check throws Cancel at once.
    EXPECT_TRUE(throws<Win32Implementation::CancelException>("Cancel Exception", [&] { checker.check(); }));

    running = 1;
    int handled = 0;
    int idle = 0;
    application.idle = [&]() { ++idle; };
    backend.later([&]() { ++handled; });
    backend.later([&]() { ++handled; });
    // While running, one check pumps both queued callbacks and makes exactly one idle pass.
    checker.check();
    EXPECT_EQ(2, handled);
    EXPECT_EQ(1, idle);

    backend.postQuit(0);
    // A posted quit turns the check into Exit, and the quit stays posted for the main loop.
    EXPECT_TRUE(throws<Win32Implementation::ExitException>("Exit Exception", [&] { checker.check(); }));
    // Still there for the program's own loop.
    EXPECT_TRUE(backend.isQuitPosted());
}

// A run against the emulated unit on COM3 at 38400 baud.
class PelloraRunTest : public PelloraShellTest
{
protected:
    // Port index 2 is COM3 and baud index 3 is 38400, so runs talk to the emulator mapped on COM3.
    PelloraRunTest()
    {
        emulator.addUnit(unitAddress);
        emulator.setIdentification(unitAddress, "KQ330", "1.10");
        profile.map(3, emulator.devicePath());
        writeSettings(2, 3, static_cast<std::int16_t>(unitAddress));
    }

    std::string writeScript(const std::string& aText) { return files.write("run.prx", aText); }

    template <typename Condition>
    void waitUntil(Condition aCondition)
    {
        // Polls about every millisecond for at most 2000 tries and then gives up silently; the
        // caller's own expectations report the failure.
        for (int i = 0; i < 2000 && !aCondition(); ++i)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void waitForLines(std::size_t aCount)
    {
        waitUntil([&] { return emulator.downloadLines(unitAddress).size() >= aCount; });
    }

    Emulator::UnitEmulator emulator;
};

TEST_F(PelloraRunTest, ScriptRunsWithQuestionsMessagesFileAndProgressShown)
{
    const std::vector<std::string> first = recordLines("A", 3);
    const std::vector<std::string> second = recordLines("B", 2);
    const std::string a = files.write("a.s19", fileText(first));
    const std::string b = files.write("b.s19", fileText(second));
    const std::string script = writeScript(
        "if (ask(\"Download the firmware?\")) {\n"
        "  print(\"Entering download mode\");\n"
        "  download_mode;\n"
        "  download_files(" + quoted(a) + ", " + quoted(b) + ");\n"
        "  reset;\n"
        "  dialog(\"Download complete\");\n"
        "}\n"
        "if (ask(\"Read the version?\")) dialog(\"never\"); else print(\"Version not read\");\n"
        "dialog(\"Done\");\n");
    TestPellora application;
    start(application, {script});
    ASSERT_TRUE(enabled(application, R::startCommand));

    std::vector<std::string> captions;
    std::vector<int> positions;
    application.idle = [&]() {
        // Captions and positions are only recorded while the view runs, so the idle state after
        // the run is left out.
        if (application.view()->running() != 0)
        {
            captions.push_back(control(R::currentFile).text());
            positions.push_back(control(R::progressBar).position());
        }
    };
    user.expectMessageBox("Download the firmware?", [&](const MessageBoxRequest& aRequest) {
        EXPECT_EQ(MessageBoxButtons::YesNo, aRequest.buttons);
        // While the run asks its first question, the form and the file commands are disabled and
        // only Stop is enabled.
        expectControlsEnabled(false);
        EXPECT_FALSE(enabled(application, R::startCommand));
        EXPECT_TRUE(enabled(application, R::stopCommand));
        EXPECT_FALSE(enabled(application, CommandIds::fileOpen));
        EXPECT_FALSE(enabled(application, CommandIds::recentFileFirst));
        return DialogResult::yes;
    });
    user.expectMessageBox("Download complete", [&](const MessageBoxRequest& aRequest) {
        EXPECT_EQ(MessageBoxIcon::Information, aRequest.icon);
        EXPECT_EQ("Entering download mode", control(R::messages).text());
        EXPECT_EQ("", control(R::currentFile).text()); // after each file
        EXPECT_EQ(0, control(R::progressBar).position());
        return DialogResult::ok;
    });
    // Answering no takes the else branch, so "never" is not shown and the last message reads
    // "Version not read".
    user.expectMessageBox("Read the version?", DialogResult::no);
    user.expectMessageBox("Done", [&](const MessageBoxRequest&) {
        EXPECT_EQ("Version not read", control(R::messages).text());
        return DialogResult::ok;
    });
    EXPECT_TRUE(user.command(R::startCommand));
    user.finish();
    // Four boxes: both questions, "Download complete" and "Done".
    EXPECT_EQ(4u, backend.messageBoxes().size());
    expectIdle(application);
    EXPECT_TRUE(enabled(application, R::startCommand));

    std::vector<std::string> expected = first;
    expected.insert(expected.end(), second.begin(), second.end());
    expected.push_back("S0DONE");
    waitForLines(expected.size());
    EXPECT_EQ(expected, emulator.downloadLines(unitAddress));
    EXPECT_THAT(captions, Contains(a));
    EXPECT_THAT(captions, Contains(b));
    // Every line moves the bar to the share of its file sent so far.
    for (const std::vector<std::string>* lines : {&first, &second})
    {
        // Each line adds its length plus one to the count sent, and the expected position is that
        // share of the total times 100, truncated by the int cast.
        const float total = float(fileText(*lines).size() + 1);
        std::size_t sent = 0;
        for (const std::string& line : *lines)
        {
            sent += line.size() + 1;
            EXPECT_THAT(positions, Contains(static_cast<int>(float(sent) / total * 100))) << line;
        }
    }
}

TEST_F(PelloraRunTest, StopDuringADownloadEndsTheRunQuietly)
{
    const std::vector<std::string> lines = recordLines("E", 50);
    const std::string file = files.write("big.s19", fileText(lines));
    TestPellora application;
    start(application, {writeScript("download_mode;\ndownload_files(" + quoted(file) + ");\nreset;\n")});
    bool stopped = false;
    application.idle = [&]() {
        // Once the bar reaches 40, Stop is queued rather than issued here, so it arrives through
        // the run's own message pump.
        if (!stopped && control(R::progressBar).position() >= 40)
        {
            stopped = true;
            backend.later([&]() { EXPECT_TRUE(user.command(R::stopCommand)); });
        }
    };
    EXPECT_TRUE(user.command(R::startCommand));
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(backend.messageBoxes().empty());
    expectIdle(application);
    EXPECT_TRUE(enabled(application, R::startCommand));

    waitForLines(15);
    const std::vector<std::string> sent = emulator.downloadLines(unitAddress);
    EXPECT_LT(sent.size(), lines.size());
    // The lines sent are an unbroken opening run of the file's lines, with no gap and nothing out
    // of order.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + sent.size()), sent);
    EXPECT_THAT(sent, Not(Contains("S0DONE")));
}

TEST_F(PelloraRunTest, StopDuringTheWaitForTheUnitsStatusEndsTheRunAtTheNextCheck)
{
    emulator.setDownloadAnswer(unitAddress, {}); // the unit never says "ok"
    const std::string file = files.write("s.s19", fileText(recordLines("W", 2)));
    TestPellora application;
    start(application, {writeScript("download_mode;\ndownload_files(" + quoted(file) + ");\n")});
    int checks = 0;
    application.idle = [&]() {
        // Only checks made while the document runs are counted, and Stop is queued on the second
        // one.
        if (application.document()->running() != 0 && ++checks == 2)
        {
            backend.later([&]() { EXPECT_TRUE(user.command(R::stopCommand)); });
        }
    };
    EXPECT_TRUE(user.command(R::startCommand));
    // Stop arrives in the third check's pump (its command runs idle
    // processing too); the next check throws before it pumps.
    EXPECT_EQ(4, checks);
    EXPECT_TRUE(backend.messageBoxes().empty());
    expectIdle(application);
    // Nothing was recorded by the unit, since the run never got past waiting for its status.
    EXPECT_TRUE(emulator.downloadLines(unitAddress).empty());
}

// The ways the program closes while a run goes on.
struct ClosingCase
{
    const char* name;
    std::function<void(ScriptedUser&)> close;
};

void PrintTo(const ClosingCase& aCase, std::ostream* aStream)
{
    *aStream << aCase.name;
}

class ClosingDuringARun : public PelloraRunTest, public testing::WithParamInterface<ClosingCase>
{
};

TEST_P(ClosingDuringARun, EndsItWithoutResetOrMessage)
{
    const std::vector<std::string> lines = recordLines("C", 50);
    const std::string file = files.write("big.s19", fileText(lines));
    {
        TestPellora application;
        start(application, {writeScript("download_mode;\ndownload_files(" + quoted(file) + ");\nreset;\n")});
        // 1009 is 19200 baud, index 2, which is read back from the profile after the program ends.
        user.click(1009); // 19200 baud now, kept for the next start
        bool closed = false;
        application.idle = [&]() {
            if (!closed && control(R::progressBar).position() >= 40)
            {
                closed = true;
                backend.later([&]() { GetParam().close(user); });
            }
        };
        EXPECT_TRUE(user.command(R::startCommand));
        EXPECT_TRUE(closed);
        EXPECT_TRUE(backend.messageBoxes().empty());
        // The quit is posted but the loop has not run yet, so the fields below still show the
        // moment of closing.
        EXPECT_TRUE(backend.isQuitPosted());
        // The window is going: nothing was reset.
        EXPECT_EQ(file, control(R::currentFile).text());
        EXPECT_GE(control(R::progressBar).position(), 40);
        EXPECT_EQ(1, application.document()->running());
        EXPECT_FALSE(application.frame()->window().isShown());

        // Cleared so the hook, which reads the window's controls, does not run while the program's
        // own loop ends it.
        application.idle = nullptr;
        EXPECT_EQ(0, application.run());
        // After run returns there is no document left.
        EXPECT_EQ(nullptr, application.document());
    }
    EXPECT_EQ(2, profileStore().getInt("Settings", "BaudRate", -1));
    waitForLines(15);
    const std::vector<std::string> sent = emulator.downloadLines(unitAddress);
    EXPECT_LT(sent.size(), lines.size());
    EXPECT_THAT(sent, Not(Contains("S0DONE")));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ClosingDuringARun,
    testing::Values(ClosingCase{"CloseBox", [](ScriptedUser& aUser) { aUser.closeWindow(); }},
                    ClosingCase{"Exit", [](ScriptedUser& aUser) { EXPECT_TRUE(aUser.command(CommandIds::appExit)); }},
                    ClosingCase{"SessionEnd", [](ScriptedUser& aUser) { aUser.endSession(); }}));

struct FailureCase
{
    const char* name;
    // Sets the run up and returns the script's text.
    std::function<std::string(TemporaryFolder&, Emulator::UnitEmulator&, PortProfile&)> prepare;
    // Empty: none. "{folder}" stands for the test's folder.
    const char* message;
};

class FailedRun : public PelloraRunTest, public testing::WithParamInterface<FailureCase>
{
};

void PrintTo(const FailureCase& aCase, std::ostream* aStream)
{
    *aStream << aCase.name;
}

TEST_P(FailedRun, ShowsItsMessageAfterTheStatusIsReset)
{
    const FailureCase& failure = GetParam();
    const std::string script = writeScript(failure.prepare(files, emulator, profile));
    std::string message = failure.message;
    const std::string::size_type folder = message.find("{folder}");
    if (folder != std::string::npos)
    {
        // 8 is the length of "{folder}", which is replaced by the test folder's path.
        message.replace(folder, 8, files.path());
    }
    TestPellora application;
    start(application, {script});
    if (std::string(failure.name) == "ScriptGoneBeforeStart")
    {
        // The script is removed after start but before Start, so Start finds it gone; this case
        // expects no message.
        std::remove(script.c_str());
    }
    if (!message.empty())
    {
        user.expectMessageBox(message, [&](const MessageBoxRequest&) {
            // Reset before the message is shown.
            EXPECT_EQ("Current File", control(R::currentFile).text());
            EXPECT_EQ(0, application.view()->running());
            return DialogResult::ok;
        });
    }
    EXPECT_TRUE(user.command(R::startCommand));
    user.finish();
    // One box when the case has a message, none otherwise, so no other box is shown.
    EXPECT_EQ(message.empty() ? 0u : 1u, backend.messageBoxes().size());
    expectIdle(application);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedRun,
    testing::Values(
        FailureCase{"ParseError",
                    [](TemporaryFolder&, Emulator::UnitEmulator&, PortProfile&) {
                        return std::string("print(\"a\");\nVersion >= 1;\n");
                    },
                    "parse error on line 2\n"},
        FailureCase{"PortThatCannotBeOpened",
                    [](TemporaryFolder& aFiles, Emulator::UnitEmulator&, PortProfile& aProfile) {
                        // COM3 now points at a device that does not exist, so opening the port
                        // fails and the message gives its path.
                        aProfile.map(3, aFiles.pathOf("no-such-device"));
                        return std::string("print(\"a\");\n");
                    },
                    "Error opening COM3 ({folder}/no-such-device): No such file or directory"},
        FailureCase{"UnitErrorCode",
                    [](TemporaryFolder& aFiles, Emulator::UnitEmulator& anEmulator, PortProfile&) {
                        anEmulator.setDownloadAnswer(unitAddress, {'x', 'x', 0x85});
                        const std::string file = aFiles.write("d.s19", fileText(recordLines("D", 2)));
                        return "print(\"a\");\ndownload_mode;\ndownload_files(" + quoted(file) + ");\n";
                    },
                    "Download error -123\n"},
        FailureCase{"MissingFile",
                    [](TemporaryFolder& aFiles, Emulator::UnitEmulator&, PortProfile&) {
                        return "download_files(" + quoted(aFiles.pathOf("gone.s19")) + ");\n";
                    },
                    "Error opening {folder}/gone.s19: No such file or directory"},
        FailureCase{"ScriptGoneBeforeStart",
                    [](TemporaryFolder&, Emulator::UnitEmulator&, PortProfile&) {
                        return std::string("print(\"a\");\n");
                    },
                    ""}));
}
