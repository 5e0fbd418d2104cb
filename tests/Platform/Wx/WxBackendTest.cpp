/*
 * Tests the wxWidgets backend on a virtual display. One global environment starts the display and
 * a single backend for the whole process, and each fixture borrows that backend and builds a fresh
 * settings dialog from a template. Most tests queue their steps with `later` and then start a
 * modal or message loop, so the steps run inside that loop. A `Watchdog` timer ends a loop that
 * the test's own input never ends, and `Ender` and `CloseBoxLater` timers act from inside modal
 * loops and waits. The tests check that user input reaches the model's handlers and that model
 * changes reach the widgets. They also cover message boxes, the GTK file chooser, timers and
 * posted messages, drawing during slow work, modal holds and signal handling.
 */
#include "Platform/SteadyWait.h"
#include "Platform/WaitInterrupted.h"
#include "Platform/Window/Bitmap.h"
#include "Platform/Window/DialogResult.h"
#include "Platform/Window/DialogTemplate.h"
#include "Platform/Window/FileDialogRequest.h"
#include "Platform/Window/MessageBoxRequest.h"
#include "Platform/Window/Resources.h"
#include "Platform/Window/Window.h"
#include "Platform/Wx/ToolDock.h"
#include "Platform/Wx/WxBackend.h"
#include "Platform/Wx/WxView.h"
#include "tests/Desktop/DrawWatch.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/TimeLimit.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using Platform::DialogResult;
using Platform::DialogTemplate;
using Platform::Event;
using Platform::Notification;
using Platform::Rectangle;
using Platform::Window;
using Platform::WindowKind;
using Platform::WindowStyle;
using Platform::WxBackend;

// Ids of the settings dialog's controls, which `findChild` and `widget` look up, and the resource
// id under which the environment registers the test picture that the image control shows.
enum
{
    nameEdit = 1001,
    modeCombo = 1002,
    enableCheck = 1003,
    applyButton = 1004,
    levelStatic = 1005,
    pictureStatic = 1006,
    pictureBitmap = 200
};

// One server and one toolkit for the whole program: the toolkit starts once
// per process.
class DisplayEnvironment : public ::testing::Environment
{
public:
    // Runs once before any test. If the display does not start, or the backend throws, only
    // `theProblem` is set and `theBackend` stays null; every fixture's `SetUp` then fails with
    // that reason instead of crashing.
    void SetUp() override
    {
        // Whatever hangs (a toolkit dialog waiting for someone) ends the
        // program in a minute instead of holding the run.
        std::signal(SIGALRM, [](int) {
            // Inside a signal handler only async-signal-safe calls are allowed, so the message
            // goes out through `write` on a fixed buffer, not through stdio.
            const char message[] = "platform_wx_tests: still running after 60 s, stopped\n";
            // `sizeof message - 1` leaves out the array's terminating null byte.
            const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
            // The cast marks the result as unused; the program ends on the next line whether or
            // not the write succeeded.
            static_cast<void>(written);
            // `_exit` ends the process at once, without running destructors or exit handlers that
            // could themselves wait on the stuck toolkit.
            _exit(2);
        });
        // One alarm for the whole process, never cancelled, so the entire run, not each test, must
        // end within 60 seconds.
        alarm(60);
        // The file dialog keeps its settings in memory: through the desktop's
        // settings service it would start a session bus of its own, which
        // ends this program with a signal once the display it watches stops.
        setenv("GSETTINGS_BACKEND", "memory", 1);
        // Filled by `start` with the reason the display could not be started.
        std::string reason;
        if (!myDisplay.start(reason))
        {
            // Kept for the fixtures to report; the backend is not made without a display.
            theProblem = reason;
            return;
        }
        // A 16 by 16 green picture under `pictureBitmap`. It is added before the backend is given
        // these resources, because the template's image control refers to it by that id.
        myResources.addBitmap(pictureBitmap, Platform::Bitmap(16, 16, Platform::Colour(0, 160, 0)));
        // The backend's constructor can throw; the message is kept rather than left to end the
        // whole program from the environment.
        try
        {
            theBackend = new WxBackend(&myResources);
        }
        catch (const std::exception& anError)
        {
            theProblem = anError.what();
        }
    }
    // The backend is deleted while the display is still running, and only then is the display
    // stopped. The pointer is reset so nothing can reach the deleted backend.
    void TearDown() override
    {
        delete theBackend;
        theBackend = nullptr;
        myDisplay.stop();
    }

    // Empty while the environment is usable; otherwise the reason it is not.
    static std::string theProblem;
    // Owned by the environment; each fixture only borrows it.
    static WxBackend* theBackend;

private:
    // The display server that every test's windows are shown on.
    Platform::VirtualDisplay myDisplay;
    // Picture resources handed to the backend by address, so they must outlive it as a member of
    // the same environment.
    Platform::Resources myResources;
};

// Out-of-class definitions of the environment's static members.
std::string DisplayEnvironment::theProblem;
// Null until `SetUp` makes the backend and again after `TearDown`.
WxBackend* DisplayEnvironment::theBackend = nullptr;
::testing::Environment* const theEnvironment = ::testing::AddGlobalTestEnvironment(new DisplayEnvironment());

// Builds the settings dialog's template: positions and sizes are in dialog units, converted to
// pixels by `DialogTemplate::toPixels`. Each call returns a new template, so each test gets its
// own dialog.
DialogTemplate settingsTemplate()
{
    // `child` cleared makes the dialog a window of its own rather than a child of another.
    WindowStyle popup;
    popup.child = false;
    WindowStyle ok;
    // OK is the default button, which the Enter key case below expects to end the dialog with
    // `DialogResult::ok`.
    ok.defaultButton = true;
    WindowStyle picture;
    // Marks the static as a picture; `addImage` gives it the resource `pictureBitmap`.
    picture.image = true;
    DialogTemplate settings(300, "Settings", 200, 110, popup);
    // The label has id -1, so it is never looked up; the ampersands mark each label's access key.
    settings.add(WindowKind::Static, -1, "&Name:", 7, 9, 40, 8)
        .add(WindowKind::Edit, nameEdit, "", 50, 7, 90, 12)
        .add(WindowKind::ComboBox, modeCombo, "", 50, 25, 90, 60)
        .add(WindowKind::CheckBox, enableCheck, "&Enabled", 50, 43, 90, 10)
        .add(WindowKind::Static, levelStatic, "", 7, 60, 133, 10)
        .addImage(WindowKind::Static, pictureStatic, pictureBitmap, 150, 60, 10, 10, picture)
        .add(WindowKind::Button, applyButton, "&Apply", 145, 25, 50, 14)
        .add(WindowKind::Button, DialogResult::ok, "OK", 35, 88, 50, 14, ok)
        .add(WindowKind::Button, DialogResult::cancel, "Cancel", 115, 88, 50, 14);
    // Returned by value; `create` or `createIn` then builds the model windows from it.
    return settings;
}

// Sends the widget the event the desktop sends when the user acts on it.
void sendCommand(wxWindow* aWidget, wxEventType aType, int aSelection = 0)
{
    // An `ASSERT` in a void function returns at once, so a missing widget ends this helper rather
    // than crashing on it.
    ASSERT_NE(aWidget, nullptr);
    // The event carries the widget's own id and object, as one raised by the toolkit would.
    wxCommandEvent event(aType, aWidget->GetId());
    event.SetEventObject(aWidget);
    // The selected index for choice and list events; for example, 1 picks the second item.
    event.SetInt(aSelection);
    // `ProcessEvent` dispatches at once, so the model's handlers have run before this returns.
    aWidget->GetEventHandler()->ProcessEvent(event);
}

// The field edits itself as on a key press (the desktop's own editing) and
// tells its change.
void sendKey(wxWindow* aWidget, int aCode, wxChar aCharacter)
{
    // Only text fields are typed into; any other widget fails the test.
    wxTextCtrl* field = dynamic_cast<wxTextCtrl*>(aWidget);
    ASSERT_NE(field, nullptr);
    // Backspace removes the one character before the caret; at caret 0 nothing changes and no
    // change is told.
    if (aCode == WXK_BACK)
    {
        const long caret = field->GetInsertionPoint();
        if (caret > 0)
        {
            // Removing the range (caret - 1, caret) changes the field as the key would, and the
            // control raises its text event.
            field->Remove(caret - 1, caret);
        }
        return;
    }
    // Inserts at the caret and raises the text event, like a typed key.
    field->WriteText(wxString(aCharacter));
}

