/*
 * Starts the program. It picks a panel factory, builds the resources from it, registers the single
 * document template and shows the splash screen for a fixed time. It then runs the command line
 * and opens the main window at its stored placement, or shows it normally. The document, view and
 * frame accessors cast what the framework holds to this program's classes.
 */
#include "Tessiva/Program/CTessivaApp.h"

#include "Platform/Framework/CommandLine.h"
#include "Platform/Framework/DocumentTemplate.h"
#include "Platform/Framework/MessageBox.h"
#include "Platform/Framework/WindowPlacement.h"
#include "Tessiva/CTessivaDoc.h"
#include "Tessiva/Program/CMainFrame.h"
#include "Tessiva/Program/PanelFactory.h"
#include "Tessiva/Program/SplashDialog.h"
#include "Tessiva/Program/TessivaResources.h"
#include "Tessiva/Program/TessivaView.h"

#include <chrono>
#include <thread>

namespace
{
std::unique_ptr<PanelFactory> orPlainPanels(std::unique_ptr<PanelFactory> aFactory)
{
    // With no factory a plain PanelFactory is used, so myPanelFactory is not null after
    // construction.
    return aFactory != nullptr ? std::move(aFactory) : std::make_unique<PanelFactory>();
}

Platform::Resources programResources(PanelFactory& aFactory)
{
    // The factory adds its panels' templates and texts to the program's own resources.
    Platform::Resources resources = TessivaResources::create();
    aFactory.addResources(resources);
    return resources;
}
}

CTessivaApp::CTessivaApp(std::unique_ptr<PanelFactory> aPanelFactory)
    : Application("Tessiva", myResources),
      myPanelFactory(orPlainPanels(std::move(aPanelFactory))),
      myResources(programResources(*myPanelFactory)),
      mySplashWait([](unsigned aMilliseconds) {
          std::this_thread::sleep_for(std::chrono::milliseconds(aMilliseconds));
      })
{
}

bool CTessivaApp::startSockets()
{
    return true;
}

bool CTessivaApp::initInstance()
{
    if (!startSockets())
    {
        Platform::MessageBox::showString(TessivaResources::socketsFailedString);
        return false;
    }
    // The control container and the three-dimensional look are the window
    // layer's own: nothing to enable.
    setRegistryKey("Vorna");
    // Four entries in the recent file list.
    loadStdProfileSettings(4);
    // The view creator holds the factory by reference; it stays valid while the application owns
    // myPanelFactory.
    PanelFactory& panels = *myPanelFactory;
    addDocTemplate(std::make_unique<Platform::DocumentTemplate>(
        myResources, TessivaResources::mainFrame, []() { return std::make_unique<CTessivaDoc>(); },
        []() { return std::make_unique<CMainFrame>(); },
        [&panels]() { return std::make_unique<TessivaView>(panels); }));

    showSplashScreen();

    Platform::CommandLine commandLine;
    parseCommandLine(commandLine);
    if (!processShellCommand(commandLine))
    {
        return false;
    }
    // 0 means no stored placement was applied, so the window is shown the normal way.
    if (frame()->restorePlacement() == 0)
    {
        frame()->showWindow(Platform::WindowPlacement::showNormal);
    }
    frame()->updateWindow();
    return true;
}

void CTessivaApp::showSplashScreen()
{
    SplashDialog splash;
    if (!splash.create(myResources))
    {
        return;
    }
    splash.updateWindow();
    // An empty wait skips the pause, but the splash is still destroyed.
    if (mySplashWait)
    {
        mySplashWait(splashMilliseconds);
    }
    splash.destroyWindow();
}

CTessivaDoc* CTessivaApp::document() const
{
    // The casts rely on the creators registered in initInstance, which make a CTessivaDoc and a
    // CMainFrame.
    return documentTemplate() != nullptr ? static_cast<CTessivaDoc*>(documentTemplate()->document()) : nullptr;
}

TessivaView* CTessivaApp::view() const
{
    return frame() != nullptr ? static_cast<TessivaView*>(frame()->activeView()) : nullptr;
}

void CTessivaApp::saveSettingsWithoutWindows()
{
    if (CMainFrame* window = frame())
    {
        // The placement is saved here too, so an end without the window closing still keeps it.
        window->savePlacement();
    }
    Platform::Application::saveSettingsWithoutWindows();
}

CMainFrame* CTessivaApp::frame() const
{
    return static_cast<CMainFrame*>(mainFrame());
}
