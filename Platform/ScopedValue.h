#pragma once

#include <utility>

// Gives a variable a value for the length of a scope and puts the old value back
// when the scope ends, by return or by exception. A variable whose owner may be
// destroyed inside the scope is given with a flag that the owner clears when it
// goes: once the flag is false, nothing is put back.
template <typename T>
class ScopedValue
{
public:
    ScopedValue(T& aVariable, T aValue) : ScopedValue(aVariable, std::move(aValue), theAlwaysThere) {}
    ScopedValue(T& aVariable, T aValue, const bool& anOwnerThere)
        : myVariable(aVariable), myOldValue(std::exchange(aVariable, std::move(aValue))), myOwnerThere(anOwnerThere)
    {
    }
    ~ScopedValue()
    {
        if (myOwnerThere)
        {
            myVariable = std::move(myOldValue);
        }
    }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

    // Whether the variable's owner still exists.
    bool ownerThere() const { return myOwnerThere; }

private:
    inline static const bool theAlwaysThere = true;

    T& myVariable;
    T myOldValue;
    const bool& myOwnerThere;
};
