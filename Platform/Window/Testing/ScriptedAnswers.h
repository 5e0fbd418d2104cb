#pragma once

#include "Platform/Window/FileDialogRequest.h"
#include "Platform/Window/HeadlessBackend.h"
#include "Platform/Window/MessageBoxRequest.h"
#include "Platform/Window/Window.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace Platform
{
// The user's answers to what a HeadlessBackend asks (modal dialogs, message
// boxes, file dialogs), from a queue filled in advance and used in order. A
// request that does not match the next answer, or comes when none is left,
// fails with a ScriptFailure that names it. The backend calls it; it calls
// nothing of the backend's, so whoever acts inside a dialog does so from the
// dialog's script (a ScriptedUser's inputs).
class ScriptedAnswers : public HeadlessBackend::User
{
public:
    typedef std::function<void(Window& aDialog)> DialogScript;
    typedef std::function<int(const MessageBoxRequest& aRequest)> MessageBoxScript;

    ScriptedAnswers();
    ~ScriptedAnswers();
    ScriptedAnswers(const ScriptedAnswers&) = delete;
    ScriptedAnswers& operator=(const ScriptedAnswers&) = delete;

    // The next modal dialog is built from the template; the script acts on it
    // and must end it.
    void expectDialog(unsigned aTemplateId, const DialogScript& aScript);
    // The next message box shows exactly aText; the script answers with one
    // of its buttons.
    void expectMessageBox(const std::string& aText, const MessageBoxScript& aScript);
    // The next file dialog is of that kind and, when aFilter is not empty,
    // offers that filter; the user chooses aPath, completed as the dialog
    // completes it.
    void expectFileDialog(FileDialogKind aKind, const std::string& aPath, const std::string& aFilter);
    void expectFileDialogCancelled(FileDialogKind aKind);
    std::size_t pendingAnswers() const;
    // Fails when answers are left over.
    void finish() const;

    void playDialog(Window& aDialog) override;
    int answerMessageBox(const MessageBoxRequest& aRequest) override;
    bool answerFileDialog(const FileDialogRequest& aRequest, std::string& aPath) override;

private:
    struct Answer;

    // The next answer, checked against what is shown; fails when it does not fit.
    Answer take(const std::string& aShown, const std::function<bool(const Answer& anAnswer)>& aFits);

    std::deque<Answer> myAnswers;
};
}
