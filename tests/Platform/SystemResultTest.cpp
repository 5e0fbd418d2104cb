#include "Platform/SystemResult.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <type_traits>

using Platform::SystemResult;

TEST(SystemResult, ASuccessCarriesItsValueAndNoReason)
{
    SystemResult<std::unique_ptr<int>> made(std::make_unique<int>(7));
    ASSERT_TRUE(made);
    EXPECT_EQ(7, **made);
    EXPECT_EQ("", made.reason());
    EXPECT_EQ("", made.text());
    const SystemResult<> plain;
    EXPECT_TRUE(plain.succeeded());
}

// A result without a value becomes one with a value only when asked to, as a
// failure: a success without a value, returned where a value is due, does not
// build.
static_assert(!std::is_convertible_v<SystemResult<>, SystemResult<int>>);
static_assert(std::is_constructible_v<SystemResult<int>, SystemResult<>>);

// A failure keeps the step and the system's reason, or a reason in words,
// through the conversions between results with and without a value.
TEST(SystemResult, AFailureKeepsItsStepAndReasonThroughConversions)
{
    const SystemResult<> denied = SystemResult<>::failure("open /dev/ttyS0", EACCES);
    EXPECT_FALSE(denied);
    EXPECT_EQ(EACCES, denied.errorNumber());
    EXPECT_EQ("open /dev/ttyS0: Permission denied", denied.text());

    const SystemResult<int> counted(denied);
    EXPECT_FALSE(counted);
    EXPECT_EQ("open /dev/ttyS0", counted.step());
    EXPECT_EQ("Permission denied", counted.reason());

    const SystemResult<int> inWords = SystemResult<int>::failure("lock", "another program kept its folder locked");
    const SystemResult<> back = inWords;
    EXPECT_FALSE(back);
    EXPECT_EQ(0, back.errorNumber());
    EXPECT_EQ("lock: another program kept its folder locked", back.text());

    const SystemResult<> fromASuccess = SystemResult<int>(4);
    EXPECT_TRUE(fromASuccess);
}

// A call's value, or what stands for it when the call failed.
TEST(SystemResult, ValueOrGivesTheValueOnSuccessAndTheFallbackOnFailure)
{
    EXPECT_EQ(4, SystemResult<int>(4).valueOr(7));
    EXPECT_EQ(7, SystemResult<int>::failure("read", EIO).valueOr(7));
}
