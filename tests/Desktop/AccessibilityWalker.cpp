// Reads the accessibility tree of one program as a screen reader does,
// over the desktop's accessibility bus, and prints one line per object:
//   path TAB role TAB name TAB description TAB states TAB relations TAB values TAB extents
// path: the indexes from the program down ("0.3.1"); states: the ones that
// matter here, comma-separated; relations: TYPE=path, comma-separated;
// values: what the object shows (an entry's text, a combo box's items), "|"-separated;
// extents: x,y,width,height in its window, empty where it has none.
// Usage: accessibility_walker PID [SECONDS]: waits that long for the program.
#include <atspi/atspi.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Caps both how far pathOf climbs through parents and how deep walk descends, so a cycle or a very
// deep tree cannot make either run without end.
const int maximumDepth = 40;

// Turns tab, newline, carriage return and bar into spaces, because tabs separate the printed
// fields, newlines separate objects and bars separate values; a null text becomes an empty string.
std::string clean(const char* aText)
{
    std::string result = aText != nullptr ? aText : "";
    for (char& character : result)
    {
        if (character == '\t' || character == '\n' || character == '\r' || character == '|')
        {
            character = ' ';
        }
    }
    return result;
}

// Cleans a string handed over by the bus and then frees it, so an atspi getter's result can be
// passed straight in.
std::string take(gchar* aText)
{
    std::string result = clean(aText);
    g_free(aText);
    return result;
}

// The path of an object from the program: its index in each parent in turn.
std::string pathOf(AtspiAccessible* anObject, AtspiAccessible* aProgram)
{
    std::vector<int> indexes;
    // Takes a reference of its own so the loop can release each object it leaves, the first
    // included, without dropping the caller's reference.
    AtspiAccessible* at = static_cast<AtspiAccessible*>(g_object_ref(anObject));
    // Records the index in parent at each step and stops at the program, at an object with no
    // parent, or after maximumDepth steps.
    for (int depth = 0; at != nullptr && at != aProgram && depth < maximumDepth; ++depth)
    {
        indexes.push_back(atspi_accessible_get_index_in_parent(at, nullptr));
        AtspiAccessible* parent = atspi_accessible_get_parent(at, nullptr);
        g_object_unref(at);
        at = parent;
    }
    // An object whose chain of parents does not reach aProgram (another program's, or one past the
    // depth cap) gets "elsewhere" instead of a path.
    if (at != aProgram)
    {
        if (at != nullptr)
        {
            g_object_unref(at);
        }
        return "elsewhere";
    }
    g_object_unref(at);
    std::string path;
    // Indexes were gathered from the object upward, so they are joined in reverse: climbing
    // through indexes 1, 3, 0 gives "0.3.1".
    for (auto index = indexes.rbegin(); index != indexes.rend(); ++index)
    {
        path += (path.empty() ? "" : ".") + std::to_string(*index);
    }
    return path;
}

std::string statesOf(AtspiAccessible* anObject)
{
    // Only these states are ever reported, in this order, whatever else the object has.
    const std::pair<AtspiStateType, const char*> wanted[] = {
        {ATSPI_STATE_FOCUSABLE, "focusable"}, {ATSPI_STATE_FOCUSED, "focused"}, {ATSPI_STATE_MODAL, "modal"},
        {ATSPI_STATE_SHOWING, "showing"},     {ATSPI_STATE_VISIBLE, "visible"}, {ATSPI_STATE_ENABLED, "enabled"},
        {ATSPI_STATE_SELECTED, "selected"},   {ATSPI_STATE_PRESSED, "pressed"}, {ATSPI_STATE_CHECKED, "checked"}};
    AtspiStateSet* states = atspi_accessible_get_state_set(anObject);
    std::string result;
    for (const auto& state : wanted)
    {
        // A null state set yields an empty string instead of failing.
        if (states != nullptr && atspi_state_set_contains(states, state.first))
        {
            result += (result.empty() ? "" : ",") + std::string(state.second);
        }
    }
    if (states != nullptr)
    {
        g_object_unref(states);
    }
    return result;
}

