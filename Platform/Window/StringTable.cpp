/*
 * Keeps the program's texts by id in an ordered map, accepting a repeated text but refusing a
 * different one for a taken id. Runs of consecutive ids are also recorded by their first and last
 * id, so lastOfRun can find where a list ends from any id inside it.
 */
#include "Platform/Window/StringTable.h"

#include <iostream>

namespace Platform
{
bool StringTable::add(unsigned anId, const std::string& aText)
{
    const auto placed = myTexts.emplace(anId, aText);
    if (placed.second || placed.first->second == aText)
    {
        return true;
    }
    // Two owners of one id: the second text would never show.
    std::cerr << "String " << anId << " is \"" << placed.first->second << "\" already; \"" << aText
              << "\" is refused\n";
    return false;
}

bool StringTable::addRun(unsigned aFirstId, const std::vector<std::string>& aTexts)
{
    bool allAdded = true;
    for (std::size_t index = 0; index < aTexts.size(); ++index)
    {
        // Every text is tried even after a refusal; any refusal makes the result false.
        allAdded = add(aFirstId + static_cast<unsigned>(index), aTexts[index]) && allAdded;
    }
    if (!aTexts.empty())
    {
        // Recorded even when some texts were refused, e.g. three texts at 100 give 100 to 102; a
        // later run starting at the same id replaces the end.
        myRunEnds[aFirstId] = aFirstId + static_cast<unsigned>(aTexts.size() - 1);
    }
    return allAdded;
}

unsigned StringTable::lastOfRun(unsigned anId) const
{
    // The runs that start at or before the id, nearest first.
    for (auto run = myRunEnds.upper_bound(anId); run != myRunEnds.begin();)
    {
        --run;
        // A nearer run may end before anId, so the search steps back to earlier starts, e.g. runs
        // 90 to 110 and 100 to 102 give 110 for 105.
        if (run->second >= anId)
        {
            return run->second;
        }
    }
    return anId;
}

bool StringTable::contains(unsigned anId) const
{
    return myTexts.count(anId) != 0;
}

std::optional<std::string> StringTable::find(unsigned anId) const
{
    const auto place = myTexts.find(anId);
    if (place == myTexts.end())
    {
        return std::optional<std::string>();
    }
    return place->second;
}
}
