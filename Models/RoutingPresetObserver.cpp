/*
 * Maps a routing preset number to the input that each output channel receives, and maps a set of
 * assignments back to a preset. Each table row lists one preset's input for each channel.
 * onSubjectUpdated writes a known preset's row to the input-assign controls and leaves them
 * untouched for the custom preset. presetOf finds which preset a set of assignments matches.
 */
#include "Models/RoutingPresetObserver.h"

#include "Models/ParameterIds.h"
#include "Toolkit/Parameter/ControlParameter.h"
#include "Toolkit/Parameter/VornaException.h"

namespace
{
// Inputs by preset, in channel order: Left, Center, Right, Left Surround,
// Right Surround, LFE.
const int theInputs[RoutingPresetObserver::presetCount][RoutingPresetObserver::channelCount] = {
    {0, 4, 1, 2, 3, 5},
    {0, 1, 2, 3, 4, 5},
    {0, 2, 4, 1, 3, 5},
    {0, 2, 1, 4, 5, 3},
    {0, 1, 3, 4, 2, 5},
    {1, 0, 2, 3, 4, 5},
};
}

RoutingPresetObserver::RoutingPresetObserver(StatusCollection* aStatusCollection,
                                             ControlCollection* aControlCollection)
    : TableObserver(&findControl(aControlCollection, ParameterIds::routingPreset), aStatusCollection,
                    aControlCollection)
{
    onSubjectUpdated();
}

// Expects aPreset in 0 to presetCount-1 and aChannel in 0 to channelCount-1, since the table is
// indexed directly.
int RoutingPresetObserver::input(int aPreset, int aChannel)
{
    return theInputs[aPreset][aChannel];
}

int RoutingPresetObserver::presetOf(const int someInputs[channelCount])
{
    // Returns the first row that equals someInputs in every channel. For example, {1,0,2,3,4,5}
    // gives 5, and a set that no row holds gives customPreset.
    for (int preset = 0; preset < presetCount; ++preset)
    {
        bool matches = true;
        for (int channel = 0; channel < channelCount && matches; ++channel)
        {
            matches = theInputs[preset][channel] == someInputs[channel];
        }
        if (matches)
        {
            return preset;
        }
    }
    return customPreset;
}

void RoutingPresetObserver::onSubjectUpdated()
{
    ControlParameter* assignments[channelCount];
    for (int channel = 0; channel < channelCount; ++channel)
    {
        assignments[channel] = &control(ParameterIds::inputAssign(channel));
    }
    const int preset = subjectValue();
    if (preset == customPreset)
    {
        return;
    }
    // A number that is neither the custom preset nor a table row is rejected with an exception,
    // and no assignment is written.
    if (preset < 0 || preset >= presetCount)
    {
        throw VornaException("Invalid input channel assignment");
    }
    // In the order of the inputs they receive, so that each request is written
    // and read back before the next one is made.
    for (int input = 0; input < channelCount; ++input)
    {
        // Every row is a permutation of 0 to 5, so each input is written to exactly one channel.
        // For preset 0, input 1 goes to Right and input 4 goes to Center.
        for (int channel = 0; channel < channelCount; ++channel)
        {
            if (theInputs[preset][channel] == input)
            {
                assignments[channel]->setValue(ParameterValue(input));
            }
        }
    }
}