std::string relationsOf(AtspiAccessible* anObject, AtspiAccessible* aProgram)
{
    std::string result;
    GArray* relations = atspi_accessible_get_relation_set(anObject, nullptr);
    if (relations == nullptr)
    {
        return result;
    }
    for (guint index = 0; index < relations->len; ++index)
    {
        AtspiRelation* relation = g_array_index(relations, AtspiRelation*, index);
        const AtspiRelationType type = atspi_relation_get_relation_type(relation);
        // Only labelling relations are named; for any other type the name is null, its targets are
        // skipped, and the relation is still released below.
        const char* name = type == ATSPI_RELATION_LABELLED_BY ? "LABELLED_BY"
                           : type == ATSPI_RELATION_LABEL_FOR ? "LABEL_FOR"
                                                              : nullptr;
        for (gint target = 0; name != nullptr && target < atspi_relation_get_n_targets(relation); ++target)
        {
            AtspiAccessible* other = atspi_relation_get_target(relation, target);
            // Each target is written as its path from the program, or as "none" when it is null,
            // giving entries such as "LABELLED_BY=0.2.1".
            result += (result.empty() ? "" : ",") + std::string(name) + "=" +
                      (other != nullptr ? pathOf(other, aProgram) : "none");
            if (other != nullptr)
            {
                g_object_unref(other);
            }
        }
        g_object_unref(relation);
    }
    g_array_free(relations, TRUE);
    return result;
}

// Gathers the names of menu items and list items found in the three levels below a combo box,
// bar-separated after any text already in aValues; a call at depth 3 adds nothing.
void collectItems(AtspiAccessible* anObject, std::string& aValues, int aDepth)
{
    const gint count = atspi_accessible_get_child_count(anObject, nullptr);
    for (gint index = 0; index < count && aDepth < 3; ++index)
    {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(anObject, index, nullptr);
        if (child == nullptr)
        {
            continue;
        }
        const AtspiRole role = atspi_accessible_get_role(child, nullptr);
        if (role == ATSPI_ROLE_MENU_ITEM || role == ATSPI_ROLE_LIST_ITEM)
        {
            aValues += (aValues.empty() ? "" : "|") + take(atspi_accessible_get_name(child, nullptr));
        }
        // Descends into every child, not only items, so items held inside an intermediate
        // container are found too.
        collectItems(child, aValues, aDepth + 1);
        g_object_unref(child);
    }
}

std::string valuesOf(AtspiAccessible* anObject)
{
    std::string values;
    // An object with a text interface reports all of its text; the end offset -1 means up to the
    // end.
    if (AtspiText* text = atspi_accessible_get_text_iface(anObject))
    {
        values = take(atspi_text_get_text(text, 0, -1, nullptr));
        g_object_unref(text);
    }
    // A combo box's items follow its text, so one showing "a" with items "a" and "b" gives
    // "a|a|b".
    if (atspi_accessible_get_role(anObject, nullptr) == ATSPI_ROLE_COMBO_BOX)
    {
        collectItems(anObject, values, 0);
    }
    return values;
}

std::string extentsOf(AtspiAccessible* anObject)
{
    std::string result;
    if (AtspiComponent* component = atspi_accessible_get_component_iface(anObject))
    {
        // Extents are taken relative to the object's window; an object without a component
        // interface or without extents gives an empty field.
        if (AtspiRect* rect = atspi_component_get_extents(component, ATSPI_COORD_TYPE_WINDOW, nullptr))
        {
            result = std::to_string(rect->x) + "," + std::to_string(rect->y) + "," + std::to_string(rect->width) + "," +
                     std::to_string(rect->height);
            g_free(rect);
        }
        g_object_unref(component);
    }
    return result;
}

bool isShowing(AtspiAccessible* anObject)
{
    AtspiStateSet* states = atspi_accessible_get_state_set(anObject);
    const bool showing = states != nullptr && atspi_state_set_contains(states, ATSPI_STATE_SHOWING);
    if (states != nullptr)
    {
        g_object_unref(states);
    }
    return showing;
}

