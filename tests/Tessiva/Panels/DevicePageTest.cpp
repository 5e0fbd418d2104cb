// The page and panel bases: pages bound once after their construction, the page tab
// control showing one page at a time, Enter and Escape, pages of devices
// that are gone, and the error guard of their handlers, also on line.
#include "tests/Tessiva/Panels/PanelFixture.h"

#include "Platform/Window/DialogTemplate.h"
#include "Tessiva/Panels/Pages/DevicePage.h"
#include "Tessiva/Panels/FrontPanel.h"
#include "Tessiva/Panels/Pages/PageTabControl.h"
#include "Toolkit/Controls/ControlObserver.h"
#include "Toolkit/Controls/Win32EditObserver.h"
#include "Toolkit/Parameter/IntegerTextConverter.h"
#include "Toolkit/Parameter/ProtocolException.h"
#include "Toolkit/Parameter/VornaException.h"
#include "tests/emulator/memory/MemoryUnits.h"
#include "tests/emulator/models/Kq310Unit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace PanelTesting;
using Platform::WindowKind;

namespace
{
// These ids belong to the probe page's template, its Fail button, its edit and the page tab
// control. theDataRate is the parameter that the probe pages watch and that BoundFieldPage binds.
const unsigned theProbePageId = 9100;
const int theFailButtonId = 9101;
const int theFieldId = 9102;
const int thePageTabsId = 9110;
const ParameterId theDataRate('B', 1);

// Copies the program's resources and adds a 200 by 100 template holding a Fail button above an
// empty edit. It also adds a string under the template's id, which the page tab control shows as
// the caption, so each probe tab reads "Probe".
Platform::Resources withProbePage()
{
    Platform::Resources resources = programResources();
    Platform::DialogTemplate page(theProbePageId, "", 200, 100);
    page.add(WindowKind::Button, theFailButtonId, "Fail", 10, 10, 50, 14)
        .add(WindowKind::Edit, theFieldId, "", 10, 30, 50, 12);
    resources.addDialog(page);
    resources.strings().add(theProbePageId, "Probe");
    return resources;
}

// A page that watches the data rate and whose button runs what a test gives.
class ProbePage : public DevicePage
{
public:
    // Every probe page uses the same template id, so any number of them can share one page tab
    // control.
    ProbePage(const DeviceKey& aKey, CTessivaDoc* aDocument) : DevicePage(aKey, aDocument, theProbePageId) {}

    // failure starts as a lambda that does nothing, so clicking Fail before a test sets it has no
    // effect.
    std::function<void()> failure = []() {};
    // exchanges and inits count the calls of doDataExchange and onInitDialog. The tests expect
    // each to be one after make, which shows that the page is initialised and bound once.
    int exchanges = 0;
    int inits = 0;
    ParameterProbe observer;

protected:
    // The base initialisation runs first. The attach goes through guarded, the page's error guard,
    // so for a device that is gone the page still finishes initialising; the closed-device test
    // then finds no parameter attached.
    bool onInitDialog() override
    {
        const bool result = DevicePage::onInitDialog();
        ++inits;
        guarded([this]() { document()->attachControlObserver(key(), theDataRate, &observer); });
        // The handler calls whatever failure holds at click time, so a test can set it after
        // addPage. Whatever it throws reaches the error handling that the two error tests check.
        handle(theFailButtonId, Platform::Notification::Clicked, [this]() { failure(); });
        return result;
    }
    void doDataExchange() override { ++exchanges; }
};

// A page that binds its field through a member of the observers' base type.
class BoundFieldPage : public DevicePage
{
public:
    BoundFieldPage(const DeviceKey& aKey, CTessivaDoc* aDocument) : DevicePage(aKey, aDocument, theProbePageId) {}

protected:
    // myField is declared as the base ControlObserver, but the template argument makes the edit's
    // observer a Win32EditObserver, and the focus test depends on that type.
    void bindControls() override
    {
        bindControl<Win32EditObserver>(myField, theDataRate, &control(theFieldId), &myConverter);
    }

private:
    // With 3, the converter shows the value 12 as "012", as the focus test reads it back from the
    // field.
    IntegerTextConverter myConverter{3};
    std::unique_ptr<ControlObserver> myField;
};

// Its override replaces the probe's: the window is made once the page is whole.
class LaterPage : public ProbePage
{
public:
    using ProbePage::ProbePage;
    int laterExchanges = 0;

protected:
    // make calls this override rather than ProbePage's, so a LaterPage ends with laterExchanges at
    // 1 and exchanges at 0.
    void doDataExchange() override { ++laterExchanges; }
};
}

