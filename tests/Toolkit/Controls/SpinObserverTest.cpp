/*
 * Checks a spin observer that turns up-down arrow steps into requests for a parameter's next
 * value. The fixture routes every step the binder sees to whichever observer the test has created,
 * so each test must create its observer before the user spins. Tests then attach the observer to a
 * parameter and check the written values, the parameter's value or the control's state. A derived
 * observer overrides the value-to-position conversions to show how a step is placed.
 */
#include "ControlBench.h"

#include "Toolkit/Controls/ControlBinder.h"
#include "Toolkit/Controls/Win32SpinObserver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Platform::Notification;
using Platform::ScriptedUser;
using Platform::WindowKind;

namespace
{
// Positions in decimal over packed-BCD values, as the time-code pages step them.
class BcdSpin : public Win32SpinObserver
{
public:
    using Win32SpinObserver::Win32SpinObserver;
    // Reads the two low nibbles as decimal digits: 0x09 gives 9 and 0x10 gives 10.
    int valueToPosition(int aValue) const override { return (aValue >> 4 & 15) * 10 + (aValue & 15); }
    // Inverse of the conversion above: position 10 gives (1 << 4) | 0 = 0x10, and position 9 gives
    // 0x09.
    int positionToValue(int aPosition) const override { return (aPosition / 10) << 4 | aPosition % 10; }
};

class SpinObserverTest : public ControlBench
{
protected:
    // binder is declared before stepping, so it is built first, since members initialise in
    // declaration order. The lambda reads observer only when a step arrives, so a spin before a
    // test creates its observer would dereference a null pointer.
    SpinObserverTest()
        : spin(addControl(WindowKind::UpDown, 1250)),
          // Stepped as the binder steps every up-down, on the observer the test makes.
          stepping(binder.handleStep(spin, [this](int aStep) { observer->step(aStep); }))
    {
    }

    Platform::Window& spin;
    std::unique_ptr<Win32SpinObserver> observer;
    // Lets every error through to the test.
    ControlBinder binder{[](const std::function<void()>& aBody) { aBody(); }};
    Platform::Connection stepping;
};

TEST_F(SpinObserverTest, StepsRequestTheNextValueWithinTheRange)
{
    ControlParameter& parameter = addParameter(2, 0, 3);
    observer = std::make_unique<Win32SpinObserver>(&spin);
    parameter.attach(observer.get());

    // The up-down's default range runs from 100 down to 0: its up arrow tells -1.
    ASSERT_TRUE(user.spin(1250, ScriptedUser::Arrow::Up));
    ASSERT_TRUE(user.spin(1250, ScriptedUser::Arrow::Up));
    EXPECT_EQ(2, parameter.value().toShort());
    ASSERT_TRUE(user.spin(1250, ScriptedUser::Arrow::Down));
    EXPECT_EQ(1, parameter.value().toShort());
    // Two up arrows and one down arrow, starting from the first write, give the writes 1, 2, 1.
    EXPECT_EQ((std::vector<int>{1, 2, 1}), writtenValues());

    report(parameter, 3);
    ASSERT_TRUE(user.spin(1250, ScriptedUser::Arrow::Up));
    // After the report of 3, a further up arrow would ask for 4, past the maximum of 3, so no
    // fourth write is made.
    EXPECT_EQ(3, parameter.value().toShort()) << "beyond the maximum: dropped";
    EXPECT_EQ(3u, unit.writes.size());
}

TEST_F(SpinObserverTest, TheControlFollowsOnlyTheAvailability)
{
    ControlParameter& parameter = addParameter(2, 0, 3);
    observer = std::make_unique<Win32SpinObserver>(&spin);
    parameter.attach(observer.get());
    const int position = spin.position();
    parameter.setAvailable(false);
    EXPECT_FALSE(spin.isEnabled());
    EXPECT_FALSE(user.spin(1250, ScriptedUser::Arrow::Up));
    parameter.setAvailable(true);
    EXPECT_TRUE(spin.isEnabled());
    report(parameter, 2);
    // Reporting a value leaves the up-down's position where it was; only availability changes the
    // control.
    EXPECT_EQ(position, spin.position());
}

TEST_F(SpinObserverTest, ConversionsOfADerivedObserverPlaceTheStep)
{
    ControlParameter& parameter = addParameter(2, 0, 0x59);
    report(parameter, 0x09);
    observer = std::make_unique<BcdSpin>(&spin);
    parameter.attach(observer.get());
    // The position of 0x09 is 9. A step of 1 gives 10, which converts back to 0x10, not 0x0A.
    observer->step(1);
    EXPECT_EQ(0x10, parameter.value().toShort());
    observer->step(-1);
    EXPECT_EQ(0x09, parameter.value().toShort());
}

TEST_F(SpinObserverTest, AStepPastTheSixteenBitRangeDoesNotWrapAround)
{
    ControlParameter& parameter = addParameter(2, -32768, 32767);
    report(parameter, 32767);
    observer = std::make_unique<Win32SpinObserver>(&spin);
    parameter.attach(observer.get());
    observer->step(1);
    report(parameter, -32768);
    observer->step(-1);
    // Neither a step up from 32767 nor a step down from -32768 writes anything.
    EXPECT_TRUE(unit.writes.empty());
}

TEST_F(SpinObserverTest, WithoutAParameterAStepAsksNothing)
{
    observer = std::make_unique<Win32SpinObserver>(&spin);
    observer->step(1);
    // A step with no parameter attached makes no write.
    EXPECT_TRUE(unit.writes.empty());
}
}