// Ends whatever runs if the test's own input never does (a fault, not a wait).
class Watchdog : public wxTimer
{
public:
    // Fires once, 5000 ms after construction; the timer stops when the object is destroyed, so a
    // test that ends in time never sees it fire.
    explicit Watchdog(const std::function<void()>& anAction) : myAction(anAction) { StartOnce(5000); }
    void Notify() override
    {
        // Set before the action, so the flag holds even if the action ends the loop the test is
        // waiting in.
        fired = true;
        myAction();
    }
    bool fired = false;

private:
    // What ends the loop, for example ending the dialog with -99 or posting a quit of -1.
    std::function<void()> myAction;
};

// Acts after aMilliseconds (ends a modal, by default after 300 ms) from the
// toolkit's own timer, which also fires inside the modal loops that the
// backend's queued actions, run when idle, never reach.
class Ender : public wxTimer
{
public:
    // The countdown starts on construction, so the object must live until it fires: the tests keep
    // it in a local or a `unique_ptr` that outlasts the modal.
    explicit Ender(const std::function<void()>& anAction, int aMilliseconds = 300) : myAction(anAction)
    {
        StartOnce(aMilliseconds);
    }
    // Runs once; `StartOnce` does not repeat it.
    void Notify() override { myAction(); }

private:
    std::function<void()> myAction;
};

// Gives each test the shared backend and a new settings dialog; only `runWith` starts a modal
// loop.
class WxBackendTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An `ASSERT` in `SetUp` skips the test body, so no test runs without a display and a
        // backend.
        ASSERT_TRUE(DisplayEnvironment::theProblem.empty()) << DisplayEnvironment::theProblem;
        ASSERT_NE(DisplayEnvironment::theBackend, nullptr);
        backend = DisplayEnvironment::theBackend;
        // A new dialog for each test; the `unique_ptr` destroys it when the fixture ends.
        dialog = settingsTemplate().create();
        // The combo gets two items with the first selected, so an item added by a test becomes
        // index 2.
        dialog->findChild(modeCombo)->addString("Stereo");
        dialog->findChild(modeCombo)->addString("Dual Mono");
        dialog->findChild(modeCombo)->setSelection(0);
    }

    // Dereferences the lookup without a check; it is only used with ids that the template defines.
    Window& control(int anId) { return *dialog->findChild(anId); }
    // Maps the model's window to the toolkit widget that the backend's view made for it.
    wxWindow* widget(int anId) { return backend->view().widgetOf(control(anId)); }

    // Runs the dialog modally while the test acts on it from the loop.
    int runWith(const std::function<void()>& anActions)
    {
        // The actions are queued to run when the loop is idle, and `runModal` below starts that
        // loop, so they run inside the modal loop.
        backend->later(anActions);
        // If the actions never end the dialog, it ends with -99 after 5 s and the expectation
        // below fails.
        Watchdog watchdog([this]() { dialog->endDialog(-99); });
        // Returns the code passed to `endDialog`, or the result of the button that ended it.
        const int result = backend->runModal(*dialog);
        EXPECT_FALSE(watchdog.fired) << "the dialog did not end by the test's input";
        return result;
    }

    // Borrowed from the environment, never deleted here.
    WxBackend* backend = nullptr;
    std::unique_ptr<Window> dialog;
};

// Typing K, Q, Backspace, 3 gives "K", "KQ", "K", "K3": each step is heard with the model's text
// after it. The check box has no handler here, so it adds nothing to `heard`.
TEST_F(WxBackendTest, AClickAPickAndTypedTextReachTheHandlersAndTheModel)
{
    std::vector<std::string> heard;
    // Handlers are set on the model before the loop runs; `heard` records the order in which the
    // notifications reach them.
    control(applyButton).on(Notification::Clicked, [&heard](Event&) { heard.push_back("apply"); });
    control(modeCombo).on(Notification::SelectionChanged, [&heard, this](Event&) {
        heard.push_back("mode " + std::to_string(control(modeCombo).selection()));
    });
    control(nameEdit).on(Notification::EditChanged, [&heard, this](Event&) {
        heard.push_back("name " + control(nameEdit).text());
    });

    const int result = runWith([this]() {
        sendCommand(widget(applyButton), wxEVT_BUTTON);
        sendCommand(widget(modeCombo), wxEVT_CHOICE, 1);
        sendKey(widget(nameEdit), 'K', 'K');
        sendKey(widget(nameEdit), 'Q', 'Q');
        sendKey(widget(nameEdit), WXK_BACK, WXK_NONE);
        sendKey(widget(nameEdit), '3', '3');
        sendCommand(widget(enableCheck), wxEVT_CHECKBOX);
        sendCommand(widget(DialogResult::ok), wxEVT_BUTTON);
    });

    EXPECT_EQ(result, DialogResult::ok);
    // The apply click and the pick of item 1 come first because `sendCommand` dispatches at once
    // and in order.
    EXPECT_EQ(heard, (std::vector<std::string>{"apply", "mode 1", "name K", "name KQ", "name K", "name K3"}));
    EXPECT_EQ(control(modeCombo).selection(), 1);
    EXPECT_EQ(control(nameEdit).text(), "K3");
    EXPECT_TRUE(control(enableCheck).isChecked());
    // Once ended, the dialog is neither modal nor shown, while the model keeps the state read
    // above.
    EXPECT_FALSE(dialog->isModal());
    EXPECT_FALSE(dialog->isShown());
}

// Changes made on the model are read back from the widgets after `synchronise`.
TEST_F(WxBackendTest, TheWidgetsFollowTheModelAndShowWhatItKeeps)
{
    std::string seen;
    const int result = runWith([this, &seen]() {
        // With "Mono" added after the two items from `SetUp` there are 3 items, and selection 2 is
        // "Mono".
        control(nameEdit).setText("Encoder A");
        control(modeCombo).addString("Mono");
        control(modeCombo).setSelection(2);
        control(enableCheck).setChecked(true);
        control(applyButton).enable(false);
        control(levelStatic).show(false);
        // Brings the model's changes to the widgets before the reads below.
        backend->synchronise();
        wxTextCtrl* name = static_cast<wxTextCtrl*>(widget(nameEdit));
        wxChoice* mode = static_cast<wxChoice*>(widget(modeCombo));
        seen = std::string(name->GetValue().utf8_str()) + "|" + std::to_string(mode->GetCount()) + "|" +
               std::string(mode->GetStringSelection().utf8_str()) + "|" +
               (static_cast<wxCheckBox*>(widget(enableCheck))->GetValue() ? "checked" : "clear") + "|" +
               (widget(applyButton)->IsEnabled() ? "enabled" : "disabled") + "|" +
               (widget(levelStatic)->IsShown() ? "shown" : "hidden");

        // The user's change that the model refuses does not stay on the widget.
        control(enableCheck).enable(false);
        // The widget is cleared directly while the model's check box is disabled, and then the
        // toolkit's event is sent. The expected "checked" shows that the widget is put back to the
        // model's state.
        static_cast<wxCheckBox*>(widget(enableCheck))->SetValue(false);
        sendCommand(widget(enableCheck), wxEVT_CHECKBOX);
        seen += std::string("|") + (static_cast<wxCheckBox*>(widget(enableCheck))->GetValue() ? "checked" : "clear");
        dialog->endDialog(DialogResult::cancel);
    });

    EXPECT_EQ(result, DialogResult::cancel);
    // Traced: the text, 3 items, the "Mono" pick, checked, disabled, hidden, and finally checked
    // again after the refused change.
    EXPECT_EQ(seen, "Encoder A|3|Mono|checked|disabled|hidden|checked");
    EXPECT_TRUE(control(enableCheck).isChecked());
}

// A click on a disabled button and a key in a read-only field never reach the model: only 'x',
// typed before `setReadOnly`, stays.
TEST_F(WxBackendTest, InputToAControlThatCannotBeReachedIsDropped)
{
    int clicks = 0;
    control(applyButton).on(Notification::Clicked, [&clicks](Event&) { ++clicks; });
    control(applyButton).enable(false);
    const int result = runWith([this]() {
        sendCommand(widget(applyButton), wxEVT_BUTTON);
        sendKey(widget(nameEdit), 'x', 'x');
        control(nameEdit).setReadOnly(true);
        sendKey(widget(nameEdit), 'y', 'y');
        sendCommand(widget(DialogResult::cancel), wxEVT_BUTTON);
    });
    EXPECT_EQ(result, DialogResult::cancel);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(control(nameEdit).text(), "x");
}

