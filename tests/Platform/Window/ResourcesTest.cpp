/*
 * Checks the resource types that the window layer builds on. Dialog templates build window trees
 * and turn dialog units into pixels. A string table holds texts by id and in runs. Registries keep
 * dialogs, bitmaps, tool bars and menus. Bitmaps clip their drawing and hold transparent areas,
 * and file and message box requests derive filters, titles, paths and buttons from their fields.
 * Each test builds a value, reads it back through the public accessors and compares the result
 * with hand-worked expectations, using the ids from ExampleTemplate.h for the example dialog.
 */
#include "ExampleTemplate.h"

#include "Platform/Window/DialogResult.h"
#include "Platform/Window/FileDialogRequest.h"
#include "Platform/Window/MessageBoxRequest.h"
#include "Platform/Window/Resources.h"

#include <gtest/gtest.h>

#include <fnmatch.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using namespace Testing;
using Platform::Bitmap;
using Platform::Colour;
using Platform::DialogResult;
using Platform::DialogTemplate;
using Platform::FileDialogRequest;
using Platform::Menu;
using Platform::MessageBoxButtons;
using Platform::MessageBoxRequest;
using Platform::Rectangle;
using Platform::Resources;
using Platform::ToolBarResource;
using Platform::Window;
using Platform::WindowKind;
using Platform::WindowStyle;

TEST(DialogTemplateTest, BuildsOneChildPerControlInTemplateOrder)
{
    const DialogTemplate example = exampleTemplate();
    std::unique_ptr<Window> dialog = example.create();
    EXPECT_EQ(WindowKind::Dialog, dialog->kind());
    EXPECT_EQ(exampleTemplateId, dialog->templateId());
    EXPECT_EQ("Open Device", dialog->text());
    EXPECT_EQ(nullptr, dialog->parent());
    EXPECT_EQ(Rectangle(0, 0, 270, 195), dialog->rectangle());

    // The built dialog mirrors the template: there is one child per control, in template order,
    // and each child's parent is the dialog.
    const std::vector<Window*> children = dialog->children();
    ASSERT_EQ(example.controls().size(), children.size());
    for (std::size_t index = 0; index < children.size(); ++index)
    {
        const DialogTemplate::Control& control = example.controls()[index];
        EXPECT_EQ(control.kind, children[index]->kind()) << index;
        EXPECT_EQ(control.id, children[index]->id()) << index;
        EXPECT_EQ(dialog.get(), children[index]->parent()) << index;
    }
    EXPECT_EQ("Off Line", dialog->findChild(offLine)->text());
    EXPECT_EQ("Address", dialog->findChild(-1)->text());
    EXPECT_EQ(158u, dialog->findChild(picture)->image());
    EXPECT_TRUE(dialog->findChild(picture)->style().image);
    // The up-down's buddy is linked to the address edit when the dialog is built.
    EXPECT_EQ(dialog->findChild(address), dialog->findChild(addressSpin)->buddy());
    EXPECT_TRUE(dialog->findChild(okButton)->style().defaultButton);
    EXPECT_EQ(Rectangle(15, 16, 135, 114), dialog->findChild(deviceType)->rectangle());
    // findControl returns the template's own control entry by address (offLine is the fifth
    // control), and nullptr for an id that the template does not hold.
    EXPECT_EQ(&example.controls()[4], example.findControl(offLine));
    EXPECT_EQ(nullptr, example.findControl(4242));
}

TEST(DialogTemplateTest, APageIsBuiltInsideItsParentWithItsStyles)
{
    WindowStyle hidden;
    hidden.visible = false;
    WindowStyle disabled;
    disabled.disabled = true;
    // The page's hidden style and the check box's disabled style must both survive createIn. The
    // page becomes the tab control's only child and keeps its template id.
    DialogTemplate page(111, "", 250, 160, hidden);
    page.add(WindowKind::CheckBox, 1120, "Copyright Bit", 10, 10, 60, 10, disabled);

    Window tabs(WindowKind::TabControl, 110);
    Window& built = page.createIn(tabs);
    EXPECT_EQ(&tabs, built.parent());
    EXPECT_EQ((std::vector<Window*>{&built}), tabs.children());
    EXPECT_FALSE(built.isShown());
    EXPECT_FALSE(built.findChild(1120)->isEnabled());
    EXPECT_EQ(111u, built.templateId());
}