void walk(AtspiAccessible* anObject, AtspiAccessible* aProgram, const std::string& aPath, int aDepth)
{
    // Prints one line per object, eight tab-separated fields in the order the file's opening
    // comment gives; every text field passes through clean, so none can hold a tab or a newline.
    std::printf("%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", aPath.c_str(),
                take(atspi_accessible_get_role_name(anObject, nullptr)).c_str(),
                take(atspi_accessible_get_name(anObject, nullptr)).c_str(),
                take(atspi_accessible_get_description(anObject, nullptr)).c_str(), statesOf(anObject).c_str(),
                relationsOf(anObject, aProgram).c_str(), valuesOf(anObject).c_str(), extentsOf(anObject).c_str());
    const AtspiRole role = atspi_accessible_get_role(anObject, nullptr);
    // A combo box's menu is its items, listed with it. What lies under a
    // hidden panel is heard once the panel shows (a walk of its own), and
    // walking every kept panel's widgets would cost seconds a walk.
    if (aDepth >= maximumDepth || role == ATSPI_ROLE_COMBO_BOX || !isShowing(anObject))
    {
        return;
    }
    const gint count = atspi_accessible_get_child_count(anObject, nullptr);
    // A child's path is this object's path plus the child's index, so the third child of "0.3" is
    // "0.3.2".
    for (gint index = 0; index < count; ++index)
    {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(anObject, index, nullptr);
        if (child != nullptr)
        {
            walk(child, aProgram, (aPath.empty() ? "" : aPath + ".") + std::to_string(index), aDepth + 1);
            g_object_unref(child);
        }
    }
}

// Returns the desktop's first program whose process id is aProcess, with a reference the caller
// must release, or null when none matches or there is no desktop.
AtspiAccessible* findProgram(guint aProcess)
{
    AtspiAccessible* desktop = atspi_get_desktop(0);
    const gint count = desktop != nullptr ? atspi_accessible_get_child_count(desktop, nullptr) : 0;
    AtspiAccessible* found = nullptr;
    for (gint index = 0; index < count && found == nullptr; ++index)
    {
        AtspiAccessible* program = atspi_accessible_get_child_at_index(desktop, index, nullptr);
        // The first match ends the loop; every other program is released at once.
        if (program != nullptr && atspi_accessible_get_process_id(program, nullptr) == aProcess)
        {
            found = program;
        }
        else if (program != nullptr)
        {
            g_object_unref(program);
        }
    }
    if (desktop != nullptr)
    {
        g_object_unref(desktop);
    }
    return found;
}
}

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: accessibility_walker PID [SECONDS]\n");
        return 2;
    }
    // A PID that does not parse becomes 0.
    const guint process = static_cast<guint>(std::strtoul(argv[1], nullptr, 10));
    // The wait defaults to ten seconds; a non-numeric value gives zero, so the program is looked
    // for only once.
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 10;
    // Exit code 1 marks a missing bus or program; 2 marks a wrong command line.
    if (atspi_init() < 0)
    {
        std::fprintf(stderr, "no accessibility bus\n");
        return 1;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    AtspiAccessible* program = findProgram(process);
    // Looks again every tenth of a second until the deadline, since the program may not yet be on
    // the bus when the walker starts.
    while (program == nullptr && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        program = findProgram(process);
    }
    if (program == nullptr)
    {
        std::fprintf(stderr, "program %u is not on the accessibility bus\n", process);
        return 1;
    }
    const gint count = atspi_accessible_get_child_count(program, nullptr);
    for (gint index = 0; index < count; ++index)
    {
        AtspiAccessible* window = atspi_accessible_get_child_at_index(program, index, nullptr);
        if (window != nullptr)
        {
            // Each child of the program is walked as a top-level window whose path is its index
            // alone, starting at depth 1.
            walk(window, program, std::to_string(index), 1);
            g_object_unref(window);
        }
    }
    g_object_unref(program);
    // Flushes so that every printed line is written out before the walker returns.
    std::fflush(stdout);
    return 0;
}