// `press` is the button the test tries, `pressed` whether the box had it, and `answer` the result
// `showMessageBox` must give.
struct MessageBoxCase
{
    Platform::MessageBoxButtons buttons;
    int press;
    bool pressed;
    int answer;
};

// Uses the same fixture, so each case also gets the shared backend and the dialog.
class WxMessageBoxTest : public WxBackendTest, public ::testing::WithParamInterface<MessageBoxCase>
{
};

// The press is queued before `showMessageBox` starts the box's loop, so it runs while the box
// shows.
TEST_P(WxMessageBoxTest, TheButtonPressedIsTheAnswer)
{
    const MessageBoxCase& given = GetParam();
    Platform::MessageBoxRequest request;
    request.text = "Download the files to the unit?";
    request.caption = "Pellora";
    request.buttons = given.buttons;
    request.icon = Platform::MessageBoxIcon::Question;
    bool pressed = false;
    backend->later([this, &given, &pressed]() {
        // Returns false when the box has no such button.
        pressed = backend->pressMessageBoxButton(given.press);
        if (!pressed)
        {
            // A box without that button is left by the one it has first.
            backend->pressMessageBoxButton(DialogResult::ok);
        }
    });
    // `showMessageBox` blocks until a button ends the box and returns that button's result.
    EXPECT_EQ(backend->showMessageBox(request), given.answer);
    EXPECT_EQ(pressed, given.pressed);
    // After the answer, no box is left showing.
    EXPECT_FALSE(backend->isMessageBoxShown());
}

// The last case presses No on an OK-only box; that press fails, and the fallback OK makes the
// answer `DialogResult::ok`.
INSTANTIATE_TEST_SUITE_P(Buttons, WxMessageBoxTest,
                         ::testing::Values(MessageBoxCase{Platform::MessageBoxButtons::YesNo, DialogResult::yes, true,
                                                          DialogResult::yes},
                                           MessageBoxCase{Platform::MessageBoxButtons::YesNoCancel,
                                                          DialogResult::cancel, true, DialogResult::cancel},
                                           MessageBoxCase{Platform::MessageBoxButtons::AbortRetryIgnore,
                                                          DialogResult::ignore, true, DialogResult::ignore},
                                           MessageBoxCase{Platform::MessageBoxButtons::Ok, DialogResult::no, false,
                                                          DialogResult::ok}));

// A laptop's screen: a message box must show whole on it.
const wxSize laptopScreen(1366, 768);

// `name` names the test case, labels its failures and ends the screenshot's file name.
struct ReadableBoxCase
{
    std::string name;
    std::string text;
    std::string caption;
    Platform::MessageBoxButtons buttons;
};

class WxReadableBoxTest : public WxBackendTest, public ::testing::WithParamInterface<ReadableBoxCase>
{
};

// Opens the dialog as the owner, shows a box over it and measures the box from inside its loop
// before pressing its first button.
TEST_P(WxReadableBoxTest, TheBoxWrapsItsTextFitsALaptopScreenShowsItsTitleAndSitsOverItsOwner)
{
    const ReadableBoxCase& given = GetParam();
    // The owner, away from the screen's middle.
    dialog->move(Rectangle(200, 150, 200 + dialog->rectangle().width(), 150 + dialog->rectangle().height()));
    backend->openWindow(*dialog);
    // Waits 300 ms for the owner to be shown and placed before the box measures against it.
    backend->settle(300);
    wxWindow* owner = backend->view().widgetOf(*dialog);
    ASSERT_NE(owner, nullptr);
    Platform::MessageBoxRequest request;
    request.text = given.text;
    request.caption = given.caption;
    request.buttons = given.buttons;
    request.icon = Platform::MessageBoxIcon::Question;
    // The answers the box's buttons give, in order; the first ends the box below.
    const std::vector<int> answers = request.answers();
    backend->later([&]() {
        // Lets the box lay itself out before it is measured.
        backend->settle(300);
        wxWindow* box = backend->messageBoxWidget();
        ASSERT_NE(box, nullptr);
        // The box's whole window rectangle on the screen, used for size and centre.
        const wxRect outer = box->GetScreenRect();
        EXPECT_LE(outer.width, laptopScreen.x) << given.name;
        // 40 pixels of the screen's height are kept free for the title bar.
        EXPECT_LE(outer.height + 40, laptopScreen.y) << given.name << ": no room left for the title bar";
        // Lines of a readable length: no wider than about 80 letters.
        EXPECT_LE(outer.width, 80 * box->GetCharWidth() + 100) << given.name;
        // The client area in screen coordinates, so child rectangles can be checked to lie inside
        // it.
        const wxRect client(box->ClientToScreen(wxPoint(0, 0)), box->GetClientSize());
        for (int answer : answers)
        {
            // Each answer's button is looked up by the id `wxID_HIGHEST + 100 + answer`, which the
            // box is expected to give it.
            wxWindow* button = box->FindWindow(wxID_HIGHEST + 100 + answer);
            ASSERT_NE(button, nullptr) << given.name;
            EXPECT_TRUE(button->IsShownOnScreen()) << given.name;
            EXPECT_TRUE(client.Contains(button->GetScreenRect())) << given.name << ": a button is cut off";
        }
        for (wxWindow* child : box->GetChildren())
        {
            if (wxStaticText* label = dynamic_cast<wxStaticText*>(child))
            {
                EXPECT_TRUE(client.Contains(label->GetScreenRect())) << given.name << ": the text is cut off";
                // Measures the label's text in the label's own font, taking line breaks into
                // account.
                wxClientDC lines(label);
                lines.SetFont(label->GetFont());
                const wxSize need = lines.GetMultiLineTextExtent(label->GetLabel());
                // A label at least as tall and as wide as its text shows every line whole.
                EXPECT_GE(label->GetSize().y, need.y) << given.name;
                EXPECT_GE(label->GetSize().x, need.x) << given.name;
            }
        }
        // The title shows whole: the box is wider than its title's text.
        wxClientDC measure(box);
        // Measured in bold, as the title is assumed to be drawn; the client width must exceed that
        // text's width.
        measure.SetFont(box->GetFont().Bold());
        EXPECT_GT(client.width, measure.GetTextExtent(wxString::FromUTF8(given.caption.c_str())).x) << given.name;
        // Centred on its owner, not on the screen.
        const wxPoint ownerMiddle = owner->GetScreenRect().GetPosition() + owner->GetScreenRect().GetSize() / 2;
        const wxPoint boxMiddle = outer.GetPosition() + outer.GetSize() / 2;
        EXPECT_NEAR(boxMiddle.x, ownerMiddle.x, 30) << given.name;
        EXPECT_NEAR(boxMiddle.y, ownerMiddle.y, 30) << given.name;
        // Saved in the folder given by the build's screenshot macro, one file per case.
        EXPECT_TRUE(backend->saveScreenshot(std::string(VORNA_WX_SCREENSHOT_DIR) + "/message-box-" + given.name +
                                            ".png"));
        // Ends the box from inside its loop, so `showMessageBox` below returns.
        backend->pressMessageBoxButton(answers.front());
    });
    // The first answer pressed above is the box's result.
    EXPECT_EQ(backend->showMessageBox(request), answers.front());
    // Closes the owner, which was opened outside any modal loop.
    backend->closeWindow(*dialog);
}

// Exactly 255 bytes: the loop appends whole sentences until there are at least 255, and the cut
// may end inside a word.
std::string longestQuestion()
{
    std::string text = "Do you want to download the new firmware to the unit at address 8282 now? ";
    while (text.size() < 255)
    {
        text += "The unit restarts when the download ends and stays off the air until then. ";
    }
    return text.substr(0, 255);
}

