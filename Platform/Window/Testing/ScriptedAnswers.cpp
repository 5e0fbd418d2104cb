/*
 * Answers a HeadlessBackend's modal requests from a queue of expected dialogs, message boxes and
 * file dialogs, without driving any input itself. Each expect method queues one Answer; each
 * answer method builds a description of what the program asked for and passes it with a matching
 * rule to take(), which throws a ScriptFailure on an empty queue or a mismatch and otherwise
 * removes and returns the front answer. Message box answers must name one of the box's buttons,
 * and finish() reports expectations that were never reached.
 */
#include "Platform/Window/Testing/ScriptedAnswers.h"

#include "Platform/Assertion.h"
#include "Platform/Window/ScriptFailure.h"

#include <algorithm>

namespace Platform
{
namespace
{
const char* fileDialogName(FileDialogKind aKind)
{
    return aKind == FileDialogKind::Open ? "open file dialog" : "save file dialog";
}
}

// Its field defaults let each expect method set only what its kind reads.
struct ScriptedAnswers::Answer
{
    enum class Kind
    {
        Dialog,
        MessageBox,
        FileDialog
    };

    // What a mismatch names as expected: a file dialog with its filter.
    std::string expected() const { return description + (filter.empty() ? "" : " for \"" + filter + "\""); }

    Kind kind = Kind::Dialog;
    std::string description;
    unsigned templateId = 0;
    DialogScript dialogScript;
    std::string text;
    MessageBoxScript messageBoxScript;
    FileDialogKind fileKind = FileDialogKind::Open;
    std::string path;
    std::string filter;
    bool cancelled = false;
};

ScriptedAnswers::ScriptedAnswers() = default;

ScriptedAnswers::~ScriptedAnswers() = default;

void ScriptedAnswers::expectDialog(unsigned aTemplateId, const DialogScript& aScript)
{
    VORNA_ASSERT(aScript != nullptr);
    Answer answer;
    answer.kind = Answer::Kind::Dialog;
    answer.description = "dialog " + std::to_string(aTemplateId);
    answer.templateId = aTemplateId;
    answer.dialogScript = aScript;
    myAnswers.push_back(answer);
}

void ScriptedAnswers::expectMessageBox(const std::string& aText, const MessageBoxScript& aScript)
{
    VORNA_ASSERT(aScript != nullptr);
    Answer answer;
    answer.kind = Answer::Kind::MessageBox;
    answer.description = "message box \"" + aText + "\"";
    answer.text = aText;
    answer.messageBoxScript = aScript;
    myAnswers.push_back(answer);
}

void ScriptedAnswers::expectFileDialog(FileDialogKind aKind, const std::string& aPath, const std::string& aFilter)
{
    Answer answer;
    answer.kind = Answer::Kind::FileDialog;
    answer.description = fileDialogName(aKind);
    answer.fileKind = aKind;
    answer.path = aPath;
    // An empty filter accepts whatever filter the program asks with.
    answer.filter = aFilter;
    myAnswers.push_back(answer);
}

void ScriptedAnswers::expectFileDialogCancelled(FileDialogKind aKind)
{
    Answer answer;
    answer.kind = Answer::Kind::FileDialog;
    answer.description = fileDialogName(aKind);
    answer.fileKind = aKind;
    // The path stays empty; this answer makes the request return false.
    answer.cancelled = true;
    myAnswers.push_back(answer);
}

std::size_t ScriptedAnswers::pendingAnswers() const
{
    return myAnswers.size();
}

void ScriptedAnswers::finish() const
{
    if (myAnswers.empty())
    {
        return;
    }
    std::string left;
    for (const Answer& answer : myAnswers)
    {
        // Leftovers are joined with commas in queued order.
        left += (left.empty() ? "" : ", ") + answer.description;
    }
    throw ScriptFailure("Never asked for: " + left);
}

// Only the front answer is tried; a failure names what was expected, with a file dialog's filter,
// and what was shown, e.g. "Expected open file dialog for \"*.txt\", got save file dialog for
// \"*.txt\"".
ScriptedAnswers::Answer ScriptedAnswers::take(const std::string& aShown,
                                              const std::function<bool(const Answer& anAnswer)>& aFits)
{
    if (myAnswers.empty())
    {
        throw ScriptFailure("Unexpected " + aShown);
    }
    if (!aFits(myAnswers.front()))
    {
        throw ScriptFailure("Expected " + myAnswers.front().expected() + ", got " + aShown);
    }
    // Copied before pop_front, which would destroy the front element; the caller acts on the copy
    // after it has left the queue.
    const Answer answer = myAnswers.front();
    myAnswers.pop_front();
    return answer;
}

void ScriptedAnswers::playDialog(Window& aDialog)
{
    const Answer answer = take(aDialog.describe(), [&aDialog](const Answer& anAnswer) {
        return anAnswer.kind == Answer::Kind::Dialog && anAnswer.templateId == aDialog.templateId();
    });
    // The script runs after its answer is off the queue, so dialogs or boxes it brings up match
    // the answers that follow.
    answer.dialogScript(aDialog);
}

int ScriptedAnswers::answerMessageBox(const MessageBoxRequest& aRequest)
{
    const std::string shown = "message box \"" + aRequest.text + "\"";
    const Answer answer = take(shown, [&aRequest](const Answer& anAnswer) {
        return anAnswer.kind == Answer::Kind::MessageBox && anAnswer.text == aRequest.text;
    });
    // The script sees the whole request, so it can choose by buttons or icon.
    const int chosen = answer.messageBoxScript(aRequest);
    const std::vector<int> buttons = aRequest.answers();
    // A code the box has no button for fails, e.g. Cancel on a YesNo box.
    if (std::find(buttons.begin(), buttons.end(), chosen) == buttons.end())
    {
        throw ScriptFailure("The " + shown + " has no button " + std::to_string(chosen));
    }
    return chosen;
}

bool ScriptedAnswers::answerFileDialog(const FileDialogRequest& aRequest, std::string& aPath)
{
    const std::string shown = std::string(fileDialogName(aRequest.kind)) + " for \"" + aRequest.filter + "\"";
    const Answer answer = take(shown, [&aRequest](const Answer& anAnswer) {
        // Kinds must agree; an empty expected filter matches any request filter, otherwise the
        // filters must be equal.
        return anAnswer.kind == Answer::Kind::FileDialog && anAnswer.fileKind == aRequest.kind &&
               (anAnswer.filter.empty() || anAnswer.filter == aRequest.filter);
    });
    // A cancelled answer leaves aPath as it was.
    if (answer.cancelled)
    {
        return false;
    }
    aPath = aRequest.completedPath(answer.path);
    return true;
}
}
