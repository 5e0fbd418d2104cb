/*
 * Watches the unit's current preset status and rereads all controls when it reports a nonzero
 * preset that differs from the recall preset control.
 */
#include "Models/Unit/CurrentPresetRule.h"

#include "Models/ParameterIds.h"
#include "Models/Unit/UnitParameterTable.h"
#include "Platform/Assertion.h"
#include "Toolkit/Parameter/ControlParameter.h"

CurrentPresetRule::CurrentPresetRule(StatusCollection* aStatusCollection, ControlCollection* aControlCollection,
                                     UnitParameterTable* aTable)
    : UnitRule(findStatus(aStatusCollection, ParameterIds::currentPreset), aStatusCollection, aControlCollection),
      myTable(aTable)
{
    VORNA_ASSERT(aTable != NULL);
}

void CurrentPresetRule::onSubjectUpdated()
{
    // A current preset of 0 never triggers a refresh. Neither does a match with the recall preset,
    // since PresetRecallRule has already refreshed for that recall.
    if (watchedValue() != 0 && myValue != control(ParameterIds::recallPreset).value())
    {
        myTable->refreshControls();
    }
}
