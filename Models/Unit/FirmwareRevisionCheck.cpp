/*
 * Refuses a unit whose firmware revision string sorts before the minimum revision. The check runs
 * once on construction and again on each new value, and throws a VornaException when the revision
 * is older.
 */
#include "Models/Unit/FirmwareRevisionCheck.h"

#include "Models/ParameterIds.h"
#include "Toolkit/Parameter/Parameter.h"
#include "Toolkit/Parameter/VornaException.h"
#include "Toolkit/Parameter/UnitText.h"

#include <algorithm>

FirmwareRevisionCheck::FirmwareRevisionCheck(StatusCollection* aStatusCollection,
                                             ControlCollection* aControlCollection,
                                             const std::string& aMinimumRevision)
    : UnitRule(findStatus(aStatusCollection, ParameterIds::firmwareVersion), aStatusCollection,
               aControlCollection),
      myMinimumRevision(aMinimumRevision)
{
    onNewValue();
}

void FirmwareRevisionCheck::onNewValue()
{
    const std::string revision = status(ParameterIds::firmwareVersion).value().toString();
    if (isOlder(revision, myMinimumRevision))
    {
        throw VornaException("This unit is at firmware revision " + UnitText::toDisplay(revision) + " which does not " +
                             "fully support remote control.  Please upgrade to " + "at least firmware version " +
                             myMinimumRevision);
    }
}

// Compares the strings byte by byte as unsigned characters, not as numbers: "1.10" sorts before
// "1.9" because '1' is below '9'. A prefix sorts first, so "1.2" counts as older than "1.20".
// Equal strings are not older, so a unit exactly at the minimum passes. An empty revision is older
// than any non-empty minimum.
bool FirmwareRevisionCheck::isOlder(const std::string& aRevision, const std::string& aMinimumRevision)
{
    return std::lexicographical_compare(aRevision.begin(), aRevision.end(), aMinimumRevision.begin(),
                                        aMinimumRevision.end(), [](char aLeft, char aRight) {
                                            return static_cast<unsigned char>(aLeft) <
                                                   static_cast<unsigned char>(aRight);
                                        });
}
