/*
 * Plays a test's user against a HeadlessBackend. Each input finds its control within scope(),
 * which is the active modal dialog or else the watched main window, and turns a wrong kind of
 * control or a bad index into a ScriptFailure. It then hands the act to a UserInput built for the
 * active dialog and settles the backend's posted messages. Answers to dialogs, message boxes and
 * file dialogs go to the owned ScriptedAnswers, which the constructor installs as the backend's
 * user and the destructor removes.
 */
#include "Platform/Window/Testing/ScriptedUser.h"

#include "Platform/Assertion.h"
#include "Platform/Utf8.h"
#include "Platform/Window/ScriptFailure.h"
#include "Platform/Window/UserInput.h"
#include "Platform/Window/Window.h"

#include <algorithm>

namespace Platform
{
namespace
{
// Fails the script here, before UserInput's assertions on the same condition could stop the run;
// anInput is a verb phrase such as "type into".
void requireKind(const Window& aControl, bool aRight, const std::string& anInput)
{
    if (!aRight)
    {
        throw ScriptFailure("Cannot " + anInput + " the " + aControl.describe());
    }
}
} // namespace

ScriptedUser::ScriptedUser(HeadlessBackend& aBackend) : myBackend(aBackend)
{
    // myAnswers is a member that is already constructed at this point, so the pointer stays valid
    // until the destructor clears it.
    myBackend.setUser(&myAnswers);
}

ScriptedUser::~ScriptedUser()
{
    myBackend.setUser(nullptr);
}

void ScriptedUser::lookAt(Window& aWindow)
{
    // A Watch rather than a plain reference, so later inputs can tell through alive() that the
    // main window is gone; a second call replaces the first.
    myMain.emplace(aWindow);
}

void ScriptedUser::expectDialog(unsigned aTemplateId, const DialogScript& aScript)
{
    myAnswers.expectDialog(aTemplateId, aScript);
}

void ScriptedUser::expectDialog(unsigned aTemplateId, int aButtonId)
{
    // The lambda runs while the dialog is active, so click() resolves aButtonId inside that
    // dialog; the capture of this requires the user to outlive the queued answer.
    expectDialog(aTemplateId, [this, aButtonId](Window&) {
        if (!click(aButtonId))
        {
            throw ScriptFailure("The button " + std::to_string(aButtonId) + " cannot be clicked");
        }
    });
}

void ScriptedUser::expectMessageBox(const std::string& aText, int anAnswer)
{
    expectMessageBox(aText, [anAnswer](const MessageBoxRequest& aRequest) {
        // Example: an answer of 0 on a box whose buttons are Yes and No gives Yes.
        return anAnswer != 0 ? anAnswer : aRequest.answers().front();
    });
}

void ScriptedUser::expectMessageBox(const std::string& aText, const MessageBoxScript& aScript)
{
    myAnswers.expectMessageBox(aText, aScript);
}

void ScriptedUser::expectFileDialog(FileDialogKind aKind, const std::string& aPath, const std::string& aFilter)
{
    myAnswers.expectFileDialog(aKind, aPath, aFilter);
}

void ScriptedUser::expectFileDialogCancelled(FileDialogKind aKind)
{
    myAnswers.expectFileDialogCancelled(aKind);
}

std::size_t ScriptedUser::pendingAnswers() const
{
    return myAnswers.pendingAnswers();
}

void ScriptedUser::finish() const
{
    myAnswers.finish();
}

Window& ScriptedUser::scope() const
{
    // A running modal dialog takes precedence over the main window, which it blocks.
    Window* dialog = myBackend.activeDialog();
    if (dialog != nullptr)
    {
        return *dialog;
    }
    if (!myMain || !myMain->alive())
    {
        throw ScriptFailure("No window to act on: no modal dialog runs and no main window is looked at");
    }
    return *myMain->get();
}

Window& ScriptedUser::control(int anId) const
{
    // Breadth-first over every descendant, not only children, so controls on panels and tab pages
    // are found; taking from the front keeps the order by depth, then template order.
    Window& within = scope();
    std::vector<Window*> all;
    std::vector<Window*> pending = within.children();
    while (!pending.empty())
    {
        Window* window = pending.front();
        pending.erase(pending.begin());
        if (window->id() == anId)
        {
            all.push_back(window);
        }
        const std::vector<Window*> below = window->children();
        pending.insert(pending.end(), below.begin(), below.end());
    }
    // Example: id 1001 on a shown page and on a hidden page leaves one visible control, which is
    // returned; if both are hidden, all holds two and the lookup fails as ambiguous.
    std::vector<Window*> visible;
    std::copy_if(all.begin(), all.end(), std::back_inserter(visible), [](Window* aWindow) { return aWindow->isVisible(); });
    const std::vector<Window*>& candidates = visible.empty() ? all : visible;
    if (candidates.empty())
    {
        throw ScriptFailure("No control " + std::to_string(anId) + " in the " + within.describe());
    }
    if (candidates.size() > 1)
    {
        throw ScriptFailure("Several controls " + std::to_string(anId) + " in the " + within.describe());
    }
    return *candidates.front();
}

UserInput ScriptedUser::input() const
{
    // Built anew for each input, so a dialog opened by the previous input already confines this
    // one.
    return UserInput(myBackend.activeDialog());
}

void ScriptedUser::settle()
{
    myBackend.processPending();
}

bool ScriptedUser::click(int anId)
{
    return click(control(anId));
}

bool ScriptedUser::click(Window& aControl)
{
    requireKind(aControl, aControl.abilities().clickable, "click");
    // A refusal is returned rather than thrown, so a script can check that a disabled button takes
    // no click.
    const bool taken = input().click(aControl);
    settle();
    return taken;
}

bool ScriptedUser::pick(int anId, int anIndex)
{
    return pick(control(anId), anIndex);
}

bool ScriptedUser::pick(Window& aControl, int anIndex)
{
    if (aControl.kind() == WindowKind::TabControl)
    {
        return selectTab(aControl, anIndex);
    }
    requireKind(aControl, aControl.abilities().hasItems, "pick in");
    // Checked here so a bad index fails the script instead of tripping UserInput's assertion.
    if (anIndex < 0 || anIndex >= aControl.itemCount())
    {
        throw ScriptFailure("No item " + std::to_string(anIndex) + " to pick in the " + aControl.describe());
    }
    const bool taken = input().pick(aControl, anIndex);
    settle();
    return taken;
}

bool ScriptedUser::type(int anId, const std::string& aText)
{
    return type(control(anId), aText);
}

bool ScriptedUser::type(Window& anEdit, const std::string& aText)
{
    requireKind(anEdit, anEdit.abilities().hasEditableText, "type into");
    // Focusing can run handlers that destroy the edit, so its life is checked before its text is
    // read.
    const Window::Watch edit(anEdit);
    if (!input().selectAll(anEdit))
    {
        // Still settles, since setFocus may have posted messages before the refusal.
        settle();
        return false;
    }
    if (aText.empty())
    {
        // A refused delete key still counts as emptied when the edit survived and holds no text.
        const bool emptied = input().deleteKey() || (edit.alive() && anEdit.text().empty());
        settle();
        return emptied;
    }
    return typeKeys(aText);
}

bool ScriptedUser::typeKeys(const std::string& aText)
{
    bool allTaken = true;
    for (std::size_t offset = 0; offset < aText.size();)
    {
        // A character of several bytes comes as one input, as the desktop
        // delivers it.
        const std::size_t size = std::max<std::size_t>(1, Utf8::characterAt(aText, offset));
        const bool taken = size == 1 ? input().key(aText[offset]) : input().paste(aText.substr(offset, size));
        // taken is evaluated first, so every later character is still sent after a refusal.
        allTaken = taken && allTaken;
        offset += size;
        // Settling after each character lets handlers act, for example by moving the focus, before
        // the next key arrives.
        settle();
    }
    return allTaken;
}

bool ScriptedUser::undo()
{
    const bool undone = input().undo();
    settle();
    return undone;
}

bool ScriptedUser::leave(int anId)
{
    return leave(control(anId));
}

bool ScriptedUser::leave(Window& aControl)
{
    const bool left = input().tab(aControl);
    settle();
    return left;
}

bool ScriptedUser::spin(int anId, Arrow anArrow, double aSeconds)
{
    return spin(control(anId), anArrow, aSeconds);
}

bool ScriptedUser::spin(Window& anUpDown, Arrow anArrow, double aSeconds)
{
    requireKind(anUpDown, anUpDown.kind() == WindowKind::UpDown, "spin");
    const bool taken = input().spin(anUpDown, anArrow == Arrow::Up, aSeconds);
    settle();
    return taken;
}

bool ScriptedUser::selectTab(int anId, int anIndex)
{
    return selectTab(control(anId), anIndex);
}

bool ScriptedUser::selectTab(Window& aTabControl, int anIndex)
{
    requireKind(aTabControl, aTabControl.kind() == WindowKind::TabControl, "select a tab of");
    if (anIndex < 0 || anIndex >= aTabControl.itemCount())
    {
        throw ScriptFailure("No tab " + std::to_string(anIndex) + " in the " + aTabControl.describe());
    }
    const bool taken = input().selectTab(aTabControl, anIndex);
    settle();
    return taken;
}

void ScriptedUser::pressEnter()
{
    // With the focus outside scope() and a main window as scope(), no dialog is found and nothing
    // is pressed, but messages still settle.
    Window* dialog = UserInput::dialogOfFocus(scope());
    if (dialog != nullptr)
    {
        input().enter(*dialog);
    }
    settle();
}

void ScriptedUser::pressEscape()
{
    Window* dialog = UserInput::dialogOfFocus(scope());
    if (dialog != nullptr)
    {
        input().escape(*dialog);
    }
    settle();
}

void ScriptedUser::closeWindow()
{
    input().close(scope());
    settle();
}

void ScriptedUser::endSession()
{
    if (myMain && myMain->alive())
    {
        // Only the watched main window is told; without one, only the settling happens.
        Event event(Notification::SessionEnd, *myMain->get());
        myMain->get()->notify(event);
    }
    settle();
}

bool ScriptedUser::command(unsigned aCommandId)
{
    // Returns false without settling while a dialog runs or no live main window is watched.
    if (myBackend.activeDialog() != nullptr || !myMain || !myMain->alive())
    {
        return false;
    }
    const bool taken = myMain->get()->command(static_cast<int>(aCommandId));
    settle();
    return taken;
}

unsigned ScriptedUser::tick(unsigned aRounds)
{
    unsigned ticks = 0;
    for (unsigned round = 0; round < aRounds; ++round)
    {
        // Timer ticks come only when no other message waits.
        settle();
        // Sums the ticks tickAll reports for each round.
        ticks += myBackend.tickAll();
        settle();
    }
    return ticks;
}

unsigned ScriptedUser::wait(unsigned aMilliseconds)
{
    // The callback lets the backend settle messages between ticks, so each tick sees what earlier
    // ones posted.
    const unsigned ticks = myBackend.passTime(aMilliseconds, [this]() { settle(); });
    settle();
    return ticks;
}
}
