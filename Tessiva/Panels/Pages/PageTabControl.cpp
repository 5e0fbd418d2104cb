/*
 * Manages the tab row and the pages it owns. attach watches the tab control window and connects
 * its selection notice to selectionChange. addPage appends a tab and its page, and selectionChange
 * shows and enables only the page at the selected index. The tab index and the index into myPages
 * are the same, because each tab is inserted at pageCount() just before its page is pushed.
 */
#include "Tessiva/Panels/Pages/PageTabControl.h"

#include "Platform/Assertion.h"
#include "Platform/Framework/Application.h"
#include "Platform/Window/Event.h"
#include "Platform/Window/Resources.h"
#include "Tessiva/Panels/Pages/DevicePage.h"

#include <string>

PageTabControl::PageTabControl() = default;

PageTabControl::~PageTabControl()
{
    for (std::unique_ptr<DevicePage>& each : myPages)
    {
        // Resetting in a loop deletes the pages from first to last, rather than in the vector's
        // own element order.
        each.reset();
    }
}

void PageTabControl::attach(Platform::Window* aControl)
{
    VORNA_ASSERT(aControl != NULL);
    VORNA_ASSERT(aControl->kind() == Platform::WindowKind::TabControl);
    // A Watch is kept instead of a raw pointer, so window() can return nullptr once the control is
    // gone.
    myControl.emplace(*aControl);
    mySelectionHandler =
        aControl->connect(Platform::Notification::TabSelectionChanged, [this](Platform::Event&) { selectionChange(); });
}

Platform::Window* PageTabControl::window() const
{
    return myControl ? myControl->get() : nullptr;
}

DevicePage* PageTabControl::page(int anIndex) const
{
    // Any index outside 0 to pageCount()-1, including -1 for no selection, gives nullptr.
    if (anIndex < 0 || anIndex >= pageCount())
    {
        return nullptr;
    }
    return myPages[static_cast<std::size_t>(anIndex)].get();
}

void PageTabControl::addPage(unsigned aStringId, std::unique_ptr<DevicePage> aPage)
{
    VORNA_ASSERT(aPage != NULL);
    std::string label;
    if (Platform::Application::exists())
    {
        // Without an application, or when the id has no string, the tab gets an empty label.
        label = Platform::Application::current().resources().strings().find(aStringId).value_or(std::string());
    }
    if (Platform::Window* control = window())
    {
        // pageCount() is still the old count here, so the new tab goes at the end and matches the
        // page's vector index.
        control->insertTab(pageCount(), label);
    }
    DevicePage& added = *aPage;
    myPages.push_back(std::move(aPage));
    // A page's template may make it visible: only the first shows until the
    // user picks another tab.
    if (pageCount() > 1)
    {
        added.showWindow(false);
        added.enableWindow(false);
    }
    // This runs on every call. After adding a third page, page 0 is shown and enabled again while
    // pages 1 and 2 stay hidden.
    myPages.front()->enableWindow(true);
    myPages.front()->showWindow(true);
}

void PageTabControl::selectionChange()
{
    Platform::Window* control = window();
    // When there is no window, selection -1 matches no index, so every page is hidden and
    // disabled.
    const int selected = control != nullptr ? control->selection() : -1;
    for (int index = 0; index < pageCount(); ++index)
    {
        myPages[static_cast<std::size_t>(index)]->showWindow(index == selected);
        myPages[static_cast<std::size_t>(index)]->enableWindow(index == selected);
    }
}

void PageTabControl::addTabLabels(Platform::StringTable& aStrings)
{
    aStrings.add(preprocessingLabel, "Preprocessing");
    aStrings.add(bitstreamInfoLabel, "Bitstream Info");
    aStrings.add(dualMonoLabel, "Dual Mono");
    aStrings.add(inputOutputLabel, "Input/Output");
    aStrings.add(referenceInputLabel, "Reference Input");
    aStrings.add(presetsLabel, "Presets");
    aStrings.add(timeCodeLabel, "Time Code");
}
