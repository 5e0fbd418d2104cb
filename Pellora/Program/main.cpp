// The Pellora program: the application on the desktop's drawing backend.
#include "Pellora/Program/PelloraApp.h"
#include "Platform/Wx/DisplayLoss.h"
#include "Platform/Wx/WxBackend.h"

#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace
{
const int displayLostStatus = 1;
}

int main(int argc, char** argv)
{
    // Until the loop watches for them, signals to end wait.
    Platform::WxBackend::holdClosingSignals();
    std::unique_ptr<Platform::WxBackend> backend;
    try
    {
        backend = std::make_unique<Platform::WxBackend>();
    }
    catch (const std::exception& anError)
    {
        std::cerr << "Pellora: " << anError.what() << std::endl;
        return 1;
    }
    PelloraApp application;
    // A signal to end ends the program as File > Exit does.
    backend->closeOnSignals([&application]() { application.onAppExit(); });
    // The display gone, the windows are gone with it: the program writes what
    // its exit writes, says why it ended, and ends with a status that is no
    // normal end's.
    Platform::endOnDisplayLoss(
        [&application]() {
            application.saveSettingsWithoutWindows();
            std::cerr << "Pellora: The connection to the display was lost; the program ended." << std::endl;
        },
        displayLostStatus);
    return application.main(std::vector<std::string>(argv + 1, argv + argc));
}
