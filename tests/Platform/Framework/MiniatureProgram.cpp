/*
 * Builds a small single-document program for the framework tests: resources with strings, a menu,
 * an optional tool bar and an optional view template, plus a document, view, frame and
 * application. Each of the four objects maps an overlapping subset of the shared command ids and
 * notes each handled call in the global log, so a test can tell from the entries which object took
 * a command and in what order steps ran. The application's initInstance registers one document
 * template of these three classes, processes the command line, then restores or shows the frame.
 * Fixture clears the log around each test and points the scripted user at the started frame.
 */
#include "MiniatureProgram.h"

#include "Platform/Framework/CommandIds.h"
#include "Platform/Framework/StandardResources.h"
#include "Platform/Framework/UnsavedSettings.h"
#include "Platform/Framework/WindowPlacement.h"
#include "Platform/ProfileStore.h"
#include "Platform/Window/Backend.h"
#include "Platform/Window/DialogTemplate.h"

namespace Miniature
{
using Platform::CommandIds;
using Platform::CommandState;
using Platform::WindowKind;

// Shared by every handler below and read by the tests in order; Fixture clears it on construction
// and destruction so one test's notes never reach the next.
std::vector<std::string> log;

Platform::Resources resources(bool aWithToolBar, bool aWithView)
{
    Platform::Resources result;
    // The template's newline-separated fields; the tests compare the frame title and the File Open
    // filter against parts of this string.
    result.strings().add(resourceId, "Miniat\n\nMiniat\nMiniature Files (*.mnt)\n.mnt\nMiniature.Document\nMiniature Document");
    result.strings().add(viewFirst, "Close the current device\nClose Device");
    result.strings().add(documentFirst, "Select a new device to control\nNew Device");
    result.strings().add(guarded, "Run the guarded command\nGuarded");
    result.strings().add(CommandIds::appExit, "Quit the application\nExit");
    // String 104 is the one StartUpTest shows through MessageBox::showString.
    result.strings().add(104, "Windows sockets initialization failed.");
    Platform::StandardResources::addTo(result);

    Platform::Menu menu;
    // The single "Recent File" item is the placeholder the recent file list turns into numbered
    // entries; with an empty list it keeps this text and stays disabled.
    menu.addPopup("&File")
        .addCommand(viewFirst, "&Close Device")
        .addCommand(documentFirst, "&New Device...")
        .addCommand(CommandIds::fileOpen, "&Open...")
        .addSeparator()
        .addCommand(CommandIds::recentFileFirst, "Recent File")
        .addSeparator()
        .addCommand(CommandIds::appExit, "E&xit");
    // The Device popup lets tests send commands that only some objects handle, and unhandled,
    // which no object maps.
    menu.addPopup("&Device")
        .addCommand(frameFirst, "&Frame")
        .addCommand(applicationOnly, "&Application")
        .addCommand(guarded, "&Guarded")
        .addCommand(unhandled, "&Unhandled");
    menu.addPopup("&View").addCommand(CommandIds::viewToolBar, "&Toolbar").addCommand(CommandIds::viewStatusBar, "&Status Bar");
    result.addMenu(resourceId, menu);

    Platform::ToolBarResource toolBar;
    toolBar.commands = {documentFirst, viewFirst, 0, guarded, 0, CommandIds::helpTopics};
    // Leaving the tool bar out makes createToolBar in TestFrame::onCreate fail, which is how a
    // test makes the frame impossible to create.
    if (aWithToolBar)
    {
        result.addToolBar(resourceId, toolBar);
    }

    Platform::DialogTemplate view(viewTemplate, "", 200, 100);
    // The tab control fills most of the 200 by 100 template, from 3 to 193 across and 7 to 95
    // down.
    view.add(WindowKind::TabControl, tabs, "", 3, 7, 190, 88);
    // Without this dialog the form view has no template to build, which is how a test makes the
    // view impossible to create.
    if (aWithView)
    {
        result.addDialog(view);
    }
    return result;
}

TestDocument::TestDocument()
{
    // Handlers push fixed strings so tests can compare log entries exactly.
    mapCommand(viewFirst, []() { log.push_back("document viewFirst"); });
    mapCommand(documentFirst, []() { log.push_back("document documentFirst"); });
    mapCommand(guarded, []() { log.push_back("document guarded"); });
    // documentFirst shows as checked whenever this document's update handler is consulted.
    mapCommandUpdate(documentFirst, [](CommandState& aState) { aState.checked = true; });
}

bool TestDocument::onNewDocument()
{
    // The title is set after the base call, and the base result is returned unchanged, so even a
    // failed creation still sets the title and logs.
    const bool made = Document::onNewDocument();
    setTitle(newTitle);
    log.push_back("new document");
    return made;
}

bool TestDocument::onOpenDocument(const std::string& aPath)
{
    // Logged before the base call, so the entry appears even when opening fails.
    log.push_back("open document");
    return Document::onOpenDocument(aPath);
}

void TestDocument::onCloseDocument()
{
    // Only the log entry marks the close; the exit tests look for it to see when the document
    // actually closed.
    log.push_back("close document");
}

TestView::TestView() : FormView(viewTemplate)
{
    mapCommand(viewFirst, []() { log.push_back("view viewFirst"); });
    // guarded is enabled only while ready is true; ready starts false.
    mapCommandUpdate(guarded, [this](CommandState& aState) { aState.enabled = ready; });
    // The view's own update decides even where the document handles the command.
    mapCommandUpdate(viewFirst, [](CommandState& aState) { aState.enabled = true; });
}

void TestView::onInitialUpdate()
{
    // The base initial update produces the "update 0" entry, which the start-up test expects
    // before this method's own "initial update" entry.
    FormView::onInitialUpdate();
    // Records whether the frame was already visible; the start-up test expects false, since
    // initInstance shows the frame only after the document and view exist.
    frameShownAtInitialUpdate = parentFrame().window().isShown();
    resizeParentToFit();
    // Every 15 units pollTimer fires, and onTimer turns each tick into idle processing.
    setTimer(pollTimer, 15);
    log.push_back("initial update");
}

void TestView::onUpdate(Platform::FormView* aSender, long aHint)
{
    // The suffix marks calls where this view was the sender, which lets the test check that
    // updateAllViews skips the sender.
    log.push_back("update " + std::to_string(aHint) + (aSender == this ? " from this view" : ""));
}

void TestView::onTimer(unsigned aTimerId)
{
    // Any other timer id is ignored.
    if (aTimerId == pollTimer)
    {
        Platform::Application::current().onIdle(0);
    }
}

TestFrame::TestFrame()
{
    mapCommand(viewFirst, []() { log.push_back("frame viewFirst"); });
    mapCommand(documentFirst, []() { log.push_back("frame documentFirst"); });
    mapCommand(frameFirst, []() { log.push_back("frame frameFirst"); });
}

int TestFrame::onCreate()
{
    // The || stops at the first failure, so no status bar is made when the base creation or the
    // tool bar fails; any failure returns creationFailed.
    if (MainFrame::onCreate() == creationFailed || !createToolBar(resourceId) ||
        !createStatusBar({CommandIds::messagePane, CommandIds::indicatorCaps, CommandIds::indicatorNum,
                          CommandIds::indicatorScroll}))
    {
        return creationFailed;
    }
    return 0;
}

void TestFrame::onGetMinMaxInfo(Platform::MinMaxInfo& anInfo)
{
    // Caps how far the frame can be dragged, in character units: with 8-pixel average characters
    // the limit is 125 × 8 = 1000 pixels wide.
    anInfo.maximumTrackWidth = averageCharacterWidth() * 125;
    anInfo.maximumTrackHeight = characterHeight() * 41;
}

void TestFrame::onClose()
{
    // Saved before the base handles the close, so the placement is read from the frame as it
    // stands.
    savePlacement();
    MainFrame::onClose();
}

void TestFrame::onEndSession(bool anEnding)
{
    // Only a session that is really ending saves; otherwise the stored placement is left alone.
    if (anEnding)
    {
        savePlacement();
    }
    MainFrame::onEndSession(anEnding);
}

// Returns 1 when a stored placement was applied and 0 when the profile held none; initInstance
// shows the frame normally only on 0.
int TestFrame::restorePlacement()
{
    std::optional<Platform::WindowPlacement> stored =
        Platform::WindowPlacement::read(Platform::Application::current().profile(), "Settings");
    if (!stored)
    {
        return 0;
    }
    Platform::Backend& backend = Platform::Backend::current();
    // Adjusts the stored placement to the current screen and icon sizes so the window stays
    // reachable before it is applied.
    stored->keepReachable(backend.screenArea().width(), backend.screenArea().height(), backend.iconWidth(),
                          backend.iconHeight());
    setPlacement(*stored);
    return 1;
}

void TestFrame::savePlacement()
{
    Platform::ProfileStore& profile = Platform::Application::current().profile();
    const Platform::SystemResult<> written = placement().write(profile, "Settings");
    if (!written)
    {
        // A failed write goes to standard error only, so closing never waits on a dialog.
        Platform::reportUnsavedSettings(profile, written, "The window placement",
                                        Platform::SettingsReport::StandardErrorOnly);
    }
}

TestApplication::TestApplication(const Platform::Resources& aResources)
    : Application(programName, myResources), myResources(aResources)
{
    mapCommand(viewFirst, []() { log.push_back("application viewFirst"); });
    mapCommand(documentFirst, []() { log.push_back("application documentFirst"); });
    mapCommand(frameFirst, []() { log.push_back("application frameFirst"); });
    mapCommand(applicationOnly, []() { log.push_back("application applicationOnly"); });
    // fileOpen is the only command here that does real work rather than logging.
    mapCommand(CommandIds::fileOpen, [this]() { onFileOpen(); });
}

bool TestApplication::initInstance()
{
    setRegistryKey("Vorna");
    // Up to 4 recent files are kept, the limit the recent file tests check.
    loadStdProfileSettings(4);
    addDocTemplate(Platform::DocumentTemplate::of<TestDocument, TestFrame, TestView>(resources(), resourceId));
    Platform::CommandLine commandLine;
    parseCommandLine(commandLine);
    // processShellCommand makes the new or opened document with its frame; false ends the start,
    // as when the named file cannot be opened.
    if (!processShellCommand(commandLine))
    {
        return false;
    }
    // With a restored placement, setPlacement decides how the frame shows; only without one is it
    // shown normally here.
    placementRestored = frame()->restorePlacement() != 0;
    if (!placementRestored)
    {
        frame()->showWindow(Platform::WindowPlacement::showNormal);
    }
    // This call accounts for the single painting the start-up test counts.
    frame()->updateWindow();
    return true;
}

TestDocument* TestApplication::document() const
{
    // Null when no template is registered; the cast relies on the template added in initInstance
    // making TestDocument.
    return documentTemplate() != nullptr ? static_cast<TestDocument*>(documentTemplate()->document()) : nullptr;
}

TestView* TestApplication::view() const
{
    // Null without a frame; the active view is cast to TestView since the template makes that view
    // class.
    return frame() != nullptr ? static_cast<TestView*>(frame()->activeView()) : nullptr;
}

TestFrame* TestApplication::frame() const
{
    return static_cast<TestFrame*>(mainFrame());
}

// user is built on the backend member, which is declared before it and so exists first.
Fixture::Fixture() : user(backend)
{
    log.clear();
}

Fixture::~Fixture()
{
    log.clear();
}

bool Fixture::start(TestApplication& anApplication, const std::vector<std::string>& anArguments)
{
    const bool started = anApplication.start(anArguments);
    // After a failed start there may be no frame, and the user then looks at nothing.
    if (anApplication.frame() != nullptr)
    {
        user.lookAt(anApplication.frame()->window());
    }
    return started;
}
}
