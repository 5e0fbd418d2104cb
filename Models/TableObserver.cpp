/*
 * Gives the table observers their lookups and their view of the subject. Controls and statuses are
 * found by id in the collections on every call. subjectValue and subjectAvailableAndSet read the
 * value and availability the observer last stored, not the parameter's current state. source hands
 * back the subject so that every change names it.
 */
#include "Models/TableObserver.h"

#include "Platform/Assertion.h"
#include "Toolkit/Parameter/ControlCollection.h"
#include "Toolkit/Parameter/ControlParameter.h"
#include "Toolkit/Parameter/StatusCollection.h"

TableObserver::TableObserver(Parameter* aSubject, StatusCollection* aStatusCollection,
                             ControlCollection* aControlCollection)
    : ParameterObserver(aSubject, aStatusCollection, aControlCollection)
{
}

ControlParameter& TableObserver::control(const ParameterId& anId) const
{
    return findControl(myControlCollection, anId);
}

Parameter& TableObserver::status(const ParameterId& anId) const
{
    return findStatus(myStatusCollection, anId);
}

Parameter* TableObserver::source() const
{
    return parameter();
}

int TableObserver::subjectValue() const
{
    return myValue.toShort();
}

bool TableObserver::subjectAvailableAndSet() const
{
    return myAvailable && myValue.toShort() != 0;
}

// These lookups are static so that derived constructors can find their subject in the base-class
// initializer, before the observer exists. The collection passed must not be null.
ControlParameter& TableObserver::findControl(ControlCollection* aControlCollection, const ParameterId& anId)
{
    VORNA_ASSERT(aControlCollection != NULL);
    return aControlCollection->find(anId);
}

Parameter& TableObserver::findStatus(StatusCollection* aStatusCollection, const ParameterId& anId)
{
    VORNA_ASSERT(aStatusCollection != NULL);
    return aStatusCollection->find(anId);
}
