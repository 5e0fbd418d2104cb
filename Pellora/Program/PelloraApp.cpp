/*
 * Sets up the download program and gives typed access to its parts. The constructor names the
 * program for serial-line lookup and maps Select and About to their handlers. initInstance
 * registers the one document template that ties PelloraDoc, CMainFrame and PelloraView together,
 * acts on the command line, then shows the frame. document, view and frame reach their objects
 * through that template and the main frame, so each is null until initInstance has made them.
 */
#include "Pellora/Program/PelloraApp.h"

#include "Pellora/Program/AboutDialog.h"
#include "Pellora/Program/CMainFrame.h"
#include "Pellora/Program/PelloraDoc.h"
#include "Pellora/Program/PelloraResources.h"
#include "Pellora/Program/PelloraView.h"
#include "Platform/Framework/CommandIds.h"
#include "Platform/Framework/CommandLine.h"
#include "Platform/Framework/DocumentTemplate.h"
#include "Platform/Framework/WindowPlacement.h"
#include "Platform/SerialLine.h"
#include "Toolkit/Parameter/VornaException.h"

#include <iostream>

PelloraApp::PelloraApp() : Application("Pellora", myResources), myResources(PelloraResources::create())
{
    // "COMn" maps to a device through Pellora's own profile.
    Platform::SerialLine::setProgramName("Pellora");
    mapCommand(Platform::CommandIds::fileOpen, [this]() { onFileOpen(); });
    mapCommand(Platform::CommandIds::appAbout, []() { AboutDialog::run(); });
}

bool PelloraApp::initInstance()
{
    setRegistryKey("Vorna");
    loadStdProfileSettings(4);
    addDocTemplate(Platform::DocumentTemplate::of<PelloraDoc, CMainFrame, PelloraView>(myResources,
                                                                                       PelloraResources::mainFrame));
    Platform::CommandLine commandLine;
    parseCommandLine(commandLine);
    // A shell command that fails ends start-up with false, before the frame is shown.
    if (!processShellCommand(commandLine))
    {
        return false;
    }
    frame()->showWindow(Platform::WindowPlacement::showNormal);
    frame()->updateWindow();
    return true;
}

PelloraDoc* PelloraApp::document() const
{
    // The static_cast holds because the only template added is the PelloraDoc one.
    return documentTemplate() != nullptr ? static_cast<PelloraDoc*>(documentTemplate()->document()) : nullptr;
}

void PelloraApp::saveSettingsWithoutWindows()
{
    if (PelloraView* form = view())
    {
        // A failure here is only reported, so the base settings below are still saved.
        try
        {
            form->saveSettings();
        }
        catch (const VornaException& anError)
        {
            // No window is left to say it in.
            std::cerr << name() << ": " << anError.what() << std::endl;
        }
    }
    Platform::Application::saveSettingsWithoutWindows();
}

PelloraView* PelloraApp::view() const
{
    return frame() != nullptr ? static_cast<PelloraView*>(frame()->activeView()) : nullptr;
}

CMainFrame* PelloraApp::frame() const
{
    return static_cast<CMainFrame*>(mainFrame());
}
