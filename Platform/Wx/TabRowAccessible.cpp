/*
 * Registers, through OwnAccessible, a subtype of the toolkit's container accessible with a
 * selection interface. The interface reads the selection from the children's SELECTED state, so it
 * stores none of its own. At most one tab is reported: the first selected child. install gives a
 * row this accessible, and tellSelection emits selection-changed.
 */
#include "Platform/Wx/TabRowAccessible.h"

#include "Platform/Wx/OwnAccessible.h"

#include <gtk/gtk-a11y.h>

namespace Platform
{
namespace TabRowAccessible
{
namespace
{
// The state set is referenced and released here; a null tab counts as not selected.
bool isSelected(AtkObject* aTab)
{
    AtkStateSet* states = aTab != nullptr ? atk_object_ref_state_set(aTab) : nullptr;
    const bool selected = states != nullptr && atk_state_set_contains_state(states, ATK_STATE_SELECTED);
    if (states != nullptr)
    {
        g_object_unref(states);
    }
    return selected;
}

// The selected tab, referenced, or nullptr.
AtkObject* selectedTab(AtkSelection* aRow)
{
    // The children are scanned in order. The first selected one is returned still referenced, so
    // the caller must release it; every other child is released.
    const gint count = atk_object_get_n_accessible_children(ATK_OBJECT(aRow));
    for (gint index = 0; index < count; ++index)
    {
        AtkObject* tab = atk_object_ref_accessible_child(ATK_OBJECT(aRow), index);
        if (isSelected(tab))
        {
            return tab;
        }
        if (tab != nullptr)
        {
            g_object_unref(tab);
        }
    }
    return nullptr;
}

AtkObject* refSelection(AtkSelection* aRow, gint anIndex)
{
    AtkObject* tab = selectedTab(aRow);
    // Only index 0 can name a selection. For index 1 the tab's reference is dropped and nullptr
    // comes back.
    if (tab != nullptr && anIndex != 0)
    {
        g_object_unref(tab);
        return nullptr;
    }
    return tab;
}

gint getSelectionCount(AtkSelection* aRow)
{
    AtkObject* tab = selectedTab(aRow);
    if (tab == nullptr)
    {
        return 0;
    }
    g_object_unref(tab);
    return 1;
}

gboolean isChildSelected(AtkSelection* aRow, gint anIndex)
{
    // A child that cannot be fetched is null and counts as not selected.
    AtkObject* tab = atk_object_ref_accessible_child(ATK_OBJECT(aRow), anIndex);
    const bool selected = isSelected(tab);
    if (tab != nullptr)
    {
        g_object_unref(tab);
    }
    return selected ? TRUE : FALSE;
}

void initSelection(gpointer anInterface, gpointer)
{
    auto* selection = static_cast<AtkSelectionIface*>(anInterface);
    selection->ref_selection = refSelection;
    selection->get_selection_count = getSelectionCount;
    selection->is_child_selected = isChildSelected;
}

GType type()
{
    // No class setup: the parent class's behaviour is kept as it is.
    static const GType registered = OwnAccessible::registerKind(
        GTK_TYPE_CONTAINER_ACCESSIBLE, "VornaTabRowAccessible", sizeof(GtkContainerAccessibleClass), nullptr,
        sizeof(GtkContainerAccessible), ATK_TYPE_SELECTION, initSelection);
    return registered;
}
}

AtkObject* install(GtkWidget* aRow)
{
    return OwnAccessible::install(aRow, GTK_TYPE_CONTAINER, type());
}

void tellSelection(GtkWidget* aRow)
{
    // A row without this kind of accessible emits nothing.
    if (AtkObject* own = OwnAccessible::ofKind(aRow, type()))
    {
        g_signal_emit_by_name(own, "selection-changed");
    }
}
}
}
