// The naming rule on small templates that show each of its branches.
#include "Platform/Window/AccessibleName.h"
#include "Platform/Window/DialogTemplate.h"
#include "Platform/Window/StringTable.h"
#include "Platform/Window/Window.h"

#include <gtest/gtest.h>

#include <memory>

using Platform::WindowKind;

TEST(AccessibleNameTest, ARowsLabelNamesEachControlOfTheRowAndNoOtherRow)
{
    Platform::DialogTemplate dialog(1, "Test", 200, 100);
    Platform::WindowStyle picture;
    picture.image = true;
    dialog.add(WindowKind::ProgressBar, 17, "", 150, 40, 40, 10)
        .addImage(WindowKind::Button, 16, 4, 150, 60, 18, 18, picture)
        .add(WindowKind::Static, -1, "&Delay", 5, 5, 40, 8)
        .add(WindowKind::ComboBox, 10, "Internal", 50, 4, 40, 60)
        .add(WindowKind::Edit, 11, "450", 95, 4, 30, 12)
        .add(WindowKind::Edit, 12, "7", 50, 20, 30, 12)
        .add(WindowKind::Button, 13, "Go && Stop", 5, 40, 40, 14)
        .add(WindowKind::GroupBox, -1, "Speed", 5, 60, 100, 30)
        .add(WindowKind::Edit, 14, "", 10, 70, 30, 12)
        .addImage(WindowKind::Static, 15, 3, 50, 70, 10, 10, picture)
        .add(WindowKind::Static, -1, "Lamp", 62, 71, 30, 8)
        // A scale's last mark, then a tab control whose pages reach down beside it.
        .add(WindowKind::Static, -1, "0", 5, 92, 10, 8)
        .add(WindowKind::TabControl, 18, "", 110, 4, 85, 95)
        // A check box on a labelled row, one after a field on that row, and one on a row of its own.
        .add(WindowKind::Static, -1, "Deemphasis", 5, 110, 40, 8)
        .add(WindowKind::CheckBox, 19, "&Auto", 50, 109, 30, 10)
        .add(WindowKind::Static, -1, "Rate", 5, 125, 40, 8)
        .add(WindowKind::ComboBox, 20, "", 50, 124, 30, 40)
        .add(WindowKind::CheckBox, 21, "Auto", 85, 125, 30, 10)
        .add(WindowKind::CheckBox, 22, "Alone", 5, 140, 40, 10);
    Platform::StringTable prompts;
    prompts.add(16, "Start the run\nStart");
    const std::unique_ptr<Platform::Window> window = dialog.create();
    const struct
    {
        int id;
        const char* name;
    } cases[] = {{10, "Delay"}, {11, "Delay"}, {12, ""},    {13, "Go & Stop"},
                 {14, "Speed"}, {15, "Lamp"},  {16, "Start the run"}, {17, "Progress"}, {18, ""},
                 {19, "Deemphasis Auto"}, {20, "Rate"}, {21, "Rate Auto"}, {22, "Alone"}};
    for (const auto& each : cases)
    {
        EXPECT_EQ(each.name, Platform::accessibleName(*window->findChild(each.id), &prompts)) << "control " << each.id;
    }
    EXPECT_EQ("", Platform::accessibleName(*window->findChild(16))) << "without prompts";
}
