/*
 * Registers a subtype of the toolkit's container accessible that keeps its own UTF-8 string and
 * answers the text interface from it. install gives a container widget this accessible through
 * OwnAccessible, and setText swaps the string and emits the text-change signals. The type is
 * registered on the first call to type(), and its class setup records the parent class so that
 * finalize can free the string and then chain up. Every offset here counts characters, not bytes.
 */
#include "Platform/Wx/PaintedTextAccessible.h"

#include "Platform/Wx/OwnAccessible.h"

#include <gtk/gtk-a11y.h>

#include <algorithm>

namespace Platform
{
namespace PaintedTextAccessible
{
namespace
{
// The parent struct comes first so that the toolkit's casts still work; text is owned here, and it
// starts as an empty string so that no accessor ever sees null.
struct Instance
{
    GtkContainerAccessible parent;
    gchar* text;
};

struct Class
{
    GtkContainerAccessibleClass parent;
};

GObjectClass* theParentClass = nullptr;

// A plain cast with no type check: the interface functions are installed only on this kind, and
// setText checks isOne first.
Instance* instanceOf(gpointer anObject)
{
    return reinterpret_cast<Instance*>(anObject);
}

void finalize(GObject* anObject)
{
    g_free(instanceOf(anObject)->text);
    theParentClass->finalize(anObject);
}

void initClass(gpointer aClass, gpointer)
{
    theParentClass = G_OBJECT_CLASS(g_type_class_peek_parent(aClass));
    G_OBJECT_CLASS(aClass)->finalize = finalize;
}

void initInstance(GTypeInstance* anInstance, gpointer)
{
    instanceOf(anInstance)->text = g_strdup("");
}

glong lengthOf(AtkText* aText)
{
    return g_utf8_strlen(instanceOf(aText)->text, -1);
}

// Offsets are clamped into the text, and a negative end means the end of the text. For "hello", a
// start of -2 and an end of 3 give "hel". An end below the start gives an empty string.
gchar* getText(AtkText* aText, gint aStart, gint anEnd)
{
    const glong length = lengthOf(aText);
    const glong start = std::clamp<glong>(aStart, 0, length);
    const glong end = anEnd < 0 ? length : std::clamp<glong>(anEnd, start, length);
    return g_utf8_substring(instanceOf(aText)->text, start, end);
}

gint getCharacterCount(AtkText* aText)
{
    return static_cast<gint>(lengthOf(aText));
}

gunichar getCharacterAtOffset(AtkText* aText, gint anOffset)
{
    // A character outside the text comes back as 0.
    if (anOffset < 0 || anOffset >= lengthOf(aText))
    {
        return 0;
    }
    return g_utf8_get_char(g_utf8_offset_to_pointer(instanceOf(aText)->text, anOffset));
}

// The text is a single paragraph: a character, a word with the spaces after
// it, or the whole of it.
gchar* getStringAtOffset(AtkText* aText, gint anOffset, AtkTextGranularity aGranularity, gint* aStart, gint* anEnd)
{
    // A word runs back to just after the previous space, then forward over the word and its
    // trailing spaces. For "ab cd", offset 4 gives "cd" (3 to 5), and offsets 1 and 2 both give
    // "ab " (0 to 3).
    const glong length = lengthOf(aText);
    glong start = std::clamp<glong>(anOffset, 0, length);
    glong end = start;
    if (aGranularity == ATK_TEXT_GRANULARITY_CHAR)
    {
        // At the end of the text this gives an empty string, with start equal to end.
        end = std::min(start + 1, length);
    }
    else if (aGranularity == ATK_TEXT_GRANULARITY_WORD)
    {
        const auto spaceAt = [aText](glong anIndex) { return g_unichar_isspace(getCharacterAtOffset(aText, anIndex)); };
        while (start > 0 && !spaceAt(start - 1))
        {
            --start;
        }
        end = start;
        while (end < length && !spaceAt(end))
        {
            ++end;
        }
        while (end < length && spaceAt(end))
        {
            ++end;
        }
    }
    else
    {
        // Sentence, line and paragraph all give the whole text.
        start = 0;
        end = length;
    }
    *aStart = static_cast<gint>(start);
    *anEnd = static_cast<gint>(end);
    return g_utf8_substring(instanceOf(aText)->text, start, end);
}

void initText(gpointer anInterface, gpointer)
{
    auto* text = static_cast<AtkTextIface*>(anInterface);
    text->get_text = getText;
    text->get_character_count = getCharacterCount;
    text->get_character_at_offset = getCharacterAtOffset;
    text->get_string_at_offset = getStringAtOffset;
}

GType type()
{
    static GType registered = 0;
    if (registered == 0)
    {
        // The text interface is added right after registration, before any instance can exist.
        registered = g_type_register_static_simple(GTK_TYPE_CONTAINER_ACCESSIBLE, "VornaPaintedTextAccessible",
                                                   sizeof(Class), initClass, sizeof(Instance), initInstance,
                                                   static_cast<GTypeFlags>(0));
        const GInterfaceInfo text = {initText, nullptr, nullptr};
        g_type_add_interface_static(registered, ATK_TYPE_TEXT, &text);
    }
    return registered;
}
}

AtkObject* install(GtkWidget* aWidget)
{
    // Only a container gets one; any other widget gets nullptr.
    return OwnAccessible::install(aWidget, GTK_TYPE_CONTAINER, type());
}

bool isOne(AtkObject* anObject)
{
    return anObject != nullptr && G_TYPE_CHECK_INSTANCE_TYPE(anObject, type());
}

void setText(AtkObject* anObject, const std::string& aText)
{
    if (!isOne(anObject))
    {
        return;
    }
    Instance* instance = instanceOf(anObject);
    // The same text again emits nothing.
    if (aText == instance->text)
    {
        return;
    }
    // The old string is freed only after text-remove has passed it on. The listener first hears
    // the whole old text removed at 0, then the whole new text inserted at 0, with lengths in
    // characters.
    gchar* old = instance->text;
    instance->text = g_strdup(aText.c_str());
    const gint oldLength = static_cast<gint>(g_utf8_strlen(old, -1));
    const gint newLength = static_cast<gint>(g_utf8_strlen(instance->text, -1));
    if (oldLength > 0)
    {
        g_signal_emit_by_name(anObject, "text-remove", 0, oldLength, old);
    }
    if (newLength > 0)
    {
        g_signal_emit_by_name(anObject, "text-insert", 0, newLength, instance->text);
    }
    g_free(old);
}
}
}