class DevicePageTest : public ::testing::Test, public PanelStage
{
protected:
    // The stage is built on the probe resources before myKey opens an off-line KQ310. The page tab
    // window is made as a child of the main window and attached to myPages before any page is
    // added.
    DevicePageTest() : PanelStage(withProbePage()), myKey(openKq310())
    {
        myPageWindow = &myMain->createChild(WindowKind::TabControl, thePageTabsId);
        myPages.attach(myPageWindow);
    }

    ProbePage& addPage()
    {
        // make builds the page as a child of the page tab window, and myPages then owns it. Moving
        // the unique_ptr does not move the page, so the returned reference stays valid while
        // myPages keeps it.
        auto page = DevicePage::make<ProbePage>(myPageWindow, myKey, &myDocument);
        ProbePage& added = *page;
        myPages.addPage(theProbePageId, std::move(page));
        return added;
    }

    // Besides collecting which pages are shown, it checks that each page is enabled exactly when
    // it is shown.
    std::vector<bool> shown() const
    {
        std::vector<bool> result;
        for (int index = 0; index < myPages.pageCount(); ++index)
        {
            const Platform::Window* window = myPages.page(index)->window();
            EXPECT_EQ(window->isShown(), window->isEnabled());
            result.push_back(window->isShown());
        }
        return result;
    }

    DeviceKey myKey;
    PageTabControl myPages;
    Platform::Window* myPageWindow = nullptr;
};

// The first page added is shown at once and later ones come in hidden. Selecting tab 2 and then
// tab 1 moves the single shown page to match the selection.
TEST_F(DevicePageTest, ThePageTabsShowOnlyTheSelectedPage)
{
    ProbePage& first = addPage();
    EXPECT_EQ((std::vector<bool>{true}), shown());
    addPage();
    addPage();
    EXPECT_EQ((std::vector<std::string>{"Probe", "Probe", "Probe"}), myPageWindow->items());
    EXPECT_EQ((std::vector<bool>{true, false, false}), shown());
    EXPECT_TRUE(myUser.selectTab(thePageTabsId, 2));
    EXPECT_EQ((std::vector<bool>{false, false, true}), shown());
    EXPECT_TRUE(myUser.selectTab(thePageTabsId, 1));
    EXPECT_EQ((std::vector<bool>{false, true, false}), shown());
    // A hidden page still follows its parameter.
    setControl(myKey, theDataRate, 12);
    ASSERT_TRUE(first.observer.parameter() != nullptr);
    EXPECT_EQ(12, first.observer.parameter()->value().toShort());
    myUser.finish();
}

// attach puts a selection handler on the tab window, and destroying PageTabControl removes it. A
// tab window that outlives its pages is therefore left with no handler that points into them.
TEST(PageTabControlTest, PageTabsThatGoBeforeTheirTabControlTakeTheirHandlerAlong)
{
    Platform::Window tabs(WindowKind::TabControl, thePageTabsId);
    {
        PageTabControl pages;
        pages.attach(&tabs);
        EXPECT_TRUE(tabs.hasHandler(Platform::Notification::TabSelectionChanged));
    }
    EXPECT_FALSE(tabs.hasHandler(Platform::Notification::TabSelectionChanged));
}