TEST(DialogTemplateTest, DialogUnitsScaleByAQuarterCharacterAcrossAndAnEighthDown)
{
    struct Case
    {
        int x, y, width, height;
        Rectangle pixels;
    };
    // Edges are scaled, half away from zero, each on its own.
    const std::vector<Case> cases = {{0, 0, 4, 8, Rectangle(0, 0, 6, 13)},
                                     {3, 7, 513, 319, Rectangle(5, 11, 774, 530)},
                                     {1, 1, 1, 1, Rectangle(2, 2, 3, 3)},
                                     {-4, -8, 4, 8, Rectangle(-6, -13, 0, 0)}};
    // Each edge is scaled on its own: x by 6/4 and y by 13/8, rounded half away from zero. For {3,
    // 7, 513, 319}, left = 3·1.5 = 4.5 → 5, top = 7·1.625 = 11.375 → 11, right = 516·1.5 = 774 and
    // bottom = 326·1.625 = 529.75 → 530. For {-4, -8, 4, 8}, left is -6 and top is -13, while
    // right and bottom come out at 0.
    for (const Case& testCase : cases)
    {
        EXPECT_EQ(testCase.pixels, DialogTemplate::toPixels(testCase.x, testCase.y, testCase.width, testCase.height))
            << testCase.x << "," << testCase.y;
    }
}

TEST(DialogTemplateTest, ControlsThatMeetInDialogUnitsMeetInPixels)
{
    // An edit and the up-down right of it, as the templates put them.
    for (int left = 0; left < 40; ++left)
    {
        // The right edge is rounded from left plus width, not built as rounded left plus rounded
        // width, so the two controls share a pixel edge for every left. For left 1, both edges
        // come from 26 units: 26·1.5 = 39.
        const Rectangle edit = DialogTemplate::toPixels(left, 3, 25, 12);
        const Rectangle upDown = DialogTemplate::toPixels(left + 25, 3, 10, 12);
        EXPECT_EQ(edit.right, upDown.left) << left;
        EXPECT_EQ(edit.bottom, upDown.bottom) << left;
    }
}

TEST(StringTableTest, RunsOfIdsAndMissingIds)
{
    Resources resources;
    // addRun gives its texts consecutive ids from the first id, here 20800 to 20802.
    EXPECT_TRUE(resources.strings().addRun(20800, {"KQ310", "KQ330", "KQ350"}));
    EXPECT_EQ("KQ330", *resources.strings().find(20801));
    EXPECT_FALSE(resources.strings().find(20803).has_value());
    EXPECT_FALSE(resources.strings().contains(20799));
    // An id that already holds another text is refused, and the existing KQ350 stays.
    EXPECT_FALSE(resources.strings().add(20802, "other"));
    EXPECT_EQ("KQ350", *resources.strings().find(20802));
    // The run as a whole reports failure because 20802 is taken, yet its remaining text still goes
    // in at 20803.
    EXPECT_FALSE(resources.strings().addRun(20802, {"x", "y"}));
    EXPECT_EQ("y", *resources.strings().find(20803));
    // An empty text is an entry of its own, which find tells apart from a missing id.
    EXPECT_TRUE(resources.strings().add(104, ""));
    EXPECT_EQ("", *resources.strings().find(104));
}

TEST(StringTableTest, TheSameTextAgainIsNoConflictButAnotherTextIsRefused)
{
    Platform::StringTable strings;
    ASSERT_TRUE(strings.add(112, "Preprocessing"));
    // Adding the same text again counts as success. Inside a run, this lets 111 go in as new while
    // 112 only matches.
    EXPECT_TRUE(strings.add(112, "Preprocessing"));
    EXPECT_TRUE(strings.addRun(111, {"Bitstream Info", "Preprocessing"}));
    testing::internal::CaptureStderr();
    // A different text for a taken id is refused, and the refusal is reported on stderr with the
    // id. The table still holds only the two entries 111 and 112.
    EXPECT_FALSE(strings.add(112, "Processing"));
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("112"));
    EXPECT_EQ("Preprocessing", *strings.find(112));
    EXPECT_EQ(2u, strings.size());
}

TEST(StringTableTest, ARunEndsWithItsLastTextAlsoWhereRunsMeetOrOverlap)
{
    Platform::StringTable strings;
    // lastOfRun(id) gives the last id of the run that the id belongs to. Runs that touch, such as
    // 100–102 and 103–104, each still end at their own last text.
    strings.addRun(100, {"Stopped", "Encoding", "Clearing..."});
    strings.addRun(103, {"Not Encoding", "Encoding"});
    strings.add(200, "Auto");
    strings.addRun(201, {"Off", "On"});
    strings.addRun(300, {"a", "b", "c"});
    // 301 already holds "b", so this one-text run is accepted. As the run that starts nearest
    // before 301, it makes 301 a run of its own, while 300 still reaches 302.
    strings.addRun(301, {"b"});
    const struct
    {
        unsigned id;
        unsigned last;
    } cases[] = {{100, 102}, {101, 102}, {102, 102}, {103, 104}, {201, 202},
                 // A text added alone and an id without a text are runs of their own.
                 {200, 200}, {105, 105},
                 // Of overlapping runs, the one that starts nearest before the id.
                 {300, 302}, {301, 301}};
    for (const auto& each : cases)
    {
        EXPECT_EQ(each.last, strings.lastOfRun(each.id)) << each.id;
    }
}

