#include "Platform/Framework/HelpViewer.h"

#include "Platform/Framework/MessageBox.h"
#include "Platform/RegularFile.h"
#include "Platform/SystemReason.h"
#include "Platform/Window/Backend.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace Platform
{
namespace
{
std::filesystem::path programFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
    {
        return std::filesystem::current_path(error);
    }
    return program.parent_path();
}
}

bool HelpViewer::showTopics(const std::string& aHelpFile)
{
    // The desktop's opener runs in the background and never tells whether it
    // could show the file, so a file that is not there is caught first.
    const std::string path = pathOf(aHelpFile);
    const SystemResult<> readable = readableFile(path);
    if (readable && Backend::current().openWithDesktop(path))
    {
        return true;
    }
    // The message, then why the file could not be read, where it could not.
    MessageBox::show(withReason(failureText(aHelpFile), readable));
    return false;
}

std::string HelpViewer::pathOf(const std::string& aHelpFile)
{
    const std::filesystem::path file(aHelpFile);
    if (file.has_parent_path())
    {
        return file.string();
    }
    return (programFolder() / file).string();
}

SystemResult<> HelpViewer::readableFile(const std::string& aPath)
{
    std::ifstream file;
    return openRegularFile(aPath, file);
}

std::string HelpViewer::failureText(const std::string& aHelpFile)
{
    const std::string name = std::filesystem::path(aHelpFile).filename().string();
    return "There was an error displaying the help file, '" + name + ".'  " +
           "The help file and/or a suitable HTML Help file viewer " + "may not be properly installed on your system";
}
}
