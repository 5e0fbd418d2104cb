/*
 * Resolves a name without regard to letter case. parts splits it at either slash, and collect
 * walks down from the start folder one part per level, comparing each entry's folded name with the
 * folded part. Every matching branch is followed, so one name can yield several files. Only paths
 * that end on a regular file are kept, and these are then sorted.
 */
#include "Pellora/Engine/CaseBlindMatch.h"

#include "Platform/RegularFile.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <system_error>

namespace
{
namespace fs = std::filesystem;

// aName with its capitals made small: ASCII A-Z, and the UTF-8 Latin-1
// capitals U+00C0..U+00DE but for the multiplication sign U+00D7.
std::string folded(const std::string& aName)
{
    std::string result = aName;
    for (std::size_t index = 0; index < result.size(); ++index)
    {
        const unsigned char byte = static_cast<unsigned char>(result[index]);
        if (byte >= 'A' && byte <= 'Z')
        {
            result[index] = static_cast<char>(byte + ('a' - 'A'));
        }
        else if (byte == 0xC3 && index + 1 < result.size())
        {
            const unsigned char next = static_cast<unsigned char>(result[index + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
            {
                result[index + 1] = static_cast<char>(next + 0x20);
            }
            ++index;
        }
    }
    return result;
}

std::vector<std::string> parts(const std::string& aName)
{
    std::vector<std::string> result;
    std::string part;
    for (const char character : aName)
    {
        if (character == '/' || character == '\\')
        {
            // Empty parts from doubled, leading or trailing separators are dropped, so "a//b\"
            // gives a and b.
            if (!part.empty())
            {
                result.push_back(part);
            }
            part.clear();
        }
        else
        {
            part.push_back(character);
        }
    }
    if (!part.empty())
    {
        result.push_back(part);
    }
    return result;
}

void collect(const fs::path& aFolder, const std::vector<std::string>& someParts, std::size_t anIndex,
             std::vector<std::string>& aFound)
{
    if (anIndex == someParts.size())
    {
        if (Platform::isRegularFile(aFolder.string()))
        {
            aFound.push_back(aFolder.string());
        }
        return;
    }
    const std::string& part = someParts[anIndex];
    // A directory listing never holds . or .., so these parts are followed as they stand.
    if (part == "." || part == "..")
    {
        collect(aFolder / part, someParts, anIndex + 1, aFound);
        return;
    }
    // A folder that cannot be read holds no match.
    std::error_code error;
    const std::string wanted = folded(part);
    for (fs::directory_iterator entry(aFolder, error), end; !error && entry != end; entry.increment(error))
    {
        const fs::path name = entry->path().filename();
        if (folded(name.string()) == wanted)
        {
            collect(aFolder / name, someParts, anIndex + 1, aFound);
        }
    }
}
}

std::vector<std::string> caseBlindMatches(const std::string& aFolder, const std::string& aName)
{
    // Only "/" marks a name as taken from the root.
    const fs::path start = !aName.empty() && aName[0] == '/' ? fs::path("/") : fs::path(aFolder);
    std::vector<std::string> found;
    const std::vector<std::string> names = parts(aName);
    // A name with no parts, such as "" or "/", matches nothing rather than the start folder.
    if (!names.empty())
    {
        collect(start, names, 0, found);
    }
    // Directory listing order is unspecified; sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}