// The parameter's `name` is also the test's name and part of the screenshot's file name.
INSTANTIATE_TEST_SUITE_P(
    Texts, WxReadableBoxTest,
    ::testing::Values(
        ReadableBoxCase{"question", longestQuestion(), "Pellora", Platform::MessageBoxButtons::YesNo},
        ReadableBoxCase{"help", "There was an error displaying the help file, 'Tessiva.chm.'  The help file and/or a "
                                "suitable HTML Help file viewer may not be properly installed on your system",
                        "Tessiva", Platform::MessageBoxButtons::Ok},
        ReadableBoxCase{"short", "Done.", "Pellora", Platform::MessageBoxButtons::Ok}),
    [](const ::testing::TestParamInfo<ReadableBoxCase>& anInfo) { return anInfo.param.name; });

// The file dialog showing: the desktop's own, found among its windows.
GtkWidget* shownFileChooser()
{
    // Returns the last file chooser dialog in the top-level list, or null if none shows.
    GtkWidget* found = nullptr;
    // The list holds the windows without extra references, so only the list itself is freed below.
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item != nullptr; item = item->next)
    {
        // Both checks must pass: a file chooser widget that is also a dialog.
        if (GTK_IS_FILE_CHOOSER(item->data) && GTK_IS_DIALOG(item->data))
        {
            found = GTK_WIDGET(item->data);
        }
    }
    // Frees the list's cells only, not the windows.
    g_list_free(windows);
    return found;
}

// Both kinds must title their dialog as `request.title()` does. Their first filter must match
// ".prx" in any letter case, while "other.txt" and a bare "prx" with no dot stay out.
TEST_F(WxBackendTest, TheFileDialogsCarryTheUsualTitlesAndListFilesInAnyLetterCase)
{
    const std::vector<std::string> names = {"UPPER.PRX", "lower.prx", "Mixed.Prx", "other.txt", "prx"};
    for (const Platform::FileDialogKind kind : {Platform::FileDialogKind::Open, Platform::FileDialogKind::Save})
    {
        Platform::FileDialogRequest request;
        request.kind = kind;
        // Pairs of description and pattern separated by bars, ended by a double bar.
        request.filter = "Pellora Files (*.prx)|*.prx|All Files (*.*)|*.*||";
        std::string title;
        std::vector<std::string> listed;
        // Runs inside the chooser's loop, which `askFileName` below starts.
        backend->later([&]() {
            GtkWidget* chooser = shownFileChooser();
            ASSERT_NE(chooser, nullptr);
            title = gtk_window_get_title(GTK_WINDOW(chooser));
            // The active filter, which must be the first pair of the request's filter.
            GtkFileFilter* filter = gtk_file_chooser_get_filter(GTK_FILE_CHOOSER(chooser));
            ASSERT_NE(filter, nullptr);
            for (const std::string& name : names)
            {
                // Only the display name is filled and flagged in `contains`, so the filter tests
                // the name alone.
                GtkFileFilterInfo file = {};
                file.contains = GTK_FILE_FILTER_DISPLAY_NAME;
                file.display_name = name.c_str();
                if (gtk_file_filter_filter(filter, &file))
                {
                    listed.push_back(name);
                }
            }
            // Cancel makes `askFileName` return false and leaves `path` unset.
            gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
        });
        std::string path;
        // The cancel above ends the dialog, so the name is never taken.
        EXPECT_FALSE(backend->askFileName(request, path));
        EXPECT_EQ(request.title(), title);
        EXPECT_EQ((std::vector<std::string>{"UPPER.PRX", "lower.prx", "Mixed.Prx"}), listed) << request.title();
    }
}

// The user types a name without its extension where the file with it
// exists, and saves: the dialog asks about that file before it closes, No
// leaves it open, Yes takes the name with the extension.
TEST_F(WxBackendTest, TheSaveDialogAsksAboutTheFileReallyWrittenBeforeItCloses)
{
    // `mkdtemp` replaces the X's in this buffer, so `folder` then holds the new folder's path.
    char folder[] = "/tmp/vorna-save-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string existing = std::string(folder) + "/myconf.vnb";
    // The existing file holds "old", so any write to it would show below.
    std::ofstream(existing) << "old";
    Platform::FileDialogRequest request;
    request.kind = Platform::FileDialogKind::Save;
    request.filter = "Tessiva Files (*.vnb)|*.vnb|All Files (*.*)|*.*||";
    // With a default extension, the name "myconf" becomes "myconf.vnb", the existing file, which
    // with `promptOverwrite` brings up the question.
    request.defaultExtension = "vnb";
    request.promptOverwrite = true;
    // The box's expected text, with the line break between its two sentences.
    const std::string question = "myconf.vnb already exists.\nDo you want to replace it?";

    // No first, then Yes, each with a new dialog.
    for (const int answer : {DialogResult::no, DialogResult::yes})
    {
        std::vector<std::string> seen;
        // What shows after each step, read from the toolkit's own windows.
        const auto look = [&](const std::string& aStep) {
            std::string shown = aStep + ":";
            if (shownFileChooser() != nullptr)
            {
                shown += " chooser";
            }
            if (wxWindow* box = backend->messageBoxWidget())
            {
                for (wxWindow* child : box->GetChildren())
                {
                    if (wxStaticText* text = dynamic_cast<wxStaticText*>(child))
                    {
                        shown += std::string(" box \"") + text->GetLabel().utf8_str().data() + "\"";
                    }
                }
            }
            seen.push_back(shown);
        };
        // Declared outside the timers so that each one lives until `askFileName` returns; each
        // later timer is made inside the earlier one's `Notify`.
        std::unique_ptr<Ender> save;
        std::unique_ptr<Ender> answerIt;
        std::unique_ptr<Ender> leave;
        // 300 ms after the chooser opens: picks the folder, types "myconf" and presses Save.
        save = std::make_unique<Ender>([&]() {
            GtkWidget* chooser = shownFileChooser();
            ASSERT_NE(chooser, nullptr);
            gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), folder);
            gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(chooser), "myconf");
            // Started before the Save response, since that response may not return until the
            // question's loop ends; this timer fires inside that loop.
            answerIt = std::make_unique<Ender>([&]() {
                look("saved");
                // Fires 300 ms after the answer; if No left the chooser open, it cancels the
                // chooser so that `askFileName` returns.
                leave = std::make_unique<Ender>([&]() {
                    look("answered");
                    if (GtkWidget* still = shownFileChooser())
                    {
                        gtk_dialog_response(GTK_DIALOG(still), GTK_RESPONSE_CANCEL);
                    }
                });
                // Answers the question from inside its loop.
                backend->pressMessageBoxButton(answer);
            });
            // The dialog's Save button.
            gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
        });
        std::string path;
        const bool taken = backend->askFileName(request, path);
        // Reads the file back whole to show the dialog left it unchanged.
        std::ifstream file(existing);
        const std::string kept((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ("old", kept) << "the dialog itself writes nothing";
        // No leaves the chooser open without a box, and the cancel makes the dialog take nothing.
        if (answer == DialogResult::no)
        {
            EXPECT_FALSE(taken);
            EXPECT_EQ((std::vector<std::string>{"saved: chooser box \"" + question + "\"", "answered: chooser"}), seen);
        }
        else
        {
            // Yes takes the name with its extension: the path of the existing file.
            EXPECT_TRUE(taken);
            EXPECT_EQ(existing, path);
            ASSERT_FALSE(seen.empty());
            EXPECT_EQ("saved: chooser box \"" + question + "\"", seen.front());
        }
    }
    // Removes the file, then the then-empty folder.
    std::remove(existing.c_str());
    rmdir(folder);
}

// Timer 7 ticks every 10 ms. On the third tick it is killed, messages 41 and 42 are posted and a
// quit of 5 is requested; the messages posted before the quit arrive before the loop returns 5.
TEST_F(WxBackendTest, TimersTickAndPostedMessagesComeInOrderUntilTheQuitRequest)
{
    Window frame(WindowKind::Frame, 0, "Timers", WindowStyle(), Rectangle(10, 10, 210, 110));
    std::vector<std::string> heard;
    int ticks = 0;
    // The handler is bound to timer id 7 only.
    frame.on(Notification::TimerTick, 7, [&](Event&) {
        if (++ticks == 3)
        {
            // Killing a running timer returns true; after the loop a second kill returns false.
            EXPECT_TRUE(backend->killTimer(frame, 7));
            backend->post(frame, 41);
            backend->post(frame, 42);
            backend->postQuit(5);
        }
    });
    // `Event::code` carries the posted message's number.
    frame.on(Notification::Message, [&heard](Event& anEvent) { heard.push_back(std::to_string(anEvent.code)); });
    backend->setTimer(frame, 7, 10);
    // After 5 s, a quit of -1 ends the loop, and the result check fails.
    Watchdog watchdog([this]() { backend->postQuit(-1); });

    EXPECT_EQ(backend->runMessageLoop(), 5);
    EXPECT_FALSE(watchdog.fired);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"41", "42"}));
    EXPECT_FALSE(backend->killTimer(frame, 7));

    // The pump hands out what waits, then the quit request once.
    backend->post(frame, 43);
    backend->postQuit(6);
    EXPECT_TRUE(backend->hasPendingMessage());
    // Delivers 43 and returns true, since more waits.
    EXPECT_TRUE(backend->pumpMessage());
    EXPECT_EQ(heard.back(), "43");
    // The quit request is handed out and this returns false.
    EXPECT_FALSE(backend->pumpMessage());
}

