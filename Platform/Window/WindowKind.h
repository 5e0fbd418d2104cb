#pragma once

namespace Platform
{
// What a window is. Each kind has the state and operations its users rely on
// (see Window).
enum class WindowKind
{
    Frame,       // a main window: menu, tool bar, status bar and one view
    Dialog,      // a dialog, or a dialog-like child: form view, panel, page
    Button,      // push button
    CheckBox,
    RadioButton,
    ComboBox,
    Edit,        // single-line edit field
    UpDown,      // the arrow pair that steps a value
    ListBox,
    Static,      // a label, or a picture when it shows an image
    GroupBox,
    TabControl,
    ProgressBar,
    ToolBar,
    StatusBar
};

// What every window of a kind can do: the one description that the window
// model, a person's input and the scripted user all read.
struct KindDescription
{
    // Lower-case, for messages: "check box", "combo box", ...
    const char* name;
    // A click presses it and it shows itself pressed: push button, check box,
    // radio button.
    bool pressable;
    // A click on it does something: what is pressable, and an edit field,
    // which the click puts the caret in.
    bool clickable;
    // It holds a checked state.
    bool checkable;
    // The keyboard focus can rest on it (unless it sits on a tool bar).
    bool takesFocus;
    // A list of item texts, one of which may be selected.
    bool hasItems;
    // A position between two limits.
    bool hasRange;
    // Text that a person types and edits, with its selection and undo.
    bool hasEditableText;
    // It can be made read-only.
    bool canBeReadOnly;
};

const KindDescription& kindDescription(WindowKind aKind);

// A lower-case name for messages: "check box", "combo box", ...
const char* kindName(WindowKind aKind);
}