TEST_F(DevicePageTest, ThePageIsBuiltAndBoundOnceWithTheOverridesOfItsOwnClass)
{
    ProbePage& page = addPage();
    EXPECT_EQ(1, page.inits);
    EXPECT_EQ(1, page.exchanges);
    ASSERT_TRUE(page.window() != nullptr);
    EXPECT_EQ(myPageWindow, page.window()->parent());
    EXPECT_EQ(page.window(), myPageWindow->children().front());
    EXPECT_TRUE(page.observer.parameter() != nullptr);

    // The window is made only after LaterPage is fully constructed, so the virtual doDataExchange
    // call reaches LaterPage and not ProbePage.
    std::unique_ptr<LaterPage> later = DevicePage::make<LaterPage>(myPageWindow, myKey, &myDocument);
    EXPECT_EQ(1, later->inits);
    EXPECT_EQ(0, later->exchanges);
    EXPECT_EQ(1, later->laterExchanges);
}

// The watcher is attached first and counted in before. The page adds exactly one observer while it
// lives and removes it when it is reset.
TEST_F(DevicePageTest, ADerivedPageAttachesItsObserverOnceAndDetachesItWhenItGoes)
{
    ParameterProbe watcher;
    Parameter& dataRate = control(myKey, theDataRate, watcher);
    const std::size_t before = dataRate.observerCount();
    std::unique_ptr<LaterPage> later = DevicePage::make<LaterPage>(myPageWindow, myKey, &myDocument);
    // Binding run again would attach the same observer a second time.
    EXPECT_EQ(before + 1, dataRate.observerCount());
    EXPECT_EQ(&dataRate, later->observer.parameter());
    later.reset();
    EXPECT_EQ(before, dataRate.observerCount());
}

// The edit shows the parameter through the three-digit converter. A typed "x" stays only while the
// field has focus.
TEST_F(DevicePageTest, AControlIsRoutedAsTheTypeItIsMadeAsNotAsItsMember)
{
    std::unique_ptr<BoundFieldPage> page = DevicePage::make<BoundFieldPage>(myPageWindow, myKey, &myDocument);
    setControl(myKey, theDataRate, 12);
    Platform::Window& field = page->control(theFieldId);
    ASSERT_EQ("012", field.text());
    field.setFocus();
    ASSERT_TRUE(myUser.type(field, "x"));
    ASSERT_EQ("x", field.text());
    page->control(theFailButtonId).setFocus();
    EXPECT_EQ("012", field.text()) << "the loss of focus puts the field back";
    myUser.finish();
}

// Enter and Escape are pressed in the page's edit. Afterwards the page must still have its window,
// and that window must still be visible.
TEST_F(DevicePageTest, EnterAndEscapeNeitherCloseNorHideAPage)
{
    ProbePage& page = addPage();
    page.control(theFieldId).setFocus();
    myUser.pressEnter();
    myUser.pressEscape();
    ASSERT_TRUE(page.window() != nullptr);
    EXPECT_TRUE(page.window()->isVisible());
    myUser.finish();
}

// The device is closed before the page exists. The page attaches no observer, the view gets at
// least one more update, and a click on Fail still goes through.
TEST_F(DevicePageTest, APageOfADeviceThatIsGoneAttachesNothingAndReportsNothing)
{
    myDocument.closeDevice(myKey);
    const int updates = myView.updates;
    ProbePage& page = addPage();
    EXPECT_TRUE(page.observer.parameter() == nullptr);
    EXPECT_LT(updates, myView.updates);
    EXPECT_TRUE(myUser.click(theFailButtonId));
    myUser.finish();
}

// A ProtocolException from a handler opens the document's communications-error dialog rather than
// a box with the exception's text. The script reads the dialog's control 1054 and answers with
// button 1.
TEST_F(DevicePageTest, AWireErrorBringsUpTheCommunicationsErrorForThePagesDevice)
{
    ProbePage& page = addPage();
    page.failure = []() { throw ProtocolException("No response when expecting an ACK."); };
    std::string message;
    myUser.expectDialog(CTessivaDoc::communicationsErrorDialogId, [&](Platform::Window&) {
        message = myUser.control(1054).text();
        myUser.click(1);
    });
    EXPECT_TRUE(myUser.click(theFailButtonId));
    myUser.finish();
    EXPECT_EQ("The device is not responding.", message);
    // Reconnecting worked: the device stays.
    EXPECT_TRUE(myDocument.hasDevice(myKey));
}