// The first tick joins a thread that queues a call on the application, then waits 100 ms. The
// queued call must run right after that tick, setting `handled` and quitting with 3 before the
// watchdog's 5 s.
TEST_F(WxBackendTest, WhatAnotherThreadPostsDuringALongTickIsHandledRightAfterIt)
{
    // The tick's wait draws the window as it goes, as an exchange with a slow
    // unit does; the event posted meanwhile must not wait for the next input.
    Window frame(WindowKind::Frame, 0, "Posted", WindowStyle(), Rectangle(10, 10, 210, 110));
    int ticks = 0;
    bool handled = false;
    frame.on(Notification::TimerTick, 8, [&](Event&) {
        // Only the first tick does the work; later ticks return at once.
        if (++ticks != 1)
        {
            return;
        }
        // `join` makes sure the call is queued before the wait starts.
        std::thread([this, &handled]() {
            wxTheApp->CallAfter([this, &handled]() {
                handled = true;
                backend->postQuit(3);
            });
        }).join();
        // A 100 ms wait with a callback that does nothing.
        Platform::SteadyWait::wait(100, []() {});
    });
    backend->setTimer(frame, 8, 10);
    Watchdog watchdog([this]() { backend->postQuit(-1); });

    EXPECT_EQ(backend->runMessageLoop(), 3);
    EXPECT_FALSE(watchdog.fired);
    EXPECT_TRUE(handled);
    // The timer is still running at the end, so its kill returns true.
    EXPECT_TRUE(backend->killTimer(frame, 8));
}

// A message is posted to a window that is then destroyed before the loop runs; the loop must drop
// it and still return the later quit's 0.
TEST_F(WxBackendTest, AMessageForAWindowDestroyedMeanwhileIsNeverDelivered)
{
    // Made with `make_unique` so that `reset` destroys it between the post and the loop.
    auto frame = std::make_unique<Window>(WindowKind::Frame, 0, "Gone");
    int heard = 0;
    frame->on(Notification::Message, [&heard](Event&) { ++heard; });
    backend->post(*frame, 1);
    frame.reset();
    backend->postQuit(0);
    EXPECT_EQ(backend->runMessageLoop(), 0);
    EXPECT_EQ(heard, 0);
}

// A tool bar's dock goes before its window (the bar taken away) or with it.
// Either way nothing is left in the window's handlers that reaches the dock
// once it is gone, though its own destroy event rises to the window (the
// sanitizers' build sees a dock reached while or after it goes).
TEST_F(WxBackendTest, AToolDockGoesBeforeOrWithItsWindowAndIsNotReachedAfter)
{
    // Runs once with the dock deleted before the window and once with the dock destroyed along
    // with the window; both must end with the window gone.
    for (const bool dockFirst : {true, false})
    {
        SCOPED_TRACE(dockFirst ? "the dock first" : "with the window");
        // The toolkit owns the frame once it exists; `Destroy` below is how it goes, never
        // `delete`.
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Docked");
        // The id is kept because the frame pointer is not valid after destruction.
        const wxWindowID frameId = frame->GetId();
        // A dock on the frame with a title, size and a callback that does nothing.
        Platform::ToolDock* dock =
            new Platform::ToolDock(frame, "Tools", wxSize(120, 24), [](const Platform::ToolDock::Room&) {});
        frame->Show();
        // Lets the frame be shown and the dock placed before anything is taken away.
        backend->settle(200);
        if (dockFirst)
        {
            delete dock;
            backend->settle(50);
        }
        // Schedules the frame's destruction; `settle` below lets the toolkit carry it out.
        frame->Destroy();
        backend->settle(200);
        // Compared by the saved id among the remaining top-level windows.
        EXPECT_TRUE(std::none_of(wxTopLevelWindows.begin(), wxTopLevelWindows.end(),
                                 [frameId](const wxWindow* aWindow) { return aWindow->GetId() == frameId; }))
            << "the window is still there";
    }
}

// Opens a frame outside any modal loop, checks its size and a control's pixel position, saves a
// screenshot and clicks a tab.
TEST_F(WxBackendTest, AWindowOpenBesideTheLoopIsDrawnAndAScreenshotTaken)
{
    WindowStyle style;
    style.child = false;
    // From (40, 40) to (480, 300): a client area of 440 by 260 pixels, as checked below.
    Window frame(WindowKind::Frame, 0, "Vorna - Smoke", style, Rectangle(40, 40, 480, 300));
    // The template's controls are built inside the frame instead of as a dialog.
    Window& panel = settingsTemplate().createIn(frame);
    panel.findChild(nameEdit)->setText("Encoder A");
    panel.findChild(modeCombo)->addString("Stereo");
    panel.findChild(modeCombo)->setSelection(0);
    panel.findChild(enableCheck)->setChecked(true);
    // An up-down control added to the panel by hand with id 1041.
    panel.createChild(WindowKind::UpDown, 1041, "", WindowStyle(), Rectangle(250, 10, 266, 32));
    Window& level = *panel.findChild(levelStatic);
    // Fills two thirds of the level static's width in blue across its full height.
    level.fillRectangle(Rectangle(0, 0, level.rectangle().width() * 2 / 3, level.rectangle().height()),
                        Platform::Colour(0, 120, 220));
    Window& tabs = frame.createChild(WindowKind::TabControl, 1048, "", WindowStyle(), Rectangle(0, 200, 440, 230));
    tabs.insertTab(0, "Kq310");
    tabs.insertTab(1, "Kq350");
    Window& bar = frame.createChild(WindowKind::ProgressBar, 1000, "", WindowStyle(), Rectangle(10, 236, 430, 252));
    // Sets the progress bar's position to 60.
    bar.setPosition(60);

    backend->openWindow(frame);
    // Gives the frame a second to be shown and drawn before it is measured and captured.
    backend->settle(1000);
    wxWindow* shown = backend->view().widgetOf(frame);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsShown());
    // 480 - 40 = 440 wide, 300 - 40 = 260 high.
    EXPECT_EQ(shown->GetClientSize(), wxSize(440, 260));
    // The edit field sits where its dialog units of (50, 7) convert to in pixels.
    EXPECT_EQ(backend->view().widgetOf(*panel.findChild(nameEdit))->GetPosition(),
              wxPoint(DialogTemplate::toPixels(50, 7, 90, 12).left, DialogTemplate::toPixels(50, 7, 90, 12).top));

    const std::string path = std::string(VORNA_WX_SCREENSHOT_DIR) + "/platform_wx_smoke.png";
    // Removes any earlier file, so the signature check reads this run's screenshot.
    std::remove(path.c_str());
    ASSERT_TRUE(backend->saveScreenshot(path));
    std::ifstream picture(path, std::ios::binary);
    char signature[8] = {};
    picture.read(signature, sizeof signature);
    // A PNG file's signature has "PNG" in bytes 1 to 3.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");

    // A tab picked by the user goes through the model's tab input.
    int changes = 0;
    tabs.on(Notification::TabSelectionChanged, [&changes](Event&) { ++changes; });
    wxWindow* strip = backend->view().widgetOf(tabs);
    ASSERT_NE(strip, nullptr);
    // The strip's two children are the toggle buttons for the two inserted tabs.
    ASSERT_EQ(strip->GetChildren().size(), 2u);
    // Pressing the second button selects tab 1 and tells one change.
    sendCommand(strip->GetChildren()[1], wxEVT_TOGGLEBUTTON);
    EXPECT_EQ(tabs.selection(), 1);
    EXPECT_EQ(changes, 1);

    backend->closeWindow(frame);
    // After closing, the view has no widget for the frame.
    EXPECT_EQ(backend->view().widgetOf(frame), nullptr);
}
}

