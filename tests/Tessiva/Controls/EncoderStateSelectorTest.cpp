/*
 * Tests a selector that takes two list boxes and, each time the requested parameter it is attached
 * to reports a value, shows one list and hides the other. The first test steps through requested
 * values and checks which list is visible. The second gives both lists string observers on one
 * state parameter, with text runs that differ only at the first entry, so the visible text tells
 * which list is showing. The third checks that construction refuses a null window.
 */
#include "ControlBench.h"

#include "Tessiva/Controls/EncoderStateSelector.h"
#include "Toolkit/Controls/Win32StringListBoxObserver.h"
#include "Toolkit/Parameter/VornaException.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <array>

using Platform::WindowKind;

namespace
{
using EncoderStateSelectorTest = ControlBench;

// One step of the first test: the value reported for the requested parameter, and whether list B
// should then be the visible list.
struct EncoderStateCase
{
    int requested;
    bool showsB;
};

TEST_F(EncoderStateSelectorTest, TheEncoderStateSelectorShowsExactlyOneOfTheTwoLists)
{
    Platform::Window& listA = addControl(WindowKind::ListBox, 1003);
    Platform::Window& listB = addControl(WindowKind::ListBox, 1004);
    ControlParameter& requested = addParameter(0, -1, 2);
    EncoderStateSelector selector(&listA, &listB);
    requested.attach(&selector);
    // Before anything is reported, list A is visible and list B is hidden.
    EXPECT_TRUE(listA.isShown());
    EXPECT_FALSE(listB.isShown());
    // From these cases, 1 and 2 show list B, while 0 and -1 show list A. The second 2, after 0,
    // checks that the selector switches back to B.
    const EncoderStateCase cases[] = {{1, true}, {-1, false}, {2, true}, {0, false}, {2, true}};
    for (const EncoderStateCase& c : cases)
    {
        SCOPED_TRACE(c.requested);
        report(requested, c.requested);
        EXPECT_EQ(!c.showsB, listA.isShown());
        EXPECT_EQ(c.showsB, listB.isShown());
    }
    // Making the parameter unavailable leaves B visible, since the last value was 2. Both lists
    // stay enabled, because the selector changes only which list is visible.
    requested.setAvailable(false);
    EXPECT_TRUE(listB.isShown()) << "availability is not shown";
    EXPECT_TRUE(listA.isEnabled());
    EXPECT_TRUE(listB.isEnabled());
}

TEST_F(EncoderStateSelectorTest, AnIdleEncoderReadsStoppedOrNotEncodingAsTheRequestChooses)
{
    // The two observers use the runs 20100..20103 and 20104..20107. These differ only at index 0,
    // which reads "Stopped" in one and "Not Encoding" in the other.
    resources.strings().addRun(20100, {"Stopped", "Encoding", "Clearing...", "Pre-Rolling...", "Not Encoding",
                                       "Encoding", "Clearing...", "Pre-Rolling..."});
    Platform::Window& listA = addControl(WindowKind::ListBox, 1003);
    Platform::Window& listB = addControl(WindowKind::ListBox, 1004);
    ControlParameter& requested = addParameter(0, 0, 2);
    Parameter state(&protocol, ParameterId('F', 0), ParameterValue(0), ParameterValue(3));
    Win32StringListBoxObserver stateA(&listA, 20100, 20103, resources.strings());
    Win32StringListBoxObserver stateB(&listB, 20104, 20107, resources.strings());
    EncoderStateSelector selector(&listA, &listB);
    state.attach(&stateA);
    state.attach(&stateB);
    requested.attach(&selector);

    // Checks that exactly one list is visible and returns the text of the selected item in that
    // list.
    const auto shownState = [&] {
        const Platform::Window& shown = listA.isShown() ? listA : listB;
        EXPECT_NE(listA.isShown(), listB.isShown());
        return shown.itemText(shown.selection());
    };
    EXPECT_EQ("Stopped", shownState());
    // A request of 1 shows list B, so state 0 now reads "Not Encoding" from the second run.
    requested.setValue(ParameterValue(1));
    EXPECT_EQ("Not Encoding", shownState());
    ParameterValueMap values;
    values[state.id()] = ParameterValue(3);
    state.update(values);
    EXPECT_EQ("Pre-Rolling...", shownState());
    requested.setValue(ParameterValue(0));
    // Both runs read "Pre-Rolling..." at index 3, so switching back to list A leaves the text
    // unchanged.
    EXPECT_EQ("Pre-Rolling...", shownState());
}

TEST_F(EncoderStateSelectorTest, TheEncoderStateSelectorRefusesAMissingWindow)
{
    Platform::Window& list = addControl(WindowKind::ListBox, 1003);
    const std::array<std::array<Platform::Window*, 2>, 3> missing = {
        {{{nullptr, &list}}, {{&list, nullptr}}, {{nullptr, nullptr}}}};
    for (const auto& windows : missing)
    {
        // The trace names the pair by its index in missing.
        SCOPED_TRACE(&windows - missing.data());
        EXPECT_TRUE(throws<VornaException>("NULL encoder state window.",
                                           [&] { EncoderStateSelector selector(windows[0], windows[1]); }));
    }
}
}
