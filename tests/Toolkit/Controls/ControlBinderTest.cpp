/*
 * Tests ControlBinder, which hooks observers to dialog controls and runs every notification
 * handler it installs through the guard function it was given. Each test adds controls and
 * parameters on the bench and lets the binder make or attach an observer into a unique_ptr the
 * caller owns. It then drives the controls through the scripted user and checks the parameter
 * values, the values written to the unit and how many guarded runs happened. The fixture's guard
 * counts runs and keeps the text of a VornaException, so a failed write shows up in caught instead
 * of leaving the handler. Other tests cover observer kinds the binder does not name, how long
 * handlers live against their observer and binder, and the two static guards that drop or show
 * refusals.
 */
#include "ControlBench.h"

#include "Toolkit/Controls/ButtonCoordinator.h"
#include "Toolkit/Controls/ControlBinder.h"
#include "Toolkit/Controls/ControlObserver.h"
#include "Toolkit/Controls/Win32ButtonControlOnlyObserver.h"
#include "Toolkit/Controls/Win32CheckBoxObserver.h"
#include "Toolkit/Controls/Win32ComboBoxObserver.h"
#include "Toolkit/Controls/Win32EditObserver.h"
#include "Toolkit/Controls/Win32SpinObserver.h"
#include "Toolkit/Controls/Win32WindowTextObserver.h"
#include "Toolkit/Parameter/IntegerTextConverter.h"
#include "Toolkit/Parameter/ProtocolException.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

using Platform::Notification;
using Platform::ScriptedUser;
using Platform::WindowKind;

namespace
{
// A bench whose binder's guard counts the handlers it runs and keeps the
// message of the error one of them threw.
class ControlBinderTest : public ControlBench
{
protected:
    // The guard wraps each handler body and catches only VornaException, so any other exception
    // still leaves the handler and fails the test.
    ControlBinderTest()
        : binder([this](const std::function<void()>& aBody) {
              ++guardedRuns;
              try
              {
                  aBody();
              }
              catch (const VornaException& anError)
              {
                  caught = anError.what();
              }
          })
    {
    }

