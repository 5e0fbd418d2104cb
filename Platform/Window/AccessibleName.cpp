#include "Platform/Window/AccessibleName.h"

#include "Platform/Window/DialogTemplate.h"
#include "Platform/Window/StringTable.h"
#include "Platform/Window/Window.h"

#include <algorithm>
#include <vector>

namespace Platform
{
namespace
{
// A one-line field's height in dialog units.
const int fieldHeight = 12;
// A tab control's row of tabs, in dialog units.
const int tabRowHeight = 14;

bool isTextStatic(const Window& aWindow)
{
    const WindowStyle& style = aWindow.style();
    // A painted static (picture, meter, sunken area) shows no caption of its own.
    return aWindow.kind() == WindowKind::Static && !aWindow.text().empty() && !style.image && !style.sunken &&
           !style.ownerDrawn && aWindow.image() == 0;
}

// The part of a control a row holds: a combo box's rectangle includes its
// dropped list, and a tab control's the pages under its tabs, which are not
// part of the row.
Rectangle rowExtent(const Window& aWindow)
{
    Rectangle extent = aWindow.rectangle();
    const int rowHeight = aWindow.kind() == WindowKind::ComboBox     ? fieldHeight
                          : aWindow.kind() == WindowKind::TabControl ? tabRowHeight
                                                                     : 0;
    if (rowHeight > 0)
    {
        extent.bottom = std::min(extent.bottom, extent.top + DialogTemplate::toPixels(0, 0, 0, rowHeight).height());
    }
    return extent;
}

bool sameRow(const Window& aOne, const Window& anOther)
{
    const Rectangle one = rowExtent(aOne);
    const Rectangle other = rowExtent(anOther);
    return one.top < other.bottom && other.top < one.bottom;
}

bool holds(const Window& aGroup, const Window& aControl)
{
    const Rectangle& outer = aGroup.rectangle();
    const Rectangle inner = rowExtent(aControl);
    return aGroup.kind() == WindowKind::GroupBox && inner.left >= outer.left && inner.right <= outer.right &&
           inner.top >= outer.top && inner.bottom <= outer.bottom;
}

bool isPicture(const Window& aWindow)
{
    return aWindow.kind() == WindowKind::Static && (aWindow.style().image || aWindow.image() != 0);
}

// A caption right under a picture, within its width.
bool isCaptionUnder(const Window& aCaption, const Window& aPicture)
{
    const Rectangle& caption = aCaption.rectangle();
    const Rectangle& picture = aPicture.rectangle();
    return caption.top >= picture.bottom && caption.top - picture.bottom < picture.height() &&
           caption.left < picture.right && picture.left < caption.right;
}

bool namesItself(const Window& aControl)
{
    switch (aControl.kind())
    {
    case WindowKind::Button:
    case WindowKind::CheckBox:
    case WindowKind::RadioButton:
    // A row of tabs shows no caption: one is its name alone.
    case WindowKind::TabControl:
        return !aControl.text().empty();
    case WindowKind::Static:
        return isTextStatic(aControl);
    case WindowKind::GroupBox:
    case WindowKind::Frame:
    case WindowKind::Dialog:
        return true;
    default:
        return false;
    }
}

// The first line of a command's string is its status prompt, the second its tip.
std::string promptOf(const Window& aButton, const StringTable* aPrompts)
{
    if (aPrompts == nullptr || aButton.id() <= 0)
    {
        return std::string();
    }
    const std::optional<std::string> text = aPrompts->find(static_cast<unsigned>(aButton.id()));
    if (!text)
    {
        return std::string();
    }
    const std::size_t end = text->find('\n');
    const std::string prompt = text->substr(0, end);
    return !prompt.empty() || end == std::string::npos ? prompt : text->substr(end + 1);
}

// The label at the head of a check box's row ("Digital Deemphasis" before
// "Auto"): the nearest text before it on its row, within its group.
const Window* rowLabelOf(const Window& aCheckBox)
{
    const std::vector<Window*> siblings = aCheckBox.parent()->children();
    const auto place = std::find(siblings.begin(), siblings.end(), &aCheckBox);
    for (auto index = place; index != siblings.begin();)
    {
        const Window& sibling = **--index;
        if (sibling.kind() == WindowKind::GroupBox || !sameRow(sibling, aCheckBox))
        {
            break;
        }
        if (isTextStatic(sibling))
        {
            return &sibling;
        }
    }
    return nullptr;
}
}

std::string withoutAccessKeys(const std::string& aText)
{
    std::string result;
    for (std::size_t index = 0; index < aText.size(); ++index)
    {
        if (aText[index] == '&' && index + 1 < aText.size())
        {
            ++index;
        }
        result += aText[index];
    }
    return result;
}

const Window* nameLabelOf(const Window& aControl)
{
    if (aControl.parent() == nullptr || namesItself(aControl))
    {
        return nullptr;
    }
    const std::vector<Window*> siblings = aControl.parent()->children();
    std::size_t place = 0;
    while (place < siblings.size() && siblings[place] != &aControl)
    {
        ++place;
    }
    if (place == siblings.size())
    {
        return nullptr;
    }
    // A picture stands before its caption, beside it or under it (a light, an icon).
    if (isPicture(aControl))
    {
        for (std::size_t index = place + 1; index < siblings.size(); ++index)
        {
            const Window& sibling = *siblings[index];
            if (isTextStatic(sibling) && (sameRow(sibling, aControl) || isCaptionUnder(sibling, aControl)))
            {
                return &sibling;
            }
            if (!sameRow(sibling, aControl) || sibling.kind() == WindowKind::GroupBox)
            {
                break;
            }
        }
    }
    for (std::size_t index = place; index-- > 0;)
    {
        const Window& sibling = *siblings[index];
        // A text below the control is its scale or another's caption, never its label.
        if (isTextStatic(sibling) && sibling.rectangle().top < rowExtent(aControl).bottom)
        {
            return &sibling;
        }
        // The start of its group ends the search; so does another row,
        // unless it is a text below or a control that names itself (a check
        // box beside the label, above the field).
        if (holds(sibling, aControl) || sibling.kind() == WindowKind::GroupBox ||
            (!sameRow(sibling, aControl) && !namesItself(sibling)))
        {
            break;
        }
    }
    return nullptr;
}

const Window* groupOf(const Window& aControl)
{
    if (aControl.parent() == nullptr)
    {
        return nullptr;
    }
    // The innermost frame that holds it: the last one before it in the order.
    const Window* group = nullptr;
    for (const Window* sibling : aControl.parent()->children())
    {
        if (sibling == &aControl)
        {
            break;
        }
        if (holds(*sibling, aControl))
        {
            group = sibling;
        }
    }
    return group;
}

std::string accessibleName(const Window& aControl, const StringTable* aPrompts)
{
    if (namesItself(aControl))
    {
        // A check box on a labelled row is heard with the row's label: its
        // own caption ("Auto") says what it does only beside that label.
        const Window* rowLabel =
            aControl.kind() == WindowKind::CheckBox && aControl.parent() != nullptr ? rowLabelOf(aControl) : nullptr;
        if (rowLabel != nullptr)
        {
            return withoutAccessKeys(rowLabel->text()) + " " + withoutAccessKeys(aControl.text());
        }
        return withoutAccessKeys(aControl.text());
    }
    if (aControl.kind() == WindowKind::Button)
    {
        const std::string prompt = promptOf(aControl, aPrompts);
        if (!prompt.empty())
        {
            return prompt;
        }
    }
    if (const Window* label = nameLabelOf(aControl))
    {
        return withoutAccessKeys(label->text());
    }
    if (const Window* group = groupOf(aControl))
    {
        return withoutAccessKeys(group->text());
    }
    if (aControl.kind() == WindowKind::ProgressBar)
    {
        return "Progress";
    }
    return std::string();
}
}
