#include "Platform/Window/WindowKind.h"

#include <gtest/gtest.h>

using Platform::KindDescription;
using Platform::WindowKind;

namespace
{
const WindowKind theKinds[] = {WindowKind::Frame,       WindowKind::Dialog,      WindowKind::Button,
                               WindowKind::CheckBox,    WindowKind::RadioButton, WindowKind::ComboBox,
                               WindowKind::Edit,        WindowKind::UpDown,      WindowKind::ListBox,
                               WindowKind::Static,      WindowKind::GroupBox,    WindowKind::TabControl,
                               WindowKind::ProgressBar, WindowKind::ToolBar,     WindowKind::StatusBar};
}

// The facts that the model, a person's input and the scripted user read must
// agree with one another for every kind, or one of them would refuse what
// another allows.
TEST(WindowKindTest, EveryKindsFactsHoldTogether)
{
    for (WindowKind kind : theKinds)
    {
        const KindDescription& facts = Platform::kindDescription(kind);
        SCOPED_TRACE(facts.name);
        // Pressing a control is a click, and what is pressed can be reached by the keyboard.
        EXPECT_TRUE(!facts.pressable || (facts.clickable && facts.takesFocus));
        EXPECT_TRUE(!facts.checkable || facts.pressable);
        // Typing needs the focus; a click puts the caret in the text.
        EXPECT_TRUE(!facts.hasEditableText || (facts.clickable && facts.takesFocus));
        // A person picks items with the keyboard too.
        EXPECT_TRUE(!facts.hasItems || facts.takesFocus);
        // What a click does is pressing or placing the caret, nothing else.
        EXPECT_TRUE(!facts.clickable || facts.pressable || facts.hasEditableText);
        EXPECT_STREQ(facts.name, Platform::kindName(kind));
    }
}
