/*
 * Implements the shared parts of a control observer. It keeps the connections of its control's
 * handlers and finds the parameter it watches by casting the attached subject. Requests and
 * commands reach the parameter only when that subject is a ControlParameter; otherwise they do
 * nothing.
 */
#include "Toolkit/Controls/ControlObserver.h"

#include "Toolkit/Parameter/ControlParameter.h"
#include "Toolkit/Parameter/Parameter.h"

#include <utility>

ControlObserver::ControlObserver()
{
}

void ControlObserver::keep(Platform::Connection aConnection)
{
    myConnections.push_back(std::move(aConnection));
}

Parameter* ControlObserver::ownParameter(Subject* aSubject) const
{
    // A notification from any subject other than the watched one is ignored.
    if (aSubject == nullptr || aSubject != mySubject)
    {
        return nullptr;
    }
    return dynamic_cast<Parameter*>(aSubject);
}

Parameter* ControlObserver::parameter() const
{
    return dynamic_cast<Parameter*>(mySubject);
}

ControlParameter* ControlObserver::controlParameter() const
{
    return dynamic_cast<ControlParameter*>(mySubject);
}

void ControlObserver::requestValue(const ParameterValue& aValue) const
{
    ControlParameter* control = controlParameter();
    if (control != nullptr)
    {
        control->setValue(aValue);
    }
}

void ControlObserver::forceValue(const ParameterValue& aValue) const
{
    ControlParameter* control = controlParameter();
    if (control != nullptr)
    {
        // Unlike requestValue, this writes even a value equal to the current one.
        control->forceWrite(aValue);
    }
}