TEST(ResourcesTest, EachRegistryKeepsTheFirstOfAnIdAndMissesClearly)
{
    Resources resources;
    EXPECT_TRUE(resources.addDialog(exampleTemplate()));
    // Each registry keeps the first entry for an id: a second template under the same id is
    // refused, and the caption stays the first one's.
    EXPECT_FALSE(resources.addDialog(DialogTemplate(exampleTemplateId, "Other", 10, 10)));
    ASSERT_NE(nullptr, resources.dialog(exampleTemplateId));
    EXPECT_EQ("Open Device", resources.dialog(exampleTemplateId)->caption());
    EXPECT_EQ(nullptr, resources.dialog(136));

    Bitmap led(16, 16, Colour(0, 64, 0));
    EXPECT_TRUE(resources.addBitmap(147, led));
    EXPECT_EQ(nullptr, resources.bitmap(4014));
    // The far corner of the 16 × 16 bitmap still holds the colour it was made with.
    EXPECT_EQ(Colour(0, 64, 0), resources.bitmap(147)->pixel(15, 15));

    ToolBarResource toolBar;
    toolBar.commands = {32775, 32774, 0, 32777, 32778, 0, 57667};
    EXPECT_TRUE(resources.addToolBar(128, toolBar));
    // The zeros in the commands separate groups of buttons, so buttons() leaves them out.
    EXPECT_EQ((std::vector<unsigned>{32775, 32774, 32777, 32778, 57667}), resources.toolBar(128)->buttons());
    EXPECT_EQ(nullptr, resources.toolBar(129));
    // Each kind of resource has its own ids: the tool bar 128 does not make a menu 128.
    EXPECT_EQ(nullptr, resources.menu(128));
}

TEST(MenuTest, FindsCommandsInPopupsAndCopiesDeeply)
{
    Menu bar;
    Menu& file = bar.addPopup("&File");
    // addCommand returns the same menu so calls can chain, while addPopup returns the new submenu.
    file.addCommand(32774, "&Close Device").addCommand(32775, "&New Device...").addSeparator();
    file.addPopup("Export").addCommand(32779, "&Text...").addCommand(32780, "&HTML...");
    bar.addPopup("&Help").addCommand(57664, "&About Tessiva...");

    // findCommand searches nested popups, so it finds 32780 inside File and then Export. Id 0 and
    // ids that were never added give nullptr.
    ASSERT_NE(nullptr, bar.findCommand(32780));
    EXPECT_EQ("&HTML...", bar.findCommand(32780)->text);
    EXPECT_EQ(nullptr, bar.findCommand(0));
    EXPECT_EQ(nullptr, bar.findCommand(57665));
    EXPECT_TRUE(file.items()[2].isSeparator());
    EXPECT_FALSE(file.items()[3].isSeparator());

    Resources resources;
    resources.addMenu(128, bar);
    // addMenu stored a deep copy. A command added to the original's File popup afterwards shows in
    // bar but not in the registered menu.
    file.addCommand(57665, "E&xit");
    EXPECT_NE(nullptr, bar.findCommand(57665));
    EXPECT_EQ(nullptr, resources.menu(128)->findCommand(57665));
    ASSERT_NE(nullptr, resources.menu(128)->findPopup("&Help"));
    // findPopup looks only at the top level, so it finds &Help but not Export, which lies inside
    // File.
    EXPECT_EQ(nullptr, resources.menu(128)->findPopup("Export"));
}

TEST(BitmapTest, DrawingStaysInsideThePicture)
{
    Bitmap triangle(4, 3);
    // The fill is clipped to the picture, here to x 0–1 and y 1–2. The right edge is exclusive, so
    // pixel (2, 1) keeps the default colour.
    triangle.fill(Rectangle(-2, 1, 2, 9), Colour(0, 255, 0));
    triangle.setPixel(3, 0, Colour(255, 0, 0));
    // (4, 0) lies outside the 4-pixel width, so setPixel ignores it, and reading there gives the
    // default colour.
    triangle.setPixel(4, 0, Colour(255, 255, 255));
    EXPECT_EQ(Colour(0, 255, 0), triangle.pixel(0, 2));
    EXPECT_EQ(Colour(0, 255, 0), triangle.pixel(1, 1));
    EXPECT_EQ(Colour(), triangle.pixel(2, 1));
    EXPECT_EQ(Colour(), triangle.pixel(0, 0));
    EXPECT_EQ(Colour(255, 0, 0), triangle.pixel(3, 0));
    EXPECT_EQ(Colour(), triangle.pixel(4, 0));
}

