/*
 * Gives back one opening of a serial port by closing it when the lease is destroyed.
 */
#include "Toolkit/Link/PortLease.h"

#include "Platform/Assertion.h"
#include "Toolkit/Link/Win32SerialPort.h"

PortLease::PortLease(Win32SerialPort* aPort)
    : myPort(aPort)
{
    VORNA_ASSERT(aPort != NULL);
}

PortLease::~PortLease()
{
    myPort->close();
}
