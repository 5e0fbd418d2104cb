/*
 * Shows a parameter's value as window text passed through UnitText::toDisplay. The constructor
 * clears the text, and each update also follows the parameter's availability.
 */
#include "Toolkit/Controls/Win32WindowTextObserver.h"

#include "Platform/Assertion.h"
#include "Platform/Window/Window.h"
#include "Toolkit/Parameter/Parameter.h"
#include "Toolkit/Parameter/UnitText.h"

Win32WindowTextObserver::Win32WindowTextObserver(Platform::Window* aWindow)
    : myWindow(aWindow)
{
    VORNA_ASSERT(aWindow != NULL);
    myWindow->setText("");
}

void Win32WindowTextObserver::update(Subject* aSubject)
{
    const Parameter* subject = ownParameter(aSubject);
    if (subject == nullptr)
    {
        return;
    }
    myWindow->setText(UnitText::toDisplay(subject->value().toString()));
    myWindow->enable(subject->available());
}
