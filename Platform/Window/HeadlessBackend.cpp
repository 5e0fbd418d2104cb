/*
 * Implements a backend without a display for tests. Modal dialogs, message boxes and file dialogs
 * are handed to the scripted user in myUser and recorded, and any that arrive with no user set
 * throw ScriptFailure. Timers run on a virtual clock that moves only in passTime, or all fire once
 * through tickAll. Posted messages and deferred actions share one first-in first-out queue drained
 * by pumpMessage, and the quit request is served only once that queue is empty. Windows are held
 * through Window::Watch, so ones destroyed meanwhile are skipped or dropped, not touched.
 */
#include "Platform/Window/HeadlessBackend.h"

#include "Platform/Assertion.h"
#include "Platform/Window/DialogResult.h"
#include "Platform/Window/ScriptFailure.h"

#include <algorithm>

namespace Platform
{
namespace
{
// Takes a dialog off the modal stack however its loop ends.
class ModalEntry
{
public:
    // The dialog is pushed before its modal state begins, so activeDialog sees it while the script
    // plays. The destructor also runs when runModal throws, so the stack never keeps a dialog
    // whose loop has ended.
    ModalEntry(std::vector<Window::Watch>& aStack, Window& aDialog) : myStack(aStack), myDialog(aDialog)
    {
        myStack.push_back(Window::Watch(aDialog));
        aDialog.beginModal();
        aDialog.show(true);
    }
    ~ModalEntry()
    {
        // A dialog destroyed during its loop is not touched again, but its entry is popped either
        // way. The back entry is this dialog's because entries live in nested scopes.
        if (myStack.back().alive())
        {
            myDialog.finishModal();
            myDialog.show(false);
        }
        myStack.pop_back();
    }

private:
    std::vector<Window::Watch>& myStack;
    Window& myDialog;
};

std::vector<Window*> living(const std::vector<Window::Watch>& aWatches)
{
    std::vector<Window*> result;
    for (const Window::Watch& watch : aWatches)
    {
        if (watch.alive())
        {
            result.push_back(watch.get());
        }
    }
    return result;
}
}

// Remembers the backend it displaced so it can restore it on destruction.
HeadlessBackend::HeadlessBackend()
{
    myPrevious = install(this);
}

HeadlessBackend::~HeadlessBackend()
{
    // Restores the previous backend only while this one is still installed; one installed later is
    // left in place.
    if (isInstalled() && &current() == this)
    {
        install(myPrevious);
    }
}

int HeadlessBackend::runModal(Window& aDialog)
{
    VORNA_ASSERT(aDialog.kind() == WindowKind::Dialog);
    ModalEntry entry(myModal, aDialog);
    if (myUser == nullptr)
    {
        throw ScriptFailure("Unexpected " + aDialog.describe());
    }
    // The description is taken before the script plays, because afterwards the dialog may no
    // longer exist to describe itself.
    const Window::Watch dialog(aDialog);
    const std::string description = aDialog.describe();
    myUser->playDialog(aDialog);
    // Messages queued while the script played are delivered before the end is checked, so a queued
    // handler can still end the dialog.
    processPending();
    if (!dialog.alive())
    {
        throw ScriptFailure("The " + description + " was destroyed while it ran");
    }
    if (!aDialog.dialogEnded())
    {
        throw ScriptFailure("The script left the " + description + " open");
    }
    return aDialog.dialogResult();
}

int HeadlessBackend::showMessageBox(const MessageBoxRequest& aRequest)
{
    // Recorded before the user check, so a test can inspect even a box that made it fail.
    myMessageBoxes.push_back(aRequest);
    if (myUser == nullptr)
    {
        throw ScriptFailure("Unexpected message box \"" + aRequest.text + "\"");
    }
    return myUser->answerMessageBox(aRequest);
}

bool HeadlessBackend::askFileName(const FileDialogRequest& aRequest, std::string& aPath)
{
    myFileDialogs.push_back(aRequest);
    if (myUser == nullptr)
    {
        throw ScriptFailure("Unexpected file dialog for \"" + aRequest.filter + "\"");
    }
    // As the desktop's dialog: a file that would be replaced is asked about
    // before the dialog closes, and No leaves the user in the dialog.
    for (;;)
    {
        // Each No to the replace question asks the user for a file again; a cancel ends with
        // false.
        if (!myUser->answerFileDialog(aRequest, aPath))
        {
            return false;
        }
        const std::optional<MessageBoxRequest> question = aRequest.replaceQuestion(aPath);
        if (!question || showMessageBox(*question) == DialogResult::yes)
        {
            return true;
        }
    }
}

void HeadlessBackend::showWaitCursor(bool aShown)
{
    // Counts only changes from hidden to shown. Example: true, true, false, true counts 2.
    if (aShown && !myWaitCursorShown)
    {
        ++myWaitCursorShowings;
    }
    myWaitCursorShown = aShown;
}

std::vector<HeadlessBackend::Timer>::iterator HeadlessBackend::findTimer(const Window& aWindow, unsigned anId)
{
    return std::find_if(myTimers.begin(), myTimers.end(), [&aWindow, anId](const Timer& aTimer) {
        return aTimer.window.get() == &aWindow && aTimer.id == anId;
    });
}

std::vector<HeadlessBackend::Timer>::const_iterator HeadlessBackend::findTimer(const Window& aWindow,
                                                                               unsigned anId) const
{
    return std::find_if(myTimers.begin(), myTimers.end(), [&aWindow, anId](const Timer& aTimer) {
        return aTimer.window.get() == &aWindow && aTimer.id == anId;
    });
}

void HeadlessBackend::setTimer(Window& aWindow, unsigned anId, unsigned aMilliseconds)
{
    // An existing id restarts from now with the new period and keeps its place in myTimers, which
    // decides the order of simultaneous ticks.
    const auto place = findTimer(aWindow, anId);
    if (place != myTimers.end())
    {
        place->period = aMilliseconds;
        place->due = nextDue(aMilliseconds);
        return;
    }
    myTimers.push_back(Timer{Window::Watch(aWindow), anId, aMilliseconds, nextDue(aMilliseconds)});
}

std::uint64_t HeadlessBackend::nextDue(unsigned aPeriod) const
{
    // A period of 0 still lets time pass between ticks.
    return myVirtualTime + std::max(aPeriod, 1u);
}

void HeadlessBackend::dropTimersOfClosedWindows()
{
    myTimers.erase(std::remove_if(myTimers.begin(), myTimers.end(),
                                  [](const Timer& aTimer) { return !aTimer.window.alive(); }),
                   myTimers.end());
}

bool HeadlessBackend::killTimer(Window& aWindow, unsigned anId)
{
    const auto place = findTimer(aWindow, anId);
    if (place == myTimers.end())
    {
        return false;
    }
    myTimers.erase(place);
    return true;
}

bool HeadlessBackend::isTimerRunning(const Window& aWindow, unsigned anId) const
{
    return findTimer(aWindow, anId) != myTimers.end();
}

unsigned HeadlessBackend::timerPeriod(const Window& aWindow, unsigned anId) const
{
    const auto place = findTimer(aWindow, anId);
    return place != myTimers.end() ? place->period : 0;
}

bool HeadlessBackend::tick(Window& aWindow, unsigned anId)
{
    // A manual tick neither moves the clock nor changes the timer's due time.
    if (!isTimerRunning(aWindow, anId))
    {
        return false;
    }
    Event event(Notification::TimerTick, aWindow, static_cast<int>(anId));
    aWindow.notify(event);
    return true;
}

unsigned HeadlessBackend::tickAll()
{
    // Windows gone take their timers with them.
    dropTimersOfClosedWindows();
    // Watches and ids are copied first because a handler may set or kill timers and change
    // myTimers. A timer killed or a window destroyed by an earlier tick is then skipped.
    std::vector<std::pair<Window::Watch, unsigned>> due;
    for (const Timer& timer : myTimers)
    {
        due.push_back(std::make_pair(timer.window, timer.id));
    }
    unsigned ticks = 0;
    for (const auto& timer : due)
    {
        Window* window = timer.first.get();
        if (window != nullptr && tick(*window, timer.second))
        {
            ++ticks;
        }
    }
    return ticks;
}

unsigned HeadlessBackend::passTime(unsigned aMilliseconds, const std::function<void()>& aBeforeEachTick)
{
    // Example: from time 0 with timers of 30 and 50 ms set in that order, passTime(100) ticks at
    // 30, 50, 60, 90 and 100, returns 5, and leaves the clock at 100.
    const std::uint64_t end = myVirtualTime + aMilliseconds;
    const auto sooner = [](const Timer& aLeft, const Timer& aRight) { return aLeft.due < aRight.due; };
    unsigned ticks = 0;
    for (;;)
    {
        dropTimersOfClosedWindows();
        // The first of those due together is the one set first.
        const auto next = std::min_element(myTimers.begin(), myTimers.end(), sooner);
        if (next == myTimers.end() || next->due > end)
        {
            break;
        }
        myVirtualTime = next->due;
        // The new due time is stored before the callback, so the check below can compare it with
        // the timer found afterwards.
        next->due = nextDue(next->period);
        const Window::Watch window = next->window;
        const unsigned id = next->id;
        const std::uint64_t due = next->due;
        if (aBeforeEachTick)
        {
            aBeforeEachTick();
        }
        // Killed or set again meanwhile, it does not tick now.
        Window* const target = window.get();
        const auto still = target != nullptr ? findTimer(*target, id) : myTimers.end();
        if (still != myTimers.end() && still->due == due && tick(*target, id))
        {
            ++ticks;
        }
    }
    // The clock ends at the requested time even when the last tick came earlier, so consecutive
    // calls add up.
    myVirtualTime = end;
    return ticks;
}

void HeadlessBackend::post(Window& aWindow, unsigned aMessage)
{
    // The action keeps only a watch, so a window destroyed before the queue reaches it gets
    // nothing.
    const Window::Watch window(aWindow);
    myQueue.push_back([window, aMessage]() {
        Window* target = window.get();
        if (target != nullptr)
        {
            Event event(Notification::Message, *target, static_cast<int>(aMessage));
            target->notify(event);
        }
    });
}

void HeadlessBackend::later(const std::function<void()>& anAction)
{
    VORNA_ASSERT(anAction != nullptr);
    myQueue.push_back(anAction);
}

bool HeadlessBackend::hasPendingMessage()
{
    return !myQueue.empty() || myQuitPosted;
}

bool HeadlessBackend::pumpMessage()
{
    // The quit request comes when nothing else waits, as it does on the desktop.
    if (!myQueue.empty())
    {
        // The action is copied and popped before it runs, so an action that queues or pumps more
        // does not find itself still at the front.
        const std::function<void()> action = myQueue.front();
        myQueue.pop_front();
        action();
        return true;
    }
    if (myQuitPosted)
    {
        myQuitPosted = false;
        return false;
    }
    // With nothing waiting it still reports true, so only the quit request makes it return false.
    return true;
}

void HeadlessBackend::postQuit(int aCode)
{
    myQuitPosted = true;
    myQuitCode = aCode;
}

int HeadlessBackend::runMessageLoop()
{
    // Returns 0 when the queue runs dry without a quit request, instead of waiting for input.
    while (hasPendingMessage())
    {
        if (!pumpMessage())
        {
            return myQuitCode;
        }
    }
    return 0;
}

unsigned HeadlessBackend::processPending()
{
    unsigned count = 0;
    // Drains only the queue, including actions queued while draining. A pending quit request is
    // left in place, because pumpMessage serves it only once the queue is empty.
    while (!myQueue.empty())
    {
        pumpMessage();
        ++count;
    }
    return count;
}

void HeadlessBackend::openWindow(Window& aWindow)
{
    // Closing first keeps one entry per window when it is opened twice, and prunes watches of
    // destroyed windows.
    closeWindow(aWindow);
    myOpenWindows.push_back(Window::Watch(aWindow));
}

void HeadlessBackend::closeWindow(Window& aWindow)
{
    myOpenWindows.erase(std::remove_if(myOpenWindows.begin(), myOpenWindows.end(),
                                       [&aWindow](const Window::Watch& aWatch) {
                                           return !aWatch.alive() || aWatch.get() == &aWindow;
                                       }),
                        myOpenWindows.end());
}

void HeadlessBackend::paintNow(Window&)
{
    ++myPaintings;
}

void HeadlessBackend::setScreen(const Rectangle& aScreen, int anIconSize)
{
    myScreen = aScreen;
    myIconSize = anIconSize;
}

bool HeadlessBackend::openWithDesktop(const std::string& aPath)
{
    myOpenedDocuments.push_back(aPath);
    // The path is recorded whatever myDesktopOpens replies.
    return myDesktopOpens;
}

std::vector<Window*> HeadlessBackend::modalDialogs() const
{
    return living(myModal);
}

Window* HeadlessBackend::activeDialog() const
{
    // Searches from the top of the stack, so the innermost dialog that is still alive is returned.
    for (auto watch = myModal.rbegin(); watch != myModal.rend(); ++watch)
    {
        if (watch->alive())
        {
            return watch->get();
        }
    }
    return nullptr;
}

std::vector<Window*> HeadlessBackend::openWindows() const
{
    return living(myOpenWindows);
}
}
