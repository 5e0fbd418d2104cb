#include "Toolkit/Controls/Win32EditObserver.h"

#include "Platform/Assertion.h"
#include "Platform/ScopedValue.h"
#include "Platform/Window/Window.h"
#include "Toolkit/Controls/ControlBinder.h"
#include "Toolkit/Parameter/Parameter.h"
#include "Toolkit/Parameter/TextConverter.h"

Win32EditObserver::Win32EditObserver(Platform::Window* anEditControl, const TextConverter* aConverter)
    : myEditControl(anEditControl), myConverter(aConverter)
{
    VORNA_ASSERT(anEditControl != NULL && aConverter != NULL);
    {
        const ScopedValue<bool> showing(myShowing, true);
        myEditControl->setText("");
    }
    // What the parameter could never take is not typed in at all.
    myEditControl->setTextCheck([aConverter](const std::string& aText) { return aConverter->accepts(aText); });
}

void Win32EditObserver::update(Subject* aSubject)
{
    const Parameter* subject = ownParameter(aSubject);
    if (subject == nullptr || myCommitting)
    {
        return;
    }
    // Setting the text notifies a change as typing does; a commit routed from
    // there must not send the shown value back to the unit (a masked word
    // would make it differ from itself).
    myDisplayedText = myConverter->format(subject->value());
    {
        const ScopedValue<bool> showing(myShowing, true);
        myEditControl->setText(myDisplayedText);
    }
    myEditControl->enable(subject->available());
}

bool Win32EditObserver::commit()
{
    if (myShowing)
    {
        return false;
    }
    // Held for the whole commit, also when the request throws.
    const ScopedValue<bool> committing(myCommitting, true);
    if (parameter() == nullptr || myEditControl == nullptr)
    {
        return false;
    }
    myScratch = myEditControl->text();
    // The one word that must never reach a unit's display.
    static const std::string word = "fuck";
    const std::string::size_type place = myScratch.find(word);
    if (place != std::string::npos)
    {
        myScratch.replace(place, word.size(), "$#*!");
    }
    if (myScratch == myDisplayedText)
    {
        return false;
    }
    ParameterValue value;
    if (!myConverter->parse(myScratch, value))
    {
        return false;
    }
    requestValue(value);
    myDisplayedText = myScratch;
    return true;
}

void Win32EditObserver::refresh()
{
    if (mySubject != nullptr)
    {
        update(mySubject);
    }
}

void Win32EditObserver::routeNotifications(const ControlBinder& aBinder)
{
    keep(aBinder.handle(*editControl(), Platform::Notification::EditChanged, [this]() { commit(); }));
    aBinder.routeFocusLost(this);
}
