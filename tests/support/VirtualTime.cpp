/*
 * Serves as the time source for waits from construction to destruction: a sleep moves the fake
 * clock forward at once and adds to a separate slept total, while advance only moves the clock.
 */
#include "tests/support/VirtualTime.h"

#include <cstddef>

VirtualTime::VirtualTime()
{
    Platform::SteadyWait::setTimeSource(this);
}

VirtualTime::~VirtualTime()
{
    // Clears the registration so that waits stop using this object once it is destroyed.
    Platform::SteadyWait::setTimeSource(nullptr);
}

Platform::SteadyWait::Clock::time_point VirtualTime::now()
{
    return myNow;
}

void VirtualTime::sleepFor(Platform::SteadyWait::Clock::duration aDuration)
{
    myNow += aDuration;
    // Only sleeps add here, so sleptMilliseconds leaves out time added by advance.
    mySlept += aDuration;
}

void VirtualTime::advance(Platform::SteadyWait::Clock::duration aDuration)
{
    myNow += aDuration;
}

long long VirtualTime::elapsedMilliseconds() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(myNow - myStart).count();
}

long long VirtualTime::sleptMilliseconds() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(mySlept).count();
}
