/*
 * Carries out each exchange with one unit as a sequence of small steps over the serial device.
 * Each outgoing message is the select bytes plus a tail, or the poll bytes, sent in one write;
 * answers are read a byte or a frame at a time. setValue sends a value frame, expects ACK, waits
 * the settle time and polls until the unit stops reporting busy. getValue and getValues send
 * request frames, poll for ready, authorise the unit, read its frame, acknowledge it and decode
 * it. Failures read the line empty before throwing.
 */
#include "Toolkit/Link/SmpteProtocol.h"

#include "Platform/SteadyWait.h"
#include "Toolkit/Link/SerialDevice.h"
#include "Toolkit/Link/SmpteMessage.h"
#include "Toolkit/Link/ValueListRequest.h"
#include "Toolkit/Link/ValueMessage.h"
#include "Toolkit/Parameter/BusyStatus.h"
#include "Toolkit/Parameter/ErrorStatus.h"
#include "Toolkit/Parameter/NotRespondingStatus.h"
#include "Toolkit/Parameter/OkStatus.h"
#include "Toolkit/Parameter/ProtocolException.h"
#include "Toolkit/Parameter/VornaException.h"

#include <cstddef>

namespace
{
// What construction reads away so that the first exchange starts on a quiet line.
const std::uint32_t startDrainCount = 500;
}

SmpteProtocol::SmpteProtocol(std::uint16_t aDeviceAddress, SerialDevice* aDevice)
    : myDevice(aDevice)
{
    // This is checked before any use, since every step dereferences myDevice.
    if (aDevice == nullptr)
    {
        throw ProtocolException("NULL serial device.");
    }
    myDevice->setTimeouts(readTimeout);
    // The time-out is set first, so reading away leftover bytes waits at most one read time-out.
    drain();
    // Address 0x1234 gives select FB 12 34 and poll FB 12 35.
    const unsigned char high = static_cast<unsigned char>(aDeviceAddress >> 8);
    const unsigned char low = static_cast<unsigned char>(aDeviceAddress & 0xFF);
    mySelect = ByteString{prefix, high, low};
    // Units expect the poll address without a carry: 0x82FF polls as 82 00.
    myPoll = ByteString{prefix, high, static_cast<unsigned char>(low + 1)};
}

void SmpteProtocol::drain()
{
    unsigned char pending[startDrainCount];
    // Up to 500 bytes that arrive within one read time-out are discarded.
    myDevice->read(pending, startDrainCount);
}

void SmpteProtocol::writeBytes(const ByteString& aBytes)
{
    myDevice->write(aBytes.data(), static_cast<std::uint32_t>(aBytes.size()));
}

bool SmpteProtocol::readByte(unsigned char& aByte)
{
    // A failed read on the port comes back as 0 bytes and so as false.
    return myDevice->read(&aByte, 1) == 1;
}

void SmpteProtocol::throwProtocolException(const std::string& aMessage)
{
    SmpteMessage::throwProtocolException(*myDevice, aMessage);
}

void SmpteProtocol::writeSelected(const ByteString& aTail)
{
    // A close asked for meanwhile ends the exchange here, between two messages.
    Platform::SteadyWait::checkpoint();
    writeBytes(mySelect + aTail);
}

void SmpteProtocol::poll()
{
    // Like writeSelected, this lets a close end the exchange before the poll goes out.
    Platform::SteadyWait::checkpoint();
    writeBytes(myPoll);
}

void SmpteProtocol::authorize()
{
    writeSelected(ByteString(1, authorization));
}

void SmpteProtocol::sendAck()
{
    writeBytes(ByteString(1, ack));
}

void SmpteProtocol::expectAck()
{
    unsigned char answer = 0;
    if (!readByte(answer))
    {
        throwProtocolException("No response when expecting an ACK.");
    }
    if (answer != ack)
    {
        // An answer of 5 reports "The device returned 5 instead of ACK".
        throwProtocolException("The device returned " + std::to_string(unsigned(answer)) + " instead of ACK");
    }
}

void SmpteProtocol::sendFrameExpectAck(const SmpteMessage& aMessage)
{
    Platform::SteadyWait::checkpoint();
    aMessage.writeFrame(*myDevice, mySelect);
    expectAck();
}

