#include "Models/InputAssignmentObserver.h"

#include "Models/ParameterIds.h"
#include "Models/RoutingPresetObserver.h"
#include "Toolkit/Parameter/ControlParameter.h"

InputAssignmentObserver::InputAssignmentObserver(const ParameterId& anAssignment,
                                                 StatusCollection* aStatusCollection,
                                                 ControlCollection* aControlCollection)
    : TableObserver(&findControl(aControlCollection, anAssignment),
                    aStatusCollection, aControlCollection)
{
    onSubjectUpdated();
}

void InputAssignmentObserver::onSubjectUpdated()
{
    int inputs[RoutingPresetObserver::channelCount];
    for (int channel = 0; channel < RoutingPresetObserver::channelCount; ++channel)
    {
        inputs[channel] = control(ParameterIds::inputAssign(channel)).value().toShort();
    }
    ControlParameter& preset = control(ParameterIds::routingPreset);
    preset.setValue(ParameterValue(RoutingPresetObserver::presetOf(inputs)));
}
