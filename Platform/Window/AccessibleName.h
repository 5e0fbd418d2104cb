#pragma once

#include <string>

namespace Platform
{
class StringTable;
class Window;

// What a screen reader says a control is, decided from the window model
// alone, the same way for every dialog, page and panel of both programs.

// Access-key markers are not spoken or drawn: "&&" is a plain ampersand.
std::string withoutAccessKeys(const std::string& aText);

// The static text that names aControl: the nearest one before it in its
// template's control order, passing over the other controls of its row (a
// row's label names every control of the row); for a control with no label
// before it, the first one after it on its row (a light's caption stands to
// its right). Nullptr when there is none, or when the control names itself.
const Window* nameLabelOf(const Window& aControl);

// The group box whose frame holds aControl, or nullptr.
const Window* groupOf(const Window& aControl);

// The name of aControl: its own caption where it has one (a combo box's or
// an edit's text is its value, never its name), after its row's label for a
// check box on a labelled row ("Digital Deemphasis Auto"); else its label; else its
// group's caption. A picture button without text takes its status prompt or
// tip from aPrompts (texts by command id) where it has one.
std::string accessibleName(const Window& aControl, const StringTable* aPrompts = nullptr);
}
