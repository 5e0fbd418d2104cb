/*
 * Keeps the recent-file list in memory and in the profile's section, one key per slot from File1
 * up to the list's size. Each add or remove becomes a Change that is applied at once to the list
 * in memory and queued. write then rereads the stored list inside the profile's update, replays
 * every queued change on it in order and writes every slot. Only when that write succeeds does it
 * clear the queue and take the merged list; after a failure the queue stays, so the next write
 * replays those changes too.
 */
#include "Platform/Framework/RecentFileList.h"

#include "Platform/Assertion.h"
#include "Platform/Utf8.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Platform
{
namespace
{
std::string entryName(unsigned anIndex)
{
    // Slots are numbered from 1: index 0 gives File1, index 3 gives File4.
    return "File" + std::to_string(anIndex + 1);
}

std::string absolute(const std::string& aPath)
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(aPath, error);
    // A path that cannot be made absolute is kept as given; otherwise dot segments are folded, so
    // a/./b and a/c/../b both become a/b and share one entry.
    return error ? aPath : path.lexically_normal().string();
}
}

const char* const RecentFileList::section = "Recent File List";

RecentFileList::RecentFileList(const ProfileStore& aProfile, unsigned aSize) : myProfile(aProfile), mySize(aSize)
{
    VORNA_ASSERT(aSize > 0);
}

std::string RecentFileList::file(unsigned anIndex) const
{
    return anIndex < myFiles.size() ? myFiles[anIndex] : std::string();
}

std::string RecentFileList::displayName(unsigned anIndex) const
{
    if (anIndex >= myFiles.size())
    {
        return std::string();
    }
    // The entry keeps the real bytes to open; the menu shows them as text.
    return "&" + std::to_string(anIndex + 1) + " " + Utf8::valid(myFiles[anIndex]);
}

std::vector<std::string> RecentFileList::stored() const
{
    std::vector<std::string> files;
    for (unsigned index = 0; index < mySize; ++index)
    {
        const std::string path = myProfile.getString(section, entryName(index), std::string());
        // Empty slots are skipped, and a path stored twice keeps only its first, newest position.
        if (!path.empty() && std::find(files.begin(), files.end(), path) == files.end())
        {
            files.push_back(path);
        }
    }
    return files;
}

void RecentFileList::read()
{
    myFiles = stored();
}

SystemResult<> RecentFileList::write()
{
    std::vector<std::string> merged;
    SystemResult<> written = myProfile.update([this, &merged]() {
        merged = stored();
        for (const Change& change : myChanges)
        {
            apply(change, merged);
        }
        ProfileStore::Changes entries;
        for (unsigned index = 0; index < mySize; ++index)
        {
            entries.push_back({section, entryName(index), index < merged.size() ? merged[index] : std::string()});
        }
        return entries;
    });
    if (written)
    {
        myChanges.clear();
        myFiles = merged;
    }
    return written;
}

void RecentFileList::apply(const Change& aChange, std::vector<std::string>& someFiles) const
{
    // Removing before inserting moves a re-added path to the front instead of duplicating it: with
    // size 2 and list [b, c], adding c gives [c, b], and adding d gives [d, b, c], cut to [d, b].
    someFiles.erase(std::remove(someFiles.begin(), someFiles.end(), aChange.path), someFiles.end());
    if (aChange.added)
    {
        someFiles.insert(someFiles.begin(), aChange.path);
    }
    if (someFiles.size() > mySize)
    {
        someFiles.resize(mySize);
    }
}

void RecentFileList::add(const std::string& aPath)
{
    if (aPath.empty())
    {
        return;
    }
    myChanges.push_back(Change{true, absolute(aPath)});
    apply(myChanges.back(), myFiles);
    // The list is written again on the way out, where a failure is told.
    static_cast<void>(write());
}

void RecentFileList::remove(unsigned anIndex)
{
    if (anIndex < myFiles.size())
    {
        myChanges.push_back(Change{false, myFiles[anIndex]});
        apply(myChanges.back(), myFiles);
        // The list is written again on the way out, where a failure is told.
        static_cast<void>(write());
    }
}
}
