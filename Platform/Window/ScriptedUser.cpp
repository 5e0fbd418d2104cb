/*
 * Plays the user in tests: constructing one makes it the backend's User, and destroying it clears
 * that. Tests first queue the dialogs, message boxes and file dialogs they expect, in order; each
 * time the backend meets one, the front expectation must match it or a ScriptFailure is thrown,
 * and a match is removed before its answer runs. The input methods find a control in the active
 * modal dialog, or else in the window given to lookAt, hand the input to UserInput, and then
 * settle by running the backend's pending queue. finish() reports expectations that never came.
 */
#include "Platform/Window/ScriptedUser.h"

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
// Any kind other than Open is named as a save dialog.
const char* fileDialogName(FileDialogKind aKind)
{
    return aKind == FileDialogKind::Open ? "open file dialog" : "save file dialog";
}

// Kinds that take a click as a press.
bool isButtonLike(WindowKind aKind)
{
    return aKind == WindowKind::Button || aKind == WindowKind::CheckBox || aKind == WindowKind::RadioButton;
}

// A failure reads, e.g., "Cannot spin the " followed by the control's describe() text.
void requireKind(const Window& aControl, bool aRight, const std::string& anInput)
{
    if (!aRight)
    {
        throw ScriptFailure("Cannot " + anInput + " the " + aControl.describe());
    }
}
}

// One queued expectation; kind decides which fields are read: templateId and dialogScript for
// dialogs, text and messageBoxScript for message boxes, fileKind, path, filter and cancelled for
// file dialogs. description is what failure messages name.
struct ScriptedUser::Answer
{
    enum class Kind
    {
        Dialog,
        MessageBox,
        FileDialog
    };

    Kind kind;
    std::string description;
    unsigned templateId;
    DialogScript dialogScript;
    std::string text;
    MessageBoxScript messageBoxScript;
    FileDialogKind fileKind;
    std::string path;
    std::string filter;
    bool cancelled;
};

ScriptedUser::ScriptedUser(HeadlessBackend& aBackend) : myBackend(aBackend)
{
    myBackend.setUser(this);
}

ScriptedUser::~ScriptedUser()
{
    myBackend.setUser(nullptr);
}

void ScriptedUser::lookAt(Window& aWindow)
{
    // Kept as a watch, so scope(), endSession() and command() can tell through alive() whether
    // this window still exists.
    myMain.emplace(aWindow);
}

void ScriptedUser::expectDialog(unsigned aTemplateId, const DialogScript& aScript)
{
    VORNA_ASSERT(aScript != nullptr);
    // Fields are given in declaration order; those another kind reads get empty values.
    Answer answer{Answer::Kind::Dialog, "dialog " + std::to_string(aTemplateId), aTemplateId, aScript,
                  std::string(), MessageBoxScript(), FileDialogKind::Open, std::string(), std::string(), false};
    myAnswers.push_back(answer);
}

void ScriptedUser::expectDialog(unsigned aTemplateId, int aButtonId)
{
    // The click runs inside the dialog's loop, so control() looks the id up in the active dialog.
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
        // 0 stands for the box's first button, e.g. Yes on a YesNo box; answers() is never empty,
        // so front() has an element.
        return anAnswer != 0 ? anAnswer : aRequest.answers().front();
    });
}

void ScriptedUser::expectMessageBox(const std::string& aText, const MessageBoxScript& aScript)
{
    VORNA_ASSERT(aScript != nullptr);
    Answer answer{Answer::Kind::MessageBox, "message box \"" + aText + "\"", 0, DialogScript(), aText, aScript,
                  FileDialogKind::Open, std::string(), std::string(), false};
    myAnswers.push_back(answer);
}

void ScriptedUser::expectFileDialog(FileDialogKind aKind, const std::string& aPath, const std::string& aFilter)
{
    // An empty filter accepts whatever filter the program asks with.
    Answer answer{Answer::Kind::FileDialog, fileDialogName(aKind), 0, DialogScript(), std::string(),
                  MessageBoxScript(), aKind, aPath, aFilter, false};
    myAnswers.push_back(answer);
}

void ScriptedUser::expectFileDialogCancelled(FileDialogKind aKind)
{
    Answer answer{Answer::Kind::FileDialog, fileDialogName(aKind), 0, DialogScript(), std::string(),
                  MessageBoxScript(), aKind, std::string(), std::string(), true};
    myAnswers.push_back(answer);
}

std::size_t ScriptedUser::pendingAnswers() const
{
    return myAnswers.size();
}

void ScriptedUser::finish() const
{
    // An empty queue means every expectation was met.
    if (myAnswers.empty())
    {
        return;
    }
    std::string left;
    for (const Answer& answer : myAnswers)
    {
        // Leftovers are joined with commas in queued order, e.g. "Never asked for: dialog 7, open
        // file dialog".
        left += (left.empty() ? "" : ", ") + answer.description;
    }
    throw ScriptFailure("Never asked for: " + left);
}

void ScriptedUser::playDialog(Window& aDialog)
{
    const std::string shown = aDialog.describe();
    if (myAnswers.empty())
    {
        throw ScriptFailure("Unexpected " + shown);
    }
    // Only the front expectation counts: a matching dialog queued further back still fails here.
    if (myAnswers.front().kind != Answer::Kind::Dialog || myAnswers.front().templateId != aDialog.templateId())
    {
        throw ScriptFailure("Expected " + myAnswers.front().description + ", got " + shown);
    }
    // Copied and removed before it runs, so dialogs or boxes the script itself brings up are
    // matched against the expectations that follow.
    const DialogScript script = myAnswers.front().dialogScript;
    myAnswers.pop_front();
    script(aDialog);
}

