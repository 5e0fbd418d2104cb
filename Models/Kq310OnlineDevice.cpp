#include "Models/Kq310OnlineDevice.h"

#include "Models/Kq310OfflineDevice.h"
#include "Models/Kq310ParameterTable.h"
#include "Models/OnlineProtocolStack.h"
#include "Toolkit/Link/Win32SerialPort.h"

Kq310OnlineDevice::Kq310OnlineDevice(Win32SerialPort* aPort, std::uint16_t aDeviceAddress)
    : myPortLease(aPort)
    , myStack(std::make_unique<OnlineProtocolStack>(aPort, aDeviceAddress, OnlineProtocolStack::kq310Line))
    , myTable(std::make_unique<Kq310ParameterTable>(myStack->outermost()))
{
}

// The members go last to first: the table while the stack below it still
// exists, then the stack, then the port's opening; nothing is sent.
Kq310OnlineDevice::~Kq310OnlineDevice() = default;

ParameterTable& Kq310OnlineDevice::parameterTable()
{
    return *myTable;
}

std::unique_ptr<TableDevice> Kq310OnlineDevice::makeTwin(const ParameterValueMap& aValues) const
{
    return std::make_unique<Kq310OfflineDevice>(aValues);
}
