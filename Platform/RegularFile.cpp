/*
 * Uses stat, which follows links, to tell whether a path names a regular file, and when it does
 * not, gives the system's reason or the kind of file found. openRegularFile runs that check before
 * it opens anything, so it never opens a FIFO, a device or a folder.
 */
#include "Platform/RegularFile.h"

#include <cerrno>
#include <sys/stat.h>

namespace Platform
{
namespace
{
// Every failure from regularFile reports this step, whatever its reason.
const char* const theStep = "stat";
}

SystemResult<> regularFile(const std::string& aPath)
{
    struct stat status;
    if (::stat(aPath.c_str(), &status) != 0)
    {
        return SystemResult<>::failure(theStep, errno);
    }
    if (S_ISREG(status.st_mode))
    {
        return SystemResult<>();
    }
    // A folder gets the system's own error number; the other kinds have no such number and get a
    // text instead.
    if (S_ISDIR(status.st_mode))
    {
        return SystemResult<>::failure(theStep, EISDIR);
    }
    if (S_ISCHR(status.st_mode))
    {
        return SystemResult<>::failure(theStep, "Is a character device");
    }
    if (S_ISBLK(status.st_mode))
    {
        return SystemResult<>::failure(theStep, "Is a block device");
    }
    if (S_ISFIFO(status.st_mode))
    {
        return SystemResult<>::failure(theStep, "Is a named pipe");
    }
    if (S_ISSOCK(status.st_mode))
    {
        return SystemResult<>::failure(theStep, "Is a socket");
    }
    return SystemResult<>::failure(theStep, "Is no regular file");
}

bool isRegularFile(const std::string& aPath)
{
    return regularFile(aPath).succeeded();
}

SystemResult<> openRegularFile(const std::string& aPath, std::ifstream& aStream)
{
    // Only a regular file is opened: a FIFO would block in the open, a device
    // or a folder never end.
    SystemResult<> regular = regularFile(aPath);
    if (!regular)
    {
        return regular;
    }
    // Cleared first, so that a failed open that sets no errno reports EIO rather than an earlier
    // error.
    errno = 0;
    aStream.open(aPath, std::ios::in | std::ios::binary);
    if (!aStream.is_open())
    {
        return SystemResult<>::failure("open", errno != 0 ? errno : EIO);
    }
    return SystemResult<>();
}
}
