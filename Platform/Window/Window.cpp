/*
 * Keeps a tree of windows (controls, dialogs and tab pages) and each one's state in memory: text
 * and selection with one-level undo, list items and selection, ranges, check and press state, a
 * list of painted fills, and handlers keyed by notification and code. Parents own their children
 * through unique pointers. Each visible mutation calls touch, which raises a global change count
 * and stamps the window and all its ancestors, so a viewer can compare generations to find what
 * changed. One focus pointer is shared by all windows and moved by moveFocus, which sends lost and
 * gained notifications. User edits go through keepUndo and then notifyUserChange; while that runs,
 * setText called from a handler keeps the undo state and the caret.
 */
#include "Platform/Window/Window.h"

#include "Platform/Assertion.h"
#include "Platform/Utf8.h"
#include "Platform/Window/Backend.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace Platform
{
namespace
{
// Handlers registered for a whole notification are kept under this code; notify looks it up only
// when no handler matches the event's own code.
const int anyCode = INT_MIN;
// Command ids that command turns into endDialog on a modal dialog when no handler took the
// command.
const int okCommand = 1;
const int cancelCommand = 2;
// The frame of a tab control's display area.
const int tabFrame = 2;

// Function-local statics give one focus, one change count and one destroyed count shared by all
// windows, created on first use; returning references lets callers assign through them.
Window*& theFocus()
{
    static Window* theWindow = nullptr;
    return theWindow;
}

unsigned long& theChangeCount()
{
    static unsigned long theCount = 0;
    return theCount;
}

// Raised once per destructor run and read through destroyedCount.
unsigned long& theDestroyedCount()
{
    static unsigned long theCount = 0;
    return theCount;
}

// Where a text pasted into a field ends: the field holds one line.
bool isLineBreak(char32_t aCharacter)
{
    // Besides CR and LF, this takes NEL (0x85) and the Unicode line and paragraph separators
    // (0x2028, 0x2029).
    return aCharacter == '\n' || aCharacter == '\r' || aCharacter == 0x85 || aCharacter == 0x2028 ||
           aCharacter == 0x2029;
}

// Characters that are no text of a field (escapes, bells, tabs): they would
// reach a unit, a tab label or a report as they are.
bool isControl(char32_t aCharacter)
{
    // C0 controls below space (tab and newline included), plus DEL and the C1 range 0x7F to 0x9F.
    return aCharacter < 0x20 || (aCharacter >= 0x7F && aCharacter <= 0x9F);
}

// The offset of aText's first character that aMatch takes, or its length.
template <typename Match>
std::size_t findCharacter(const std::string& aText, Match aMatch)
{
    std::size_t offset = 0;
    while (offset < aText.size())
    {
        char32_t character = 0;
        const std::size_t length = Utf8::characterAt(aText, offset, &character);
        // A byte that Utf8::characterAt cannot read (length 0) is never matched and is skipped one
        // byte at a time, so malformed text still ends the loop; for "ab\n" with isLineBreak the
        // result is 2, and with no match it is aText.size().
        if (length != 0 && aMatch(character))
        {
            return offset;
        }
        offset += length != 0 ? length : 1;
    }
    return offset;
}

// An edit refused what the user put in.
void bell()
{
    // Without an installed backend a refusal makes no sound.
    if (Backend::isInstalled())
    {
        Backend::current().bell();
    }
}

}

Window::Window(WindowKind aKind, int anId, const std::string& aText, const WindowStyle& aStyle, const Rectangle& aRectangle)
    : myKind(aKind),
      myId(anId),
      myText(aText),
      myStyle(aStyle),
      myRectangle(aRectangle),
      myLaidOutHeight(aRectangle.height()),
      myEnabled(!aStyle.disabled),
      myShown(aStyle.visible),
      myReadOnly(aStyle.readOnly)
{
    // An up-down starts with the range 100 to 0 and acceleration steps from 0, 2 and 5 seconds
    // with increments 1, 5 and 20, which incrementAfter reads.
    if (aKind == WindowKind::UpDown)
    {
        // The platform's default: the up arrow moves towards upper, here downwards.
        myLower = 100;
        myUpper = 0;
        myAccelerations = {{0, 1}, {2, 5}, {5, 20}};
    }
    // A combo box's text is read from its selected item (see text), so text given at creation is
    // dropped.
    if (aKind == WindowKind::ComboBox)
    {
        myText.clear();
    }
    // changed raises the shared count first, so the new window's generation is a value no earlier
    // touch has used; the window and its subtree start out equal.
    changed();
    myGeneration = theChangeCount();
    mySubtreeGeneration = myGeneration;
}

Window::~Window()
{
    // A destroyed window loses the focus silently: nobody is left to tell.
    if (theFocus() == this)
    {
        theFocus() = nullptr;
    }
    // Children are destroyed before this window is counted, each running its own destructor and
    // giving up the focus if it held it.
    myChildren.clear();
    changed();
    ++theDestroyedCount();
}

// Gives the kind name, an id and the text in double quotes; a dialog made from a template shows
// the template id instead of its window id, and a combo box shows its selected item.
std::string Window::describe() const
{
    std::string description = kindName(myKind);
    if (myKind == WindowKind::Dialog && myTemplateId != 0)
    {
        description += " " + std::to_string(myTemplateId);
    }
    else
    {
        description += " " + std::to_string(myId);
    }
    return description + " \"" + text() + "\"";
}

Window& Window::addChild(std::unique_ptr<Window> aChild)
{
    // The child must exist and must not already have a parent; a window has exactly one owner.
    VORNA_ASSERT(aChild != NULL);
    VORNA_ASSERT(aChild->myParent == NULL);
    aChild->myParent = this;
    myChildren.push_back(std::move(aChild));
    Window& child = *myChildren.back();
    // A tab control re-places its dialog pages at once, so that a new page sits in the display
    // area. The returned reference stays valid while the child is owned here, because the vector
    // moves the unique pointers, not the windows.
    if (myKind == WindowKind::TabControl)
    {
        placePages();
    }
    touch();
    return child;
}

Window& Window::createChild(WindowKind aKind, int anId, const std::string& aText, const WindowStyle& aStyle,
                            const Rectangle& aRectangle)
{
    return addChild(std::make_unique<Window>(aKind, anId, aText, aStyle, aRectangle));
}

void Window::destroyChild(Window& aChild)
{
    VORNA_ASSERT(aChild.myParent == this);
    auto place = std::find_if(myChildren.begin(), myChildren.end(),
                              [&aChild](const std::unique_ptr<Window>& aWindow) { return aWindow.get() == &aChild; });
    VORNA_ASSERT(place != myChildren.end());
    // Take it out first, so a destructor that looks at the tree no longer finds it.
    std::unique_ptr<Window> doomed = std::move(*place);
    myChildren.erase(place);
    doomed.reset();
    touch();
}

// The pointers are non-owning and in the parent's list order; they dangle once the child is
// destroyed.
std::vector<Window*> Window::children() const
{
    std::vector<Window*> result;
    for (const std::unique_ptr<Window>& child : myChildren)
    {
        result.push_back(child.get());
    }
    return result;
}

Window& Window::childAt(std::size_t anIndex) const
{
    VORNA_ASSERT(anIndex < myChildren.size());
    return *myChildren[anIndex];
}

// Looks at direct children only; with duplicate ids the first in list order wins.
Window* Window::findChild(int anId) const
{
    for (const std::unique_ptr<Window>& child : myChildren)
    {
        if (child->myId == anId)
        {
            return child.get();
        }
    }
    return nullptr;
}

// Searches depth first: each child is checked before its own subtree, and an earlier child's whole
// subtree before later siblings. The window itself is not checked.
Window* Window::findDescendant(int anId) const
{
    for (const std::unique_ptr<Window>& child : myChildren)
    {
        if (child->myId == anId)
        {
            return child.get();
        }
        Window* found = child->findDescendant(anId);
        if (found != nullptr)
        {
            return found;
        }
    }
    return nullptr;
}

// The walk starts at the parent, so a window is never its own ancestor.
bool Window::isAncestorOf(const Window& aWindow) const
{
    for (const Window* window = aWindow.myParent; window != nullptr; window = window->myParent)
    {
        if (window == this)
        {
            return true;
        }
    }
    return false;
}

void Window::raise()
{
    if (myParent == nullptr)
    {
        return;
    }
    std::vector<std::unique_ptr<Window>>& siblings = myParent->myChildren;
    auto place = std::find_if(siblings.begin(), siblings.end(),
                              [this](const std::unique_ptr<Window>& aWindow) { return aWindow.get() == this; });
    // Rotating the range up to and including this window moves it to the front and keeps the
    // others' order: raising c in [a, b, c] gives [c, a, b]. A window with no parent returns
    // before this without a touch.
    std::rotate(siblings.begin(), place, place + 1);
    touch();
}

std::string Window::text() const
{
    if (myKind == WindowKind::ComboBox)
    {
        return itemText(mySelection);
    }
    return myText;
}

void Window::setText(const std::string& aText)
{
    if (myKind == WindowKind::ComboBox)
    {
        // A combo box is a list only: it has no text of its own to set.
        return;
    }
    if (aText != myText)
    {
        // The program's own text is not the user's to undo, unless a handler
        // of the user's change sets it (an address evened up as it is typed):
        // then undo takes back the change with the handler's part of it.
        // Showing the same text again (a refresh) changes nothing to undo.
        if (!myUserChanging)
        {
            myUndo.reset();
        }
        myEditRun = EditRun::None;
    }
    // A handler that corrects the text being typed (an address evened up)
    // leaves the caret where the typing was, so that the next key goes on
    // from there; any other text set starts with the caret at the start.
    std::size_t caret = 0;
    // Example: myText "ab" with the caret at byte 1 becoming "aXb": "a" is one character, so the
    // caret lands at the byte offset after the first character of the new text, 1. A caret at or
    // past the old end follows the end of the new text.
    if (myUserChanging && mySelectionEnd > 0)
    {
        const std::size_t before = static_cast<std::size_t>(mySelectionEnd);
        caret = before >= myText.size() ? aText.size() : Utf8::prefix(aText, Utf8::length(myText.substr(0, before)));
    }
    myText = aText;
    mySelectionStart = static_cast<int>(caret);
    mySelectionEnd = static_cast<int>(caret);
    touch();
    // Fires even when aText equals the old text.
    if (abilities().hasEditableText)
    {
        // A single-line edit reports every change of its text, also the program's.
        Event event(Notification::EditChanged, *this);
        notify(event);
    }
}

void Window::enable(bool anEnabled)
{
    // Only a real change touches, so calling this with the current state leaves the generations
    // alone; show does the same.
    if (myEnabled != anEnabled)
    {
        myEnabled = anEnabled;
        touch();
    }
}

void Window::show(bool aShown)
{
    if (myShown != aShown)
    {
        myShown = aShown;
        touch();
    }
}

// Visible only when this window and every ancestor up to the root are shown.
bool Window::isVisible() const
{
    for (const Window* window = this; window != nullptr; window = window->myParent)
    {
        if (!window->myShown)
        {
            return false;
        }
    }
    return true;
}

// Like isVisible, but each window on the way must also be enabled.
bool Window::isReachable() const
{
    for (const Window* window = this; window != nullptr; window = window->myParent)
    {
        if (!window->myShown || !window->myEnabled)
        {
            return false;
        }
    }
    return true;
}

void Window::move(const Rectangle& aRectangle)
{
    const bool resized = aRectangle.width() != myRectangle.width() || aRectangle.height() != myRectangle.height();
    myRectangle = aRectangle;
    myLaidOutHeight = aRectangle.height();
    // Paint is dropped only on a change of size, since fills are in client coordinates that start
    // at 0,0 and do not change with position. The new height also becomes the layout height that
    // placePages may grow from.
    if (resized)
    {
        myPaint.clear();
        if (myKind == WindowKind::TabControl)
        {
            placePages();
        }
    }
    touch();
}

void Window::centreIn(const Rectangle& anArea)
{
    // Integer halving rounds toward zero: a 10-wide window in a 15-wide area at left 0 gets left
    // 2, and a 20-wide one gets left -2.
    const int left = anArea.left + (anArea.width() - myRectangle.width()) / 2;
    const int top = anArea.top + (anArea.height() - myRectangle.height()) / 2;
    move(Rectangle(left, top, left + myRectangle.width(), top + myRectangle.height()));
}

Rectangle Window::clientRectangle() const
{
    // A negative width or height clamps to 0, giving an empty client area.
    return Rectangle(0, 0, std::max(0, myRectangle.width()), std::max(0, myRectangle.height()));
}

void Window::setImage(unsigned aBitmapId)
{
    myImage = aBitmapId;
    touch();
}

void Window::invalidate()
{
    touch();
}

void Window::setSpokenValue(const std::string& aValue)
{
    if (aValue != mySpokenValue)
    {
        mySpokenValue = aValue;
        touch();
    }
}

void Window::fillRectangle(const Rectangle& aRectangle, const Colour& aColour)
{
    const Rectangle client = clientRectangle();
    // A rectangle may come with its corners either way round.
    const int left = std::max(client.left, std::min(aRectangle.left, aRectangle.right));
    const int right = std::min(client.right, std::max(aRectangle.left, aRectangle.right));
    const int top = std::max(client.top, std::min(aRectangle.top, aRectangle.bottom));
    const int bottom = std::min(client.bottom, std::max(aRectangle.top, aRectangle.bottom));
    if (left >= right || top >= bottom)
    {
        return;
    }
    const Fill fill{Rectangle(left, top, right, bottom), aColour};
    // Unchanged when the topmost paint there is one fill of that colour over it all.
    for (auto earlier = myPaint.rbegin(); earlier != myPaint.rend(); ++earlier)
    {
        const Rectangle& area = earlier->area;
        const bool meets = area.left < right && left < area.right && area.top < bottom && top < area.bottom;
        if (!meets)
        {
            continue;
        }
        if (earlier->colour == aColour && area.left <= left && area.right >= right && area.top <= top &&
            area.bottom >= bottom)
        {
            return;
        }
        break;
    }
    // Fills that the new one covers whole no longer show: the list stays as
    // short as what is seen.
    std::vector<Fill> painted;
    painted.reserve(myPaint.size() + 1);
    for (const Fill& earlier : myPaint)
    {
        const Rectangle& area = earlier.area;
        // Example: a red 10x10 at 0,0 followed by a blue 20x20 at 0,0 leaves just the blue fill;
        // fills that are only partly covered stay below the new one.
        const bool covered = left <= area.left && right >= area.right && top <= area.top && bottom >= area.bottom;
        if (!covered)
        {
            painted.push_back(earlier);
        }
    }
    painted.push_back(fill);
    myPaint.swap(painted);
    touch();
}

std::optional<Colour> Window::colourAt(int anX, int aY) const
{
    if (!clientRectangle().contains(anX, aY))
    {
        return std::optional<Colour>();
    }
    // The latest fill that holds the point wins; an unpainted point or one outside the client area
    // gives no colour.
    for (auto fill = myPaint.rbegin(); fill != myPaint.rend(); ++fill)
    {
        if (fill->area.contains(anX, aY))
        {
            return fill->colour;
        }
    }
    return std::optional<Colour>();
}

void Window::clearPaint()
{
    myPaint.clear();
    touch();
}

void Window::moveFocus(Window* aWindow)
{
    Window* previous = theFocus();
    // Moving the focus to the window that already has it sends nothing.
    if (previous == aWindow)
    {
        return;
    }
    // The focus is set before FocusLost goes out, so the losing window's handler already sees the
    // new focus. The Watch is made first so that destroying the target during that handler can be
    // detected.
    theFocus() = aWindow;
    std::unique_ptr<Watch> next = aWindow != nullptr ? std::make_unique<Watch>(*aWindow) : nullptr;
    if (previous != nullptr)
    {
        Event lost(Notification::FocusLost, *previous);
        previous->notify(lost);
    }
    // The loser's handler may have moved the focus on, or destroyed the window.
    if (next != nullptr && next->alive() && theFocus() == aWindow)
    {
        Event gained(Notification::FocusGained, *aWindow);
        aWindow->notify(gained);
    }
    // Only the global count rises here; no window's generation is stamped.
    changed();
}

void Window::setFocus()
{
    moveFocus(this);
}

Window* Window::focus()
{
    return theFocus();
}

void Window::clearFocus()
{
    moveFocus(nullptr);
}

bool Window::canTakeFocus() const
{
    // A tool-bar button acts without taking the focus from the field in use.
    if (myParent != nullptr && myParent->kind() == WindowKind::ToolBar)
    {
        return false;
    }
    return abilities().takesFocus;
}

void Window::setChecked(bool aChecked)
{
    VORNA_ASSERT(abilities().checkable);
    // Touches even when the state is the same.
    myChecked = aChecked;
    touch();
}

void Window::setPressed(bool aPressed)
{
    VORNA_ASSERT(abilities().pressable);
    // Set again on every poll: only a change is something to show.
    if (myPressed != aPressed)
    {
        myPressed = aPressed;
        touch();
    }
}

void Window::checkRadioButton(int aFirstId, int aLastId, int aCheckId)
{
    // Looks at direct children only: each radio button with an id in the range is checked if its
    // id is aCheckId and unchecked otherwise, so an aCheckId outside the range unchecks them all.
    for (const std::unique_ptr<Window>& child : myChildren)
    {
        if (child->myKind == WindowKind::RadioButton && child->myId >= aFirstId && child->myId <= aLastId)
        {
            child->setChecked(child->myId == aCheckId);
        }
    }
}

std::vector<Window*> Window::radioGroup() const
{
    VORNA_ASSERT(myKind == WindowKind::RadioButton);
    VORNA_ASSERT(myParent != NULL);
    const std::vector<std::unique_ptr<Window>>& siblings = myParent->myChildren;
    std::size_t mine = 0;
    // The window is among its parent's children because addChild set the parent, so this search
    // ends.
    while (siblings[mine].get() != this)
    {
        ++mine;
    }
    // The group starts at the nearest radio button at or before this one that
    // starts a group, and runs over the radio buttons after it up to the next start.
    std::size_t first = mine;
    // Example: for siblings [R1 (group), R2, R3, Button, R4 (group)], R3's group goes back to R1
    // and runs R1, R2, R3, stopping at Button. The walk back also stops at a sibling that is not a
    // radio button.
    while (first > 0 && !siblings[first]->myStyle.group && siblings[first - 1]->myKind == WindowKind::RadioButton)
    {
        --first;
    }
    std::vector<Window*> group;
    for (std::size_t index = first; index < siblings.size(); ++index)
    {
        Window* sibling = siblings[index].get();
        if (sibling->myKind != WindowKind::RadioButton || (index != first && sibling->myStyle.group))
        {
            break;
        }
        group.push_back(sibling);
    }
    return group;
}

// The index counts from the start of the group that holds aFirstId, which is that button only when
// it starts the group; -1 means none is checked.
int Window::checkedRadioIndex(int aFirstId) const
{
    Window* first = findChild(aFirstId);
    VORNA_ASSERT(first != NULL);
    const std::vector<Window*> group = first->radioGroup();
    for (std::size_t index = 0; index < group.size(); ++index)
    {
        if (group[index]->myChecked)
        {
            return static_cast<int>(index);
        }
    }
    return -1;
}

void Window::checkRadioIndex(int aFirstId, int anIndex)
{
    Window* first = findChild(aFirstId);
    VORNA_ASSERT(first != NULL);
    const std::vector<Window*> group = first->radioGroup();
    // An index outside the group unchecks every button in it.
    for (std::size_t index = 0; index < group.size(); ++index)
    {
        group[index]->setChecked(static_cast<int>(index) == anIndex);
    }
}

void Window::adjustSelectionForInsert(int anIndex)
{
    // Keeps the selection on the same item: selection 2 with an insert at 2 becomes 3. A selection
    // of -1 stays, since each inserted index is at least 0.
    if (mySelection >= anIndex)
    {
        ++mySelection;
    }
}

void Window::adjustSelectionForDelete(int anIndex)
{
    // Deleting the selected item leaves nothing selected.
    if (mySelection == anIndex)
    {
        mySelection = -1;
    }
    else if (mySelection > anIndex)
    {
        --mySelection;
    }
}

int Window::addString(const std::string& aText)
{
    VORNA_ASSERT(abilities().hasItems);
    myItems.push_back(aText);
    touch();
    return itemCount() - 1;
}

int Window::insertString(int anIndex, const std::string& aText)
{
    VORNA_ASSERT(abilities().hasItems);
    // -1 appends; any other index outside 0 to the count fails with -1, and the count itself
    // inserts at the end.
    if (anIndex == -1)
    {
        return addString(aText);
    }
    if (anIndex < 0 || anIndex > itemCount())
    {
        return -1;
    }
    myItems.insert(myItems.begin() + anIndex, aText);
    adjustSelectionForInsert(anIndex);
    touch();
    return anIndex;
}

int Window::deleteString(int anIndex)
{
    VORNA_ASSERT(abilities().hasItems);
    if (anIndex < 0 || anIndex >= itemCount())
    {
        return -1;
    }
    myItems.erase(myItems.begin() + anIndex);
    adjustSelectionForDelete(anIndex);
    touch();
    // Gives the number of items left.
    return itemCount();
}

void Window::resetContent()
{
    VORNA_ASSERT(abilities().hasItems);
    myItems.clear();
    mySelection = -1;
    touch();
}

int Window::insertTab(int anIndex, const std::string& aText)
{
    VORNA_ASSERT(myKind == WindowKind::TabControl);
    if (anIndex < 0)
    {
        return -1;
    }
    // An index past the end appends. Unlike list items, the first tab added becomes selected.
    const int index = std::min(anIndex, itemCount());
    myItems.insert(myItems.begin() + index, aText);
    if (itemCount() == 1)
    {
        mySelection = 0;
    }
    else
    {
        adjustSelectionForInsert(index);
    }
    placePages();
    touch();
    return index;
}

bool Window::deleteTab(int anIndex)
{
    VORNA_ASSERT(myKind == WindowKind::TabControl);
    if (anIndex < 0 || anIndex >= itemCount())
    {
        return false;
    }
    myItems.erase(myItems.begin() + anIndex);
    adjustSelectionForDelete(anIndex);
    placePages();
    touch();
    return true;
}

void Window::deleteAllTabs()
{
    VORNA_ASSERT(myKind == WindowKind::TabControl);
    myItems.clear();
    mySelection = -1;
    placePages();
    touch();
}

bool Window::setTabText(int anIndex, const std::string& aText)
{
    VORNA_ASSERT(myKind == WindowKind::TabControl);
    if (anIndex < 0 || anIndex >= itemCount())
    {
        return false;
    }
    myItems[anIndex] = aText;
    placePages();
    touch();
    return true;
}

Rectangle Window::displayArea() const
{
    VORNA_ASSERT(myKind == WindowKind::TabControl);
    const int width = myRectangle.width();
    // The height of the tab rows comes from the installed backend, or else from default font
    // metrics.
    const int rows = Backend::isInstalled() ? Backend::current().tabRowsHeight(myItems, width)
                                            : Backend::tabRowsHeight(myItems, width, FontMetrics());
    const Rectangle client = clientRectangle();
    // The area lies below the tab rows and is inset by tabFrame on the other sides; the min and
    // max keep it from turning inside out in a small control. Example: a 200x100 client with 20 of
    // rows gives (2,22) to (198,98).
    return Rectangle(client.left + tabFrame, std::min(client.bottom, client.top + rows + tabFrame),
                     std::max(client.left + tabFrame, client.right - tabFrame),
                     std::max(client.top + rows + tabFrame, client.bottom - tabFrame));
}

void Window::placePages()
{
    const Rectangle area = displayArea();
    int pagesBottom = 0;
    for (const std::unique_ptr<Window>& child : myChildren)
    {
        // Only dialog children are pages; each keeps its size and is moved to the area's top-left.
        if (child->kind() != WindowKind::Dialog)
        {
            continue;
        }
        const Rectangle& now = child->myRectangle;
        if (now.left != area.left || now.top != area.top)
        {
            child->myRectangle = Rectangle(area.left, area.top, area.left + now.width(), area.top + now.height());
        }
        pagesBottom = std::max(pagesBottom, child->myRectangle.bottom);
    }
    // More rows of tabs than the layout left room for would cut off the
    // pages' bottom: the control grows to show them whole, and goes back to
    // its layout's height once they fit there again.
    const int height = std::max(myLaidOutHeight, pagesBottom + tabFrame);
    if (height != myRectangle.height())
    {
        myRectangle.bottom = myRectangle.top + height;
    }
}

std::string Window::itemText(int anIndex) const
{
    // Out-of-range indices, -1 included, give an empty string; this is how a combo box with
    // nothing selected reads as "".
    if (anIndex < 0 || anIndex >= itemCount())
    {
        return std::string();
    }
    return myItems[anIndex];
}

bool Window::setSelection(int anIndex)
{
    VORNA_ASSERT(abilities().hasItems || myKind == WindowKind::TabControl);
    const bool valid = anIndex >= 0 && anIndex < itemCount();
    // An invalid index clears a combo box, and clears a list box only when it is -1; it leaves a
    // tab control's selection as it was. The result tells whether the index was valid, and touch
    // happens either way.
    if (valid)
    {
        mySelection = anIndex;
    }
    else if (myKind == WindowKind::ComboBox || (myKind == WindowKind::ListBox && anIndex == -1))
    {
        mySelection = -1;
    }
    touch();
    return valid;
}

void Window::setTextLimit(unsigned aLimit)
{
    VORNA_ASSERT(abilities().hasEditableText);
    // The limit counts characters, and 0 means no limit.
    myTextLimit = aLimit;
}

void Window::setTextCheck(const TextCheck& aCheck)
{
    VORNA_ASSERT(abilities().hasEditableText);
    myTextCheck = aCheck;
}

bool Window::refusesText(const std::string& aText) const
{
    // A control character refuses the text before the check runs; the check sees only text free of
    // them, and any refusal rings the bell.
    const bool control = findCharacter(aText, isControl) < aText.size();
    if (!control && (!myTextCheck || myTextCheck(aText)))
    {
        return false;
    }
    bell();
    return true;
}

std::size_t Window::keptCharacters() const
{
    // Counts the characters outside the selection, which stay when it is replaced: "héllo" with
    // "é" selected keeps 4.
    const std::string selected = myText.substr(mySelectionStart, mySelectionEnd - mySelectionStart);
    return Utf8::length(myText) - Utf8::length(selected);
}

void Window::setReadOnly(bool aReadOnly)
{
    VORNA_ASSERT(abilities().canBeReadOnly);
    myReadOnly = aReadOnly;
    touch();
}

void Window::selectText(int aStart, int anEnd)
{
    VORNA_ASSERT(abilities().hasEditableText);
    const int length = static_cast<int>(myText.size());
    // Offsets are bytes. A negative start collapses the selection to its end without a touch, a
    // negative end means the end of the text, and reversed ends are swapped: (5,2) on a 10-byte
    // text selects 2 to 5.
    if (aStart < 0)
    {
        mySelectionStart = mySelectionEnd;
        return;
    }
    const int end = anEnd < 0 ? length : std::min(anEnd, length);
    const int start = std::min(aStart, length);
    mySelectionStart = std::min(start, end);
    mySelectionEnd = std::max(start, end);
    touch();
}

int Window::lineLength() const
{
    VORNA_ASSERT(abilities().hasEditableText);
    // Counts bytes outside the selection, unlike keptCharacters, which counts characters.
    return static_cast<int>(myText.size()) - (mySelectionEnd - mySelectionStart);
}

void Window::scrollCaret()
{
    VORNA_ASSERT(abilities().hasEditableText);
}

bool Window::typeCharacter(char aCharacter)
{
    VORNA_ASSERT(abilities().hasEditableText);
    // Takes one byte; a refusal for read-only, a non-digit in a digits-only field or the limit
    // rings no bell, but a refusal by refusesText does.
    if (myReadOnly || (myStyle.digitsOnly && !std::isdigit(static_cast<unsigned char>(aCharacter))))
    {
        return false;
    }
    if (myTextLimit != 0 && keptCharacters() + 1 > myTextLimit)
    {
        return false;
    }
    if (refusesText(std::string(1, aCharacter)))
    {
        return false;
    }
    // The run caret is where the caret lands after this key, so the next key without a selection
    // carries on the same undo step.
    keepUndo(EditRun::Typing, mySelectionStart + 1);
    myText.replace(mySelectionStart, mySelectionEnd - mySelectionStart, 1, aCharacter);
    mySelectionStart = mySelectionStart + 1;
    mySelectionEnd = mySelectionStart;
    touch();
    notifyUserChange();
    return true;
}

bool Window::deleteSelection()
{
    VORNA_ASSERT(abilities().hasEditableText);
    // With nothing selected there is nothing to delete; the run caret becomes the selection start.
    if (myReadOnly || mySelectionStart == mySelectionEnd)
    {
        return false;
    }
    keepUndo(EditRun::Deleting, mySelectionStart);
    myText.erase(mySelectionStart, mySelectionEnd - mySelectionStart);
    mySelectionEnd = mySelectionStart;
    touch();
    notifyUserChange();
    return true;
}

bool Window::replaceSelection(const std::string& aText)
{
    VORNA_ASSERT(abilities().hasEditableText);
    if (myReadOnly || aText.empty())
    {
        return false;
    }
    // A field holds one line: of a text of several, the first.
    std::string text = aText.substr(0, findCharacter(aText, isLineBreak));
    if (text.empty())
    {
        // The break itself is all there is to take.
        bell();
        return false;
    }
    const auto isDigit = [](char aCharacter) { return std::isdigit(static_cast<unsigned char>(aCharacter)) != 0; };
    if (myStyle.digitsOnly && !std::all_of(text.begin(), text.end(), isDigit))
    {
        return false;
    }
    if (myTextLimit != 0)
    {
        const std::size_t kept = keptCharacters();
        if (kept >= myTextLimit)
        {
            return false;
        }
        // Trims to the characters still allowed: with a limit of 5 and 3 kept, only the first two
        // characters go in.
        text.resize(Utf8::prefix(text, myTextLimit - kept));
    }
    if (refusesText(text))
    {
        return false;
    }
    keepUndo(EditRun::Typing, mySelectionStart + static_cast<int>(text.size()));
    myText.replace(mySelectionStart, mySelectionEnd - mySelectionStart, text);
    mySelectionStart = mySelectionStart + static_cast<int>(text.size());
    mySelectionEnd = mySelectionStart;
    changed();
    notifyUserChange();
    return true;
}

void Window::keepUndo(EditRun aRun, int aCaret)
{
    // Typing goes on where the last key or delete left the caret, with
    // nothing selected (a field that types over its selection deletes it
    // first); deleting goes on beside the caret (Backspace before, Delete
    // after). A delete after typing starts a change of its own.
    const bool typingOn = aRun == EditRun::Typing && myEditRun != EditRun::None &&
                          mySelectionStart == mySelectionEnd && mySelectionStart == myRunCaret;
    const bool deletingOn = aRun == EditRun::Deleting && myEditRun == EditRun::Deleting &&
                            (mySelectionEnd == myRunCaret || mySelectionStart == myRunCaret);
    const bool carriesOn = myUndo && (typingOn || deletingOn);
    if (!carriesOn)
    {
        myUndo = UndoText{myText, mySelectionStart, mySelectionEnd};
    }
    myEditRun = aRun;
    myRunCaret = aCaret;
}

void Window::notifyUserChange()
{
    // Ends the change also when a handler throws, and leaves alone an edit
    // that a handler destroyed.
    class Scope
    {
    public:
        // Only the outermost scope clears the flag, so a change made by a handler during another
        // change keeps the window marked as a user change until the first one ends.
        explicit Scope(Window& anEdit) : myWatch(anEdit), myOuter(!anEdit.myUserChanging)
        {
            anEdit.myUserChanging = true;
        }
        ~Scope()
        {
            if (Window* edit = myWatch.get(); edit != nullptr && myOuter)
            {
                edit->myUserChanging = false;
            }
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const Watch myWatch;
        const bool myOuter;
    };
    const Scope scope(*this);
    Event event(Notification::EditChanged, *this);
    notify(event);
}

bool Window::undo()
{
    VORNA_ASSERT(abilities().hasEditableText);
    if (!canUndo())
    {
        return false;
    }
    // The text undone is what the next undo puts back.
    UndoText undone{myText, mySelectionStart, mySelectionEnd};
    // The snapshot becomes the text and the current text becomes the snapshot, so a second undo
    // puts the change back.
    std::swap(*myUndo, undone);
    myText = undone.text;
    // What comes back is selected (nothing when undo only takes characters
    // out), together with the selection the change replaced where the two meet.
    const std::string& before = myUndo->text;
    const std::size_t shorter = std::min(before.size(), myText.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == myText[head])
    {
        ++head;
    }
    std::size_t tail = 0;
    while (head + tail < shorter && before[before.size() - 1 - tail] == myText[myText.size() - 1 - tail])
    {
        ++tail;
    }
    mySelectionStart = static_cast<int>(head);
    // Example: undoing the deletion of "b" from "abc": the text is "ac", the snapshot "abc" with 1
    // to 2 selected; head 1 and tail 1 select 1 to 2, which is "b" again.
    mySelectionEnd = static_cast<int>(myText.size() - tail);
    if (undone.selectionStart <= mySelectionEnd && undone.selectionEnd >= mySelectionStart)
    {
        mySelectionStart = std::min(mySelectionStart, undone.selectionStart);
        mySelectionEnd = std::max(mySelectionEnd, undone.selectionEnd);
    }
    myEditRun = EditRun::None;
    touch();
    notifyUserChange();
    return true;
}

bool Window::canUndo() const
{
    VORNA_ASSERT(abilities().hasEditableText);
    // A read-only field keeps its snapshot but cannot undo.
    return myUndo.has_value() && !myReadOnly;
}

void Window::setRange(int aLower, int anUpper)
{
    VORNA_ASSERT(abilities().hasRange);
    myLower = aLower;
    myUpper = anUpper;
    // Clamps the current position into the new range.
    setPosition(myPosition);
}

void Window::setPosition(int aPosition)
{
    VORNA_ASSERT(abilities().hasRange);
    // The bounds may come in either order: with 100 to 0, a position of 150 becomes 100 and -5
    // becomes 0.
    myPosition = std::max(std::min(myLower, myUpper), std::min(std::max(myLower, myUpper), aPosition));
    touch();
}

void Window::setBuddy(Window* aBuddy)
{
    VORNA_ASSERT(myKind == WindowKind::UpDown);
    // Held through a Watch, which this code uses elsewhere to tell whether a window still exists.
    myBuddy = aBuddy != nullptr ? std::make_unique<Watch>(*aBuddy) : nullptr;
}

void Window::setAccelerations(const std::vector<Acceleration>& anAccelerations)
{
    VORNA_ASSERT(myKind == WindowKind::UpDown);
    VORNA_ASSERT(!anAccelerations.empty());
    myAccelerations = anAccelerations;
}

int Window::incrementAfter(double aSeconds) const
{
    VORNA_ASSERT(myKind == WindowKind::UpDown);
    // The last step in list order whose time has passed wins; before any step the first increment
    // applies. With the defaults, 3 seconds give 5 and 0.5 seconds give 1.
    int increment = myAccelerations.front().increment;
    for (const Acceleration& step : myAccelerations)
    {
        if (aSeconds >= step.seconds)
        {
            increment = step.increment;
        }
    }
    return increment;
}

void Window::endDialog(int aResult)
{
    VORNA_ASSERT(myKind == WindowKind::Dialog);
    // Only records the result; the modal loop that reads myEnded does the rest.
    myEnded = true;
    myResult = aResult;
}

void Window::beginModal()
{
    VORNA_ASSERT(myKind == WindowKind::Dialog);
    myModal = true;
    // Starting a modal run clears the end and result of any earlier run.
    myEnded = false;
    myResult = 0;
}

void Window::finishModal()
{
    VORNA_ASSERT(myKind == WindowKind::Dialog);
    myModal = false;
}

void Window::on(Notification aNotification, const Handler& aHandler)
{
    on(aNotification, anyCode, aHandler);
}

void Window::on(Notification aNotification, int aCode, const Handler& aHandler)
{
    const HandlerKey key(aNotification, aCode);
    // An empty handler removes the registration. Handlers are shared pointers so that notify can
    // keep one alive while it runs.
    if (aHandler)
    {
        (*myHandlers)[key] = std::make_shared<Handler>(aHandler);
    }
    else
    {
        myHandlers->erase(key);
    }
}

Connection Window::connect(Notification aNotification, const Handler& aHandler)
{
    return connect(aNotification, anyCode, aHandler);
}

Connection Window::connect(Notification aNotification, int aCode, const Handler& aHandler)
{
    VORNA_ASSERT(aHandler != nullptr);
    const HandlerKey key(aNotification, aCode);
    const std::shared_ptr<Handler> handler = std::make_shared<Handler>(aHandler);
    (*myHandlers)[key] = handler;
    // The Connection keeps the shared handler map, the key and this very handler.
    return Connection(myHandlers, key, handler);
}

bool Window::hasHandler(Notification aNotification, int aCode) const
{
    // True when there is a handler for the exact code or for the whole notification.
    return myHandlers->count(HandlerKey(aNotification, aCode)) != 0 ||
           myHandlers->count(HandlerKey(aNotification, anyCode)) != 0;
}

bool Window::notify(Event& anEvent)
{
    // An exact code wins over the whole-notification handler, and only one handler runs; the
    // result tells whether one ran.
    auto place = myHandlers->find(HandlerKey(anEvent.notification, anEvent.code));
    if (place == myHandlers->end())
    {
        place = myHandlers->find(HandlerKey(anEvent.notification, anyCode));
    }
    if (place == myHandlers->end())
    {
        return false;
    }
    // Hold the handler: it may replace itself or destroy this window while it runs.
    const std::shared_ptr<Handler> handler = place->second;
    (*handler)(anEvent);
    return true;
}

bool Window::command(int aCommandId)
{
    Event event(Notification::Command, *this, aCommandId);
    if (notify(event))
    {
        return true;
    }
    // Without a handler, OK or Cancel ends a modal dialog with the command id as its result.
    if (myKind == WindowKind::Dialog && myModal && (aCommandId == okCommand || aCommandId == cancelCommand))
    {
        endDialog(aCommandId);
        return true;
    }
    return false;
}

std::optional<CommandState> Window::updateCommand(int aCommandId)
{
    CommandState state;
    Event event(Notification::CommandUpdate, *this, aCommandId);
    // The handler fills the state through this pointer, which is valid only during the call; with
    // no handler there is no state.
    event.state = &state;
    if (!notify(event))
    {
        return std::optional<CommandState>();
    }
    return state;
}

Window* Window::enclosingDialog() const
{
    // Starts at the parent, so a dialog never finds itself.
    for (Window* window = myParent; window != nullptr; window = window->myParent)
    {
        if (window->myKind == WindowKind::Dialog)
        {
            return window;
        }
    }
    return nullptr;
}

void Window::changed()
{
    ++theChangeCount();
}

void Window::touch()
{
    changed();
    const unsigned long now = theChangeCount();
    myGeneration = now;
    // Example: touching a button in a dialog in a frame stamps the subtree generation of all
    // three, but only the button's own generation.
    for (Window* window = this; window != nullptr; window = window->myParent)
    {
        window->mySubtreeGeneration = now;
    }
}

unsigned long Window::destroyedCount()
{
    return theDestroyedCount();
}

unsigned long Window::changeCount()
{
    return theChangeCount();
}
}
