/*
 * Runs a small view, built the way a program uses the backend, through HeadlessBackend and a
 * ScriptedUser. Before sending commands, the user queues each expected dialog and message box with
 * its answer or script. Each runModal or showMessageBox then takes the next queued entry, and
 * finish checks that none is left. The view's log records which tab each timer poll saw and when a
 * posted message closed a tab, so the expected log pins down the order of ticks, dialogs and
 * messages.
 */
#include "ExampleTemplate.h"

#include "Platform/WaitCursor.h"
#include "Platform/Window/DialogResult.h"
#include "Platform/Window/HeadlessBackend.h"
#include "Platform/Window/MessageBoxRequest.h"
#include "Platform/Window/Testing/ScriptedUser.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Testing;
using Platform::Backend;
using Platform::DialogResult;
using Platform::Event;
using Platform::HeadlessBackend;
using Platform::MessageBoxRequest;
using Platform::Notification;
using Platform::ScriptedUser;
using Platform::Window;
using Platform::WindowKind;

// The command id, timer id and posted message code that the view and the tests share.
const int newDevice = 32775;
const unsigned pollTimer = 1;
const unsigned closeSelected = 0x65;

// A miniature program in the shape the real ones take: a view that polls on
// a timer, runs a modal dialog for a command with the timer stopped, shows
// an error in a message box and closes its device through a posted message.
class MiniatureView
{
public:
    // myView is declared before myTabs, so the view exists when createChild makes the tab control
    // that myTabs refers to.
    MiniatureView() : myView(WindowKind::Dialog, 0), myTabs(myView.createChild(WindowKind::TabControl, 1048))
    {
        myView.on(Notification::Command, newDevice, [this](Event&) { onNewDevice(); });
        myView.on(Notification::TimerTick, [this](Event&) { log.push_back("poll " + selected()); });
        myView.on(Notification::Message, closeSelected, [this](Event&) {
            myTabs.deleteTab(myTabs.selection());
            log.push_back("closed");
        });
        // The timer runs from construction, so each tick from the user logs a poll.
        startPolling();
    }

    Window& window() { return myView; }
    std::string selected() const { return myTabs.itemText(myTabs.selection()); }

    std::vector<std::string> log;

private:
    void startPolling() { Backend::current().setTimer(myView, pollTimer, 15); }
    void stopPolling() { Backend::current().killTimer(myView, pollTimer); }

    void onNewDevice()
    {
        // Polling stops for the modal dialog so that ticks during it log nothing, and it restarts
        // after any answer.
        stopPolling();
        std::unique_ptr<Window> dialog = exampleTemplate().create();
        Window& type = *dialog->findChild(deviceType);
        for (const char* text : {"KQ310", "KQ330", "KQ350"})
        {
            type.addString(text);
        }
        type.setSelection(2);
        if (Backend::current().runModal(*dialog) == DialogResult::ok)
        {
            // The wait cursor lasts until the end of this block, so it is shown while the error
            // box is open.
            Platform::WaitCursor opening;
            const bool offLineChosen = dialog->findChild(offLine)->isChecked();
            if (!offLineChosen)
            {
                MessageBoxRequest error;
                error.text = "The device is not responding.";
                Backend::current().showMessageBox(error);
            }
            else
            {
                // Appends a tab named after the chosen device type and selects it, so later polls
                // log that type.
                myTabs.insertTab(myTabs.itemCount(), type.text());
                myTabs.setSelection(myTabs.itemCount() - 1);
            }
        }
        startPolling();
    }

    Window myView;
    Window& myTabs;
};

// The first dialog picks KQ310 off line and adds its tab. The second is answered OK but on line,
// so only the error box appears. The third is cancelled. Later polls still see KQ310 until the
// posted message deletes the only tab, after which the selected text is empty.
TEST(ScriptedProgramTest, AWholeSessionRunsAsScripted)
{
    HeadlessBackend backend;
    ScriptedUser user(backend);
    MiniatureView view;
    user.lookAt(view.window());

    // An off-line KQ310, then an on-line unit that does not answer, then Cancel.
    user.expectDialog(exampleTemplateId, [&](Window&) {
        EXPECT_FALSE(backend.isTimerRunning(view.window(), pollTimer));
        EXPECT_EQ(0u, user.tick(3)); // no poll while the dialog is open
        user.pick(deviceType, 0);
        user.click(offLine);
        user.pressEnter();
    });
    user.expectDialog(exampleTemplateId, okButton);
    user.expectMessageBox("The device is not responding.", [&](const MessageBoxRequest&) {
        EXPECT_TRUE(backend.isWaitCursorShown());
        return DialogResult::ok;
    });
    user.expectDialog(exampleTemplateId, cancelButton);

    EXPECT_TRUE(user.command(newDevice));
    EXPECT_EQ(1u, user.tick());
    EXPECT_TRUE(user.command(newDevice));
    EXPECT_TRUE(user.command(newDevice));
    EXPECT_EQ(2u, user.tick(2));
    backend.post(view.window(), closeSelected);
    user.tick(); // the posted message comes before the tick
    user.finish();

    const std::vector<std::string> expected = {"poll KQ310", "poll KQ310", "poll KQ310", "closed", "poll "};
    EXPECT_EQ(expected, view.log);
    EXPECT_FALSE(backend.isWaitCursorShown());
    // Only the two OK answers opened the device, and each opening showed the wait cursor once.
    EXPECT_EQ(2u, backend.waitCursorShowings()); // both openings
    EXPECT_EQ(1u, backend.messageBoxes().size());
}

TEST(ScriptedProgramTest, AnUnexpectedBoxEndsTheSessionWithItsText)
{
    HeadlessBackend backend;
    ScriptedUser user(backend);
    MiniatureView view;
    user.lookAt(view.window());
    // The offLine box stays clear, so OK leads to an error box that was never queued. The
    // ScriptFailure that carries its text passes through runModal and the WaitCursor, and both
    // must leave no dialog active and a cursor depth of 0.
    user.expectDialog(exampleTemplateId, okButton);
    EXPECT_TRUE(throws<Platform::ScriptFailure>("Unexpected message box \"The device is not responding.\"",
                                                [&] { user.command(newDevice); }));
    EXPECT_EQ(nullptr, backend.activeDialog());
    EXPECT_EQ(0u, Platform::WaitCursor::depth());
}
}
