#pragma once

#include "Platform/Wx/WxBackend.h"
#include "tests/Desktop/AccessibilityEvents.h"
#include "tests/Desktop/DesktopUser.h"

#include <gtest/gtest.h>
#include <chrono>
#include <functional>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/image.h>

namespace Platform
{
// A test of a real program driven by a person's real input: the desktop
// session with a window manager (windows get the focus as on a desktop), and
// the test fails on the toolkit's warnings and criticals during it.
class InputTest : public testing::Test
{
protected:
    // Skips the test (with the reason) when there is no desktop.
    void SetUp() override;
    // Fails on what the toolkit complained of during the test.
    void TearDown() override;

    static WxBackend& backend();
    // Whether a tool tip shows on the screen now; on the main thread.
    static bool isToolTipShown();
    // The smallest size the desktop's file dialog showing asks for, as its
    // toolkit measures it; an empty size when none shows; on the main thread.
    static wxSize fileChooserNeeds();
    // Whether the top-level window draws its focused control's ring; on the main thread.
    static bool isFocusRingShown(wxWindow& aTopLevel);
    // Whether the scrolled window shows a scroll bar that stays, not one that
    // shows only under the pointer; on the main thread.
    static bool showsRealScrollBar(wxWindow& aWindow, bool aHorizontal);
    // The top-level window's own drawing area on the screen, inside the
    // window manager's frame; on the main thread.
    static wxRect drawingAreaOnScreen(wxWindow& aTopLevel);

    // Samples aPosition (read on the main thread) every 20 ms for aHold while
    // the arrow is held, and gives the steps between samples close enough
    // together that at most one repeat of the arrow can lie between them; a
    // step over a longer gap (the loop held up by the machine) may hold two
    // repeats and is left out.
    static std::vector<int> heldArrowSteps(DesktopUser& aUser, const std::function<int()>& aPosition,
                                           std::chrono::milliseconds aHold);

    // Presses Tab (Shift+Tab with aBackward) and waits until the focus
    // moved in the model and the toolkit alike (or a second passed); gives
    // the model's focus before the key.
    static const Window* tabAndWait(DesktopUser& aUser, bool aBackward);

    // Presses Tab aPresses times (Shift+Tab with aBackward); at each
    // arrival in an edit, its name goes into aHeard and what would keep a
    // screen reader from hearing it by that name into aFaults (see
    // AccessibilityEvents::arrivalFaults).
    static void hearEditArrivals(DesktopUser& aUser, AccessibilityEvents& anEvents, int aPresses,
                                 std::vector<std::string>& aHeard, std::vector<std::string>& aFaults,
                                 bool aBackward = false);

    // Presses each of someKeys in the field aField (read on the main thread),
    // which has the focus, and waits until its text changed; what it then
    // shows goes into aShown, and the value a listener was last told of the
    // object named aName within moments after into aTold (empty when none).
    static void hearSteps(DesktopUser& aUser, AccessibilityEvents& anEvents, const std::function<const Window*()>& aField,
                          const std::string& aName, const std::vector<unsigned long>& someKeys,
                          std::vector<std::string>& aShown, std::vector<std::string>& aTold);

    DesktopUser user;

public:
    // The model window whose widget has the toolkit's keyboard focus (a tab
    // row's, for one of its tabs), or nullptr; on the main thread.
    static Window* toolkitFocus();
    // What the screen shows in aPlace now, as drawn; on the main thread.
    static wxImage screenImage(const wxRect& aPlace);
};
}