namespace
{
// A picture becomes the toolkit's picture pixel for pixel: an opaque one
// without an alpha channel, as always; one with transparent parts with
// exactly those parts see-through.
TEST_F(WxBackendTest, APicturesTransparentPartsAreSeeThroughAndAnOpaqueOneStaysOpaque)
{
    // A 3 by 2 picture of one colour, with pixel (2, 1) set to another.
    Platform::Bitmap picture(3, 2, Platform::Colour(1, 2, 3));
    picture.setPixel(2, 1, Platform::Colour(200, 100, 50));
    // An opaque picture converts with neither an alpha channel nor a mask.
    const wxImage opaque = Platform::WxView::toWxBitmap(picture).ConvertToImage();
    EXPECT_FALSE(opaque.HasAlpha());
    EXPECT_FALSE(opaque.HasMask());
    EXPECT_EQ(wxColour(1, 2, 3), wxColour(opaque.GetRed(0, 0), opaque.GetGreen(0, 0), opaque.GetBlue(0, 0)));
    EXPECT_EQ(wxColour(200, 100, 50), wxColour(opaque.GetRed(2, 1), opaque.GetGreen(2, 1), opaque.GetBlue(2, 1)));

    // Clears the pixels from (0, 0) up to (2, 1): (0, 0) and (1, 0), the two that the loop below
    // expects to be transparent.
    picture.makeTransparent(Rectangle(0, 0, 2, 1));
    const wxImage seeThrough = Platform::WxView::toWxBitmap(picture).ConvertToImage();
    // `ASSERT` stops here if the conversion carries no alpha, since `GetAlpha` reads would fail.
    ASSERT_TRUE(seeThrough.HasAlpha());
    for (int y = 0; y < picture.height(); ++y)
    {
        for (int x = 0; x < picture.width(); ++x)
        {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            const bool transparent = y == 0 && x < 2;
            // Each pixel is either fully transparent or fully opaque, never in between.
            EXPECT_EQ(transparent ? wxIMAGE_ALPHA_TRANSPARENT : wxIMAGE_ALPHA_OPAQUE, seeThrough.GetAlpha(x, y));
            if (!transparent)
            {
                // Opaque pixels keep exactly the picture's colour.
                const Platform::Colour colour = picture.pixel(x, y);
                EXPECT_EQ(wxColour(colour.red, colour.green, colour.blue),
                          wxColour(seeThrough.GetRed(x, y), seeThrough.GetGreen(x, y), seeThrough.GetBlue(x, y)));
            }
        }
    }
}
}

namespace
{
TEST_F(WxBackendTest, AnUpDownsArrowsAndAListsPickGoThroughTheModel)
{
    // 300 to 316 by 10 to 30 gives arrows 16 by 20 pixels, as checked below; the range is 0 to 10
    // and the position starts at 4.
    Window& spin = dialog->createChild(WindowKind::UpDown, 1041, "", WindowStyle(), Rectangle(300, 10, 316, 30));
    spin.setRange(0, 10);
    spin.setPosition(4);
    WindowStyle notifying;
    // With `notify`, the list tells its selection changes.
    notifying.notify = true;
    Window& list = dialog->createChild(WindowKind::ListBox, 1042, "", notifying, Rectangle(300, 40, 380, 100));
    list.addString("COM1");
    list.addString("COM2");
    std::vector<std::string> heard;
    // `delta` is the step and `position` the value before it, giving "delta 1 from 4".
    spin.on(Notification::SpinDelta, [&heard](Event& anEvent) {
        heard.push_back("delta " + std::to_string(anEvent.delta) + " from " + std::to_string(anEvent.position));
    });
    list.on(Notification::SelectionChanged, [&heard, &list](Event&) {
        heard.push_back("port " + list.itemText(list.selection()));
    });
    const int result = runWith([this, &spin, &list]() {
        wxWindow* arrows = backend->view().widgetOf(spin);
        ASSERT_NE(arrows, nullptr);
        EXPECT_EQ(arrows->GetSize(), wxSize(16, 20));
        // A press at (8, 3) lands in the top half of the 20-pixel-high arrows, giving the step +1
        // that moves the position from 4 to 5.
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.m_x = 8;
        press.m_y = 3;
        press.SetEventObject(arrows);
        arrows->GetEventHandler()->ProcessEvent(press);
        // Picking index 1 selects "COM2".
        sendCommand(backend->view().widgetOf(list), wxEVT_LISTBOX, 1);
        // Ends the dialog itself, so the watchdog never fires.
        dialog->endDialog(DialogResult::ok);
    });
    EXPECT_EQ(result, DialogResult::ok);
    EXPECT_EQ(heard, (std::vector<std::string>{"delta 1 from 4", "port COM2"}));
    EXPECT_EQ(spin.position(), 5);
    EXPECT_EQ(list.selection(), 1);
}

// `key` is the key code sent to the dialog, or 0 to press the close box instead.
struct KeyCase
{
    const char* name;
    int key; // 0: the close box
    int result;
};

class WxDialogKeyTest : public WxBackendTest, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(WxDialogKeyTest, EnterEscapeAndTheCloseBoxEndTheDialogAsTheModelSays)
{
    const int key = GetParam().key;
    const int result = runWith([this, key]() {
        wxWindow* top = backend->view().widgetOf(*dialog);
        ASSERT_NE(top, nullptr);
        // The close box ends the dialog with `DialogResult::cancel`.
        if (key == 0)
        {
            top->Close();
            return;
        }
        // A char-hook event reaches the top-level window before any focused control, as a key
        // pressed anywhere in the dialog would.
        wxKeyEvent press(wxEVT_CHAR_HOOK);
        press.m_keyCode = key;
        press.SetEventObject(top);
        top->GetEventHandler()->ProcessEvent(press);
    });
    EXPECT_EQ(result, GetParam().result);
}

// Enter gives OK through the default button; Escape and the close box give Cancel.
INSTANTIATE_TEST_SUITE_P(Keys, WxDialogKeyTest,
                         ::testing::Values(KeyCase{"Enter", WXK_RETURN, DialogResult::ok},
                                           KeyCase{"Escape", WXK_ESCAPE, DialogResult::cancel},
                                           KeyCase{"CloseBox", 0, DialogResult::cancel}),
                         [](const ::testing::TestParamInfo<KeyCase>& anInfo) { return std::string(anInfo.param.name); });

// An exception thrown from a handler leaves `runModal` through `runWith` to this catch, and
// afterwards the dialog is no longer modal and the loop still runs.
TEST_F(WxBackendTest, AnErrorOutOfAHandlerLeavesTheModalLoopAndReachesItsCaller)
{
    control(applyButton).on(Notification::Clicked, [](Event&) { throw std::runtime_error("The device is not responding."); });
    try
    {
        runWith([this]() { sendCommand(widget(applyButton), wxEVT_BUTTON); });
        // Reached only if `runWith` returned normally.
        FAIL() << "no error came out";
    }
    catch (const std::runtime_error& anError)
    {
        EXPECT_STREQ(anError.what(), "The device is not responding.");
    }
    // The dialog left its modal state on the way out.
    EXPECT_FALSE(dialog->isModal());
    // The backend runs on after it.
    backend->postQuit(3);
    // A loop started after the error still runs and returns 3.
    EXPECT_EQ(backend->runMessageLoop(), 3);
}
}

namespace
{
// A frame with one label, open beside the loop and drawn.
class LivenessTest : public WxBackendTest
{
protected:
    // The base `SetUp` runs first for the backend and the dialog; the frame is then opened and
    // given 500 ms to be drawn before a test watches it.
    void SetUp() override
    {
        WxBackendTest::SetUp();
        WindowStyle style;
        style.child = false;
        frame = std::make_unique<Window>(WindowKind::Frame, 0, "Liveness", style, Rectangle(40, 40, 340, 140));
        label = &frame->createChild(WindowKind::Static, levelStatic, "", WindowStyle(), Rectangle(10, 10, 300, 30));
        backend->openWindow(*frame);
        backend->settle(500);
    }
    // Closes the frame; the `unique_ptr` destroys the model afterwards.
    void TearDown() override { backend->closeWindow(*frame); }

