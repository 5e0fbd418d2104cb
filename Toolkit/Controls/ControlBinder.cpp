/*
 * Implements the binder's guards and routing. Each handler it connects wraps its body in a copy of
 * the dialog's guard, and which notifications reach an observer is left to the observer's own
 * routeNotifications, which calls handle, handleEvent or handleStep. The two static guards differ
 * only in where a VornaException goes: dropped, or shown in a message box. routeFocusLost hands
 * its connection straight to the observer to keep.
 */
#include "Toolkit/Controls/ControlBinder.h"

#include "Platform/Assertion.h"
#include "Platform/Framework/MessageBox.h"
#include "Platform/Window/Window.h"
#include "Toolkit/Controls/ControlObserver.h"
#include "Toolkit/Controls/Win32EditObserver.h"
#include "Toolkit/Parameter/Subject.h"
#include "Toolkit/Parameter/VornaException.h"

using Platform::Notification;

ControlBinder::ControlBinder(const Guard& aGuard) : myGuard(aGuard)
{
    // An empty guard would throw std::bad_function_call from every handler, so one is required.
    VORNA_ASSERT(aGuard != nullptr);
}

void ControlBinder::dropRefusals(const std::function<void()>& aBody)
{
    // Only a VornaException is caught; any other exception leaves the handler.
    try
    {
        aBody();
    }
    catch (const VornaException&)
    {
    }
}

void ControlBinder::tellRefusals(const std::function<void()>& aBody)
{
    try
    {
        aBody();
    }
    catch (const VornaException& anError)
    {
        Platform::MessageBox::show(anError.what());
    }
}

void ControlBinder::guarded(const std::function<void()>& aBody) const
{
    myGuard(aBody);
}

Platform::Connection ControlBinder::handle(Platform::Window& aControl, Notification aNotification,
                                           const std::function<void()>& aBody) const
{
    return handleEvent(aControl, aNotification, [aBody](Platform::Event&) { aBody(); });
}

Platform::Connection ControlBinder::handleEvent(Platform::Window& aControl, Notification aNotification,
                                                const std::function<void(Platform::Event& anEvent)>& aBody) const
{
    // Copied into the handler, so a notification never reads this binder, which may be gone by
    // then.
    const Guard guard = myGuard;
    return aControl.connect(aNotification, [guard, aBody](Platform::Event& anEvent) {
        guard([&aBody, &anEvent]() { aBody(anEvent); });
    });
}

Platform::Connection ControlBinder::handleStep(Platform::Window& aSpin,
                                               const std::function<void(int aStep)>& aBody) const
{
    // The delta counts positions, and the up arrow moves towards the range's
    // upper end, which the default range puts below its lower one: counted
    // that way round, the step goes up on the up arrow whatever the range.
    Platform::Window* const spin = &aSpin;
    return handleEvent(aSpin, Notification::SpinDelta, [spin, aBody](Platform::Event& anEvent) {
        // A result of 0 lets the up-down make its own move; the body is only told of it.
        anEvent.result = 0;
        // Example: when upwards() returns -1, a delta of -1 reaches aBody as a step of +1.
        aBody(anEvent.delta * spin->upwards());
    });
}

void ControlBinder::routeFocusLost(Win32EditObserver* anObserver) const
{
    // The observer keeps the connection, so the handler goes when the observer does.
    anObserver->keep(
        handle(*anObserver->editControl(), Notification::FocusLost, [anObserver]() { anObserver->refresh(); }));
}

ControlBinder::Attach ControlBinder::attachingTo(Subject& aSubject)
{
    // Holds a reference to aSubject, so the Attach must run while the subject lives; bind calls it
    // at once.
    return [&aSubject](Observer* anObserver) { aSubject.attach(anObserver); };
}

void ControlBinder::route(ControlObserver* anObserver) const
{
    VORNA_ASSERT(anObserver != NULL);
    // The binder adds no notifications of its own: the observer's kind alone decides them.
    anObserver->routeNotifications(*this);
}