    ControlBinder binder;
    int guardedRuns = 0;
    // Empty until a guarded handler throws a VornaException; then it holds that exception's
    // message.
    std::optional<std::string> caught;
};

struct SpinRangeCase
{
    const char* name;
    // Empty keeps the up-down's default range, 100 down to 0.
    std::optional<std::pair<int, int>> range;
    // The position set before binding; each case checks the control's step from it.
    int position;
};

TEST_F(ControlBinderTest, TheUpArrowStepsTheValueUpWhicheverWayRoundTheRangeIs)
{
    const SpinRangeCase cases[] = {
        {"the default range", std::nullopt, 50},
        {"a rising range", std::make_pair(0, 100), 50},
        {"a falling range", std::make_pair(100, 0), 50},
        {"a rising range of 16-bit addresses", std::make_pair(static_cast<std::int16_t>(0x8080), -2), -30000},
    };
    for (const SpinRangeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The pointer difference gives each case its own id (1300, 1301, ...) and, below, its own
        // parameter index, so no two cases share a control or a parameter.
        Platform::Window& spin = addControl(WindowKind::UpDown, 1300 + static_cast<int>(&c - cases));
        if (c.range)
        {
            spin.setRange(c.range->first, c.range->second);
        }
        spin.setPosition(c.position);
        ControlParameter& parameter = addParameter(static_cast<std::int8_t>(&c - cases), 0, 1000);
        // Starting at 500 leaves room to step either way inside 0..1000: one up gives 501, then
        // two downs give 499.
        report(parameter, 500);
        std::unique_ptr<Win32SpinObserver> observer;
        // No explicit type is given, so the observer made is the unique_ptr's own type,
        // Win32SpinObserver.
        binder.bind(observer, parameter, &spin);

        ASSERT_TRUE(user.spin(spin, ScriptedUser::Arrow::Up));
        EXPECT_EQ(501, parameter.value().toShort());
        // The parameter moves by exactly one, while the control keeps its own step of whatever
        // spin.upwards() gives for that range.
        EXPECT_EQ(c.position + spin.upwards(), spin.position()) << "the control's own move is let through";
        ASSERT_TRUE(user.spin(spin, ScriptedUser::Arrow::Down));
        ASSERT_TRUE(user.spin(spin, ScriptedUser::Arrow::Down));
        EXPECT_EQ(499, parameter.value().toShort());
    }
}

TEST_F(ControlBinderTest, TheMadeTypeDecidesTheRoutingNotTheMembersType)
{
    Platform::Window& spin = addControl(WindowKind::UpDown, 1310);
    Platform::Window& check = addControl(WindowKind::CheckBox, 1311);
    ControlParameter& stepped = addParameter(0, 0, 10);
    ControlParameter& clicked = addParameter(1, 0, 1);
    std::unique_ptr<Observer> spinObserver;
    std::unique_ptr<ControlObserver> checkObserver;
    // The explicit template argument decides: a spin observer is made and routed as one although
    // spinObserver only holds an Observer.
    binder.bind<Win32SpinObserver>(spinObserver, stepped, &spin);
    binder.bind<Win32CheckBoxObserver>(checkObserver, clicked, &check, 1);

    ASSERT_TRUE(user.spin(spin, ScriptedUser::Arrow::Up));
    EXPECT_EQ(1, stepped.value().toShort());
    ASSERT_TRUE(user.click(check));
    EXPECT_EQ(1, clicked.value().toShort());
    // One guarded run for each user action, the spin and the click.
    EXPECT_EQ(2, guardedRuns);
}

TEST_F(ControlBinderTest, ClicksAndPicksReachTheirObserversInsideTheGuard)
{
    // Strings 5000 to 5002 fill the combo box, so item 2 is "High" and picking it gives the value
    // 2.
    resources.strings().addRun(5000, {"Off", "Low", "High"});
    Platform::Window& box = addControl(WindowKind::ComboBox, 1020);
    Platform::Window& check = addControl(WindowKind::CheckBox, 1021);
    Platform::Window& button = addControl(WindowKind::Button, 1022);
    ControlParameter& level = addParameter(0, 0, 2);
    ControlParameter& enabled = addParameter(1, 0, 1);
    ControlParameter& command = addParameter(2, 0, 4);
    std::unique_ptr<Win32ComboBoxObserver> levelObserver;
    std::unique_ptr<Win32CheckBoxObserver> enabledObserver;
    // The coordinator is bound in place of the button; 3 is the value each click writes, as the
    // written values below show.
    ButtonCoordinator coordinator(&button);
    std::unique_ptr<Win32ButtonControlOnlyObserver> commandObserver;
    binder.bind(levelObserver, level, &box, 5000u, 5002u, resources.strings());
    binder.bind(enabledObserver, enabled, &check, 1);
    binder.bind(commandObserver, command, &coordinator, 3);
    // Binding runs no handler, so the guard has not run yet.
    EXPECT_EQ(0, guardedRuns);

    ASSERT_TRUE(user.pick(box, 2));
    EXPECT_EQ(2, level.value().toShort());
    ASSERT_TRUE(user.click(check));
    EXPECT_EQ(1, enabled.value().toShort());
    EXPECT_TRUE(check.isChecked());
    ASSERT_TRUE(user.click(button));
    ASSERT_TRUE(user.click(button));
    // Pick 2, check 1, then 3 for each of the two button clicks; the second 3 is written although
    // the value already is 3.
    EXPECT_EQ((std::vector<int>{2, 1, 3, 3}), writtenValues()) << "a command is written even when equal";
    EXPECT_EQ(4, guardedRuns);
    EXPECT_FALSE(caught.has_value());

    // From here every write to the unit fails, so the next pick's observer throws inside the
    // guard.
    unit.failWrites = true;
    ASSERT_TRUE(user.pick(box, 1));
    ASSERT_TRUE(caught.has_value()) << "the observer's error reached the guard";
    // The write of 1 was refused, so the selection goes back to item 2.
    EXPECT_EQ("High", box.itemText(box.selection())) << "the refused pick is put back";
}

TEST_F(ControlBinderTest, AnObserverTakesItsHandlersWithItWhenItGoesBeforeItsControls)
{
    Platform::Window& check = addControl(WindowKind::CheckBox, 1030);
    Platform::Window& edit = addControl(WindowKind::Edit, 1031);
    ControlParameter& enabled = addParameter(0, 0, 1);
    ControlParameter& number = addParameter(1, 0, 99);
    const IntegerTextConverter converter(2);
    std::unique_ptr<Win32CheckBoxObserver> checkObserver;
    std::unique_ptr<Win32EditObserver> editObserver;
    binder.bind(checkObserver, enabled, &check, 1);
    binder.bind(editObserver, number, &edit, &converter);
    ASSERT_TRUE(check.hasHandler(Platform::Notification::Clicked));

    // Both observers are destroyed while their controls stay in the dialog; the checks below show
    // their handlers went with them.
    checkObserver.reset();
    editObserver.reset();
    EXPECT_FALSE(check.hasHandler(Platform::Notification::Clicked));
    EXPECT_FALSE(edit.hasHandler(Platform::Notification::EditChanged));
    EXPECT_FALSE(edit.hasHandler(Platform::Notification::FocusLost));
    // The controls live on and take input; nothing is left to reach the observers.
    ASSERT_TRUE(user.click(check));
    // The click still reaches the check box, but the value stays 0 and the guard never runs.
    EXPECT_EQ(0, enabled.value().toShort());
    EXPECT_EQ(0, guardedRuns);
}

TEST_F(ControlBinderTest, AnEditCommitsWhatIsTypedAndShowsTheValueAgainWhenLeft)
{
    Platform::Window& edit = addControl(WindowKind::Edit, 1044);
    addControl(WindowKind::Edit, 1045);
    ControlParameter& number = addParameter(0, 0, 999);
    report(number, 7);
    // Width 3: the converter shows 7 as "007" and 42 as "042".
    const IntegerTextConverter converter(3);
    std::unique_ptr<Win32EditObserver> observer;
    // bind returns the observer it made, the same object the unique_ptr now owns.
    Win32EditObserver& bound = binder.bind(observer, number, &edit, &converter);
    EXPECT_EQ(observer.get(), &bound);
    EXPECT_EQ("007", edit.text()) << "attached to the subject";

    ASSERT_TRUE(user.type(edit, "42"));
    EXPECT_EQ(42, number.value().toShort());
    // "x" is not a number, so the value stays 42 and the edit keeps the refused text until it
    // loses focus.
    ASSERT_TRUE(user.type(edit, "x"));
    EXPECT_EQ(42, number.value().toShort());
    EXPECT_EQ("x", edit.text()) << "a refused text stays until the edit is left";
    ASSERT_TRUE(user.leave(edit));
    EXPECT_EQ("042", edit.text());
    EXPECT_GT(guardedRuns, 0);
}

TEST_F(ControlBinderTest, AnObserverThatOnlyShowsTakesNoNotification)
{
    Platform::Window& name = addControl(WindowKind::Static, 1052);
    std::unique_ptr<Win32WindowTextObserver> observer;
    std::vector<Observer*> attached;
    // This overload takes a callback that attaches the observer in place of a parameter; the
    // callback runs once, with the new observer.
    binder.bind(observer, [&](Observer* anObserver) { attached.push_back(anObserver); }, &name);
    EXPECT_EQ((std::vector<Observer*>{observer.get()}), attached) << "attached once, by the given call";
    // Each notification kind these tests use is checked, and none has a handler on the static.
    for (Notification notification : {Notification::Clicked, Notification::SelectionChanged,
                                      Notification::EditChanged, Notification::FocusLost, Notification::SpinDelta})
    {
        EXPECT_FALSE(name.hasHandler(notification));
    }
}

// A kind of observer that the binder knows nothing of: it takes a button's
// clicks because it says so.
class ClickCounter : public ControlObserver
{
public:
    explicit ClickCounter(Platform::Window* aButton) : myButton(aButton) {}
    void update(Subject*) override {}
    void routeNotifications(const ControlBinder& aBinder) override
    {
        // handle wraps the lambda in the binder's guard; its result is handed to keep.
        keep(aBinder.handle(*myButton, Notification::Clicked, [this]() {
            ++clicks;
            // The throw lets the test see that the guard catches it, not the test.
            throw ProtocolException("counted");
        }));
    }

