/*
 * Rereads all of the table's controls whenever the recall preset control takes a nonzero value. A
 * value of 0, which onControlEdited writes, triggers nothing.
 */
#include "Models/Unit/PresetRecallRule.h"

#include "Models/ParameterIds.h"
#include "Models/Unit/UnitParameterTable.h"
#include "Platform/Assertion.h"

PresetRecallRule::PresetRecallRule(StatusCollection* aStatusCollection, ControlCollection* aControlCollection,
                                   UnitParameterTable* aTable)
    : UnitRule(findControl(aControlCollection, ParameterIds::recallPreset), aStatusCollection, aControlCollection),
      myTable(aTable)
{
    VORNA_ASSERT(aTable != NULL);
}

void PresetRecallRule::onSubjectUpdated()
{
    if (watchedValue() != 0)
    {
        myTable->refreshControls();
    }
}
