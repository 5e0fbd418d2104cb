/*
 * Applies one user input at a time to the window model. Each public input first asks reaches()
 * whether the control lies inside the modal dialog given at construction and can be reached. It
 * then changes the model as the control would (focus, check state, selection, text or position)
 * and sends the notification. Focusing and notifying run handlers that may disable, hide or
 * destroy windows, so the methods watch their control with a Window::Watch and check again before
 * going on. Tab navigation collects stops in template order below the window that tabScope picks.
 */
#include "Platform/Window/UserInput.h"

#include "Platform/Assertion.h"
#include "Platform/Window/DialogResult.h"
#include "Platform/Window/Window.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform
{
// aModal is not owned; nullptr lets reaches() accept any reachable window.
UserInput::UserInput(const Window* aModal) : myModal(aModal)
{
}

bool UserInput::reaches(const Window& aControl) const
{
    // Example: while modal dialog D runs, a button of the main window fails here, while D itself
    // or any window below it goes on to isReachable.
    if (myModal != nullptr && myModal != &aControl && !myModal->isAncestorOf(aControl))
    {
        return false;
    }
    return aControl.isReachable();
}

bool UserInput::click(Window& aControl) const
{
    VORNA_ASSERT(aControl.abilities().clickable);
    if (!reaches(aControl))
    {
        return false;
    }
    const Window::Watch control(aControl);
    // A control that cannot take the focus is clicked without the focus moving.
    if (aControl.canTakeFocus())
    {
        aControl.setFocus();
    }
    // Losing the focus may have disabled, hidden or destroyed it.
    if (!control.alive() || !reaches(aControl))
    {
        return false;
    }
    if (!aControl.abilities().pressable)
    {
        // An edit field: the click only put the caret there.
        return true;
    }
    // Only automatic styles change their own state; other check boxes and radio buttons leave that
    // to the handler.
    aControl.setPressed(false);
    if (aControl.style().automatic)
    {
        if (aControl.kind() == WindowKind::CheckBox)
        {
            aControl.setChecked(!aControl.isChecked());
        }
        else if (aControl.kind() == WindowKind::RadioButton)
        {
            for (Window* button : aControl.radioGroup())
            {
                // Example: clicking the second of three radio buttons unchecks the first and third
                // and checks the second, even when it was checked already.
                button->setChecked(button == &aControl);
            }
        }
    }
    // The id and dialog are read before notifying, because the handler may destroy the control;
    // the watch keeps the command from going to a destroyed dialog.
    const int id = aControl.id();
    Window* dialog = aControl.enclosingDialog();
    std::optional<Window::Watch> dialogWatch;
    if (dialog != nullptr)
    {
        dialogWatch.emplace(*dialog);
    }
    Event clicked(Notification::Clicked, aControl);
    // A false return from notify means no handler took Clicked, so the dialog gets the button's id
    // as a command. The result is true even when the handler destroyed the control.
    if (!aControl.notify(clicked) && dialogWatch && dialogWatch->alive())
    {
        dialog->command(id);
    }
    return true;
}

bool UserInput::pick(Window& aControl, int anIndex) const
{
    VORNA_ASSERT(aControl.abilities().hasItems);
    VORNA_ASSERT(anIndex >= 0 && anIndex < aControl.itemCount());
    // A read-only list box refuses before the focus moves.
    if (!reaches(aControl) || (aControl.kind() == WindowKind::ListBox && aControl.isReadOnly()))
    {
        return false;
    }
    const Window::Watch control(aControl);
    aControl.setFocus();
    // The index is checked again, because focus handlers may have shrunk the item list.
    if (!control.alive() || !reaches(aControl) || anIndex >= aControl.itemCount())
    {
        return false;
    }
    // Compared before setting. Example: picking the already selected item 2 still notifies a combo
    // box, but a notifying list box is not notified.
    const bool changed = aControl.selection() != anIndex;
    aControl.setSelection(anIndex);
    if (aControl.kind() == WindowKind::ComboBox || (changed && aControl.style().notify))
    {
        Event event(Notification::SelectionChanged, aControl);
        aControl.notify(event);
    }
    return true;
}

bool UserInput::selectAll(Window& anEdit) const
{
    VORNA_ASSERT(anEdit.abilities().hasEditableText);
    if (!reaches(anEdit))
    {
        return false;
    }
    const Window::Watch edit(anEdit);
    anEdit.setFocus();
    // setFocus can be refused or redirected by a handler; only an edit that really holds the focus
    // gets its text selected.
    if (!edit.alive() || !reaches(anEdit) || !anEdit.hasFocus())
    {
        return false;
    }
    anEdit.selectText(0, -1);
    return true;
}

Window* UserInput::focusedEdit() const
{
    Window* target = Window::focus();
    // key, deleteKey, paste and undo all return false when the focus is not on a reachable
    // editable window.
    return target != nullptr && target->abilities().hasEditableText && reaches(*target) ? target : nullptr;
}

bool UserInput::key(char aCharacter) const
{
    Window* target = focusedEdit();
    return target != nullptr && target->typeCharacter(aCharacter);
}

bool UserInput::deleteKey() const
{
    Window* target = focusedEdit();
    return target != nullptr && target->deleteSelection();
}

bool UserInput::paste(const std::string& aText) const
{
    Window* target = focusedEdit();
    return target != nullptr && target->replaceSelection(aText);
}

bool UserInput::undo() const
{
    Window* target = focusedEdit();
    return target != nullptr && target->undo();
}

bool UserInput::isStop(const Window& aControl) const
{
    // A control that is unfocusable, not a tab stop or unreachable never counts, even inside a
    // radio group.
    if (!aControl.canTakeFocus() || !aControl.style().tabStop || !reaches(aControl))
    {
        return false;
    }
    if (aControl.kind() != WindowKind::RadioButton)
    {
        return true;
    }
    // The arrow keys move within a group; Tab enters it at its checked
    // button, or at the first one the user reaches when none is checked.
    const std::vector<Window*> group = aControl.radioGroup();
    const auto reachable = [this](const Window* aButton) { return aButton->canTakeFocus() && reaches(*aButton); };
    const auto checked = std::find_if(group.begin(), group.end(), [&reachable](const Window* aButton) {
        return aButton->isChecked() && reachable(aButton);
    });
    if (checked != group.end())
    {
        return *checked == &aControl;
    }
    // When nothing is checked, only the first reachable button of the group, in group order, is
    // the stop.
    return *std::find_if(group.begin(), group.end(), reachable) == &aControl;
}

void UserInput::collectStops(const Window& aWindow, const Window* aCurrent, std::vector<Window*>& aStops) const
{
    for (Window* child : aWindow.children())
    {
        // aCurrent is kept in its place even when it is no longer a stop, so tab() can find where
        // it stands.
        if (child == aCurrent || isStop(*child))
        {
            aStops.push_back(child);
        }
        // What is hidden holds no stop, but the focus may have stayed there.
        if (child->isShown() || (aCurrent != nullptr && child->isAncestorOf(*aCurrent)))
        {
            collectStops(*child, aCurrent, aStops);
        }
    }
}

Window& UserInput::tabScope(Window& aControl) const
{
    Window* scope = &aControl;
    // Climbs to the top-level window, or stops at the running modal dialog, so Tab never leaves
    // that dialog.
    while (scope->parent() != nullptr && scope != myModal)
    {
        scope = scope->parent();
    }
    return *scope;
}

void UserInput::focusStop(Window& aStop)
{
    aStop.setFocus();
    if (aStop.abilities().hasEditableText && aStop.hasFocus())
    {
        aStop.selectText(0, -1);
    }
}

bool UserInput::tab(Window& aControl, bool aBackward) const
{
    if (!aControl.hasFocus())
    {
        return false;
    }
    std::vector<Window*> stops;
    Window& scope = tabScope(aControl);
    // A control that is itself the scope has no stops around it, so its focus is cleared.
    if (&scope != &aControl)
    {
        collectStops(scope, &aControl, stops);
    }
    const auto mine = std::find(stops.begin(), stops.end(), &aControl);
    // With the current control as the only stop, or missing from the stops, the focus is cleared.
    if (mine == stops.end() || stops.size() < 2)
    {
        Window::clearFocus();
        return true;
    }
    const std::size_t count = stops.size();
    const std::size_t index = static_cast<std::size_t>(mine - stops.begin());
    // Example: stops A, B and C; forward from C gives (2+1)%3 = 0, which is A; backward from A
    // gives (0+3-1)%3 = 2, which is C. Adding count before subtracting keeps the unsigned index
    // from wrapping.
    focusStop(*stops[(aBackward ? index + count - 1 : index + 1) % count]);
    return true;
}

bool UserInput::tabInto(Window& aWindow, bool aBackward) const
{
    std::vector<Window*> stops;
    // nullptr as aCurrent, so only true stops are collected.
    collectStops(aWindow, nullptr, stops);
    if (stops.empty())
    {
        return false;
    }
    focusStop(aBackward ? *stops.back() : *stops.front());
    return true;
}

bool UserInput::spin(Window& anUpDown, bool anUp, double aSeconds) const
{
    VORNA_ASSERT(anUpDown.kind() == WindowKind::UpDown);
    if (!reaches(anUpDown))
    {
        return false;
    }
    const Window::Watch upDown(anUpDown);
    Window* buddy = anUpDown.buddy();
    // An unreachable or missing buddy does not stop the spin; only the focus move is skipped.
    if (buddy != nullptr && reaches(*buddy))
    {
        buddy->setFocus();
        if (!upDown.alive() || !reaches(anUpDown))
        {
            return false;
        }
    }
    // The up arrow moves towards upper, whichever way round the range is.
    Event event(Notification::SpinDelta, anUpDown);
    event.delta = (anUp ? anUpDown.upwards() : -anUpDown.upwards()) * anUpDown.incrementAfter(aSeconds);
    event.position = anUpDown.position();
    // The handler sees the proposed delta and position and may change them, or set result to
    // refuse; the move below uses the event's values after the handler.
    anUpDown.notify(event);
    if (upDown.alive() && event.result == 0)
    {
        anUpDown.setPosition(event.position + event.delta);
        // The buddy is read again, since the handler may have changed it.
        Window* target = anUpDown.buddy();
        if (anUpDown.style().setBuddyInteger && target != nullptr)
        {
            target->setText(std::to_string(anUpDown.position()));
        }
    }
    return true;
}

bool UserInput::selectTab(Window& aTabControl, int anIndex) const
{
    VORNA_ASSERT(aTabControl.kind() == WindowKind::TabControl);
    VORNA_ASSERT(anIndex >= 0 && anIndex < aTabControl.itemCount());
    if (!reaches(aTabControl))
    {
        return false;
    }
    if (aTabControl.selection() == anIndex)
    {
        return true;
    }
    const Window::Watch tabs(aTabControl);
    Event changing(Notification::TabSelectionChanging, aTabControl);
    aTabControl.notify(changing);
    // The index is checked again, since the Changing handler may remove tabs; a nonzero result
    // refuses the change without failing the input.
    if (tabs.alive() && changing.result == 0 && anIndex < aTabControl.itemCount())
    {
        aTabControl.setSelection(anIndex);
        Event changed(Notification::TabSelectionChanged, aTabControl);
        aTabControl.notify(changed);
    }
    return true;
}

bool UserInput::stepTab(Window& aTabControl, bool aForward, bool aRound) const
{
    VORNA_ASSERT(aTabControl.kind() == WindowKind::TabControl);
    const int count = aTabControl.itemCount();
    if (!reaches(aTabControl) || count == 0)
    {
        return false;
    }
    // Example: 4 tabs, tab 3 selected, forward gives 4, which is out of range; with aRound that
    // becomes (4+4)%4 = 0. Backward from 0 gives -1, which becomes 3. With no selection, forward
    // starts at 0 and backward at the last tab.
    int index = aTabControl.selection() < 0 ? (aForward ? 0 : count - 1)
                                            : aTabControl.selection() + (aForward ? 1 : -1);
    if (index < 0 || index >= count)
    {
        if (!aRound)
        {
            return false;
        }
        index = (index + count) % count;
    }
    const Window::Watch tabs(aTabControl);
    selectTab(aTabControl, index);
    Window* focus = Window::focus();
    // The focus left on the page that went goes on into the page shown now,
    // where the user is working; the row keeps it if that page has no stop.
    if (tabs.alive() && focus != nullptr && aTabControl.isAncestorOf(*focus) && !reaches(*focus) &&
        !tabInto(aTabControl))
    {
        aTabControl.setFocus();
    }
    return true;
}

Window* UserInput::innermostTabControl(Window& aScope) const
{
    Window* innermost = nullptr;
    int innermostDepth = -1;
    // Explicit stack of windows with their depths. Children are pushed in reverse so they pop in
    // template order, and the strict > keeps the first tab control found at a given depth.
    std::vector<std::pair<Window*, int>> pending{std::make_pair(&aScope, 0)};
    while (!pending.empty())
    {
        const std::pair<Window*, int> next = pending.back();
        pending.pop_back();
        Window* window = next.first;
        if (window->kind() == WindowKind::TabControl && window->itemCount() > 0 && reaches(*window) &&
            next.second > innermostDepth)
        {
            innermost = window;
            innermostDepth = next.second;
        }
        // Depth first, in template order.
        const std::vector<Window*> children = window->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
        {
            // Hidden subtrees are skipped entirely, so tab controls on hidden pages are never
            // chosen.
            if ((*child)->isShown())
            {
                pending.push_back(std::make_pair(*child, next.second + 1));
            }
        }
    }
    return innermost;
}

Window* UserInput::arrowKeysUpDown(const Window& anEdit)
{
    if (!anEdit.abilities().hasEditableText || anEdit.parent() == nullptr)
    {
        return nullptr;
    }
    // Only siblings under the same parent are searched; the first match wins.
    for (Window* sibling : anEdit.parent()->children())
    {
        if (sibling->kind() == WindowKind::UpDown && sibling->style().arrowKeys && sibling->buddy() == &anEdit)
        {
            return sibling;
        }
    }
    return nullptr;
}

void UserInput::enter(Window& aDialog) const
{
    Window* focus = Window::focus();
    // A reachable focused button inside the dialog wins over the default button.
    if (focus != nullptr && focus->kind() == WindowKind::Button && aDialog.isAncestorOf(*focus) && reaches(*focus))
    {
        click(*focus);
        return;
    }
    // Only the dialog's direct children are searched for a default button.
    for (Window* child : aDialog.children())
    {
        if (child->kind() == WindowKind::Button && child->style().defaultButton && reaches(*child))
        {
            click(*child);
            return;
        }
    }
    aDialog.command(DialogResult::ok);
}

void UserInput::escape(Window& aDialog) const
{
    aDialog.command(DialogResult::cancel);
}

void UserInput::close(Window& aWindow) const
{
    Event event(Notification::Close, aWindow);
    // A false return means no handler took Close; only a dialog then falls back to Cancel, and
    // other windows are left as they are.
    if (!aWindow.notify(event) && aWindow.kind() == WindowKind::Dialog)
    {
        aWindow.command(DialogResult::cancel);
    }
}

Window* UserInput::dialogOfFocus(Window& aScope)
{
    Window* focus = Window::focus();
    if (focus != nullptr && (focus == &aScope || aScope.isAncestorOf(*focus)))
    {
        // A focused dialog is its own answer; any other focused window gives its enclosing dialog,
        // which may be nullptr.
        return focus->kind() == WindowKind::Dialog ? focus : focus->enclosingDialog();
    }
    // With the focus outside aScope, aScope is used when it is itself a dialog.
    return aScope.kind() == WindowKind::Dialog ? &aScope : nullptr;
}
} // namespace Platform
