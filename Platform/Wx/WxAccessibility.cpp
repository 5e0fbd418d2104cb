#include "Platform/Wx/WxAccessibility.h"

#include "Platform/Framework/CommandIds.h"
#include "Platform/Utf8.h"
#include "Platform/Window/AccessibleName.h"
#include "Platform/Window/Bitmap.h"
#include "Platform/Window/Resources.h"
#include "Platform/Window/UserInput.h"
#include "Platform/Window/Window.h"
#include "Platform/Wx/PaintedTextAccessible.h"
#include "Platform/Wx/SpinFieldAccessible.h"
#include "Platform/Wx/TabRowAccessible.h"
#include "Platform/Wx/WxWidgets.h"

#include <wx/dialog.h>
#include <wx/window.h>

#include <gtk/gtk.h>
#include <gtk/gtk-a11y.h>

#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace Platform
{
namespace WxAccessibility
{
namespace
{
AtkObject* accessibleOf(GtkWidget* aWidget)
{
    return aWidget != nullptr ? gtk_widget_get_accessible(aWidget) : nullptr;
}

AtkObject* accessibleOf(wxWindow& aWidget)
{
    return accessibleOf(aWidget.GetHandle());
}

// The toolkit makes the label made just before a widget its mnemonic
// label, and a screen reader then reads that label as the widget's: in the
// view's order of making that is usually the next row's label. Only the
// widget's own label may stay.
void dropOtherLabels(GtkWidget* aWidget, GtkWidget* anOwnLabel)
{
    if (aWidget == nullptr)
    {
        return;
    }
    GList* labels = gtk_widget_list_mnemonic_labels(aWidget);
    for (GList* each = labels; each != nullptr; each = each->next)
    {
        GtkWidget* label = GTK_WIDGET(each->data);
        if (label != anOwnLabel && GTK_IS_LABEL(label))
        {
            gtk_label_set_mnemonic_widget(GTK_LABEL(label), nullptr);
        }
    }
    g_list_free(labels);
}

void clearMnemonicWidget(GObject* aLabel, GParamSpec*, gpointer)
{
    if (gtk_label_get_mnemonic_widget(GTK_LABEL(aLabel)) != nullptr)
    {
        gtk_label_set_mnemonic_widget(GTK_LABEL(aLabel), nullptr);
    }
}

// The toolkit also makes a label the mnemonic label of whatever widget is
// made after it, whenever that is; our labels show no access keys, so a
// mnemonic widget of theirs would only mislead a screen reader. Their
// relations are set by the window model alone.
void keepMnemonicWidgetAway(GtkWidget* aWidget)
{
    GtkWidget* label = aWidget != nullptr && GTK_IS_FRAME(aWidget) ? gtk_frame_get_label_widget(GTK_FRAME(aWidget))
                                                                    : aWidget;
    if (label != nullptr && GTK_IS_LABEL(label))
    {
        clearMnemonicWidget(G_OBJECT(label), nullptr, nullptr);
        g_signal_connect(label, "notify::mnemonic-widget", G_CALLBACK(clearMnemonicWidget), nullptr);
    }
}

void dropRelations(AtkObject* anObject, AtkRelationType aType)
{
    AtkRelationSet* relations = atk_object_ref_relation_set(anObject);
    if (relations == nullptr)
    {
        return;
    }
    while (AtkRelation* relation = atk_relation_set_get_relation_by_type(relations, aType))
    {
        atk_relation_set_remove(relations, relation);
    }
    g_object_unref(relations);
}

// The part of a widget that takes the text: a combo box's field.
GtkWidget* fieldOf(GtkWidget* aWidget)
{
    if (aWidget != nullptr && GTK_IS_COMBO_BOX(aWidget) && gtk_combo_box_get_has_entry(GTK_COMBO_BOX(aWidget)))
    {
        return gtk_bin_get_child(GTK_BIN(aWidget));
    }
    return nullptr;
}

void setName(GtkWidget* aWidget, const std::string& aName)
{
    if (AtkObject* accessible = accessibleOf(aWidget))
    {
        atk_object_set_name(accessible, aName.c_str());
    }
}

void setDescription(AtkObject* anObject, const std::string& aDescription)
{
    // Told only when it changes: a listening screen reader hears each change once.
    const char* now = atk_object_get_description(anObject);
    if (now == nullptr ? !aDescription.empty() : std::strcmp(now, aDescription.c_str()) != 0)
    {
        atk_object_set_description(anObject, aDescription.c_str());
    }
}

bool isPaintedStatic(const Window& aWindow)
{
    return aWindow.kind() == WindowKind::Static && WxViewParts::isPainted(aWindow);
}

// A painted static that shows a text (a sunken area), not a picture or a meter.
bool showsText(const Window& aStatic)
{
    return isPaintedStatic(aStatic) && aStatic.image() == 0 && !aStatic.style().image && !aStatic.style().ownerDrawn;
}

// A painted static's state in words: a picture's meaning, a meter's level.
std::string stateOf(const Window& aStatic, const Resources* aResources)
{
    if (aStatic.image() != 0)
    {
        const Bitmap* picture = aResources != nullptr ? aResources->bitmap(aStatic.image()) : nullptr;
        return picture != nullptr ? picture->description() : std::string();
    }
    return aStatic.style().ownerDrawn ? aStatic.spokenValue() : std::string();
}

AtkRole roleOf(const Window& aStatic)
{
    if (aStatic.image() != 0 || aStatic.style().image)
    {
        return ATK_ROLE_IMAGE;
    }
    return aStatic.style().ownerDrawn ? ATK_ROLE_LEVEL_BAR : ATK_ROLE_STATIC;
}

void relate(wxWindow& aControl, wxWindow& aLabel)
{
    AtkObject* control = accessibleOf(aControl);
    AtkObject* label = accessibleOf(aLabel);
    if (control != nullptr && label != nullptr)
    {
        atk_object_add_relationship(control, ATK_RELATION_LABELLED_BY, label);
        atk_object_add_relationship(label, ATK_RELATION_LABEL_FOR, control);
    }
}

// The label relations of a control made now: only to its own label, from
// whichever of the two is made second.
void relateLabels(const Window& aWindow, wxWindow& aWidget, const WidgetFinder& aWidgetOf)
{
    const Window* label = nameLabelOf(aWindow);
    wxWindow* labelWidget = label != nullptr ? aWidgetOf(*label) : nullptr;
    dropOtherLabels(aWidget.GetHandle(), labelWidget != nullptr ? labelWidget->GetHandle() : nullptr);
    dropOtherLabels(fieldOf(aWidget.GetHandle()), nullptr);
    if (AtkObject* accessible = accessibleOf(aWidget))
    {
        dropRelations(accessible, ATK_RELATION_LABELLED_BY);
        dropRelations(accessible, ATK_RELATION_LABEL_FOR);
    }
    if (labelWidget != nullptr)
    {
        relate(aWidget, *labelWidget);
    }
    // A radio button is labelled by its group too: a reader says the
    // group's name as the focus enters the group, as in a labelled frame.
    const Window* group = aWindow.kind() == WindowKind::RadioButton ? groupOf(aWindow) : nullptr;
    if (wxWindow* groupWidget = group != nullptr ? aWidgetOf(*group) : nullptr)
    {
        relate(aWidget, *groupWidget);
    }
    if (aWindow.kind() == WindowKind::GroupBox && aWindow.parent() != nullptr)
    {
        for (const Window* sibling : aWindow.parent()->children())
        {
            const bool held = sibling->kind() == WindowKind::RadioButton && groupOf(*sibling) == &aWindow;
            if (wxWindow* radio = held ? aWidgetOf(*sibling) : nullptr)
            {
                relate(*radio, aWidget);
            }
        }
    }
    if (aWindow.kind() == WindowKind::Static && aWindow.parent() != nullptr && !aWindow.text().empty())
    {
        for (const Window* sibling : aWindow.parent()->children())
        {
            wxWindow* control = sibling != &aWindow && nameLabelOf(*sibling) == &aWindow ? aWidgetOf(*sibling) : nullptr;
            if (control != nullptr)
            {
                relate(*control, aWidget);
            }
        }
    }
}

typedef AtkStateSet* (*StatesFunction)(AtkObject*);

// The widget kinds whose accessibles the view makes, directly or inside its widgets.
GType mendedKind(std::size_t anIndex)
{
    const GType kinds[] = {GTK_TYPE_WIDGET_ACCESSIBLE,       GTK_TYPE_CONTAINER_ACCESSIBLE, GTK_TYPE_LABEL_ACCESSIBLE,
                           GTK_TYPE_BUTTON_ACCESSIBLE,       GTK_TYPE_TOGGLE_BUTTON_ACCESSIBLE,
                           GTK_TYPE_RADIO_BUTTON_ACCESSIBLE, GTK_TYPE_CHECK_MENU_ITEM_ACCESSIBLE,
                           GTK_TYPE_ENTRY_ACCESSIBLE,        GTK_TYPE_WINDOW_ACCESSIBLE,    GTK_TYPE_COMBO_BOX_ACCESSIBLE,
                           GTK_TYPE_FRAME_ACCESSIBLE,        GTK_TYPE_PROGRESS_BAR_ACCESSIBLE,
                           GTK_TYPE_SCROLLED_WINDOW_ACCESSIBLE, GTK_TYPE_MENU_ITEM_ACCESSIBLE,
                           GTK_TYPE_IMAGE_ACCESSIBLE,        GTK_TYPE_MENU_SHELL_ACCESSIBLE};
    return anIndex < sizeof kinds / sizeof kinds[0] ? kinds[anIndex] : G_TYPE_INVALID;
}

// Each kind's own function, kept by the wrapper put in its place: a kind's
// function calls its parent kind's, so each slot keeps its own.
template <std::size_t Index> StatesFunction theStates = nullptr;

// Marks a painted meter that shows no level: its parameter is unavailable.
GQuark noLevelQuark()
{
    static const GQuark quark = g_quark_from_static_string("vorna-meter-without-level");
    return quark;
}

// Marks a tab of a row of page or device tabs: its value says whether it is selected.
GQuark tabQuark()
{
    static const GQuark quark = g_quark_from_static_string("vorna-page-tab");
    return quark;
}

gpointer selectedTab()
{
    static int selected = 0;
    return &selected;
}

gpointer unselectedTab()
{
    static int unselected = 0;
    return &unselected;
}

template <std::size_t Index> AtkStateSet* statesOrGone(AtkObject* anObject)
{
    GtkWidget* widget = GTK_IS_ACCESSIBLE(anObject) ? gtk_accessible_get_widget(GTK_ACCESSIBLE(anObject)) : nullptr;
    if (GTK_IS_ACCESSIBLE(anObject) && widget == nullptr)
    {
        AtkStateSet* states = atk_state_set_new();
        atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
        return states;
    }
    AtkStateSet* states = theStates<Index>(anObject);
    // A page tab is selected or not; it is no toggle button, pressed or checked.
    if (states != nullptr && widget != nullptr && g_object_get_qdata(G_OBJECT(widget), tabQuark()) != nullptr)
    {
        atk_state_set_remove_state(states, ATK_STATE_PRESSED);
        atk_state_set_remove_state(states, ATK_STATE_CHECKED);
        atk_state_set_remove_state(states, ATK_STATE_CHECKABLE);
        atk_state_set_add_state(states, ATK_STATE_SELECTABLE);
        if (g_object_get_qdata(G_OBJECT(widget), tabQuark()) == selectedTab())
        {
            atk_state_set_add_state(states, ATK_STATE_SELECTED);
        }
    }
    // A meter without a level is heard as unavailable, as a greyed control is.
    if (states != nullptr && widget != nullptr && g_object_get_qdata(G_OBJECT(widget), noLevelQuark()) != nullptr)
    {
        atk_state_set_remove_state(states, ATK_STATE_ENABLED);
        atk_state_set_remove_state(states, ATK_STATE_SENSITIVE);
    }
    return states;
}

template <std::size_t Index> void mendKind()
{
    auto* kind = static_cast<AtkObjectClass*>(g_type_class_ref(mendedKind(Index)));
    theStates<Index> = kind->ref_state_set;
    kind->ref_state_set = statesOrGone<Index>;
}

template <std::size_t... Indexes> void mendKinds(std::index_sequence<Indexes...>)
{
    (mendKind<Indexes>(), ...);
}

// A widget's accessible outlives the widget while a screen reader's bridge
// still holds it; the toolkit's own then tell no state at all, and the
// bridge complains on every look at it ("atk_state_set_contains_state",
// "g_object_unref"). A widget gone says it is gone instead.
void mendWidgetsGone()
{
    static bool mended = false;
    if (!mended)
    {
        mended = true;
        mendKinds(std::make_index_sequence<16>());
    }
}

// A dialog whose controls are texts, pictures and one button.
bool onlyInforms(const Window& aDialog)
{
    int buttons = 0;
    for (const Window* child : aDialog.children())
    {
        if (child->kind() == WindowKind::Button)
        {
            ++buttons;
        }
        else if (child->kind() != WindowKind::Static)
        {
            return false;
        }
    }
    return buttons == 1;
}

// A top-level window's name: its caption, else the program's title.
std::string windowName(const Window& aTop, const Resources* aResources)
{
    if (!aTop.text().empty())
    {
        return Utf8::valid(aTop.text());
    }
    const std::optional<std::string> title =
        aResources != nullptr ? aResources->strings().find(CommandIds::applicationTitle) : std::nullopt;
    return title ? Utf8::valid(*title) : std::string();
}

void describeMade(const Window& aWindow, wxWindow& aWidget, const Resources* aResources, const WidgetFinder& aWidgetOf)
{
    GtkWidget* handle = aWidget.GetHandle();
    if (showsText(aWindow))
    {
        // Its text is read as text, the way a label's is.
        PaintedTextAccessible::install(handle);
    }
    else if (aWindow.kind() == WindowKind::TabControl)
    {
        // It tells which tab is selected, and when another is.
        TabRowAccessible::install(handle);
    }
    else if (UserInput::arrowKeysUpDown(aWindow) != nullptr)
    {
        // The number the arrow keys step is heard anew at each step.
        SpinFieldAccessible::install(handle);
    }
    AtkObject* accessible = accessibleOf(handle);
    if (accessible == nullptr)
    {
        return;
    }
    if (aWidget.IsTopLevel())
    {
        dropOtherLabels(handle, nullptr);
        if (aWindow.kind() == WindowKind::Dialog)
        {
            // A box that only informs (About) is read whole as it opens, as an alert is.
            atk_object_set_role(accessible, onlyInforms(aWindow) ? ATK_ROLE_ALERT : ATK_ROLE_DIALOG);
        }
        // A window without a caption (the splash) is the program's.
        const std::string title = windowName(aWindow, aResources);
        if (aWindow.text().empty() && !title.empty())
        {
            setName(handle, title);
        }
        return;
    }
    keepMnemonicWidgetAway(handle);
    relateLabels(aWindow, aWidget, aWidgetOf);
    const bool namedByText = aWindow.kind() == WindowKind::Dialog ||
                             (aWindow.kind() == WindowKind::Static && !isPaintedStatic(aWindow));
    std::string name =
        namedByText ? std::string() : accessibleName(aWindow, aResources != nullptr ? &aResources->strings() : nullptr);
    if (name.empty() && isPaintedStatic(aWindow) && roleOf(aWindow) == ATK_ROLE_IMAGE)
    {
        // A picture nothing names is its window's (the splash's).
        const Window* top = &aWindow;
        while (top->parent() != nullptr)
        {
            top = top->parent();
        }
        name = windowName(*top, aResources);
    }
    if (!name.empty())
    {
        setName(handle, name);
        if (GtkWidget* field = fieldOf(handle))
        {
            setName(field, name);
        }
    }
    if (aWindow.kind() == WindowKind::TabControl)
    {
        atk_object_set_role(accessible, ATK_ROLE_PAGE_TAB_LIST);
    }
    if (isPaintedStatic(aWindow))
    {
        atk_object_set_role(accessible, roleOf(aWindow));
        // A static takes no keyboard focus: the desktop's own do not.
        gtk_widget_set_can_focus(handle, FALSE);
    }
    else if (aWindow.kind() == WindowKind::UpDown)
    {
        atk_object_set_role(accessible, ATK_ROLE_SPIN_BUTTON);
    }
}
}

void describe(const Window& aWindow, wxWindow& aWidget, const Resources* aResources, const WidgetFinder& aWidgetOf,
              bool aMade)
{
    if (aMade)
    {
        mendWidgetsGone();
        describeMade(aWindow, aWidget, aResources, aWidgetOf);
    }
    if (isPaintedStatic(aWindow))
    {
        AtkObject* accessible = accessibleOf(aWidget);
        if (PaintedTextAccessible::isOne(accessible))
        {
            // The accessibility layer takes UTF-8 only.
            PaintedTextAccessible::setText(accessible, Utf8::valid(aWindow.text()));
        }
        else if (accessible != nullptr)
        {
            const std::string state = stateOf(aWindow, aResources);
            setDescription(accessible, state);
            if (aWindow.style().ownerDrawn && aWindow.image() == 0)
            {
                // A meter shows no level while its parameter is unavailable.
                GObject* widget = G_OBJECT(aWidget.GetHandle());
                const bool withoutLevel = state.empty();
                if ((g_object_get_qdata(widget, noLevelQuark()) != nullptr) != withoutLevel)
                {
                    g_object_set_qdata(widget, noLevelQuark(), withoutLevel ? widget : nullptr);
                    atk_object_notify_state_change(accessible, ATK_STATE_ENABLED, withoutLevel ? FALSE : TRUE);
                }
            }
        }
    }
    else if (aWindow.kind() == WindowKind::TabControl)
    {
        // A row's name follows its caption, which is not drawn (the row of
        // devices is named while it holds none).
        AtkObject* accessible = accessibleOf(aWidget);
        const std::string name =
            Utf8::valid(accessibleName(aWindow, aResources != nullptr ? &aResources->strings() : nullptr));
        if (accessible != nullptr && atk_object_get_name(accessible) == nullptr)
        {
            // The first name an object is given is not told to listeners,
            // which keep the empty one they read: an empty one goes first.
            atk_object_set_name(accessible, "");
        }
        const char* now = accessible != nullptr ? atk_object_get_name(accessible) : nullptr;
        if (accessible != nullptr && name != (now != nullptr ? now : ""))
        {
            atk_object_set_name(accessible, name.c_str());
        }
    }
    else if (aWindow.kind() == WindowKind::Dialog && !aWidget.IsTopLevel())
    {
        // A page or a device's panel is named by its tab: a reader says the
        // name as the focus comes into it from elsewhere.
        // The one shown is the selected tab's; it keeps the name while hidden.
        const Window* row = aWindow.parent();
        if (row != nullptr && row->kind() == WindowKind::TabControl && aWindow.isShown())
        {
            const int index = row->selection();
            AtkObject* accessible = accessibleOf(aWidget);
            const std::string name =
                index >= 0 && index < row->itemCount() ? Utf8::valid(withoutAccessKeys(row->itemText(index))) : "";
            const char* now = accessible != nullptr ? atk_object_get_name(accessible) : nullptr;
            if (accessible != nullptr && !name.empty() && (now == nullptr || name != now))
            {
                atk_object_set_name(accessible, name.c_str());
            }
        }
    }
    else if (aWindow.kind() == WindowKind::Dialog && aWidget.IsTopLevel())
    {
        GtkWidget* handle = aWidget.GetHandle();
        if (handle != nullptr && GTK_IS_WINDOW(handle) &&
            static_cast<bool>(gtk_window_get_modal(GTK_WINDOW(handle))) != aWindow.isModal())
        {
            gtk_window_set_modal(GTK_WINDOW(handle), aWindow.isModal() ? TRUE : FALSE);
        }
    }
}

void describeTab(wxWindow& aTab, bool aSelected)
{
    mendWidgetsGone();
    GtkWidget* handle = aTab.GetHandle();
    AtkObject* accessible = accessibleOf(handle);
    if (handle == nullptr || accessible == nullptr)
    {
        return;
    }
    const gpointer wanted = aSelected ? selectedTab() : unselectedTab();
    const gpointer before = g_object_get_qdata(G_OBJECT(handle), tabQuark());
    if (before == nullptr)
    {
        atk_object_set_role(accessible, ATK_ROLE_PAGE_TAB);
    }
    if (before != wanted)
    {
        g_object_set_qdata(G_OBJECT(handle), tabQuark(), wanted);
        if (before != nullptr)
        {
            atk_object_notify_state_change(accessible, ATK_STATE_SELECTED, aSelected ? TRUE : FALSE);
            if (aSelected)
            {
                TabRowAccessible::tellSelection(gtk_widget_get_parent(handle));
            }
        }
    }
}

void describeAlert(wxDialog& aBox)
{
    mendWidgetsGone();
    GtkWidget* handle = aBox.GetHandle();
    dropOtherLabels(handle, nullptr);
    // The box's text is its text, not the label of its first button.
    for (wxWindow* child : aBox.GetChildren())
    {
        keepMnemonicWidgetAway(child->GetHandle());
        dropOtherLabels(child->GetHandle(), nullptr);
    }
    if (AtkObject* accessible = accessibleOf(handle))
    {
        atk_object_set_role(accessible, ATK_ROLE_ALERT);
        dropRelations(accessible, ATK_RELATION_LABELLED_BY);
    }
}
}
}
