/*
 * Maps a message box's button set to the DialogResult codes its buttons return, and picks the code
 * that closing the box without a button yields; dismissal() builds on answers(), so a box offering
 * Cancel always dismisses with Cancel.
 */
#include "Platform/Window/MessageBoxRequest.h"

#include "Platform/Window/DialogResult.h"

#include <algorithm>

namespace Platform
{
std::vector<int> MessageBoxRequest::answers() const
{
    switch (buttons)
    {
    case MessageBoxButtons::Ok:
        return {DialogResult::ok};
    case MessageBoxButtons::OkCancel:
        return {DialogResult::ok, DialogResult::cancel};
    case MessageBoxButtons::YesNo:
        return {DialogResult::yes, DialogResult::no};
    case MessageBoxButtons::YesNoCancel:
        return {DialogResult::yes, DialogResult::no, DialogResult::cancel};
    case MessageBoxButtons::RetryCancel:
        return {DialogResult::retry, DialogResult::cancel};
    case MessageBoxButtons::AbortRetryIgnore:
        return {DialogResult::abort, DialogResult::retry, DialogResult::ignore};
    }
    // Reached only for a buttons value outside the listed enumerators; such a box answers as one
    // with OK alone.
    return {DialogResult::ok};
}

int MessageBoxRequest::dismissal() const
{
    const std::vector<int> codes = answers();
    // Any set containing Cancel, e.g. YesNoCancel or RetryCancel, returns Cancel here before the
    // switch is consulted.
    if (std::find(codes.begin(), codes.end(), DialogResult::cancel) != codes.end())
    {
        return DialogResult::cancel;
    }
    switch (buttons)
    {
    case MessageBoxButtons::Ok:
        return DialogResult::ok;
    case MessageBoxButtons::YesNo:
        // The safe answer: what the question offers is not done.
        return DialogResult::no;
    // AbortRetryIgnore lands here, as does any value outside the enumerators.
    default:
        return 0;
    }
}
}
