// What a screen reader says each control of Pellora's window and About box is.
#include "Pellora/Program/PelloraResources.h"
#include "Platform/Window/AccessibleName.h"
#include "Platform/Window/DialogTemplate.h"
#include "Platform/Window/Window.h"

#include <gtest/gtest.h>

#include <memory>

TEST(PelloraAccessibleNameTest, EachControlIsNamedByItsLabelOrGroup)
{
    // The controls come from the program's own dialog templates and strings, so the names checked
    // are those the built program shows.
    const Platform::Resources resources = PelloraResources::create();
    const struct
    {
        unsigned templateId;
        int controlId;
        const char* name;
    } cases[] = {
        {PelloraResources::formView, PelloraResources::addressEdit, "Device Address"},
        {PelloraResources::formView, PelloraResources::addressSpin, "Device Address"},
        {PelloraResources::formView, PelloraResources::progressBar, "Current File"},
        {PelloraResources::formView, PelloraResources::messages, "Messages"},
        {PelloraResources::formView, PelloraResources::firstPort, "COM1"},
        {PelloraResources::aboutDialog, PelloraResources::aboutIcon, "Pellora Version"},
    };
    for (const auto& each : cases)
    {
        // A fresh window is built from each case's template, so every control is looked up in the
        // dialog it belongs to.
        const std::unique_ptr<Platform::Window> window = resources.dialog(each.templateId)->create();
        const Platform::Window* control = window->findChild(each.controlId);
        // ASSERT ends the test here, before a missing control could be dereferenced below.
        ASSERT_NE(nullptr, control) << "control " << each.controlId;
        // The strings table is passed so that labels or group captions stored as resources can
        // give the name.
        EXPECT_EQ(each.name, Platform::accessibleName(*control, &resources.strings())) << "control " << each.controlId;
    }
}