// An exception of the program's other type shows its own text in a message box, and the device
// stays open.
TEST_F(DevicePageTest, AnyOtherErrorOfTheProgramShowsItsText)
{
    ProbePage& page = addPage();
    page.failure = []() { throw VornaException("Invalid input channel assignment"); };
    myUser.expectMessageBox("Invalid input channel assignment");
    EXPECT_TRUE(myUser.click(theFailButtonId));
    myUser.finish();
    EXPECT_TRUE(myDocument.hasDevice(myKey));
}

// A KQ310 on line whose unit stops answering.
class OnLinePanelTest : protected MemoryUnits, public PanelTest
{
protected:
    // Port 2 is mapped to the emulator's line, and a fresh KQ310 unit sits at address 0x9080. The
    // device is then opened on line against that unit.
    static constexpr unsigned thePort = 2;
    static constexpr std::uint16_t theAddress = 0x9080;

    OnLinePanelTest()
    {
        myDocument.setPortMaker(portMaker());
        myProfile.map(thePort, myEmulator.devicePath());
        myEmulator.addUnit(theAddress, Emulator::Kq310Unit::freshValues());
    }

    Kq310FrontPanel& addOnLine()
    {
        DeviceSettings settings(&myDocument);
        ControlCollection& values = settings.controlCollection();
        values.find(DeviceSettings::deviceTypeId).setValue(ParameterValue(0));
        values.find(DeviceSettings::offLineId).setValue(ParameterValue(0));
        // The settings count ports from zero, so thePort 2 is stored as index 1. The tab label
        // shows it as COM2.
        values.find(DeviceSettings::portIndexId).setValue(ParameterValue(static_cast<int>(thePort) - 1));
        values.find(DeviceSettings::baudRateId).setValue(ParameterValue(2));
        DeviceKey key(0, 0);
        EXPECT_TRUE(myDocument.createKq310Device(key, settings));
        // The panel is made as a child of the device tab window and then handed to myTabs, which
        // owns it from then on.
        auto panel = DevicePanel::make<Kq310FrontPanel>(myTabWindow, key, &myDocument, nullptr);
        Kq310FrontPanel& added = *panel;
        myTabs.addPanel("Kq310", std::move(panel));
        return added;
    }
};

// The unit is silenced for good before Start is clicked. The script answers the
// communications-error dialog with button 2, which the test expects to close the device.
// Afterwards no panel and no tab remain.
TEST_F(OnLinePanelTest, StartWithoutAnAnswerOffersToCloseTheDeviceAndItsTabGoes)
{
    Kq310FrontPanel& panel = addOnLine();
    const DeviceKey key = panel.key();
    // The label joins the panel name with the port and the address: thePort 2 gives COM2, and
    // 0x9080 shows as 9080.
    EXPECT_EQ("Kq310 (COM2, 9080)", myTabWindow->itemText(0));
    const unsigned startImage = panel.control(FrontPanel::startButtonId).image();
    myEmulator.injectFault(theAddress, Emulator::UnitFault::silent(Emulator::UnitFault::forever));
    myUser.expectDialog(CTessivaDoc::communicationsErrorDialogId, [&](Platform::Window&) {
        // The button keeps its look while the question is open.
        EXPECT_EQ(startImage, panel.control(FrontPanel::startButtonId).image());
        myUser.click(2);
    });
    // The panel goes while its own handler runs.
    myUser.click(FrontPanel::startButtonId);
    myUser.finish();
    EXPECT_FALSE(myDocument.hasDevice(key));
    EXPECT_EQ(0, myTabs.panelCount());
    EXPECT_EQ(0, myTabWindow->itemCount());
}