void SmpteProtocol::wait(std::uint32_t aMilliseconds)
{
    Platform::SteadyWait::wait(aMilliseconds, [this] { idle(); });
}

void SmpteProtocol::waitWhileBusy()
{
    // Starting as a busy answer makes the loop poll at least once.
    bool answered = true;
    unsigned char answer = busyAnswer;
    std::uint32_t rounds = 0;
    // Polling goes on while answers are busy or busy-again, for at most busyPollLimit rounds. Only
    // a plain busy answer pauses, so busy answers alone span about 750 × 20 ms = 15 s plus the
    // polls.
    while (answered && (answer == busyAnswer || answer == busyAgainAnswer) && rounds < busyPollLimit)
    {
        poll();
        answered = readByte(answer);
        if (answered && answer == busyAnswer)
        {
            wait(busyPause);
        }
        ++rounds;
    }
    // Silence after a busy answer ends the wait quietly, as silence always
    // does: only a unit whose last answer was busy is stuck.
    if (answered && answer == busyAnswer)
    {
        throwProtocolException("The device seems to be stuck in the busy state.");
    }
}

void SmpteProtocol::expectPollAnswer(unsigned char anExpected)
{
    unsigned char answer = busyAnswer;
    std::uint32_t rounds = 0;
    // Unlike waitWhileBusy, silence here is a failure: the unit must answer every poll until it
    // stops reporting busy.
    while ((answer == busyAnswer || answer == busyAgainAnswer) && rounds < busyPollLimit)
    {
        poll();
        if (!readByte(answer))
        {
            throwProtocolException("There was no response to a poll.");
        }
        if (answer == busyAnswer)
        {
            wait(busyPause);
        }
        ++rounds;
    }
    // An answer still busy when the limit is reached fails here too.
    if (answer != anExpected)
    {
        throwProtocolException("The device returned " + std::to_string(unsigned(answer)) + " instead of " +
                               std::to_string(unsigned(anExpected)));
    }
}

DeviceStatus SmpteProtocol::getStatus()
{
    try
    {
        poll();
        unsigned char answer = 0;
        if (!readByte(answer))
        {
            return NotRespondingStatus();
        }
        // Any answer other than ACK or busy counts as an error, including errorAnswer and
        // busy-again.
        switch (answer)
        {
        case ack:
            return OkStatus();
        case busyAnswer:
            return BusyStatus();
        default:
            return ErrorStatus();
        }
    }
    catch (const VornaException&)
    {
        return ErrorStatus();
    }
}

void SmpteProtocol::setValue(const ParameterId& anId, const ParameterValue& aValue, std::uint32_t aSettleTime)
{
    const ValueMessage message(anId, aValue);
    sendFrameExpectAck(message);
    // waitWhileBusy then ends on the first answer that is not busy, or on silence.
    wait(aSettleTime);
    waitWhileBusy();
}

void SmpteProtocol::request(const SmpteMessage& aRequest, ParameterValueMap& aValues)
{
    sendFrameExpectAck(aRequest);
    expectPollAnswer(readyAnswer);
    // The unit's answer frame is read only after authorization. A missing or corrupt frame throws
    // from readFrame after the line is drained.
    authorize();
    const ValueMessage answer(SmpteMessage::readFrame(*myDevice));
    // The ACK is sent before decoding, so a frame that decodes badly has still been acknowledged.
    sendAck();
    try
    {
        answer.decode(aValues);
    }
    catch (const ProtocolException& anError)
    {
        // An intact frame too short to hold a value fails like any other bad
        // answer: after reading away what follows it.
        throwProtocolException(anError.what());
    }
}

ParameterValue SmpteProtocol::getValue(const ParameterId& anId)
{
    SmpteMessage message;
    message.appendId(anId);
    ParameterValueMap values;
    request(message, values);
    const ParameterValueMap::const_iterator found = values.find(anId);
    return found != values.end() ? found->second : ParameterValue(0);
}

void SmpteProtocol::getValues(const std::vector<ParameterId>& aRequested, ParameterValueMap& aResult)
{
    // Each message is a full exchange that decodes into the same aResult. A failure partway leaves
    // the values of earlier messages in aResult.
    const ValueListRequest requests(aRequested);
    for (const ValueListRequest::Messages::value_type& entry : requests)
    {
        request(entry.second, aResult);
    }
}
