/*
 * Interprets a file dialog request without changing it. It splits the bar-separated filter string
 * into pairs of description and patterns, names the dialog by its kind, and rewrites patterns to
 * match either letter case. It also adds the default extension to a chosen name that has none, and
 * builds the overwrite question a save dialog asks.
 */
#include "Platform/Window/FileDialogRequest.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace Platform
{
std::vector<FileDialogRequest::Filter> FileDialogRequest::filters() const
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    // The <= lets a trailing bar yield a last empty part: "A|*.a||" splits into "A", "*.a", "" and
    // "".
    while (start <= filter.size())
    {
        const std::string::size_type bar = filter.find('|', start);
        if (bar == std::string::npos)
        {
            parts.push_back(filter.substr(start));
            break;
        }
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<Filter> result;
    // Parts are read two at a time. An empty description ends the list, and an odd leftover part
    // is ignored. For the parts above, ("A", "*.a") is kept and ("", "") stops the loop.
    for (std::size_t index = 0; index + 1 < parts.size(); index += 2)
    {
        if (parts[index].empty())
        {
            break;
        }
        if (!parts[index + 1].empty())
        {
            result.push_back(Filter{parts[index], parts[index + 1]});
        }
    }
    return result;
}

std::string FileDialogRequest::title() const
{
    return kind == FileDialogKind::Save ? "Save As" : "Open";
}

std::string FileDialogRequest::anyCase(const std::string& aPatterns)
{
    std::string result;
    bool inSet = false;
    for (const char character : aPatterns)
    {
        const unsigned char code = static_cast<unsigned char>(character);
        // A set the pattern already has stays as it is.
        if (character == '[')
        {
            inSet = true;
        }
        else if (character == ']')
        {
            inSet = false;
        }
        if (!inSet && std::isalpha(code))
        {
            result += '[';
            result += static_cast<char>(std::tolower(code));
            result += static_cast<char>(std::toupper(code));
            result += ']';
        }
        else
        {
            result += character;
        }
    }
    return result;
}

std::string FileDialogRequest::completedPath(const std::string& aChosen) const
{
    if (aChosen.empty() || defaultExtension.empty())
    {
        return aChosen;
    }
    // Only the name after the last '/' is examined, so a dot in a directory does not count as an
    // extension. Example with default "vnb": "dir.d/song" becomes "dir.d/song.vnb", ".hidden"
    // becomes ".hidden.vnb", and "song.txt" and "dir/" stay as they are.
    const std::string::size_type slash = aChosen.find_last_of('/');
    const std::string name = slash == std::string::npos ? aChosen : aChosen.substr(slash + 1);
    // A leading dot starts a hidden file's name, not an extension.
    const std::string::size_type dot = name.find_last_of('.');
    if (name.empty() || (dot != std::string::npos && dot != 0))
    {
        return aChosen;
    }
    return aChosen + "." + defaultExtension;
}

std::optional<MessageBoxRequest> FileDialogRequest::replaceQuestion(const std::string& aPath) const
{
    std::error_code error;
    // The error_code overload does not throw. A failed existence check leaves exists false, so no
    // question is asked.
    if (kind != FileDialogKind::Save || aPath.empty() ||
        !std::filesystem::exists(std::filesystem::path(aPath), error))
    {
        return std::nullopt;
    }
    MessageBoxRequest question;
    question.text = std::filesystem::path(aPath).filename().string() + " already exists.\nDo you want to replace it?";
    question.caption = title();
    question.buttons = MessageBoxButtons::YesNo;
    question.icon = MessageBoxIcon::Warning;
    return question;
}
}
