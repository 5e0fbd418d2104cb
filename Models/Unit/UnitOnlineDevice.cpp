#include "Models/Unit/UnitOnlineDevice.h"

#include "Models/OnlineProtocolStack.h"
#include "Models/Unit/UnitParameterTable.h"
#include "Toolkit/Link/Win32SerialPort.h"

UnitOnlineDevice::UnitOnlineDevice(Win32SerialPort* aPort, std::uint16_t aDeviceAddress,
                                   const TableFactory& aTableFactory)
    : myPortLease(aPort)
    , myStack(std::make_unique<OnlineProtocolStack>(aPort, aDeviceAddress, OnlineProtocolStack::unitLine))
    , myTable(aTableFactory(myStack->outermost()))
{
}

// The members go last to first: the table while the stack below it still
// exists, then the stack, then the port's opening; nothing is sent.
UnitOnlineDevice::~UnitOnlineDevice() = default;

ParameterTable& UnitOnlineDevice::parameterTable()
{
    return *myTable;
}
