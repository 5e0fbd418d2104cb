#pragma once

class Win32SerialPort;

// One opening of a port, held by one user and given back exactly once when
// the lease ends: when its holder is destroyed, or when the holder's own
// construction fails after the lease was taken. Declared before whatever
// talks through the port, it is given back after they have gone.
class PortLease
{
public:
    // Takes over an opening that the caller has already made of aPort (not
    // owned; never nullptr).
    explicit PortLease(Win32SerialPort* aPort);
    ~PortLease();
    PortLease(const PortLease&) = delete;
    PortLease& operator=(const PortLease&) = delete;

    Win32SerialPort* port() const { return myPort; }

private:
    Win32SerialPort* myPort;
};
