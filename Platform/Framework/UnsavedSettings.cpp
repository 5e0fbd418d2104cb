#include "Platform/Framework/UnsavedSettings.h"

#include "Platform/Framework/Application.h"
#include "Platform/Framework/MessageBox.h"
#include "Platform/ProfileStore.h"
#include "Platform/SteadyWait.h"
#include "Platform/SystemResult.h"

#include <iostream>

namespace Platform
{
namespace
{
// The text of the report: aWhat, the file and the reason.
std::string unsavedSettingsText(const ProfileStore& aProfile, const SystemResult<>& aFailure, const std::string& aWhat)
{
    return aWhat + " could not be saved in " + aProfile.filePath() + ": " + aFailure.reason();
}
}

void reportUnsavedSettings(const ProfileStore& aProfile, const SystemResult<>& aFailure, const std::string& aWhat,
                           SettingsReport aReport)
{
    const std::string text = unsavedSettingsText(aProfile, aFailure, aWhat);
    std::cerr << text << '\n';
    // Without an application there is no window to tell it in.
    if (aReport == SettingsReport::WindowToo && !SteadyWait::isInterrupted() && Application::exists() &&
        !Application::current().isClosing() && Application::current().firstUnsavedSettings())
    {
        MessageBox::show(text);
    }
}
}
