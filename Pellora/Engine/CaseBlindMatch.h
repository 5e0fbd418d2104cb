#pragma once

#include <string>
#include <vector>

// Scripts written where file names ignore letter case name their files in any
// case ("firmware/main.s28" for Firmware/Main.S28), and may part their folders
// with backslashes. This finds the files such a name may mean.
//
// The regular files below aFolder whose path matches aName ignoring letter
// case, folder by folder, each part of aName ("/" or "\" between them) one
// name in its folder; sorted. aName is taken from the root when it starts
// with "/". Letter case is that of ASCII and of the Latin-1 letters.
std::vector<std::string> caseBlindMatches(const std::string& aFolder, const std::string& aName);