    // Returns "?" if the label's widget is missing or is not a static text.
    std::string labelShown()
    {
        wxStaticText* text = dynamic_cast<wxStaticText*>(backend->view().widgetOf(*label));
        return text != nullptr ? std::string(text->GetLabel().utf8_str()) : "?";
    }

    // Owns the frame and, through it, the label.
    std::unique_ptr<Window> frame;
    // Points into the frame's children, so it is valid as long as `frame` is.
    Window* label = nullptr;
};

// A tick that takes longer than its period (an exchange at a low baud rate)
// lets the posted messages and the drawing through before the next tick.
TEST_F(LivenessTest, ASlowTickLetsPostedMessagesAndDrawingThroughBeforeTheNext)
{
    // Records each drawing of the label's widget from here on.
    const Platform::DrawWatch drawn(*backend->view().widgetOf(*label));
    std::vector<std::string> heard;
    int ticks = 0;
    // Timer 7 every 5 ms, each tick taking 40 ms. The first tick posts 41 and 42, and the twelfth
    // kills the timer and quits.
    frame->on(Notification::TimerTick, 7, [&](Event&) {
        heard.push_back("tick");
        label->setText("tick " + std::to_string(++ticks));
        if (ticks == 1)
        {
            backend->post(*frame, 41);
            backend->post(*frame, 42);
        }
        if (ticks == 12)
        {
            backend->killTimer(*frame, 7);
            backend->postQuit(0);
        }
        // Makes each tick outlast its 5 ms period by far.
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    });
    frame->on(Notification::Message, [&heard](Event& anEvent) { heard.push_back(std::to_string(anEvent.code)); });
    backend->setTimer(*frame, 7, 5);
    Watchdog watchdog([this]() { backend->postQuit(-1); });
    EXPECT_EQ(backend->runMessageLoop(), 0);
    EXPECT_FALSE(watchdog.fired);
    // The first four entries are compared below, so there must be at least four.
    ASSERT_GE(heard.size(), 4u);
    // The two messages posted in the first tick come before the second tick.
    EXPECT_EQ((std::vector<std::string>(heard.begin(), heard.begin() + 4)),
              (std::vector<std::string>{"tick", "41", "42", "tick"}));
    // One drawing per tick or so; a loop that ticks back to back draws none.
    EXPECT_GE(drawn.drawings().size(), 6u) << "drawings of the label in 12 slow ticks";
    // The label shows the last tick's text.
    EXPECT_EQ(labelShown(), "tick 12");
}

// How a modal window comes up over the frame, and how it ends by itself.
struct ModalCase
{
    // Names the case in the test's output through `PrintTo`.
    const char* name;
    // Shows a modal over the frame and returns once it has ended.
    std::function<void(WxBackend&, Window&)> run;
};

// Lets GoogleTest print a case by its name instead of its bytes.
void PrintTo(const ModalCase& aCase, std::ostream* aStream)
{
    *aStream << aCase.name;
}

// Adds modal cases to the liveness fixture's frame and label.
class ModalHold : public LivenessTest, public testing::WithParamInterface<ModalCase>
{
};

// While a modal dialog or message box holds the frame, the frame's timer
// does not tick (one failure, one error dialog); its tick comes afterwards.
TEST_P(ModalHold, NoTickComesWhileAModalHoldsTheWindow)
{
    // Timer 7 ticks every 5 ms until its third tick kills it and quits.
    int ticks = 0;
    // -1 until the queued action has measured it.
    int ticksDuring = -1;
    frame->on(Notification::TimerTick, 7, [&](Event&) {
        if (++ticks == 3)
        {
            backend->killTimer(*frame, 7);
            backend->postQuit(0);
        }
    });
    backend->setTimer(*frame, 7, 5);
    // Counts the ticks before the modal and after it, so only ticks that came while it showed
    // count.
    backend->later([&]() {
        const int before = ticks;
        GetParam().run(*backend, *dialog);
        ticksDuring = ticks - before;
    });
    Watchdog watchdog([this]() { backend->postQuit(-1); });
    EXPECT_EQ(backend->runMessageLoop(), 0);
    EXPECT_FALSE(watchdog.fired);
    // A tick inside a modal would show here even if the total still reaches 3.
    EXPECT_EQ(ticksDuring, 0) << "ticks while the modal showed";
    // The ticks come after the modal ends.
    EXPECT_EQ(ticks, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Modals, ModalHold,
    testing::Values(ModalCase{"Dialog",
                              [](WxBackend& aBackend, Window& aDialog) {
                                  // Ends the dialog 300 ms after it starts, from inside its loop.
                                  Ender ender([&aDialog]() { aDialog.endDialog(DialogResult::ok); });
                                  aBackend.runModal(aDialog);
                              }},
                    ModalCase{"MessageBox", [](WxBackend& aBackend, Window&) {
                                  // Presses OK 300 ms after the box shows, from inside its loop.
                                  Ender ender([&aBackend]() { aBackend.pressMessageBoxButton(DialogResult::ok); });
                                  Platform::MessageBoxRequest request;
                                  request.caption = "Tessiva";
                                  request.text = "Communications Error";
                                  aBackend.showMessageBox(request);
                              }}));

// A wait on the unit inside a handler keeps the window drawn, and only
// drawn: no tick and no posted message runs inside the exchange.
TEST_F(LivenessTest, AWaitOnTheUnitDrawsTheWindowButHoldsTicksAndMessages)
{
    // Watches the label's drawings, which the wait below must keep up.
    const Platform::DrawWatch drawn(*backend->view().widgetOf(*label));
    int ticks = 0;
    std::vector<std::string> heard;
    // The first tick kills the timer and quits, so any tick after the wait ends the test.
    frame->on(Notification::TimerTick, 7, [&](Event&) {
        ++ticks;
        backend->killTimer(*frame, 7);
        backend->postQuit(0);
    });
    frame->on(Notification::Message, [&heard](Event& anEvent) { heard.push_back(std::to_string(anEvent.code)); });
    std::string shownDuring;
    std::size_t drawnDuring = 0;
    // -1 and 99 stay only if the queued action never ran.
    int ticksDuring = -1;
    std::size_t heardDuring = 99;
    // Starts the timer, posts 41 and changes the label, then waits 300 ms. The timer, the message
    // and the drawing are all ready before the wait begins.
    backend->later([&]() {
        backend->setTimer(*frame, 7, 5);
        backend->post(*frame, 41);
        label->setText("waiting");
        const std::size_t before = drawn.drawings().size();
        // The callback reads what the label shows while the wait runs.
        Platform::SteadyWait::wait(300, [&]() { shownDuring = labelShown(); });
        // Drawings counted only during the wait.
        drawnDuring = drawn.drawings().size() - before;
        ticksDuring = ticks;
        heardDuring = heard.size();
    });
    Watchdog watchdog([this]() { backend->postQuit(-1); });
    EXPECT_EQ(backend->runMessageLoop(), 0);
    EXPECT_FALSE(watchdog.fired);
    EXPECT_EQ(shownDuring, "waiting");
    EXPECT_GE(drawnDuring, 1u) << "the label was not drawn during the wait";
    EXPECT_EQ(ticksDuring, 0);
    EXPECT_EQ(heardDuring, 0u);
    // The message held during the wait arrives afterwards, once.
    EXPECT_EQ(heard, std::vector<std::string>{"41"});
    // The tick held during the wait comes afterwards and ends the loop.
    EXPECT_EQ(ticks, 1);
}

// A program's own pump (a download between its lines) sees the model's
// changes as waiting and brings them to the widgets.
TEST_F(LivenessTest, ThePumpBringsTheModelsChangesToTheWidgets)
{
    // The model change alone makes the backend report something pending.
    label->setText("line 12");
    EXPECT_TRUE(backend->hasPendingMessage());
    // At most 1000 passes, so a queue that never empties fails instead of spinning.
    for (int pass = 0; pass < 1000 && backend->hasPendingMessage(); ++pass)
    {
        EXPECT_TRUE(backend->pumpMessage());
    }
    EXPECT_EQ(labelShown(), "line 12");
}
}

namespace
{
using Clock = std::chrono::steady_clock;

// Presses the frame's close box from the toolkit's own timer, which fires
// inside the wait's repaint as the desktop's close would.
class CloseBoxLater : public wxTimer
{
public:
    // Presses 300 ms after construction; must live until then.
    CloseBoxLater(wxWindow& aWidget, Clock::time_point& aPressed) : myWidget(aWidget), myPressed(aPressed)
    {
        StartOnce(300);
    }
    void Notify() override
    {
        // Notes the time of the press, which the test compares with the wait's end.
        myPressed = Clock::now();
        // `Close` asks the window to close, as the close box would.
        myWidget.Close();
    }

private:
    wxWindow& myWidget;
    Clock::time_point& myPressed;
};

// The close box pressed while a handler waits on the unit ends the wait
// soon, and the close runs from the loop once the handler has ended, never
// inside the wait: a close run there once left the program waiting on.
TEST_F(LivenessTest, TheCloseBoxDuringAWaitEndsTheWaitAndTheProgramClosesFromItsLoop)
{
    // Close runs once, from the loop, after the wait has ended by its interruption.
    std::vector<std::string> steps;
    frame->on(Notification::Close, [&](Event&) {
        steps.push_back(Platform::SteadyWait::isInterrupted() ? "close inside the wait" : "close");
        backend->postQuit(0);
    });
    Clock::time_point pressed;
    Clock::time_point ended;
    backend->later([&]() {
        // Fires inside the 6000 ms wait below.
        CloseBoxLater closer(*backend->view().widgetOf(*frame), pressed);
        try
        {
            // A 6000 ms wait that the close box should cut short with `WaitInterrupted`.
            Platform::SteadyWait::wait(6000, []() {});
            steps.push_back("the wait ran out");
        }
        catch (const Platform::WaitInterrupted&)
        {
            // The time the interruption reached the handler.
            ended = Clock::now();
            steps.push_back("the wait ended");
            // Rethrows the interruption out of the queued action; the loop still runs on and
            // returns 0.
            throw;
        }
    });
    Watchdog watchdog([this]() { backend->postQuit(-1); });
    EXPECT_EQ(backend->runMessageLoop(), 0);
    EXPECT_FALSE(watchdog.fired);
    // The wait ended before the close, and the close did not run inside the wait.
    EXPECT_EQ(steps, (std::vector<std::string>{"the wait ended", "close"}));
    // The wait ends within a scaled 500 ms of the press.
    EXPECT_LT(ended - pressed, TimeLimit::scaled(std::chrono::milliseconds(500)));
    // The interrupted state does not outlast the wait.
    EXPECT_FALSE(Platform::SteadyWait::isInterrupted());
}

// What a signal's close did, for the one set of handlers the test program
// installs.
std::function<void()>& signalClose()
{
    // One per process; the installed handlers call whatever it holds at the moment of the signal.
    static std::function<void()> theClose;
    return theClose;
}

// Calls `closeOnSignals` at most once per process; each test then sets `signalClose` to its own
// close.
void closeOnSignalsOnce(WxBackend& aBackend)
{
    // Stays set across tests, so a second call does nothing.
    static bool theInstalled = false;
    if (!theInstalled)
    {
        theInstalled = true;
        // Goes through `signalClose` rather than a fixed close, so each case can swap in its own.
        aBackend.closeOnSignals([]() { signalClose()(); });
    }
}

// `signal` is the one raised; `inWait` raises it inside a 3000 ms wait.
struct SignalCase
{
    const char* name;
    int signal;
    bool inWait;
};

// Prints a case by its name in the test's output.
void PrintTo(const SignalCase& aCase, std::ostream* aStream)
{
    *aStream << aCase.name;
}

class SignalClose : public LivenessTest, public testing::WithParamInterface<SignalCase>
{
};

// A signal to end runs the program's close from its loop, after the handler
// it landed in (the handler itself only wakes the loop); one landing in a
// wait on the unit ends that wait first.
TEST_P(SignalClose, ASignalClosesFromTheLoopAfterTheHandlerItLandedIn)
{
    closeOnSignalsOnce(*backend);
    std::vector<std::string> steps;
    // The close records where it ran and queues the quit, so the loop ends only after the close
    // has returned.
    signalClose() = [&]() {
        steps.push_back(Platform::SteadyWait::isInterrupted() ? "close inside the wait" : "close");
        // Ends the loop after the close: a close that leaves the program
        // running lets the next case's signal ask again.
        backend->later([this]() { backend->postQuit(0); });
    };
    backend->later([&]() {
        // `raise` delivers the signal to this thread before it returns; the work after it must
        // still run before the close.
        raise(GetParam().signal);
        if (!GetParam().inWait)
        {
            // Time in which a close running inside the handler would come before "handler ended".
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            steps.push_back("handler ended");
            return;
        }
        try
        {
            // A 3000 ms wait that the signal should interrupt.
            Platform::SteadyWait::wait(3000, []() {});
            steps.push_back("the wait ran out");
        }
        catch (const Platform::WaitInterrupted&)
        {
            steps.push_back("the wait ended");
            // Rethrows out of the queued action, as in the close box test.
            throw;
        }
    });
    Watchdog watchdog([this]() { backend->postQuit(-1); });
    EXPECT_EQ(backend->runMessageLoop(), 0);
    EXPECT_FALSE(watchdog.fired);
    // Traced: "handler ended" or "the wait ended" first, and "close" after.
    EXPECT_EQ(steps, (std::vector<std::string>{GetParam().inWait ? "the wait ended" : "handler ended", "close"}));
    // Clears the close, which holds references to this test's `steps` and fixture.
    signalClose() = nullptr;
}

// Three signals outside a wait, and SIGTERM inside one.
INSTANTIATE_TEST_SUITE_P(Signals, SignalClose,
                         testing::Values(SignalCase{"Terminate", SIGTERM, false}, SignalCase{"HangUp", SIGHUP, false},
                                         SignalCase{"Interrupt", SIGINT, false},
                                         SignalCase{"TerminateInAWait", SIGTERM, true}));

// A file grown past its size limit and a pipe nobody reads fail the write
// with their error; neither signal ends the program.
TEST_F(LivenessTest, AWritePastTheSizeLimitOrIntoAClosedPipeFailsWithItsError)
{
    // With the signal handlers installed, the two signals must not end the program.
    closeOnSignalsOnce(*backend);
    char path[] = "/tmp/vorna-limit-XXXXXX";
    // `mkstemp` replaces the X's in `path` and opens the new file.
    const int file = mkstemp(path);
    ASSERT_GE(file, 0);
    // Unlinked at once: the open descriptor keeps the file until `close`.
    unlink(path);
    struct rlimit before = {};
    // Saved so the limit can be put back.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    struct rlimit limited = before;
    limited.rlim_cur = 100;
    // Limits files to 100 bytes.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const std::string text(300, 'x');
    // Of 300 bytes only 100 fit; the write returns 100.
    const ssize_t first = write(file, text.data(), text.size());
    const ssize_t second = write(file, text.data(), text.size());
    // Saved before `setrlimit` below, which can change `errno`.
    const int error = errno;
    // Restores the limit before any check, so a failing check cannot leave it lowered.
    setrlimit(RLIMIT_FSIZE, &before);
    close(file);
    EXPECT_EQ(first, 100);
    EXPECT_EQ(second, -1);
    EXPECT_EQ(error, EFBIG);

    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // With the read end closed, a write to the pipe fails with EPIPE.
    close(ends[0]);
    const char byte = 1;
    EXPECT_EQ(write(ends[1], &byte, 1), -1);
    EXPECT_EQ(errno, EPIPE);
    close(ends[1]);
    // Raising both signals directly must leave the program running.
    EXPECT_EQ(raise(SIGXFSZ), 0);
    EXPECT_EQ(raise(SIGPIPE), 0);
}

// A program started from this one (the help viewer) gets both signals as
// any program does: they end it.
TEST_F(LivenessTest, AProgramStartedFromItIsEndedByBothSignalsAsUsual)
{
    // The parent has its handlers installed, and the children must still be ended by each signal.
    closeOnSignalsOnce(*backend);
    for (const char* name : {"PIPE", "XFSZ"})
    {
        // The child execs a shell that sends the signal to itself; `exit 0` runs only if the
        // signal does not end it.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            const std::string command = std::string("kill -s ") + name + " $$; exit 0";
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            // Reached only if `execl` fails.
            _exit(127);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // `WIFSIGNALED` is true only when the child ended by a signal, not by `exit 0` or exit
        // status 127.
        EXPECT_TRUE(WIFSIGNALED(status)) << name << " did not end it";
    }
}
}
