/*
 * Mirrors a parameter in a check box. update sets the tick and the enabled state from the
 * parameter. A click, routed through the binder, puts the shown tick back and requests a new
 * value.
 */
#include "Toolkit/Controls/Win32CheckBoxObserver.h"

#include "Platform/Assertion.h"
#include "Platform/Window/Window.h"
#include "Toolkit/Controls/ControlBinder.h"
#include "Toolkit/Parameter/Parameter.h"

Win32CheckBoxObserver::Win32CheckBoxObserver(Platform::Window* aCheckBox, std::int32_t aCheckedValue)
    : myCheckBox(aCheckBox), myCheckedValue(aCheckedValue)
{
    VORNA_ASSERT(aCheckBox != NULL);
    myCheckBox->setChecked(false);
}

void Win32CheckBoxObserver::update(Subject* aSubject)
{
    const Parameter* subject = ownParameter(aSubject);
    if (subject == nullptr)
    {
        return;
    }
    // myDisplayedState keeps what the box shows, so that click can restore it. For example,
    // checked value 3 and value 3 give true.
    myDisplayedState = subject->value().toUnsignedShort() == static_cast<std::uint16_t>(myCheckedValue);
    myCheckBox->setChecked(myDisplayedState);
    // The box is enabled only while the parameter is available and its limits include the checked
    // value. With limits 0..2, a checked value of 3 greys the box.
    myCheckBox->enable(subject->available() && subject->minimum().toShort() <= myCheckedValue &&
                       myCheckedValue <= subject->maximum().toShort());
}

void Win32CheckBoxObserver::click()
{
    if (parameter() == nullptr)
    {
        return;
    }
    const bool checked = myCheckBox->isChecked();
    // Only update, after the parameter has taken the request, moves the tick. Unchecking asks for
    // 0.
    myCheckBox->setChecked(myDisplayedState);
    requestValue(ParameterValue(checked ? myCheckedValue : 0));
}

void Win32CheckBoxObserver::routeNotifications(const ControlBinder& aBinder)
{
    keep(aBinder.handle(*checkBox(), Platform::Notification::Clicked, [this]() { click(); }));
}