int ScriptedUser::answerMessageBox(const MessageBoxRequest& aRequest)
{
    const std::string shown = "message box \"" + aRequest.text + "\"";
    if (myAnswers.empty())
    {
        throw ScriptFailure("Unexpected " + shown);
    }
    if (myAnswers.front().kind != Answer::Kind::MessageBox || myAnswers.front().text != aRequest.text)
    {
        throw ScriptFailure("Expected " + myAnswers.front().description + ", got " + shown);
    }
    const MessageBoxScript script = myAnswers.front().messageBoxScript;
    myAnswers.pop_front();
    // The chosen code must be one of the box's buttons, e.g. Retry on a YesNo box fails.
    const int answer = script(aRequest);
    const std::vector<int> buttons = aRequest.answers();
    if (std::find(buttons.begin(), buttons.end(), answer) == buttons.end())
    {
        throw ScriptFailure("The " + shown + " has no button " + std::to_string(answer));
    }
    return answer;
}

bool ScriptedUser::answerFileDialog(const FileDialogRequest& aRequest, std::string& aPath)
{
    const std::string shown = std::string(fileDialogName(aRequest.kind)) + " for \"" + aRequest.filter + "\"";
    if (myAnswers.empty())
    {
        throw ScriptFailure("Unexpected " + shown);
    }
    const Answer answer = myAnswers.front();
    // An empty expected filter matches any request; otherwise the filters must be equal, and the
    // kinds always must.
    if (answer.kind != Answer::Kind::FileDialog || answer.fileKind != aRequest.kind ||
        (!answer.filter.empty() && answer.filter != aRequest.filter))
    {
        throw ScriptFailure("Expected " + answer.description + (answer.filter.empty() ? "" : " for \"" + answer.filter + "\"") +
                            ", got " + shown);
    }
    myAnswers.pop_front();
    // A cancelled answer leaves aPath as it was.
    if (answer.cancelled)
    {
        return false;
    }
    aPath = aRequest.completedPath(answer.path);
    return true;
}

Window& ScriptedUser::scope() const
{
    // While a modal dialog is active, inputs go to it rather than to the main window.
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
    Window& within = scope();
    std::vector<Window*> all;
    // Walks every descendant of the scope breadth first, not only its direct children, collecting
    // each whose id matches.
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
    std::vector<Window*> visible;
    std::copy_if(all.begin(), all.end(), std::back_inserter(visible), [](Window* aWindow) { return aWindow->isVisible(); });
    // Visible matches win; hidden ones count only when none is visible, e.g. a visible and a
    // hidden control with id 5 resolve to the visible one, while two visible ones fail as
    // ambiguous.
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
    // The active dialog is null outside a modal loop.
    return UserInput(myBackend.activeDialog());
}

void ScriptedUser::settle()
{
    // Runs every posted message and queued action, so each input's effects are complete before the
    // next input comes.
    myBackend.processPending();
}

bool ScriptedUser::click(int anId)
{
    return click(control(anId));
}

bool ScriptedUser::click(Window& aControl)
{
    // Besides button-like kinds, edits accept a click.
    requireKind(aControl, isButtonLike(aControl.kind()) || aControl.kind() == WindowKind::Edit, "click");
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
    // Picking in a tab control selects that tab, with selectTab's own checks.
    if (aControl.kind() == WindowKind::TabControl)
    {
        return selectTab(aControl, anIndex);
    }
    requireKind(aControl, aControl.kind() == WindowKind::ComboBox || aControl.kind() == WindowKind::ListBox, "pick in");
    // A bad index fails with a message naming it, before any input is made.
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
    requireKind(anEdit, anEdit.kind() == WindowKind::Edit, "type into");
    // Lets the empty-text case check that the edit still exists before reading its text.
    const Window::Watch edit(anEdit);
    // Everything is selected first, so the typed text replaces the contents; when that fails the
    // queue still runs and false is returned.
    if (!input().selectAll(anEdit))
    {
        settle();
        return false;
    }
    if (aText.empty())
    {
        // Success when the delete key is taken or the edit, if still alive, is empty anyway.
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
        // One refused input makes the result false, but the remaining characters are still typed.
        allTaken = taken && allTaken;
        offset += size;
        // Each character's handlers run before the next character comes.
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
    // Leaving goes through a Tab input on the control.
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
    // When dialogOfFocus finds no dialog for the scope, only the queue runs.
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
        // SessionEnd goes straight to the main window's notify; without a live main window only
        // the queue runs.
        Event event(Notification::SessionEnd, *myMain->get());
        myMain->get()->notify(event);
    }
    settle();
}

bool ScriptedUser::command(unsigned aCommandId)
{
    // Returns false without acting while a modal dialog runs or when no live main window is looked
    // at.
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
        // Each round ticks every running timer once, e.g. two rounds with three timers give 6
        // ticks when no handler kills one.
        ticks += myBackend.tickAll();
        settle();
    }
    return ticks;
}

unsigned ScriptedUser::wait(unsigned aMilliseconds)
{
    // The queue runs before each tick, so what one tick's handler posts is handled before the next
    // timer falls due; the last settle handles what the final tick posted.
    const unsigned ticks = myBackend.passTime(aMilliseconds, [this]() { settle(); });
    settle();
    return ticks;
}
}
