#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// This program's accessibility tree as a screen reader reads it (over the
// desktop's accessibility bus, from a process of its own while the toolkit
// here keeps answering), and what a listener would stumble on in it.
namespace AccessibilityTree
{
struct Node
{
    std::string path; // indexes from the program down: "0.3.1"
    std::string role;
    std::string name;
    std::string description;
    std::vector<std::string> states;
    std::vector<std::pair<std::string, std::string>> relations; // type, target's path
    std::vector<std::string> values;                             // its text, or its items
    // Where it lies in its window; empty where it tells none.
    std::vector<int> extents; // x, y, width, height

    bool has(const std::string& aState) const;
    // The path of the top-level window it is in.
    std::string window() const;
};

// Why no tree can be read on this machine: the test display found no bus
// daemon or no accessibility bus to start (the desktop's accessibility
// packages are missing); empty where it can.
std::string whyUnreadable();

// The tree of every window of this program; empty with aProblem when it
// could not be read (no accessibility bridge, no bus).
std::vector<Node> read(std::string& aProblem);

// One line for each fault: an object of a role the tests do not know, a
// meter with neither a level nor unavailable, a light without its state, a
// window without a name, two push buttons of one window with one name, a control named by its value, a label relation
// to a label that is not the control's own or into another window, a focusable
// control without a name, an empty panel without a name that lies over
// controls it does not hold, for each window captioned in aDialogs, one that
// does not say it is a modal dialog (or alert), and for each message box's
// text in anAlerts, no window that shows it, or one that does not say it is a
// modal alert.
std::vector<std::string> faults(const std::vector<Node>& aTree, const std::vector<std::string>& aDialogs,
                                const std::vector<std::string>& anAlerts = {});

// The role of the top-level window named aName, read now; empty when none is.
std::string roleOfWindow(const std::string& aName);

// Reads the tree and fails the running test on each of its faults, each
// line beginning with aWhere.
void expectHeardAsSeen(const std::string& aWhere, const std::vector<std::string>& aDialogs = {},
                       const std::vector<std::string>& anAlerts = {});
}

// A desktop test of Fixture's that reads the accessibility tree or listens on
// its bus: skipped, saying why, on a machine where no tree can be read.
template <typename Fixture>
class ScreenReaderTest : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        if (const std::string why = AccessibilityTree::whyUnreadable(); !why.empty())
        {
            GTEST_SKIP() << why;
        }
    }
};
