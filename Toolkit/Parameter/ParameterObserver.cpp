#include "Toolkit/Parameter/ParameterObserver.h"

#include "Platform/Assertion.h"
#include "Platform/ScopedValue.h"
#include "Toolkit/Parameter/Parameter.h"

ParameterObserver::ParameterObserver(Parameter* aSubject, StatusCollection* aStatusCollection,
                                     ControlCollection* aControlCollection)
    : myControlCollection(aControlCollection), myStatusCollection(aStatusCollection)
{
    VORNA_ASSERT(aSubject != NULL);
    myValue = aSubject->value();
    myAvailable = aSubject->available();
    aSubject->attach(this);
}

void ParameterObserver::update(Subject* aSubject)
{
    if (aSubject == nullptr || aSubject != mySubject)
    {
        return;
    }
    const Parameter* subject = static_cast<const Parameter*>(aSubject);
    myAvailable = subject->available();
    // Registered for as long as it runs, also when a hook throws (rules do);
    // after the observer is gone nothing is put back.
    Update update{true, myInnermostUpdate};
    const ScopedValue<Update*> innermost(myInnermostUpdate, &update, update.observerThere);
    if (subject->value() != myValue)
    {
        myValue = subject->value();
        onNewValue();
        // The hook may have destroyed this observer, or its parameter.
        if (!innermost.ownerThere() || mySubject == nullptr)
        {
            return;
        }
    }
    onSubjectUpdated();
}

ParameterObserver::~ParameterObserver()
{
    for (Update* update = myInnermostUpdate; update != nullptr; update = update->outer)
    {
        update->observerThere = false;
    }
}

void ParameterObserver::onSubjectUpdated()
{
}

void ParameterObserver::onNewValue()
{
}

Parameter* ParameterObserver::parameter() const
{
    return static_cast<Parameter*>(mySubject);
}
