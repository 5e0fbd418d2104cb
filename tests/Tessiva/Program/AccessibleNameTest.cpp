// What a screen reader says each control of Tessiva's templates is: the
// name comes from the window model by one rule for every template.
#include "Platform/Window/AccessibleName.h"
#include "Platform/Window/DialogTemplate.h"
#include "Platform/Window/Window.h"
#include "Tessiva/OpenDeviceDialog.h"
#include "Tessiva/Panels/FrontPanel.h"
#include "Tessiva/Panels/Kq310FrontPanel.h"
#include "Tessiva/Panels/Pages/PreprocessingPage.h"
#include "Tessiva/Panels/Pages/ReferenceInputPage.h"
#include "Tessiva/Panels/Pages/TimeCodePage.h"
#include "Tessiva/Panels/UnitFrontPanel.h"
#include "Tessiva/Program/FrontPanelFactory.h"
#include "Tessiva/Program/TessivaResources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// Builds one resource set from the program's own templates plus those the front panel factory
// adds, so a lookup by id, or a walk over dialogIds, reaches the panels and pages as well as the
// dialogs.
Platform::Resources everyTemplate()
{
    Platform::Resources resources = TessivaResources::create();
    FrontPanelFactory().addResources(resources);
    return resources;
}

// One expected name: the template to build, the child to find in it by control id, and the exact
// text accessibleName must give for that child.
struct NameCase
{
    unsigned templateId;
    int controlId;
    const char* name;
};

// The kinds that show a value or a picture rather than a caption of their own.
bool needsAName(const Platform::Window& aControl)
{
    using Platform::WindowKind;
    // Decides by kind whether the second test demands a non-empty name; any kind not listed below
    // falls to the default and must be named.
    switch (aControl.kind())
    {
    case WindowKind::Static:
    {
        // A text static names itself by whatever text it shows.
        const Platform::WindowStyle& style = aControl.style();
        // A static needs a name only when it shows something other than plain text: an image
        // style, a sunken or owner-drawn frame, or a nonzero image set on it.
        return style.image || style.sunken || style.ownerDrawn || aControl.image() != 0;
    }
    // Group boxes and tab controls are never checked, whatever their style.
    case WindowKind::GroupBox:
    case WindowKind::TabControl: // each tab says its own text
        return false;
    default:
        return true;
    }
}
}

TEST(TessivaAccessibleNameTest, EachControlIsNamedByItsOwnLabel)
{
    const Platform::Resources resources = everyTemplate();
    // Several controls under one label share its name (all three coding delay controls give
    // "Coding Delay"); LED and spin ids are reached as offsets, so firstLedId + 7 must come out as
    // "7" and firstSpinId + 1 as "Min".
    const NameCase cases[] = {
        {OpenDeviceDialog::templateId, OpenDeviceDialog::deviceTypeComboId, "Device Type"},
        {OpenDeviceDialog::templateId, OpenDeviceDialog::portComboId, "Port"},
        {OpenDeviceDialog::templateId, OpenDeviceDialog::baudRateComboId, "Baud Rate"},
        {OpenDeviceDialog::templateId, OpenDeviceDialog::offLineCheckId, "Off Line"},
        {UnitFrontPanel::templateId, UnitFrontPanel::codingDelayModeId, "Coding Delay"},
        {UnitFrontPanel::templateId, UnitFrontPanel::codingDelayRequestedId, "Coding Delay"},
        {UnitFrontPanel::templateId, UnitFrontPanel::codingDelaySpinId, "Coding Delay"},
        {UnitFrontPanel::templateId, UnitFrontPanel::unitNameId, "Unit Name"},
        {UnitFrontPanel::templateId, UnitFrontPanel::passThroughLedId, "Pass Through"},
        {UnitFrontPanel::templateId, FrontPanel::dataRateId, "Data Rate"},
        {UnitFrontPanel::templateId, FrontPanel::bitstreamModeId, "Bitstream Mode"},
        {UnitFrontPanel::templateId, FrontPanel::startButtonId, "Start encoding"},
        {UnitFrontPanel::templateId, FrontPanel::stopButtonId, "Stop encoding"},
        {UnitFrontPanel::templateId, FrontPanel::leftMeterId, "L"},
        {UnitFrontPanel::templateId, FrontPanel::lfeMeterId, "LFE"},
        {UnitFrontPanel::templateId, FrontPanel::bandwidthList44Id, "Audio Bandwidth"},
        {Kq310FrontPanel::templateId, Kq310FrontPanel::sampleRateId, "Sample Rate"},
        {Kq310FrontPanel::templateId, Kq310FrontPanel::autoId, "Sample Rate Auto"},
        {PreprocessingPage::templateId, PreprocessingPage::deemphasisAutoId, "Digital Deemphasis Auto"},
        {Kq310FrontPanel::templateId, FrontPanel::rightSurroundMeterId, "Rs"},
        {TimeCodePage::templateId, TimeCodePage::firstEditId, "Hour"},
        {PreprocessingPage::templateId, PreprocessingPage::deemphasisId, "Digital Deemphasis"},
        {PreprocessingPage::templateId, PreprocessingPage::inputLevelMeterId, "Input level"},
        {ReferenceInputPage::templateId, ReferenceInputPage::firstLedId + 7, "7"},
        {ReferenceInputPage::templateId, ReferenceInputPage::firstLedId, "0"},
        {TimeCodePage::templateId, TimeCodePage::firstSpinId + 1, "Min"},
        {TessivaResources::aboutDialog, TessivaResources::aboutIcon, "Tessiva"},
    };
    for (const NameCase& each : cases)
    {
        // Each case builds a fresh window from its template; the ASSERTs stop the test at the
        // first template or control that is missing, since the name check would otherwise
        // dereference a null pointer.
        const Platform::DialogTemplate* dialog = resources.dialog(each.templateId);
        ASSERT_NE(nullptr, dialog) << "template " << each.templateId;
        const std::unique_ptr<Platform::Window> window = dialog->create();
        const Platform::Window* control = window->findChild(each.controlId);
        ASSERT_NE(nullptr, control) << "template " << each.templateId << ", control " << each.controlId;
        // The string table is passed so that names drawn from resource strings resolve as they do
        // in the running program.
        EXPECT_EQ(each.name, Platform::accessibleName(*control, &resources.strings()))
            << "template " << each.templateId << ", control " << each.controlId;
    }
}

// No control that shows a value or a picture is left without a name, in any template.
TEST(TessivaAccessibleNameTest, EveryControlOfEveryTemplateHasAName)
{
    const Platform::Resources resources = everyTemplate();
    // Walks every dialog id in the merged set, so a template added later is covered without a new
    // case here.
    for (unsigned id : resources.dialogIds())
    {
        const std::unique_ptr<Platform::Window> window = resources.dialog(id)->create();
        // A picture alone in a window without a caption (the splash) is all there is to see.
        if (window->childCount() == 1 && window->text().empty())
        {
            continue;
        }
        for (const Platform::Window* control : window->children())
        {
            // Only the kinds needsAName picks must be named; describe() puts the unnamed control
            // into the failure message so it can be found.
            if (needsAName(*control))
            {
                EXPECT_NE("", Platform::accessibleName(*control, &resources.strings()))
                    << "template " << id << ": " << control->describe();
            }
        }
    }
}
