/*
 * ScopedValue assigns a value to a variable for as long as it lives and puts the old value back
 * when it is destroyed, including during exception unwinding and in nested scopes. Given a bool
 * for its owner, it restores nothing if that bool is false when it ends.
 */
#include "Platform/ScopedValue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

TEST(ScopedValueTest, HoldsTheValueInsideTheScopeAndPutsTheOldOneBackAtItsEnd)
{
    std::string text = "before";
    {
        const ScopedValue<std::string> scoped(text, "inside");
        EXPECT_EQ("inside", text);
        EXPECT_TRUE(scoped.ownerThere());
    }
    EXPECT_EQ("before", text);
}

TEST(ScopedValueTest, PutsTheOldValueBackWhenTheScopeEndsByAnException)
{
    bool busy = false;
    EXPECT_THROW(
        {
            const ScopedValue<bool> scoped(busy, true);
            EXPECT_TRUE(busy);
            throw std::runtime_error("failed");
        },
        std::runtime_error);
    EXPECT_FALSE(busy);
}

TEST(ScopedValueTest, NestedScopesUnwindToEachOnesOwnOldValue)
{
    int depth = 0;
    {
        const ScopedValue<int> outer(depth, depth + 1);
        {
            // depth + 1 is evaluated after the outer scope set depth to 1, so this makes it 2.
            const ScopedValue<int> inner(depth, depth + 1);
            EXPECT_EQ(2, depth);
        }
        EXPECT_EQ(1, depth);
    }
    EXPECT_EQ(0, depth);
}

TEST(ScopedValueTest, PutsNothingBackOnceTheOwnerIsGone)
{
    int value = 0;
    bool ownerThere = true;
    {
        // The third argument is held by reference: ownerThere() reflects each later change to it,
        // and the destructor skips the restore once it reads false.
        const ScopedValue<int> scoped(value, 5, ownerThere);
        // The owner goes inside the scope; what its memory holds afterwards
        // is no longer the scope's.
        ownerThere = false;
        value = 7;
        EXPECT_FALSE(scoped.ownerThere());
    }
    EXPECT_EQ(7, value);
}
