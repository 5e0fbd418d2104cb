#include "Models/OfflineKq310Values.h"

#include "Models/ParameterIds.h"

OfflineKq310Values::OfflineKq310Values(std::uint8_t aMultiChannel)
    : myMultiChannel(aMultiChannel)
{
    fillCapabilityValues();
    fillBitStreamValues();
    fillCodingValues();
    fillEncoderStateValues();
    fillInputOutputValues();
}

void OfflineKq310Values::setStatusDefault(const ParameterId& anId, int aValue)
{
    myValues[anId] = ParameterValue(aValue);
}

void OfflineKq310Values::setControlDefault(const ParameterId& anId, int aValue)
{
    setValue(anId.previous(), ParameterValue(aValue), 0);
}

void OfflineKq310Values::fillCapabilityValues()
{
    setStatusDefault(ParameterIds::multiChannelCapable, myMultiChannel);
    // The lowest data rate index for one to five main channels.
    setStatusDefault(ParameterIds::lowestDataRate(1), 3);
    setStatusDefault(ParameterIds::lowestDataRate(2), 6);
    setStatusDefault(ParameterIds::lowestDataRate(3), 8);
    setStatusDefault(ParameterIds::lowestDataRate(4), 10);
    setStatusDefault(ParameterIds::lowestDataRate(5), 11);
}

void OfflineKq310Values::fillBitStreamValues()
{
    setStatusDefault(ParameterIds::compressionLevel, 256);
    setStatusDefault(ParameterIds::compressionLevelTwo, 256);
    for (const ParameterId& id : {ParameterIds::dynrngWord, ParameterIds::dynrngWordTwo, ParameterIds::comprWord,
                                  ParameterIds::comprWordTwo, ParameterIds::signalToMaskRatio})
    {
        setStatusDefault(id, 128);
    }
}

void OfflineKq310Values::fillCodingValues()
{
    const bool multiChannel = myMultiChannel != 0;
    setControlDefault(ParameterIds::sampleRate, -1);
    setControlDefault(ParameterIds::dataRate, 15);
    setControlDefault(ParameterIds::audioCodingMode, multiChannel ? 7 : 2);
    setControlDefault(ParameterIds::lfeChannel, multiChannel ? 1 : 0);
    setControlDefault(ParameterIds::dialogNormalization, 31);
    setControlDefault(ParameterIds::dialogNormalizationTwo, 31);
    setControlDefault(ParameterIds::originalBitStream, 1);
    setControlDefault(ParameterIds::dynamicRangePreset, 1);
    for (const ParameterId& id :
         {ParameterIds::rfPreEmphasisFilter, ParameterIds::dcHighpassFilter, ParameterIds::bandwidthLowpassFilter,
          ParameterIds::lfeLowpassFilter, ParameterIds::surroundPhaseShiftEnable})
    {
        setControlDefault(id, 1);
    }
    setControlDefault(ParameterIds::digitalDeemphasisEnable, 1);
    setControlDefault(ParameterIds::reservedCodingEnd, -1);
    setControlDefault(ParameterIds::reservedCodingEndTwo, -1);
}

void OfflineKq310Values::fillEncoderStateValues()
{
    setControlDefault(ParameterIds::requestedEncoderState, 1);
}

void OfflineKq310Values::fillInputOutputValues()
{
    // Routing preset 0.
    const int inputs[] = {0, 4, 1, 2, 3, 5};
    int channel = 0;
    for (int input : inputs)
    {
        setControlDefault(ParameterIds::inputAssign(channel++), input);
    }
    setControlDefault(ParameterIds::outputMode, 1);
    setControlDefault(ParameterIds::outputTimeCode, 1);
    setControlDefault(ParameterIds::audioBit, 1);
}
