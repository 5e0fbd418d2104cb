// Listens on the desktop's accessibility bus as a screen reader does and
// prints one line per event that one program sends, as it comes:
//   type TAB role TAB name TAB detail1 TAB text
// text: an entry's or a painted text's text, a value's text (a value event's
// always its value's), a selection event's selected item's name, or empty.
// The first line, "ready", says the listeners are in place.
// Usage: accessibility_listener PID SECONDS: listens that long, then ends.
#include <atspi/atspi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// The events a screen reader decides what to say by.
const char* const theEvents[] = {"focus:",
                                 "object:state-changed:focused",
                                 "object:state-changed:selected",
                                 "object:state-changed:checked",
                                 "object:text-caret-moved",
                                 "object:text-selection-changed",
                                 "object:text-changed",
                                 "object:selection-changed",
                                 "object:property-change:accessible-name",
                                 "object:property-change:accessible-description",
                                 "object:property-change:accessible-value",
                                 "object:value-changed",
                                 "window:activate"};

guint theProcess = 0;

std::string clean(gchar* aText)
{
    std::string result = aText != nullptr ? aText : "";
    g_free(aText);
    for (char& character : result)
    {
        if (character == '\t' || character == '\n' || character == '\r')
        {
            character = ' ';
        }
    }
    return result;
}

std::string valueTextOf(AtspiAccessible* anObject)
{
    std::string text;
    if (AtspiValue* value = atspi_accessible_get_value_iface(anObject))
    {
        text = clean(atspi_value_get_text(value, nullptr));
        if (text.empty())
        {
            text = std::to_string(atspi_value_get_current_value(value, nullptr));
        }
        g_object_unref(value);
    }
    return text;
}

// A value event's object tells its value (a field that is a spin button, its
// value's text), any other's its text first.
std::string textOf(AtspiAccessible* anObject, bool aValueFirst)
{
    std::string text = aValueFirst ? valueTextOf(anObject) : std::string();
    if (!text.empty())
    {
        return text;
    }
    if (AtspiText* field = atspi_accessible_get_text_iface(anObject))
    {
        text = clean(atspi_text_get_text(field, 0, -1, nullptr));
        g_object_unref(field);
        return text;
    }
    return valueTextOf(anObject);
}

// The name of a list's selected item (a tab list's selected tab), or empty.
std::string selectedNameOf(AtspiAccessible* anObject)
{
    std::string name;
    if (AtspiSelection* selection = atspi_accessible_get_selection_iface(anObject))
    {
        if (AtspiAccessible* item = atspi_selection_get_selected_child(selection, 0, nullptr))
        {
            name = clean(atspi_accessible_get_name(item, nullptr));
            g_object_unref(item);
        }
        g_object_unref(selection);
    }
    return name;
}

void heard(AtspiEvent* anEvent, void*)
{
    AtspiAccessible* source = anEvent->source;
    if (source != nullptr && atspi_accessible_get_process_id(source, nullptr) == theProcess)
    {
        const std::string type = anEvent->type;
        const bool valueEvent = type == "object:property-change:accessible-value" || type == "object:value-changed";
        std::printf("%s\t%s\t%s\t%d\t%s\n", anEvent->type, clean(atspi_accessible_get_role_name(source, nullptr)).c_str(),
                    clean(atspi_accessible_get_name(source, nullptr)).c_str(), anEvent->detail1,
                    type == "object:selection-changed" ? selectedNameOf(source).c_str()
                                                       : textOf(source, valueEvent).c_str());
        std::fflush(stdout);
    }
    g_boxed_free(ATSPI_TYPE_EVENT, anEvent);
}

gboolean quit(gpointer)
{
    atspi_event_quit();
    return G_SOURCE_REMOVE;
}
}

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: accessibility_listener PID SECONDS\n");
        return 2;
    }
    theProcess = static_cast<guint>(std::strtoul(argv[1], nullptr, 10));
    const guint seconds = static_cast<guint>(std::strtoul(argv[2], nullptr, 10));
    if (atspi_init() < 0)
    {
        std::fprintf(stderr, "no accessibility bus\n");
        return 1;
    }
    AtspiEventListener* listener = atspi_event_listener_new(heard, nullptr, nullptr);
    for (const char* event : theEvents)
    {
        if (!atspi_event_listener_register(listener, event, nullptr))
        {
            std::fprintf(stderr, "cannot listen for %s\n", event);
            return 1;
        }
    }
    std::printf("ready\n");
    std::fflush(stdout);
    g_timeout_add_seconds(seconds, quit, nullptr);
    atspi_event_main();
    g_object_unref(listener);
    return 0;
}
