/*
 * Binds a command button to a parameter through a ButtonCoordinator. Each update of the watched
 * parameter enables the button only when the parameter is available and its range holds the
 * command value. A click restores the look the coordinator gives for the status, and unless the
 * status already shows the button pressed, it writes the command value by force.
 */
#include "Toolkit/Controls/Win32ButtonControlOnlyObserver.h"

#include "Platform/Assertion.h"
#include "Toolkit/Controls/ControlBinder.h"
#include "Toolkit/Controls/ButtonCoordinator.h"
#include "Toolkit/Parameter/Parameter.h"

Win32ButtonControlOnlyObserver::Win32ButtonControlOnlyObserver(ButtonCoordinator* aCoordinator,
                                                               std::int16_t aCommandValue)
    : myCoordinator(aCoordinator), myCommandValue(aCommandValue)
{
    VORNA_ASSERT(aCoordinator != NULL);
}

void Win32ButtonControlOnlyObserver::update(Subject* aSubject)
{
    const Parameter* subject = ownParameter(aSubject);
    if (subject == nullptr)
    {
        return;
    }
    myValue = subject->value();
    // Example: with a range of 0 to 3, a command value of 4 leaves the button disabled.
    myCoordinator->enable(subject->available() && subject->minimum().toShort() <= myCommandValue &&
                          myCommandValue <= subject->maximum().toShort());
}

void Win32ButtonControlOnlyObserver::click()
{
    if (parameter() == nullptr)
    {
        // Before attachment or after the parameter has gone, a click does nothing.
        return;
    }
    // The user's push released or pressed the button; it shows what the status says.
    myCoordinator->applyPressedLook();
    if (myCoordinator->pressedByStatus())
    {
        // Already pressed by the status: the click only restores the look and writes nothing.
        return;
    }
    // Forced, so a click repeats the command even when the parameter already holds that value.
    forceValue(ParameterValue(myCommandValue));
}

void Win32ButtonControlOnlyObserver::routeNotifications(const ControlBinder& aBinder)
{
    keep(aBinder.handle(*coordinator()->button(), Platform::Notification::Clicked, [this]() { click(); }));
}