// Parts of a picture made transparent show nothing; drawing over them makes
// them opaque again; points outside the picture are never transparent.
TEST(BitmapTest, TransparentPartsStayInsideThePictureUntilDrawnOver)
{
    Bitmap picture(4, 3, Colour(10, 20, 30));
    EXPECT_TRUE(picture.isOpaque());
    EXPECT_FALSE(picture.isTransparent(0, 0));
    // The rectangle is clipped to x 0–1 and y 0–1. isOpaque is false while any point is
    // transparent.
    picture.makeTransparent(Rectangle(-5, -5, 2, 2));
    EXPECT_FALSE(picture.isOpaque());
    EXPECT_TRUE(picture.isTransparent(0, 0));
    EXPECT_TRUE(picture.isTransparent(1, 1));
    EXPECT_FALSE(picture.isTransparent(2, 1));
    EXPECT_FALSE(picture.isTransparent(1, 2));
    EXPECT_FALSE(picture.isTransparent(-1, 0));
    EXPECT_FALSE(picture.isTransparent(4, 0));
    // The colour under a transparent point is kept.
    EXPECT_EQ(Colour(10, 20, 30), picture.pixel(1, 1));

    // Drawing over a point, with setPixel or with fill, makes it opaque again.
    picture.setPixel(0, 0, Colour(255, 0, 0));
    EXPECT_FALSE(picture.isTransparent(0, 0));
    EXPECT_TRUE(picture.isTransparent(1, 0));
    picture.fill(Rectangle(1, 0, 2, 2), Colour(0, 255, 0));
    EXPECT_FALSE(picture.isTransparent(1, 0));
    EXPECT_TRUE(picture.isTransparent(0, 1));
    // Overwriting the last transparent point, even with the default colour, makes the whole
    // picture opaque.
    picture.setPixel(0, 1, Colour());
    EXPECT_TRUE(picture.isOpaque());

    // An empty area makes nothing transparent.
    Bitmap whole(4, 3);
    // The first area has zero width, and the second lies wholly to the right of the 4-pixel-wide
    // picture.
    whole.makeTransparent(Rectangle(2, 2, 2, 3));
    whole.makeTransparent(Rectangle(5, 0, 9, 3));
    EXPECT_TRUE(whole.isOpaque());
}

TEST(FileDialogRequestTest, FiltersArePairsUpToTheEmptyDescription)
{
    struct Case
    {
        std::string filter;
        std::vector<FileDialogRequest::Filter> filters;
    };
    // filters() splits the text at '|' into description and pattern pairs and stops at the first
    // empty description. A trailing description without a pattern ("Alone") is dropped, and so is
    // a description whose pattern is empty ("No patterns||").
    const std::vector<Case> cases = {
        {"Text Files (*.txt)|*.txt|All Files (*.*)|*.*||",
         {{"Text Files (*.txt)", "*.txt"}, {"All Files (*.*)", "*.*"}}},
        {"Pellora Files (*.prx)|*.prx", {{"Pellora Files (*.prx)", "*.prx"}}},
        {"Images|*.bmp;*.png||ignored|*.x||", {{"Images", "*.bmp;*.png"}}},
        {"No patterns||", {}},
        {"Dangling|*.a|Alone", {{"Dangling", "*.a"}}},
        {"", {}}};
    for (const Case& testCase : cases)
    {
        FileDialogRequest request;
        request.filter = testCase.filter;
        EXPECT_EQ(testCase.filters, request.filters()) << testCase.filter;
    }
}

