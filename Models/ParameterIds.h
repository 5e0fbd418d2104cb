#pragma once

#include "Toolkit/Parameter/ParameterId.h"

// The id of every parameter, written here once, by a name after the parameter's
// own name: the tables that build the parameters, the off-line values, the
// rules, observers, panels and pages all use these names. Runs of alike rows
// (time-code fields, input assignments, preset names) are one name and an
// offset.
namespace ParameterIds
{
// Coding control ('B').
inline const ParameterId sampleRate('B', 0);
inline const ParameterId dataRate('B', 1);
inline const ParameterId bitStreamMode('B', 2);
inline const ParameterId audioCodingMode('B', 3);
inline const ParameterId lfeChannel('B', 4);
inline const ParameterId dialogNormalization('B', 5);
inline const ParameterId dialogNormalizationTwo('B', 6);
inline const ParameterId centerMixLevel('B', 7);
inline const ParameterId surroundMixLevel('B', 8);
inline const ParameterId surroundMode('B', 9);
// Two reserved rows, each available only while the flag before it is set.
inline const ParameterId reservedFlag('B', 10);
inline const ParameterId reservedByFlag('B', 11);
inline const ParameterId productionInfoExists('B', 12);
inline const ParameterId mixLevel('B', 13);
inline const ParameterId roomType('B', 14);
inline const ParameterId reservedFlagTwo('B', 15);
inline const ParameterId reservedByFlagTwo('B', 16);
inline const ParameterId productionInfoTwoExists('B', 17);
inline const ParameterId mixLevelTwo('B', 18);
inline const ParameterId roomTypeTwo('B', 19);
inline const ParameterId copyrightBit('B', 20);
inline const ParameterId originalBitStream('B', 21);
// Four reserved rows after it (see reservedCoding), and two at the end.
inline const ParameterId firstReservedCoding('B', 22);
inline const ParameterId dynamicRangePreset('B', 26);
inline const ParameterId rfPreEmphasisFilter('B', 27);
inline const ParameterId dcHighpassFilter('B', 28);
inline const ParameterId bandwidthLowpassFilter('B', 29);
inline const ParameterId lfeLowpassFilter('B', 30);
inline const ParameterId surroundPhaseShiftEnable('B', 31);
inline const ParameterId surroundAttenuationEnable('B', 32);
inline const ParameterId digitalDeemphasisEnable('B', 33);
inline const ParameterId reservedCodingEnd('B', 34);
inline const ParameterId reservedCodingEndTwo('B', 35);

// Encoder state and time code control ('E').
inline const ParameterId requestedEncoderState('E', 0);
inline const ParameterId recordPlayEnable('E', 1);
// The first fields of the start and stop time codes (see the runs below).
inline const ParameterId startTimeCodeHour('E', 2);
inline const ParameterId stopTimeCodeHour('E', 7);

// Input/output control ('H'): the input assignments of the channels left,
// center, right, left surround, right surround and LFE, then the settings.
inline const ParameterId leftInputAssign('H', 0);
inline const ParameterId outputMode('H', 6);
inline const ParameterId outputTimeCode('H', 7);
inline const ParameterId outputStreamNumber('H', 8);
inline const ParameterId audioBit('H', 9);
inline const ParameterId recordFileFormat('H', 10);
inline const ParameterId playbackClockSource('H', 11);

// The set's own control parameters ('O').
inline const ParameterId routingPreset('O', 0);
inline const ParameterId timeCodeControl('O', 1);

// Capabilities ('@'): a word without a text, the seven yes/no flags from
// multi-channel (see capability), then the lowest data rates (see lowestDataRate).
inline const ParameterId capabilityWord('@', 0);
inline const ParameterId multiChannelCapable('@', 1);

// Bit-stream status ('C').
inline const ParameterId sampleRateStatus('C', 0);
inline const ParameterId digitalDeemphasis('C', 1);
inline const ParameterId audioBandwidthStatus('C', 2);
inline const ParameterId couplingFrequencyStatus('C', 3);
inline const ParameterId leftSignalLevel('C', 4);
inline const ParameterId centerSignalLevel('C', 5);
inline const ParameterId rightSignalLevel('C', 6);
inline const ParameterId leftSurroundSignalLevel('C', 7);
inline const ParameterId rightSurroundSignalLevel('C', 8);
inline const ParameterId lfeSignalLevel('C', 9);
inline const ParameterId compressionLevel('C', 10);
inline const ParameterId compressionLevelTwo('C', 11);
inline const ParameterId dynrngWord('C', 12);
inline const ParameterId dynrngWordTwo('C', 13);
inline const ParameterId comprWord('C', 14);
inline const ParameterId comprWordTwo('C', 15);
inline const ParameterId signalToMaskRatio('C', 16);

// Input status ('I').
inline const ParameterId inputLocked('I', 0);
inline const ParameterId inputSamplingFrequency('I', 1);
inline const ParameterId inputSignalIntegrity('I', 2);
inline const ParameterId channelStatusProConsumerBit('I', 3);
inline const ParameterId channelStatusAudioBit('I', 4);
inline const ParameterId channelStatusEmphasis('I', 5);
inline const ParameterId csSamplingFrequency('I', 6);

// Time-code status ('F').
inline const ParameterId reportedEncoderState('F', 0);
inline const ParameterId timeCodePresent('F', 1);
inline const ParameterId timeCodeFormat('F', 2);
inline const ParameterId currentTimeCodeHour('F', 3);
inline const ParameterId currentTimeCodeMinute('F', 4);
inline const ParameterId currentTimeCodeSecond('F', 5);
inline const ParameterId currentTimeCodeFrame('F', 6);
inline const ParameterId stopSampleOverrun('F', 7);

// Unit control ('a'), KQ330 and KQ350 only.
inline const ParameterId inputSource('a', 0);
inline const ParameterId channelPairMode('a', 1);
inline const ParameterId clockSource('a', 2);
inline const ParameterId inputFormat('a', 3);
inline const ParameterId multiplexMode('a', 4);
inline const ParameterId codingDelay('a', 5);
inline const ParameterId auxiliaryDataInput('a', 6);
inline const ParameterId timeCodeSource('a', 7);
inline const ParameterId bypassMode('a', 8);
// The preset to recall (reset to 0 by any edit) and the preset to save to.
inline const ParameterId recallPreset('a', 9);
inline const ParameterId savePreset('a', 10);
inline const ParameterId testToneMode('a', 11);
// Two rows without a text that the program keeps out of configuration files.
inline const ParameterId unitReserved('a', 12);
inline const ParameterId unitReservedTwo('a', 13);
inline const ParameterId unitName('a', 14);
inline const ParameterId recallPresetPending('a', 15);

// Unit status ('b'), KQ330 and KQ350 only.
inline const ParameterId referenceInputLocked('b', 0);
inline const ParameterId referenceInputSamplingFrequency('b', 1);
inline const ParameterId referenceInputSignalIntegrity('b', 2);
inline const ParameterId referenceInputCsProConsumerBit('b', 3);
inline const ParameterId referenceInputCsAudioBit('b', 4);
inline const ParameterId referenceInputCsSamplingFrequency('b', 5);
inline const ParameterId unitStatusReserved('b', 6);
inline const ParameterId currentCodingDelay('b', 7);
inline const ParameterId currentPreset('b', 8);
// The program's own: the unit does not report it.
inline const ParameterId currentDynamicRangePreset('b', 9);
inline const ParameterId passThroughMode('b', 10);
inline const ParameterId inputStreamNumber('b', 11);
inline const ParameterId referenceStreamNumber('b', 12);

// The unit table's derived parameters ('o'): whether the coding delay is
// external, the delay used while it is not, and whether the clock is locked.
inline const ParameterId codingDelayMode('o', 0);
inline const ParameterId codingDelayValue('o', 1);
inline const ParameterId clockLock('o', 2);

// Identification (0xF8), KQ330 and KQ350 only: read once, when the device opens.
inline const ParameterId deviceType(0xF8, 0);
inline const ParameterId firmwareVersion(0xF8, 1);

// A field of the start time code: 0 hour, 1 minute, 2 second, 3 frame, 4 sample.
inline ParameterId startTimeCode(int aField)
{
    return ParameterId(startTimeCodeHour.group(), startTimeCodeHour.index() + aField);
}
// A field of the stop time code: 0 hour, 1 minute, 2 second, 3 frame.
inline ParameterId stopTimeCode(int aField)
{
    return ParameterId(stopTimeCodeHour.group(), stopTimeCodeHour.index() + aField);
}
// A field of the current time code: 0 hour, 1 minute, 2 second, 3 frame.
inline ParameterId currentTimeCode(int aField)
{
    return ParameterId(currentTimeCodeHour.group(), currentTimeCodeHour.index() + aField);
}
// The input assignment of a channel, 0 left to 5 LFE.
inline ParameterId inputAssign(int aChannel)
{
    return ParameterId(leftInputAssign.group(), leftInputAssign.index() + aChannel);
}
// One of the four reserved coding rows after Original Bit Stream, 0 to 3.
inline ParameterId reservedCoding(int aRow)
{
    return ParameterId(firstReservedCoding.group(), firstReservedCoding.index() + aRow);
}
// A capability flag, 0 multi-channel to 6 custom dynamic range.
inline ParameterId capability(int aFlag)
{
    return ParameterId(multiChannelCapable.group(), multiChannelCapable.index() + aFlag);
}
// The lowest Data Rate index for one to five main channels ('@' 8 to 12).
inline ParameterId lowestDataRate(int aMainChannels)
{
    return ParameterId(capabilityWord.group(), 7 + aMainChannels);
}
// The name of a preset, 0 for the first ('d').
inline ParameterId presetName(int aPreset)
{
    return ParameterId('d', aPreset);
}
// The name of a dynamic range preset, 0 to 15 ('f'): the program's own.
inline ParameterId dynamicRangePresetName(int aPreset)
{
    return ParameterId('f', aPreset);
}
} // namespace ParameterIds
