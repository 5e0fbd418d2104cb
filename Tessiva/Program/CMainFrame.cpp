/*
 * Sets up the main window's tool bar, status bar and icon, caps how far the window can be resized,
 * and keeps its placement in the program's profile under the Settings section. The placement is
 * saved when the window closes, when the session really ends, and when the application saves its
 * settings without windows. restorePlacement returns 1 only when a stored placement was applied; 0
 * tells the caller to show the window the default way.
 */
#include "Tessiva/Program/CMainFrame.h"

#include "Platform/Framework/Application.h"
#include "Platform/Framework/CommandIds.h"
#include "Platform/Framework/MinMaxInfo.h"
#include "Platform/Framework/UnsavedSettings.h"
#include "Platform/Framework/WindowPlacement.h"
#include "Platform/ProfileStore.h"
#include "Platform/Window/Backend.h"
#include "Tessiva/Program/TessivaResources.h"

#include <optional>

namespace
{
const char* const settingsSection = "Settings";
}

int CMainFrame::onCreate()
{
    using Platform::CommandIds;
    // Creation stops at the first failing step, so the icon is set only when the frame, tool bar
    // and status bar all exist.
    if (MainFrame::onCreate() == creationFailed || !createToolBar(TessivaResources::mainFrame) ||
        !createStatusBar({CommandIds::messagePane, CommandIds::indicatorCaps, CommandIds::indicatorNum,
                          CommandIds::indicatorScroll}))
    {
        return creationFailed;
    }
    setIcon(TessivaResources::programIcon);
    return 0;
}

void CMainFrame::onGetMinMaxInfo(Platform::MinMaxInfo& anInfo)
{
    // The largest size follows the font: for example, a character width of 8 with maximumColumns
    // of 100 allows 800 across.
    anInfo.maximumTrackWidth = averageCharacterWidth() * maximumColumns;
    anInfo.maximumTrackHeight = characterHeight() * maximumRows;
}

void CMainFrame::onClose()
{
    savePlacement();
    MainFrame::onClose();
}

void CMainFrame::onEndSession(bool anEnding)
{
    if (anEnding)
    {
        // Only when the session really ends; if the end is cancelled, the window stays open and is
        // saved later.
        savePlacement();
    }
    MainFrame::onEndSession(anEnding);
}

void CMainFrame::savePlacement()
{
    Platform::ProfileStore& profile = Platform::Application::current().profile();
    const Platform::SystemResult<> written = placement().write(profile, settingsSection);
    // A failed write is only reported; closing goes on.
    if (!written)
    {
        // Only ever written as the window closes.
        Platform::reportUnsavedSettings(profile, written, "The window placement",
                                        Platform::SettingsReport::StandardErrorOnly);
    }
}

int CMainFrame::restorePlacement()
{
    std::optional<Platform::WindowPlacement> stored =
        Platform::WindowPlacement::read(Platform::Application::current().profile(), settingsSection);
    if (!stored)
    {
        return 0;
    }
    // A placement the window cannot be shown with leaves the default one, as
    // if none were stored, so that the program never runs without a window
    // to be seen.
    const Platform::MinMaxInfo limits = trackingLimits();
    // The size is checked first: a stored size below the window's minimum is dropped, not shown.
    if (!stored->hasShowableSize(limits.minimumTrackWidth, limits.minimumTrackHeight))
    {
        return 0;
    }
    Platform::Backend& backend = Platform::Backend::current();
    const Platform::Rectangle screen = backend.screenArea();
    // The placement is adjusted to the current screen and icon size before liesOn tests it, so one
    // stored on another screen layout may still be used.
    stored->keepReachable(screen.width(), screen.height(), backend.iconWidth(), backend.iconHeight());
    if (!stored->liesOn(screen))
    {
        return 0;
    }
    stored->keepVisible();
    setPlacement(*stored);
    return 1;
}
