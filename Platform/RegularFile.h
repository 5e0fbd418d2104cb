#pragma once

#include "Platform/SystemResult.h"

#include <fstream>
#include <string>

namespace Platform
{
// Succeeds when aPath, its links followed, is a regular file: the one kind
// that is read without waiting for ever (a FIFO with no writer) or never
// ending (a device, a folder). Else says why not: the system's reason ("No
// such file or directory", "Is a directory") or what is there instead ("Is a
// character device").
SystemResult<> regularFile(const std::string& aPath);
bool isRegularFile(const std::string& aPath);
// Opens the regular file at aPath for reading in binary mode into aStream;
// else leaves aStream closed and says why, as regularFile does or with the
// system's reason for the failed open ("Permission denied").
SystemResult<> openRegularFile(const std::string& aPath, std::ifstream& aStream);
}