TEST(FileDialogRequestTest, PatternsMatchNamesInAnyLetterCase)
{
    struct Case
    {
        std::string patterns;
        std::vector<std::string> matching;
        std::vector<std::string> other;
    };
    const std::vector<Case> cases = {
        {"*.prx", {"UPPER.PRX", "lower.prx", "Mixed.Prx"}, {"file.prxx", "file.pr", "prx"}},
        {"*.vnb", {"Config.VNB", "config.vnb"}, {"config.vnb.txt", "config.vmb"}},
        {"*.*", {"a.B", "UNIT.TXT"}, {"unit"}},
        {"*.[ch]", {"a.c", "b.h"}, {"a.C"}},
        {"*.bmp;*.png", {"A.BMP", "b.Png"}, {"c.gif"}},
        {"*", {"ANY", "name"}, {}}};
    for (const Case& testCase : cases)
    {
        // anyCase rewrites the patterns so that fnmatch matches them in any letter case. A bracket
        // expression written by hand stays as written, so "*.[ch]" still refuses "a.C".
        const std::string blind = FileDialogRequest::anyCase(testCase.patterns);
        std::vector<std::string> patterns;
        std::string::size_type start = 0;
        // Splits the rewritten patterns at ';'. The last piece is taken when find returns npos,
        // because substr then runs to the end.
        for (std::string::size_type end = blind.find(';'); ; end = blind.find(';', start))
        {
            patterns.push_back(blind.substr(start, end - start));
            if (end == std::string::npos)
            {
                break;
            }
            start = end + 1;
        }
        const auto matches = [&patterns](const std::string& aName) {
            return std::any_of(patterns.begin(), patterns.end(), [&aName](const std::string& aPattern) {
                return fnmatch(aPattern.c_str(), aName.c_str(), 0) == 0;
            });
        };
        for (const std::string& name : testCase.matching)
        {
            EXPECT_TRUE(matches(name)) << blind << " should match " << name;
        }
        for (const std::string& name : testCase.other)
        {
            EXPECT_FALSE(matches(name)) << blind << " should not match " << name;
        }
    }
}

TEST(FileDialogRequestTest, TheTitleIsTheDesktopsForOpenAndSave)
{
    FileDialogRequest request;
    // A request starts as an Open dialog, and its title follows its kind.
    EXPECT_EQ("Open", request.title());
    request.kind = Platform::FileDialogKind::Save;
    EXPECT_EQ("Save As", request.title());
}

TEST(FileDialogRequestTest, TheDefaultExtensionCompletesANameWithoutOne)
{
    FileDialogRequest request;
    request.defaultExtension = "vnb";
    // completedPath adds '.' and the default extension only when the file name after the last '/'
    // has no extension. A dot in a directory ("v1.2") or a leading dot (".unit") does not count,
    // and any other extension is kept. An empty path and a path ending in '/' stay unchanged.
    const std::vector<std::pair<std::string, std::string>> cases = {{"/tmp/unit", "/tmp/unit.vnb"},
                                                                    {"/tmp/unit.vnb", "/tmp/unit.vnb"},
                                                                    {"/tmp/unit.txt", "/tmp/unit.txt"},
                                                                    {"/tmp/v1.2/unit", "/tmp/v1.2/unit.vnb"},
                                                                    {"/tmp/.unit", "/tmp/.unit.vnb"},
                                                                    {"unit", "unit.vnb"},
                                                                    {"", ""},
                                                                    {"/tmp/", "/tmp/"}};
    for (const auto& testCase : cases)
    {
        EXPECT_EQ(testCase.second, request.completedPath(testCase.first)) << testCase.first;
    }
    // With no default extension, completedPath changes nothing.
    request.defaultExtension.clear();
    EXPECT_EQ("/tmp/unit", request.completedPath("/tmp/unit"));
}

TEST(MessageBoxRequestTest, ButtonsAndTheirDismissal)
{
    struct Case
    {
        MessageBoxButtons buttons;
        std::vector<int> answers;
        int dismissal;
    };
    // answers() lists the result codes of the box's buttons in order. dismissal() is the answer
    // for closing the box without a button: cancel where the box has Cancel, no for YesNo, ok for
    // Ok, and 0 for AbortRetryIgnore.
    const std::vector<Case> cases = {
        {MessageBoxButtons::Ok, {DialogResult::ok}, DialogResult::ok},
        {MessageBoxButtons::OkCancel, {DialogResult::ok, DialogResult::cancel}, DialogResult::cancel},
        {MessageBoxButtons::YesNo, {DialogResult::yes, DialogResult::no}, DialogResult::no},
        {MessageBoxButtons::YesNoCancel, {DialogResult::yes, DialogResult::no, DialogResult::cancel}, DialogResult::cancel},
        {MessageBoxButtons::RetryCancel, {DialogResult::retry, DialogResult::cancel}, DialogResult::cancel},
        {MessageBoxButtons::AbortRetryIgnore, {DialogResult::abort, DialogResult::retry, DialogResult::ignore}, 0}};
    for (const Case& testCase : cases)
    {
        MessageBoxRequest request;
        request.buttons = testCase.buttons;
        EXPECT_EQ(testCase.answers, request.answers());
        EXPECT_EQ(testCase.dismissal, request.dismissal());
    }
}
}
