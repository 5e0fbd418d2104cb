#include "tests/Desktop/AccessibilityTree.h"

#include "tests/Desktop/DesktopSession.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <glib.h>
#include <map>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace AccessibilityTree
{
namespace
{
const auto walkerTime = std::chrono::seconds(90);
// How often, in milliseconds, the wait looks whether the walker has ended.
const guint walkerLook = 5;

std::vector<std::string> split(const std::string& aText, char aSeparator)
{
    std::vector<std::string> parts;
    if (aText.empty())
    {
        return parts;
    }
    std::size_t start = 0;
    while (true)
    {
        const std::size_t end = aText.find(aSeparator, start);
        parts.push_back(aText.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
        {
            return parts;
        }
        start = end + 1;
    }
}

Node parse(const std::string& aLine)
{
    std::vector<std::string> fields = split(aLine, '\t');
    fields.resize(8);
    Node node;
    node.path = fields[0];
    node.role = fields[1];
    node.name = fields[2];
    node.description = fields[3];
    node.states = split(fields[4], ',');
    for (const std::string& relation : split(fields[5], ','))
    {
        const std::size_t equals = relation.find('=');
        node.relations.emplace_back(relation.substr(0, equals),
                                    equals == std::string::npos ? std::string() : relation.substr(equals + 1));
    }
    node.values = split(fields[6], '|');
    for (const std::string& number : split(fields[7], ','))
    {
        node.extents.push_back(std::atoi(number.c_str()));
    }
    return node;
}

std::string describe(const Node& aNode)
{
    return aNode.role + " \"" + aNode.name + "\" at " + aNode.path;
}

// Roles whose objects a listener operates or reads a value from.
bool isControl(const Node& aNode)
{
    static const char* const roles[] = {"combo box", "text", "spin button", "level bar", "progress bar", "image",
                                        "push button", "toggle button", "check box", "radio button", "slider"};
    return std::find(std::begin(roles), std::end(roles), aNode.role) != std::end(roles);
}

// Every role this program's objects may take, each with what a listener
// must be able to hear of an object of it; a role not here is one the tests
// do not know, and fails them until it is added with its rule.
enum class Rule
{
    Nothing,  // heard by its name or by what it holds
    Level,    // a meter: its level in words, or unavailable
    Picture,  // a light, an icon: its name or its state in words
    Grouped,  // a radio button: its group's name, said as the focus enters the group
};

const std::map<std::string, Rule>& knownRoles()
{
    static const std::map<std::string, Rule> roles = {
        {"alert", Rule::Nothing},
        {"check box", Rule::Nothing},
        {"check menu item", Rule::Nothing},
        {"combo box", Rule::Nothing},
        {"dialog", Rule::Nothing},
        {"filler", Rule::Nothing},
        {"frame", Rule::Nothing},
        // A message box's icon says again what the box's kind says.
        {"icon", Rule::Nothing},
        {"image", Rule::Picture},
        {"label", Rule::Nothing},
        {"level bar", Rule::Level},
        {"list", Rule::Nothing},
        {"list item", Rule::Nothing},
        {"menu", Rule::Nothing},
        {"menu bar", Rule::Nothing},
        {"menu item", Rule::Nothing},
        {"page tab", Rule::Nothing},
        {"page tab list", Rule::Nothing},
        {"panel", Rule::Nothing},
        {"progress bar", Rule::Nothing},
        {"push button", Rule::Nothing},
        {"radio button", Rule::Grouped},
        {"scroll bar", Rule::Nothing},
        {"scroll pane", Rule::Nothing},
        {"separator", Rule::Nothing},
        {"spin button", Rule::Nothing},
        // A painted text: its text is read as a label's.
        {"static", Rule::Nothing},
        {"text", Rule::Nothing},
        {"toggle button", Rule::Nothing},
        {"tool bar", Rule::Nothing},
        {"window", Rule::Nothing}};
    return roles;
}

// What a listener cannot hear of aNode by its role's rule; empty when nothing.
std::string roleFault(const Node& aNode)
{
    const auto known = knownRoles().find(aNode.role);
    if (known == knownRoles().end())
    {
        return "a role the screen-reader tests do not know";
    }
    if (!aNode.has("showing"))
    {
        return std::string();
    }
    if (known->second == Rule::Level && aNode.description.empty() && aNode.has("enabled"))
    {
        return "a meter with neither a level nor unavailable";
    }
    const bool grouped = std::any_of(aNode.relations.begin(), aNode.relations.end(),
                                     [](const auto& aRelation) { return aRelation.first == "LABELLED_BY"; });
    if (known->second == Rule::Grouped && !grouped)
    {
        return "a radio button without its group's name";
    }
    if (known->second == Rule::Picture && aNode.name.empty() && aNode.description.empty())
    {
        return "a picture with neither a name nor a state";
    }
    return std::string();
}

// A radio button and the group whose name a reader says on entering it, either way round.
bool isGroupOfRadio(const Node& aNode, const Node& aTarget)
{
    return (aNode.role == "radio button" && aTarget.role == "panel") ||
           (aNode.role == "panel" && aTarget.role == "radio button");
}

// A text without its spaces and line breaks: a message box breaks its text
// into lines where it likes.
std::string unbroken(const std::string& aText)
{
    std::string result;
    for (char character : aText)
    {
        if (!std::isspace(static_cast<unsigned char>(character)))
        {
            result += character;
        }
    }
    return result;
}

// Whether anOuter's place on the screen takes in the whole of anInner's.
bool covers(const Node& anOuter, const Node& anInner)
{
    if (anOuter.extents.size() != 4 || anInner.extents.size() != 4 || anInner.extents[2] <= 0 ||
        anInner.extents[3] <= 0)
    {
        return false;
    }
    return anOuter.extents[0] <= anInner.extents[0] && anOuter.extents[1] <= anInner.extents[1] &&
           anInner.extents[0] + anInner.extents[2] <= anOuter.extents[0] + anOuter.extents[2] &&
           anInner.extents[1] + anInner.extents[3] <= anOuter.extents[1] + anOuter.extents[3];
}

// The top-level windows in which an object exposes aText as its text.
std::vector<const Node*> windowsShowing(const std::vector<Node>& aTree, const std::string& aText)
{
    const std::string wanted = unbroken(aText);
    std::vector<const Node*> windows;
    for (const Node& node : aTree)
    {
        if (node.path.find('.') != std::string::npos || !node.has("showing"))
        {
            continue;
        }
        const bool shows = std::any_of(aTree.begin(), aTree.end(), [&](const Node& anInner) {
            return anInner.window() == node.path && anInner.values.size() == 1 && unbroken(anInner.values[0]) == wanted;
        });
        if (shows)
        {
            windows.push_back(&node);
        }
    }
    return windows;
}
}

bool Node::has(const std::string& aState) const
{
    return std::find(states.begin(), states.end(), aState) != states.end();
}

std::string Node::window() const
{
    return path.substr(0, path.find('.'));
}

std::vector<Node> read(std::string& aProblem)
{
    std::vector<Node> tree;
    TemporaryFolder folder;
    const std::string output = folder.path() + "/tree.txt";
    const std::string errors = folder.path() + "/errors.txt";
    const pid_t program = getpid();
    const pid_t walker = fork();
    if (walker == 0)
    {
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0)
        {
            _exit(126);
        }
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        const std::string pid = std::to_string(program);
        execl(VORNA_ACCESSIBILITY_WALKER, "accessibility_walker", pid.c_str(), "10", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (walker < 0)
    {
        aProblem = "cannot start the walker";
        return tree;
    }
    // The toolkit answers the walker's questions from its event loop, each as
    // soon as it comes (a walk asks thousands); a tick wakes the loop now and
    // then to see whether the walker is done.
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + walkerTime;
    const guint tick = g_timeout_add(walkerLook, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
    while (waitpid(walker, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            g_source_remove(tick);
            kill(walker, SIGKILL);
            waitpid(walker, &status, 0);
            aProblem = "the walker took too long";
            return tree;
        }
        g_main_context_iteration(nullptr, TRUE);
    }
    g_source_remove(tick);
    DesktopSession::settle(10);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        std::ifstream said(errors);
        std::stringstream text;
        text << said.rdbuf();
        aProblem = "the walker failed: " + text.str();
        return tree;
    }
    std::ifstream lines(output);
    std::string line;
    while (std::getline(lines, line))
    {
        tree.push_back(parse(line));
    }
    if (tree.empty())
    {
        aProblem = "the program shows no window to a screen reader";
    }
    return tree;
}

std::vector<std::string> faults(const std::vector<Node>& aTree, const std::vector<std::string>& aDialogs,
                                const std::vector<std::string>& anAlerts)
{
    std::vector<std::string> found;
    for (const std::string& text : anAlerts)
    {
        const std::vector<const Node*> windows = windowsShowing(aTree, text);
        if (windows.empty())
        {
            found.push_back("no window exposes the message box's text \"" + text + "\"");
        }
        for (const Node* window : windows)
        {
            if (window->role != "alert" || !window->has("modal"))
            {
                found.push_back("a message box says it is a " + window->role + (window->has("modal") ? " (modal)" : "") +
                                ": " + describe(*window));
            }
        }
    }
    std::map<std::string, const Node*> byPath;
    for (const Node& node : aTree)
    {
        byPath[node.path] = &node;
    }
    for (const Node& node : aTree)
    {
        const bool topLevel = node.path.find('.') == std::string::npos;
        if (topLevel && std::find(aDialogs.begin(), aDialogs.end(), node.name) != aDialogs.end() &&
            ((node.role != "dialog" && node.role != "alert") || !node.has("modal")))
        {
            found.push_back("a modal dialog says it is a " + node.role + (node.has("modal") ? " (modal)" : "") +
                            ": " + describe(node));
        }
        if (topLevel && node.has("showing") && node.name.empty())
        {
            found.push_back("a window without a name: " + describe(node));
        }
        if (topLevel)
        {
            continue;
        }
        // A row of tabs is heard as page tabs, one of them selected.
        if (node.role == "page tab list" && node.has("showing"))
        {
            int tabs = 0;
            int selected = 0;
            for (const Node& tab : aTree)
            {
                const bool child = tab.path.compare(0, node.path.size() + 1, node.path + ".") == 0 &&
                                   tab.path.find('.', node.path.size() + 1) == std::string::npos;
                if (child && tab.role != "page tab" && tab.role != "panel")
                {
                    found.push_back("a tab row holds a " + tab.role + ": " + describe(tab));
                }
                tabs += child && tab.role == "page tab" ? 1 : 0;
                selected += child && tab.role == "page tab" && tab.has("selected") ? 1 : 0;
                if (child && tab.role == "page tab" && (tab.has("pressed") || tab.has("checked")))
                {
                    found.push_back("a page tab says it is pressed or checked: " + describe(tab));
                }
            }
            if (tabs > 0 && selected != 1)
            {
                found.push_back(std::to_string(selected) + " selected tabs in " + describe(node));
            }
        }
        const std::string fault = roleFault(node);
        if (!fault.empty())
        {
            found.push_back(fault + ": " + describe(node));
        }
        // Picture buttons side by side are told apart by their names.
        const bool namesake = node.role == "push button" && !node.name.empty() && node.has("showing") &&
                              std::any_of(aTree.begin(), aTree.end(), [&node](const Node& anOther) {
                                  return &anOther != &node && anOther.role == node.role && anOther.name == node.name &&
                                         anOther.window() == node.window() && anOther.has("showing");
                              });
        if (namesake)
        {
            found.push_back("a push button that another of its window is named like: " + describe(node));
        }
        if (isControl(node) && !node.name.empty() &&
            std::find(node.values.begin(), node.values.end(), node.name) != node.values.end())
        {
            found.push_back("named by its value: " + describe(node));
        }
        // A container is read by what it holds; a leaf has only its name.
        const bool leaf = std::none_of(aTree.begin(), aTree.end(), [&node](const Node& anOther) {
            return anOther.path.compare(0, node.path.size() + 1, node.path + ".") == 0;
        });
        if (leaf && node.has("focusable") && node.has("showing") && node.name.empty())
        {
            found.push_back("focusable without a name: " + describe(node));
        }
        if (isControl(node) && node.has("showing") && node.name.empty() && node.role != "push button")
        {
            found.push_back("without a name: " + describe(node));
        }
        // A panel that holds nothing, laid over controls of others, is what
        // a listener meets in their place.
        if (leaf && node.role == "panel" && node.name.empty() && node.has("showing"))
        {
            const auto under = std::find_if(aTree.begin(), aTree.end(), [&node](const Node& anOther) {
                return isControl(anOther) && anOther.has("showing") && anOther.window() == node.window() &&
                       covers(node, anOther);
            });
            if (under != aTree.end())
            {
                found.push_back("an empty panel without a name lies over " + describe(*under) + ": " + describe(node));
            }
        }
        for (const auto& relation : node.relations)
        {
            const auto target = byPath.find(relation.second);
            if (target == byPath.end() || target->second->window() != node.window())
            {
                found.push_back(relation.first + " into another window: " + describe(node));
            }
            else if (target->second->name != node.name && !isGroupOfRadio(node, *target->second))
            {
                found.push_back(relation.first + " \"" + target->second->name + "\", not its own: " + describe(node));
            }
        }
    }
    return found;
}

std::string whyUnreadable()
{
    // The test display tells the toolkit so when it has no bus to give it.
    const char* noBridge = std::getenv("NO_AT_BRIDGE");
    if (noBridge != nullptr && std::string(noBridge) == "1")
    {
        return "no accessibility bus on this machine (scripts/bootstrap installs dbus-daemon and at-spi2-core)";
    }
    return std::string();
}

std::string roleOfWindow(const std::string& aName)
{
    std::string problem;
    for (const Node& node : read(problem))
    {
        if (node.path.find('.') == std::string::npos && node.name == aName)
        {
            return node.role;
        }
    }
    return std::string();
}

void expectHeardAsSeen(const std::string& aWhere, const std::vector<std::string>& aDialogs,
                       const std::vector<std::string>& anAlerts)
{
    std::string problem;
    const std::vector<Node> tree = read(problem);
    ASSERT_FALSE(tree.empty()) << aWhere << ": " << problem;
    for (const std::string& fault : faults(tree, aDialogs, anAlerts))
    {
        ADD_FAILURE() << aWhere << ": " << fault;
    }
}
}