    int clicks = 0;

private:
    Platform::Window* myButton;
};

// A kind that does not say which notifications it takes.
class Unsaid : public ControlObserver
{
public:
    // With only update given, the class is still abstract, as the test below checks.
    void update(Subject*) override {}
};

TEST_F(ControlBinderTest, ANewKindOfObserverIsRoutedAsItSaysInsideTheGuard)
{
    Platform::Window& button = addControl(WindowKind::Button, 1060);
    ControlParameter& parameter = addParameter(0, 0, 1);
    std::unique_ptr<Observer> member;
    binder.bind<ClickCounter>(member, parameter, &button);
    // The binder made a ClickCounter although member holds only an Observer; the cast reaches its
    // count.
    const ClickCounter& counter = dynamic_cast<ClickCounter&>(*member);

    ASSERT_TRUE(user.click(button));
    EXPECT_EQ(1, counter.clicks);
    EXPECT_EQ(1, guardedRuns);
    // The counter's throw was caught by the guard and its message kept.
    EXPECT_EQ("counted", caught.value_or("nothing caught"));
    // One that does not say cannot be made, so it cannot be bound deaf.
    EXPECT_TRUE(std::is_abstract_v<Unsaid>);
}

TEST_F(ControlBinderTest, AHandlerKeepsItsGuardWhenTheBinderIsGone)
{
    Platform::Window& check = addControl(WindowKind::CheckBox, 1010);
    ControlParameter& parameter = addParameter(0, 0, 1);
    std::unique_ptr<Win32CheckBoxObserver> observer;
    std::vector<std::string> seen;
    {
        // A local binder with its own guard; it is destroyed at the closing brace, before any
        // click.
        const ControlBinder scoped([&seen](const std::function<void()>& aBody) {
            try
            {
                aBody();
            }
            catch (const VornaException& anError)
            {
                seen.push_back(anError.what());
            }
        });
        scoped.bind(observer, parameter, &check, 1);
    }
    unit.failWrites = true;
    // The binder is gone by now, yet the handler still runs through the guard it was given, which
    // records one refusal.
    ASSERT_TRUE(user.click(check));
    EXPECT_EQ(1u, seen.size());
    // The failed write leaves the box unchecked.
    EXPECT_FALSE(check.isChecked());
}

TEST(ControlBinderGuardTest, DroppingRefusalsStopsTheProgramsErrorsOnly)
{
    bool ran = false;
    // dropRefusals runs the body and swallows the ProtocolException without showing anything.
    EXPECT_NO_THROW(ControlBinder::dropRefusals([&ran]() {
        ran = true;
        throw ProtocolException("refused");
    }));
    EXPECT_TRUE(ran);
    // An exception other than a refusal goes through.
    EXPECT_THROW(ControlBinder::dropRefusals([]() { throw std::logic_error("a fault"); }), std::logic_error);
}

TEST_F(ControlBinderTest, TellingRefusalsShowsTheirTextAndStopsTheProgramsErrorsOnly)
{
    // The scripted user is told to expect a message box with this text.
    user.expectMessageBox("refused");
    bool ran = false;
    EXPECT_NO_THROW(ControlBinder::tellRefusals([&ran]() {
        ran = true;
        throw ProtocolException("refused");
    }));
    EXPECT_TRUE(ran);
    ASSERT_EQ(1u, backend.messageBoxes().size());
    EXPECT_EQ("refused", backend.messageBoxes()[0].text);

    EXPECT_THROW(ControlBinder::tellRefusals([]() { throw std::logic_error("a fault"); }), std::logic_error);
    // A body that throws nothing shows no box.
    ControlBinder::tellRefusals([]() {});
    EXPECT_EQ(1u, backend.messageBoxes().size()) << "only a refusal is told";
}
}
