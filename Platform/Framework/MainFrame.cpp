/*
 * The program's main window, built from a menu resource: it holds a tool bar, a status bar and one
 * form view, and sends each command along the view, the active document, itself and the
 * application. create makes the hidden frame window and connects its notifications. The tool bar,
 * status bar and view are added afterwards, and each change is followed by a new layout.
 * updateCommandStates runs on every poll: it lists the commands of the menu and the tool bar, asks
 * the chain for their states and applies them to buttons, indicators and title. The placement
 * methods keep the normal rectangle that is restored when the window leaves the maximised state.
 */
#include "Platform/Framework/MainFrame.h"

#include "Platform/Assertion.h"
#include "Platform/Framework/Application.h"
#include "Platform/Framework/CommandIds.h"
#include "Platform/Framework/CommandRouter.h"
#include "Platform/Framework/Document.h"
#include "Platform/Framework/FormView.h"
#include "Platform/Framework/RecentFileList.h"
#include "Platform/Window/Backend.h"
#include "Platform/Window/DialogTemplate.h"
#include "Platform/Window/Resources.h"
#include "Platform/Window/UserInput.h"

#include <algorithm>

namespace Platform
{
namespace
{
const std::string titleSeparator = " - ";
// Added to the resource's button width and height for each tool-bar button.
const int toolBarPadding = 7;
const int separatorWidth = 8;
const int indicatorWidth = 40;
// Room between an indicator's text and the next pane's.
const int indicatorPadding = 8;

// The menu resource with the recent files in place of the first entry's item.
void fillMenu(const Menu& aSource, Menu& aTarget, const RecentFileList* aFiles)
{
    for (const Menu::Item& item : aSource.items())
    {
        if (item.popup != nullptr)
        {
            fillMenu(*item.popup, aTarget.addPopup(item.text), aFiles);
        }
        else if (item.isSeparator())
        {
            aTarget.addSeparator();
        }
        else if (item.command == CommandIds::recentFileFirst && aFiles != nullptr && aFiles->count() > 0)
        {
            for (unsigned index = 0; index < aFiles->count(); ++index)
            {
                aTarget.addCommand(CommandIds::recentFileFirst + index, aFiles->displayName(index));
            }
        }
        else
        {
            aTarget.addCommand(item.command, item.text);
        }
    }
}

// Walks the popups depth first, skips separators and keeps each command once, in the order it
// first appears.
void collectCommands(const Menu& aMenu, std::vector<unsigned>& aCommands)
{
    for (const Menu::Item& item : aMenu.items())
    {
        if (item.popup != nullptr)
        {
            collectCommands(*item.popup, aCommands);
        }
        else if (!item.isSeparator() && std::find(aCommands.begin(), aCommands.end(), item.command) == aCommands.end())
        {
            aCommands.push_back(item.command);
        }
    }
}

const RecentFileList* recentFiles()
{
    // nullptr when there is no application or before loadStdProfileSettings has made the list.
    return Application::exists() ? Application::current().recentFiles() : nullptr;
}
}

MainFrame::MainFrame()
{
    // The handlers look up the bars on each call, so they can be mapped before create; toggleBar
    // does nothing when a bar is missing.
    mapCommand(CommandIds::viewToolBar, [this]() { toggleBar(toolBar()); });
    mapCommandUpdate(CommandIds::viewToolBar, [this](CommandState& aState) {
        aState.enabled = toolBar() != nullptr;
        aState.checked = toolBar() != nullptr && toolBar()->isShown();
    });
    // Undo (the accelerators' Ctrl+Z and Alt+Backspace) belongs to the edit
    // with the focus, as its own keys do; with none, or nothing to undo, the
    // command is disabled.
    mapCommand(CommandIds::editUndo, [this]() {
        if (Window* edit = focusedEdit())
        {
            edit->undo();
        }
    });
    mapCommandUpdate(CommandIds::editUndo, [this](CommandState& aState) {
        const Window* edit = focusedEdit();
        aState.enabled = edit != nullptr && edit->canUndo();
    });
    mapCommand(CommandIds::viewStatusBar, [this]() { toggleBar(statusBar()); });
    mapCommandUpdate(CommandIds::viewStatusBar, [this](CommandState& aState) {
        aState.enabled = statusBar() != nullptr;
        aState.checked = statusBar() != nullptr && statusBar()->isShown();
    });
}

MainFrame::~MainFrame()
{
    // The view goes first: its destructor destroys its window, which lies inside the frame's
    // window.
    myView.reset();
    if (myWindow != nullptr && Backend::isInstalled())
    {
        Backend::current().closeWindow(*myWindow);
    }
}

bool MainFrame::create(const Resources& aResources, unsigned aResourceId, const std::string& aTitle)
{
    // create runs once per frame. A missing menu returns false before any member is set.
    VORNA_ASSERT(myWindow == nullptr);
    const Menu* menu = aResources.menu(aResourceId);
    if (menu == nullptr)
    {
        return false;
    }
    myResources = &aResources;
    myResourceId = aResourceId;
    myTitle = aTitle;
    // The resource is copied, so menu() can rebuild the shown menu from it with each new
    // recent-file list.
    myMenuResource = *menu;

    // The desktop's default place for a new main window.
    const Rectangle screen = Backend::current().screenArea();
    // The middle three quarters of the screen: a 1600 by 1200 area from 0,0 gives 200,150 to
    // 1400,1050.
    myNormal = Rectangle(screen.left + screen.width() / 8, screen.top + screen.height() / 8,
                         screen.left + screen.width() * 7 / 8, screen.top + screen.height() * 7 / 8);
    WindowStyle style;
    // The window stays hidden until showWindow.
    style.visible = false;
    style.child = false;
    myWindow = std::make_unique<Window>(WindowKind::Frame, 0, aTitle, style, myNormal);

    myWindow->on(Notification::Command, [this](Event& anEvent) { routeCommand(static_cast<unsigned>(anEvent.code)); });
    myWindow->on(Notification::CommandUpdate, [this](Event& anEvent) {
        if (anEvent.state != nullptr)
        {
            *anEvent.state = queryCommand(static_cast<unsigned>(anEvent.code));
        }
    });
    myWindow->on(Notification::Close, [this](Event&) { onClose(); });
    myWindow->on(Notification::SessionEnd, [this](Event&) { onEndSession(true); });

    // A derived onCreate is where the bars are made; the layout follows, so it places them.
    if (onCreate() == creationFailed)
    {
        return false;
    }
    recalcLayout();
    return true;
}

int MainFrame::onCreate()
{
    return 0;
}

unsigned MainFrame::accelerator(unsigned aKey, unsigned aModifiers) const
{
    const std::vector<Accelerator>* table = myResources != nullptr ? myResources->accelerators(myResourceId) : nullptr;
    if (table == nullptr)
    {
        return 0;
    }
    // The modifiers must match exactly, so a Ctrl+Z entry does not match Ctrl+Shift+Z. The first
    // matching entry wins, and 0 means no command.
    for (const Accelerator& entry : *table)
    {
        if (entry.key == aKey && entry.modifiers == aModifiers)
        {
            return entry.command;
        }
    }
    return 0;
}

bool MainFrame::createToolBar(unsigned aResourceId)
{
    const ToolBarResource* resource = resources().toolBar(aResourceId);
    if (resource == nullptr)
    {
        return false;
    }
    // The old bar is destroyed first, so only one child has the tool-bar id and toolBar() finds
    // the new one.
    if (toolBar() != nullptr)
    {
        window().destroyChild(*toolBar());
    }
    // Its name is the View menu's: a floating bar shows it as its title.
    Window& bar = window().createChild(WindowKind::ToolBar, CommandIds::toolBarWindow, toolTip(CommandIds::viewToolBar));
    const int buttonWidth = resource->buttonWidth + toolBarPadding;
    const int buttonHeight = resource->buttonHeight + toolBarPadding;
    int left = 0;
    for (unsigned command : resource->commands)
    {
        // A command 0 marks a separator, a blank static separatorWidth wide.
        if (command == 0)
        {
            bar.createChild(WindowKind::Static, 0, std::string(), WindowStyle(),
                            Rectangle(left, 0, left + separatorWidth, buttonHeight));
            left += separatorWidth;
            continue;
        }
        // The button's id is its command: applyStates and commands() read the command back from
        // the id. With buttonWidth 16, the commands {a, 0, b} put a at 0–23, the separator at
        // 23–31 and b at 31–54.
        Window& button = bar.createChild(WindowKind::Button, static_cast<int>(command), toolTip(command),
                                         WindowStyle(), Rectangle(left, 0, left + buttonWidth, buttonHeight));
        button.setImage(resource->bitmap);
        button.on(Notification::Clicked, [this, command](Event&) { routeCommand(command); });
        left += buttonWidth;
    }
    bar.move(Rectangle(0, 0, window().clientRectangle().width(), buttonHeight));
    return true;
}

bool MainFrame::createStatusBar(const std::vector<unsigned>& aPanes)
{
    std::vector<std::string> texts;
    for (unsigned pane : aPanes)
    {
        const unsigned textId = pane == CommandIds::messagePane ? CommandIds::idleMessage : pane;
        const std::optional<std::string> text = resources().strings().find(textId);
        // Every string is looked up before the old bar is destroyed, so a missing indicator text
        // returns false and keeps the current bar. Only the message pane may have no text, and
        // then it shows empty.
        if (!text && pane != CommandIds::messagePane)
        {
            return false;
        }
        texts.push_back(text ? *text : std::string());
    }
    if (statusBar() != nullptr)
    {
        window().destroyChild(*statusBar());
    }
    Window& bar = window().createChild(WindowKind::StatusBar, CommandIds::statusBarWindow);
    for (std::size_t index = 0; index < aPanes.size(); ++index)
    {
        // Each pane starts indicatorWidth wide at the left; placePanes puts it in place at the
        // next recalcLayout.
        bar.createChild(WindowKind::Static, static_cast<int>(aPanes[index]), texts[index], WindowStyle(),
                        Rectangle(0, 0, indicatorWidth, statusBarHeight));
    }
    return true;
}

Window& MainFrame::window() const
{
    VORNA_ASSERT(myWindow != nullptr);
    return *myWindow;
}

void MainFrame::setIcon(unsigned aBitmapId)
{
    window().setImage(aBitmapId);
}

const Resources& MainFrame::resources() const
{
    VORNA_ASSERT(myResources != NULL);
    return *myResources;
}

Window* MainFrame::toolBar() const
{
    // The bar is found again by its id on each call, so a destroyed bar is never returned.
    return myWindow != nullptr ? myWindow->findChild(static_cast<int>(CommandIds::toolBarWindow)) : nullptr;
}

Window* MainFrame::statusBar() const
{
    return myWindow != nullptr ? myWindow->findChild(static_cast<int>(CommandIds::statusBarWindow)) : nullptr;
}

bool MainFrame::createView(std::unique_ptr<FormView> aView, Document& aDocument)
{
    VORNA_ASSERT(aView != nullptr);
    VORNA_ASSERT(myView == nullptr);
    // The view is owned only on success; a view that fails is destroyed when aView goes out of
    // scope.
    if (!aView->create(*this, aDocument, resources()))
    {
        return false;
    }
    myView = std::move(aView);
    recalcLayout();
    return true;
}

Document* MainFrame::activeDocument() const
{
    return myView != nullptr ? &myView->document() : nullptr;
}

void MainFrame::initialUpdate()
{
    if (myView != nullptr)
    {
        // The view shows the document first, so the title and command states that follow reflect
        // it.
        myView->onInitialUpdate();
    }
    updateTitle();
    updateCommandStates();
}

void MainFrame::updateTitle()
{
    // Asked for on every poll: the title is rewritten only when it changed.
    const Document* document = activeDocument();
    const std::string& shown = window().text();
    if (document == nullptr || document->title().empty())
    {
        if (shown != myTitle)
        {
            window().setText(myTitle);
        }
        return;
    }
    // With document title "a.txt" and frame title "Tessiva", the caption is "a.txt - Tessiva", 5 +
    // 3 + 7 = 15 characters. It is compared piece by piece, so the string is built only when it
    // differs.
    const std::string& title = document->title();
    const std::size_t length = title.size() + titleSeparator.size() + myTitle.size();
    if (shown.size() != length || shown.compare(0, title.size(), title) != 0 ||
        shown.compare(title.size(), titleSeparator.size(), titleSeparator) != 0 ||
        shown.compare(length - myTitle.size(), myTitle.size(), myTitle) != 0)
    {
        window().setText(title + titleSeparator + myTitle);
    }
}

Window* MainFrame::focusedEdit() const
{
    Window* focus = Window::focus();
    const bool inFrame = focus != nullptr && myWindow != nullptr && myWindow->isAncestorOf(*focus);
    // The focus must lie inside this frame and be an edit that UserInput reports it reaches;
    // otherwise no edit takes the undo command.
    return inFrame && focus->kind() == WindowKind::Edit && UserInput(nullptr).reaches(*focus) ? focus : nullptr;
}

std::vector<CommandTarget*> MainFrame::chain() const
{
    // The order is view, document, frame, application; an entry is nullptr when that target is
    // missing.
    std::vector<CommandTarget*> targets;
    targets.push_back(myView.get());
    targets.push_back(activeDocument());
    targets.push_back(const_cast<MainFrame*>(this));
    targets.push_back(Application::exists() ? &Application::current() : nullptr);
    return targets;
}

bool MainFrame::routeCommand(unsigned aCommandId)
{
    // Returns whether some target in the chain carried the command.
    const bool carried = CommandRouter(chain()).route(aCommandId);
    // The command may have closed the program's window: idle processing
    // looks the frame up again.
    if (Application::exists())
    {
        Application::current().onIdle(0);
    }
    return carried;
}

CommandState MainFrame::queryCommand(unsigned aCommandId) const
{
    return CommandRouter(chain()).state(aCommandId);
}

std::optional<CommandState> MainFrame::commandState(unsigned aCommandId) const
{
    // Reads the cache filled by updateCommandStates; a command not listed there gives no state.
    const auto place = myStates.find(aCommandId);
    return place != myStates.end() ? place->second : std::optional<CommandState>();
}

void MainFrame::updateCommandStates()
{
    // Runs on every poll: the commands are listed again only when the
    // recent files or the tool bar changed, and the states kept in place.
    const Window* bar = toolBar();
    const RecentFileList* recent = recentFiles();
    static const std::vector<std::string> none;
    const std::vector<std::string>& files = recent != nullptr ? recent->files() : none;
    const std::size_t buttonCount = bar != nullptr ? bar->childCount() : 0;
    bool changed = false;
    if (!myCommandsListed || bar != myListedBar || files != myListedFiles || buttonCount != myListedButtons)
    {
        myCommands = commands();
        myCommandsListed = true;
        myListedBar = bar;
        // Their names are on the menu: a new name changes the window as well.
        myListedFiles = files;
        myListedButtons = buttonCount;
        // After a new list, every command is treated as new, so the window repaints once.
        myStates.clear();
        changed = true;
    }
    const CommandRouter router(chain());
    for (unsigned command : myCommands)
    {
        const CommandState state = router.state(command);
        const auto place = myStates.find(command);
        if (place == myStates.end())
        {
            myStates.emplace(command, state);
            changed = true;
        }
        else if (place->second != state)
        {
            place->second = state;
            changed = true;
        }
    }
    applyStates();
    updateTitle();
    // The menu shows the states: the window changes when they do.
    if (changed)
    {
        window().invalidate();
    }
}

void MainFrame::applyStates()
{
    Window* bar = toolBar();
    // Separators are statics, so the kind check passes over them; only buttons with a cached state
    // are changed.
    for (std::size_t index = 0; bar != nullptr && index < bar->childCount(); ++index)
    {
        Window& button = bar->childAt(index);
        const std::optional<CommandState> state = commandState(static_cast<unsigned>(button.id()));
        if (button.kind() == WindowKind::Button && state)
        {
            // A tool that is disabled under the pointer hears no more of it:
            // its prompt goes with it.
            if (!state->enabled && button.isEnabled() && myPromptShown &&
                myPromptCommand == static_cast<unsigned>(button.id()))
            {
                showIdleMessage();
            }
            button.enable(state->enabled);
            button.setPressed(state->checked);
        }
    }
    Window* status = statusBar();
    // The desktop tells no key-lock state: the indicators show as off.
    for (std::size_t index = 0; status != nullptr && index < status->childCount(); ++index)
    {
        Window& pane = status->childAt(index);
        // The message pane is left as it is; every other pane is an indicator.
        if (pane.id() != static_cast<int>(CommandIds::messagePane))
        {
            pane.enable(false);
        }
    }
}

Menu MainFrame::menu() const
{
    Menu shown;
    // Rebuilt on each call from the resource copy and the current recent files.
    fillMenu(myMenuResource, shown, recentFiles());
    return shown;
}

std::vector<unsigned> MainFrame::commands() const
{
    // The menu's commands come first, then any tool-bar commands the menu lacks, each listed once.
    std::vector<unsigned> result;
    collectCommands(menu(), result);
    Window* bar = toolBar();
    if (bar != nullptr)
    {
        for (Window* button : bar->children())
        {
            const unsigned command = static_cast<unsigned>(button->id());
            if (button->kind() == WindowKind::Button && std::find(result.begin(), result.end(), command) == result.end())
            {
                result.push_back(command);
            }
        }
    }
    return result;
}

std::string MainFrame::prompt(unsigned aCommandId) const
{
    const std::optional<std::string> text = resources().strings().find(aCommandId);
    return text ? *text : std::string();
}

void MainFrame::showPrompt(unsigned aCommandId)
{
    // A prompt string holds the status text, then a newline, then the tool tip: "Open a
    // file\nOpen" shows "Open a file" in the bar. Without a newline, the whole string is shown.
    const std::string text = prompt(aCommandId);
    const std::size_t end = text.find('\n');
    Window* status = statusBar();
    Window* pane = status != nullptr ? status->findChild(static_cast<int>(CommandIds::messagePane)) : nullptr;
    // Without a message pane, the prompt is not recorded, so applyStates never clears it.
    if (pane != nullptr)
    {
        pane->setText(end == std::string::npos ? text : text.substr(0, end));
        myPromptCommand = aCommandId;
        // A prompt is longer than the idle text: it takes the whole bar, the
        // indicators giving way until the idle text comes back.
        myPromptShown = true;
        placePanes();
    }
}

void MainFrame::showIdleMessage()
{
    Window* status = statusBar();
    Window* pane = status != nullptr ? status->findChild(static_cast<int>(CommandIds::messagePane)) : nullptr;
    if (pane != nullptr)
    {
        const std::optional<std::string> text = resources().strings().find(CommandIds::idleMessage);
        pane->setText(text ? *text : std::string());
        myPromptShown = false;
        placePanes();
    }
}

std::string MainFrame::messageText() const
{
    Window* status = statusBar();
    Window* pane = status != nullptr ? status->findChild(static_cast<int>(CommandIds::messagePane)) : nullptr;
    return pane != nullptr ? pane->text() : std::string();
}

std::string MainFrame::toolTip(unsigned aCommandId) const
{
    const std::string text = prompt(aCommandId);
    const std::size_t end = text.find('\n');
    // The text after the first newline; a string without a newline gives no tool tip.
    return end == std::string::npos ? std::string() : text.substr(end + 1);
}

void MainFrame::toggleBar(Window* aBar)
{
    if (aBar != nullptr)
    {
        aBar->show(!aBar->isShown());
        recalcLayout();
    }
}

MainFrame::BarRoom MainFrame::toolBarRoom() const
{
    const Window* tools = toolBar();
    // A missing or hidden bar takes no room.
    if (tools == nullptr || !tools->isShown())
    {
        return BarRoom();
    }
    // A side the user docked the bar to overrides the default of the bar's height along the top.
    if (myDockedRoom)
    {
        return *myDockedRoom;
    }
    BarRoom room;
    room.top = tools->rectangle().height();
    return room;
}

Rectangle MainFrame::formArea() const
{
    const Rectangle client = window().clientRectangle();
    const BarRoom room = toolBarRoom();
    // The clamps keep the area from turning inside out: with a 0,0,400,300 client and a top room
    // of 30, the area is 0,30 to 400,300. A room larger than the client leaves an empty area at
    // its edge.
    const int left = std::min(client.right, client.left + room.left);
    const int top = std::min(client.bottom, client.top + room.top);
    return Rectangle(left, top, std::max(left, client.right - room.right), std::max(top, client.bottom - room.bottom));
}

void MainFrame::toolBarDockedByUser(const BarRoom& aRoom)
{
    myDockedRoom = aRoom;
    recalcLayout();
}

void MainFrame::recalcLayout()
{
    if (myWindow == nullptr)
    {
        return;
    }
    const Rectangle client = window().clientRectangle();
    const Rectangle area = formArea();
    Window* tools = toolBar();
    if (tools != nullptr && tools->isShown())
    {
        // The bar lies along the side it takes; floating, it keeps its size.
        const BarRoom room = toolBarRoom();
        const Rectangle bar = tools->rectangle();
        // The first side with room wins, in the order left, right, bottom, top; with no room on
        // any side, the bar keeps its size at the top-left corner.
        if (room.left > 0)
        {
            tools->move(Rectangle(client.left, client.top, area.left, client.bottom));
        }
        else if (room.right > 0)
        {
            tools->move(Rectangle(area.right, client.top, client.right, client.bottom));
        }
        else if (room.bottom > 0)
        {
            tools->move(Rectangle(client.left, area.bottom, client.right, client.bottom));
        }
        else if (room.top > 0)
        {
            tools->move(Rectangle(client.left, client.top, client.right, area.top));
        }
        else
        {
            tools->move(Rectangle(client.left, client.top, client.left + bar.width(), client.top + bar.height()));
        }
    }
    int bottom = area.bottom;
    Window* status = statusBar();
    if (status != nullptr && status->isShown())
    {
        // The status bar takes the bottom of the area, and the view gets what remains above it,
        // never a negative height.
        status->move(Rectangle(area.left, bottom - statusBarHeight, area.right, bottom));
        bottom -= statusBarHeight;
        placePanes();
    }
    if (myView != nullptr && myView->isCreated())
    {
        myView->window().move(Rectangle(area.left, area.top, area.right, std::max(area.top, bottom)));
    }
}

void MainFrame::placePanes()
{
    Window* status = statusBar();
    if (status == nullptr)
    {
        return;
    }
    // The indicators stand at the right; the message pane takes the rest, or
    // the whole bar while it shows a prompt.
    const std::vector<Window*> panes = status->children();
    const int width = status->rectangle().width();
    int right = width;
    // Working from the last pane back, each indicator is placed to the left of the one before it.
    // In a bar 500 wide, with two indicators needing 40 each, the last takes 460–500, the other
    // 420–460 and the message pane 0–420.
    for (auto pane = panes.rbegin(); pane != panes.rend(); ++pane)
    {
        const bool message = (*pane)->id() == static_cast<int>(CommandIds::messagePane);
        if (message)
        {
            (*pane)->move(Rectangle(0, 0, myPromptShown ? width : right, statusBarHeight));
            continue;
        }
        // As wide as its text needs in the font it is drawn in (a large
        // desktop font makes it wider than the usual width).
        const int needed = std::max(indicatorWidth, Backend::current().textWidth((*pane)->text()) + indicatorPadding);
        // In a very narrow bar the indicators are pinned at 0 rather than going negative.
        const int left = std::max(0, right - needed);
        (*pane)->move(Rectangle(left, 0, right, statusBarHeight));
        (*pane)->show(!myPromptShown);
        right = left;
    }
}

void MainFrame::fitToForm(int aWidth, int aHeight, bool aShrinkOnly)
{
    const BarRoom room = toolBarRoom();
    // A 300 by 200 form with a top tool-bar room of 30 needs a frame 300 wide and 230 high, plus
    // statusBarHeight when the status bar is shown.
    int width = aWidth + room.left + room.right;
    int height = aHeight + room.top + room.bottom;
    Window* status = statusBar();
    if (status != nullptr && status->isShown())
    {
        height += statusBarHeight;
    }
    const Rectangle now = window().rectangle();
    if (aShrinkOnly)
    {
        width = std::min(width, now.width());
        height = std::min(height, now.height());
    }
    // No larger than the screen's work area, and wholly on it.
    const Rectangle screen = Backend::current().screenArea();
    width = std::min(width, screen.width());
    height = std::min(height, screen.height());
    // The window keeps its place unless it would leave the screen: on a screen 0–1000 wide, a
    // window 300 wide at left 900 moves to 700.
    const int left = std::max(screen.left, std::min(now.left, screen.right - width));
    const int top = std::max(screen.top, std::min(now.top, screen.bottom - height));
    const Rectangle fitted(left, top, left + width, top + height);
    window().move(fitted);
    // While maximised, the rectangle to restore stays the one saved earlier.
    if (myShowCommand != WindowPlacement::showMaximized)
    {
        myNormal = fitted;
    }
    recalcLayout();
}

WindowPlacement MainFrame::placement() const
{
    WindowPlacement placement;
    placement.flags = myFlags;
    placement.showCommand = myShowCommand;
    // While maximised, the window covers the screen, so the saved rectangle is reported as the
    // normal one.
    placement.normal = myShowCommand == WindowPlacement::showMaximized ? myNormal : window().rectangle();
    return placement;
}

void MainFrame::setPlacement(const WindowPlacement& aPlacement)
{
    myFlags = aPlacement.flags;
    myNormal = aPlacement.normal;
    // Moving first makes showWindow record this rectangle as the normal one when it maximises.
    window().move(myNormal);
    showWindow(aPlacement.showCommand);
}

void MainFrame::showWindow(int aShowCommand)
{
    Backend& backend = Backend::current();
    if (aShowCommand == WindowPlacement::hide)
    {
        // Hiding closes the window at the backend and leaves the show command unchanged.
        window().show(false);
        backend.closeWindow(window());
        return;
    }
    if (aShowCommand == WindowPlacement::showMaximized)
    {
        if (myShowCommand != WindowPlacement::showMaximized)
        {
            // The normal rectangle is saved only when entering the maximised state, not when
            // already maximised.
            myNormal = window().rectangle();
        }
        window().move(backend.screenArea());
    }
    else if (myShowCommand == WindowPlacement::showMaximized)
    {
        window().move(myNormal);
    }
    myShowCommand = aShowCommand;
    window().show(true);
    recalcLayout();
    // The layout is done before the backend opens the window, so it first appears with its parts
    // in place.
    backend.openWindow(window());
}

void MainFrame::updateWindow()
{
    Backend::current().paintNow(window());
}

int MainFrame::averageCharacterWidth() const
{
    return Backend::current().frameFont().averageWidth;
}

int MainFrame::characterHeight() const
{
    return Backend::current().frameFont().height;
}

// A derived frame may change the limits here; the base leaves them as given.
void MainFrame::onGetMinMaxInfo(MinMaxInfo&)
{
}

MinMaxInfo MainFrame::trackingLimits()
{
    const Rectangle screen = Backend::current().screenArea();
    MinMaxInfo info;
    // The minimum is 112 by 27 and the maximum is the screen area; onGetMinMaxInfo may then change
    // either.
    info.minimumTrackWidth = 112;
    info.minimumTrackHeight = 27;
    info.maximumTrackWidth = screen.width();
    info.maximumTrackHeight = screen.height();
    onGetMinMaxInfo(info);
    return info;
}

Rectangle MainFrame::resizeByUser(const Rectangle& aRectangle)
{
    const MinMaxInfo info = trackingLimits();
    // The size is clamped and the top-left corner kept: a drag to 50 by 20 gives 112 by 27.
    const int width = std::max(info.minimumTrackWidth, std::min(aRectangle.width(), info.maximumTrackWidth));
    const int height = std::max(info.minimumTrackHeight, std::min(aRectangle.height(), info.maximumTrackHeight));
    const Rectangle taken(aRectangle.left, aRectangle.top, aRectangle.left + width, aRectangle.top + height);
    window().move(taken);
    if (myShowCommand != WindowPlacement::showMaximized)
    {
        myNormal = taken;
    }
    recalcLayout();
    return taken;
}

void MainFrame::maximiseByUser(bool aMaximised, const Rectangle& aRectangle)
{
    if (!aMaximised)
    {
        // showNormal is set first, so resizeByUser records the new rectangle as the normal one.
        myShowCommand = WindowPlacement::showNormal;
        resizeByUser(aRectangle);
        return;
    }
    // The normal rectangle stays the one it had before.
    myShowCommand = WindowPlacement::showMaximized;
    window().move(aRectangle);
    recalcLayout();
}

void MainFrame::onClose()
{
    Document* document = activeDocument();
    // A Cancel, or a save that fails, keeps the window open.
    if (document != nullptr && !document->saveModified())
    {
        return;
    }
    window().show(false);
    Backend::current().closeWindow(window());
    if (Application::exists())
    {
        Application::current().closeMainFrame();
    }
}

void MainFrame::onEndSession(bool anEnding)
{
    if (!anEnding)
    {
        return;
    }
    // Unlike onClose, the document is not asked to save: the window closes straight away.
    window().show(false);
    Backend::current().closeWindow(window());
    if (Application::exists())
    {
        Application::current().closeMainFrame();
    }
}
}
