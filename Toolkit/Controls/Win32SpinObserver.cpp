/*
 * Turns step notifications from a spin control into value requests on a parameter; update only
 * enables or disables the control. step maps the current value to a position, adds the step and
 * maps the result back. It drops any result outside int or 16-bit range.
 */
#include "Toolkit/Controls/Win32SpinObserver.h"

#include "Platform/Assertion.h"
#include "Platform/Window/Window.h"
#include "Toolkit/Controls/ControlBinder.h"
#include "Toolkit/Parameter/Parameter.h"

#include <cstdint>
#include <limits>

Win32SpinObserver::Win32SpinObserver(Platform::Window* aSpinControl)
    : mySpinControl(aSpinControl)
{
    VORNA_ASSERT(aSpinControl != NULL);
}

void Win32SpinObserver::update(Subject* aSubject)
{
    const Parameter* subject = ownParameter(aSubject);
    if (subject == nullptr)
    {
        return;
    }
    mySpinControl->enable(subject->available());
}

int Win32SpinObserver::positionToValue(int aPosition) const
{
    // Positions and values coincide here.
    return aPosition;
}

int Win32SpinObserver::valueToPosition(int aValue) const
{
    return aValue;
}

void Win32SpinObserver::step(int aDelta)
{
    const Parameter* subject = parameter();
    if (subject == nullptr)
    {
        return;
    }
    // The addition is done in long long, so a delta near the int limits cannot overflow. Position
    // 2147483647 plus 1 is caught below and ignored.
    const long long position = static_cast<long long>(valueToPosition(subject->value().toShort())) + aDelta;
    if (position < std::numeric_limits<int>::min() || position > std::numeric_limits<int>::max())
    {
        return;
    }
    const int value = positionToValue(static_cast<int>(position));
    // Cut to 16 bits, a step past one end would come back in at the other.
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
    {
        // Value 32767 plus a step of 1 gives 32768, and no request is made.
        return;
    }
    requestValue(ParameterValue(value));
}

void Win32SpinObserver::routeNotifications(const ControlBinder& aBinder)
{
    keep(aBinder.handleStep(*spinControl(), [this](int aStep) { step(aStep); }));
}
