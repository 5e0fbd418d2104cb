// The document of open devices: keys, the port map, opening, closing, the
// conversion of errors and the Communications Error dialog, against the unit
// emulator on line.
#include "tests/support/PortProfile.h"
#include "tests/support/Throws.h"

#include "Models/Device.h"
#include "Platform/Framework/Application.h"
#include "Platform/Framework/FormView.h"
#include "Platform/Framework/HelpViewer.h"
#include "Platform/Window/DialogResult.h"
#include "Platform/Window/HeadlessBackend.h"
#include "Platform/Window/Resources.h"
#include "Platform/Window/Testing/ScriptedUser.h"
#include "Platform/Window/Window.h"
#include "Tessiva/CTessivaDoc.h"
#include "Tessiva/DeviceException.h"
#include "Tessiva/DeviceSettings.h"
#include "Toolkit/Parameter/ControlParameter.h"
#include "Toolkit/Parameter/Observer.h"
#include "Toolkit/Parameter/ProtocolException.h"
#include "Toolkit/Parameter/VornaException.h"
#include "tests/emulator/UnitEmulator.h"
#include "tests/emulator/memory/MemoryUnits.h"
#include "tests/emulator/models/Kq310Unit.h"
#include "tests/emulator/models/Kq330Unit.h"
#include "tests/emulator/models/Kq350Unit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

using Emulator::Kq310Unit;
using Emulator::Kq330Unit;
using Emulator::Kq350Unit;
using Emulator::UnitEmulator;
using Emulator::UnitFault;

namespace
{
enum Model
{
    Kq310 = 0,
    Kq330 = 1,
    Kq350 = 2
};

// The 1-based port number the profile maps to the emulator; settings() writes it as a zero-based
// index, so port 2 becomes index 1.
const unsigned thePort = 2;
const std::uint16_t theKq310Address = 0x9080; // the only address a KQ310 is opened at
// The default address written for a KQ330 or KQ350, and the address PacedOpeningTest expects in
// the key; settings() never writes an address for a KQ310.
const std::uint16_t theUnitAddress = 0x8280;

// A view that counts the document's updates.
class CountingView : public Platform::FormView
{
public:
    CountingView() : Platform::FormView(0) {}
    // Each document update reaches the registered view here, so tests compare counts before and
    // after a call; closing one device, for example, raises the count by one.
    void onUpdate(Platform::FormView*, long) override { ++updates; }
    int updates = 0;
};

// Counts the notifications of the parameter it watches.
class CountingObserver : public Observer
{
public:
    // Attaching to a live device's parameter notifies the observer once at once, so one update is
    // expected right after attachControlObserver.
    void update(Subject*) override { ++updates; }
    int updates = 0;
};
}

// Units on the emulator's pseudo-terminal, reached through the program's own ports.
class UnitsOnATerminal
{
protected:
    // As a member of the base, the emulator is built before the document and destroyed after it,
    // so the document's ports never outlive the line they talk to.
    UnitEmulator myEmulator;
};

// The document, its port map sending port 2 to the emulator's units (a base,
// so that they outlive the document's ports).
template <class Units>
class DocumentTest : protected Units, public ::testing::Test
{
protected:
    // Units is constructed first, so the emulator's device path exists before the profile maps
    // port 2 to it; the view is added so every document update is counted.
    DocumentTest()
    {
        myProfile.map(thePort, this->myEmulator.devicePath());
        // Compiled only for MemoryUnits: the document then builds its ports from the memory units'
        // maker, and its on-line devices reach units on virtual time.
        if constexpr (std::is_base_of_v<MemoryUnits, Units>)
        {
            myDocument.setPortMaker(this->portMaker());
        }
        myDocument.addView(myView);
    }

    // Removes the view while both still exist; myView, declared last, is destroyed before
    // myDocument.
    ~DocumentTest() override { myDocument.removeView(myView); }

    // Settings as the dialog would leave them; aBaudIndex 0, 1, 2 for 9600,
    // 19200, 38400 (a KQ310 always gets 38400 and address 9080).
    std::unique_ptr<DeviceSettings> settings(bool anOffLine, Model aModel, unsigned aPort = thePort,
                                             int aBaudIndex = 2, std::uint16_t anAddress = theUnitAddress)
    {
        auto result = std::make_unique<DeviceSettings>(&myDocument);
        ControlCollection& values = result->controlCollection();
        values.find(DeviceSettings::deviceTypeId).setValue(ParameterValue(aModel));
        values.find(DeviceSettings::offLineId).setValue(ParameterValue(anOffLine ? 1 : 0));
        // The port control is zero-based, so the default port 2 is written as 1.
        values.find(DeviceSettings::portIndexId).setValue(ParameterValue(static_cast<int>(aPort) - 1));
        // A KQ310 gets no address; the tests expect its key to carry theKq310Address whatever is
        // passed here.
        if (aModel != Kq310)
        {
            values.find(DeviceSettings::deviceAddressId).setValue(ParameterValue(anAddress));
        }
        values.find(DeviceSettings::baudRateId).setValue(ParameterValue(aBaudIndex));
        return result;
    }

    // Opens a device of the model; the key it got through aKey.
    bool open(Model aModel, DeviceSettings& aSettings, DeviceKey& aKey)
    {
        // Returns the create method's result, which is false when the port and address are already
        // open; the key is written through aKey either way.
        switch (aModel)
        {
        case Kq310: return myDocument.createKq310Device(aKey, aSettings);
        case Kq330: return myDocument.createKq330Device(aKey, aSettings);
        case Kq350: return myDocument.createKq350Device(aKey, aSettings);
        }
        return false;
    }

    // The open's success is only EXPECTed, so a failed opening still returns; the key is then
    // whatever the create method wrote over (0, 0).
    DeviceKey openOnLine(Model aModel, unsigned aPort = thePort, int aBaudIndex = 2,
                         std::uint16_t anAddress = theUnitAddress)
    {
        DeviceKey key(0, 0);
        std::unique_ptr<DeviceSettings> chosen = settings(false, aModel, aPort, aBaudIndex, anAddress);
        EXPECT_TRUE(open(aModel, *chosen, key));
        return key;
    }

    // The addresses of the units the program selected or polled since the log
    // was last cleared (each waits for its unit's answer, so none is logged
    // late, unlike the closing acknowledgement).
    std::set<std::uint16_t> unitsTalkedTo() const
    {
        std::set<std::uint16_t> result;
        // Only Select and Poll entries count; every other kind of log entry is skipped.
        for (const UnitEmulator::LogEntry& entry : this->myEmulator.log())
        {
            if (entry.kind == UnitEmulator::LogEntry::Select || entry.kind == UnitEmulator::LogEntry::Poll)
            {
                result.insert(entry.address);
            }
        }
        return result;
    }

    // Through a non-null aSettings the open line's settings are read back; the tests check their
    // baudRate this way.
    bool portOpen(short aPort, Platform::LineSettings* aSettings = nullptr)
    {
        return myDocument.isPortOpen(aSettings, aPort);
    }

    PortProfile myProfile;
    CTessivaDoc myDocument;
    CountingView myView;
};

using TessivaDocTest = DocumentTest<UnitsOnATerminal>;
// The units in memory on virtual time: a silent or faulty unit's time-outs
// cost no wall time.
using TessivaDocTimeOutTest = DocumentTest<MemoryUnits>;

TEST_F(TessivaDocTest, OffLineOpeningsOfEveryModelGetFreshKeys)
{
    const Model models[] = {Kq310, Kq330, Kq350};
    for (std::uint32_t n = 0; n < 3; ++n)
    {
        std::unique_ptr<DeviceSettings> chosen = settings(true, models[n]);
        // The key (9, 9) is never handed out, so an unchanged key would show the create method did
        // not write it.
        DeviceKey key(9, 9);
        ASSERT_TRUE(open(models[n], *chosen, key));
        // Off-line keys are port 0 and a running counter: the n-th opening gets (0, n).
        EXPECT_EQ(DeviceKey(0, n), key);
        EXPECT_NE(nullptr, myDocument.findDevice(key));
    }
    EXPECT_EQ(3u, myDocument.deviceCount());

    // The counter is never lowered: a closed key is not handed out again.
    myDocument.closeDevice(DeviceKey(0, 1));
    EXPECT_FALSE(myDocument.hasDevice(DeviceKey(0, 1)));
    std::unique_ptr<DeviceSettings> again = settings(true, Kq330);
    DeviceKey key(9, 9);
    ASSERT_TRUE(myDocument.createKq330Device(key, *again));
    // With three keys given out, the next off-line opening gets (0, 3), not the freed (0, 1).
    EXPECT_EQ(DeviceKey(0, 3), key);
    // Four openings were made but only three devices remain, so offLineCount counts openings, not
    // live devices.
    EXPECT_EQ(4u, myDocument.offLineCount());
    // Off-line devices never open the mapped port.
    EXPECT_FALSE(portOpen(thePort));
}

TEST_F(TessivaDocTest, OpensEachModelOnLineAtItsKey)
{
    myEmulator.addUnit(theKq310Address, Kq310Unit::freshValues());
    myEmulator.addUnit(0x8280, Kq330Unit::freshValues());
    myEmulator.addUnit(0x8282, Kq350Unit::freshValues());

    // An on-line key is (port, address); the KQ310's address is fixed, so its key is (2, 9080)
    // without an address being passed.
    EXPECT_EQ(DeviceKey(thePort, theKq310Address), openOnLine(Kq310));
    EXPECT_EQ(DeviceKey(thePort, 0x8280), openOnLine(Kq330, thePort, 2, 0x8280));
    EXPECT_EQ(DeviceKey(thePort, 0x8282), openOnLine(Kq350, thePort, 2, 0x8282));
    ASSERT_EQ(3u, myDocument.deviceCount());

    Platform::LineSettings line;
    EXPECT_TRUE(portOpen(thePort, &line));
    // Baud index 2, the default, is 38400.
    EXPECT_EQ(38400u, line.baudRate);
    // Each device reaches its own unit, and only it.
    myEmulator.clearLog();
    myDocument.pollDevice(DeviceKey(thePort, 0x8282));
    EXPECT_EQ(std::set<std::uint16_t>{0x8282}, unitsTalkedTo());
    myEmulator.clearLog();
    myDocument.refreshDevice(DeviceKey(thePort, theKq310Address));
    EXPECT_EQ(std::set<std::uint16_t>{theKq310Address}, unitsTalkedTo());
}

TEST_F(TessivaDocTest, TheSamePortAndAddressTwiceIsIgnored)
{
    myEmulator.addUnit(theKq310Address, Kq310Unit::freshValues());
    const DeviceKey first = openOnLine(Kq310);

    std::unique_ptr<DeviceSettings> chosen = settings(false, Kq310);
    DeviceKey key(0, 0);
    myEmulator.clearLog();
    // The duplicate opening returns false, hands back the existing key and leaves the emulator's
    // log empty.
    EXPECT_FALSE(myDocument.createKq310Device(key, *chosen));
    EXPECT_EQ(first, key);
    EXPECT_EQ(1u, myDocument.deviceCount());
    EXPECT_TRUE(myEmulator.log().empty()) << "the unit was talked to";

    // The port was not opened a second time: one close releases it.
    myDocument.closeDevice(first);
    EXPECT_FALSE(portOpen(thePort));
}

TEST_F(TessivaDocTest, DevicesOnOnePortShareItUntilTheLastCloses)
{
    myEmulator.addUnit(0x8280, Kq330Unit::freshValues());
    myEmulator.addUnit(0x8282, Kq330Unit::freshValues());
    // Both devices open port 2 at index 1, 19200 baud; the second reuses the line already open at
    // that rate.
    const DeviceKey first = openOnLine(Kq330, thePort, 1, 0x8280);
    const DeviceKey second = openOnLine(Kq330, thePort, 1, 0x8282);

    // Closing one device leaves the line open at its rate for the other, which still polls.
    myDocument.closeDevice(first);
    Platform::LineSettings line;
    EXPECT_TRUE(portOpen(thePort, &line));
    EXPECT_EQ(19200u, line.baudRate);
    myDocument.pollDevice(second);

    // Only the last device's close releases the port.
    myDocument.closeDevice(second);
    EXPECT_FALSE(portOpen(thePort));
    EXPECT_EQ(0u, myDocument.deviceCount());
}

TEST_F(TessivaDocTest, APortOpenAtAnotherRateIsRefused)
{
    myEmulator.addUnit(theKq310Address, Kq310Unit::freshValues());
    myEmulator.addUnit(0x8280, Kq330Unit::freshValues());
    // The KQ310 opens port 2 at 38400 baud, its fixed rate.
    const DeviceKey first = openOnLine(Kq310);

    std::unique_ptr<DeviceSettings> chosen = settings(false, Kq330, thePort, 2, 0x8280);
    // The dialog fixes the rate of an open port; set behind its back, it is refused.
    chosen->controlCollection().find(DeviceSettings::baudRateId).setValue(ParameterValue(1));
    DeviceKey key(0, 0);
    EXPECT_TRUE(throws<VornaException>("Tried to re-open a port at a different baud rate.",
                                       [&] { static_cast<void>(myDocument.createKq330Device(key, *chosen)); }));
    // The key is filled in before the rate is checked, yet no device is stored under it.
    EXPECT_EQ(DeviceKey(thePort, 0x8280), key);
    EXPECT_FALSE(myDocument.hasDevice(key));
    myDocument.pollDevice(first);
    myDocument.closeDevice(first);
    // Had the refused opening counted as a user of the port, this close would leave the line open.
    EXPECT_FALSE(portOpen(thePort)) << "the refused opening was counted";
}

TEST_F(TessivaDocTimeOutTest, ASilentUnitIsNotRespondingAndNothingIsStored)
{
    // No unit is added to the memory emulator, so the KQ310 address never answers and the opening
    // times out on virtual time.
    std::unique_ptr<DeviceSettings> chosen = settings(false, Kq310);
    DeviceKey key(0, 0);
    EXPECT_TRUE(throws<DeviceException>(
        "The device is not responding.", [&] { static_cast<void>(myDocument.createKq310Device(key, *chosen)); },
        [&](const DeviceException& anError)
        {
            // The error carries the key the opening would have had, (2, 9080).
            EXPECT_EQ(DeviceKey(thePort, theKq310Address), anError.key());
            // A copy keeps both.
            const DeviceException copy(anError);
            EXPECT_STREQ("The device is not responding.", copy.what());
            EXPECT_EQ(anError.key(), copy.key());
        }));
    EXPECT_EQ(0u, myDocument.deviceCount());
    // The failed opening leaves the port closed again.
    EXPECT_FALSE(portOpen(thePort));
}

TEST_F(TessivaDocTest, AFailedIdentificationPassesUnchanged)
{
    myEmulator.addUnit(0x8280, Kq330Unit::freshValues());
    // The unit identifies itself at revision 1.02, which makes the opening fail with the message
    // below.
    myEmulator.setIdentification(0x8280, "KQ330", "1.02");
    std::unique_ptr<DeviceSettings> chosen = settings(false, Kq330, thePort, 2, 0x8280);
    DeviceKey key(0, 0);
    // The program's own error, neither a device's nor the wire's.
    EXPECT_TRUE(throws<VornaException>("This unit is at firmware revision 1.02 which does not fully support remote "
                                       "control.  Please upgrade to at least firmware version 1.03",
                                       [&] { static_cast<void>(myDocument.createKq330Device(key, *chosen)); }));
    EXPECT_EQ(0u, myDocument.deviceCount());
    EXPECT_FALSE(portOpen(thePort));
}

// Behind a USB serial adapter each turn of the line waits for the adapter's
// latency timer, unless the port asked its driver for low latency, as it
// does when it opens the line: the opening of an on-line KQ350 and its
// polls then take a millisecond a turn longer than on a direct line, not 16.
TEST_F(TessivaDocTimeOutTest, AnAdapterAskedForLowLatencyOpensAndPollsNearlyAsFastAsADirectLine)
{
    using Adapter = Emulator::MemoryEmulator::Adapter;
    const std::uint16_t address = 0x8282;
    myEmulator.addUnit(address, Kq350Unit::freshValues());
    struct Figures
    {
        long long opening = 0;
        long long openingTurns = 0;
        long long ring = 0;
        long long ringTurns = 0;
    };
    // Opens a KQ350 through the given adapter, then measures the virtual milliseconds and line
    // turnarounds of the opening and of six polls separately.
    const auto measure = [&](Adapter anAdapter) {
        myEmulator.setAdapter(anAdapter);
        Figures figures;
        const long long start = myTime.elapsedMilliseconds();
        const long long turns = static_cast<long long>(myEmulator.turnarounds());
        const DeviceKey key = openOnLine(Kq350, thePort, 2, address);
        figures.opening = myTime.elapsedMilliseconds() - start;
        figures.openingTurns = static_cast<long long>(myEmulator.turnarounds()) - turns;
        // The low-latency setting is on while the port is open only when the adapter grants the
        // request.
        EXPECT_EQ(anAdapter == Adapter::lowLatencyOnRequest, myEmulator.lowLatency());
        // One round of the KQ350's six status groups.
        for (int poll = 0; poll < 6; ++poll)
        {
            myDocument.pollDevice(key);
        }
        // The ring figures exclude the opening: both time and turns are counted from the same
        // start, minus the opening's share.
        figures.ring = myTime.elapsedMilliseconds() - start - figures.opening;
        figures.ringTurns = static_cast<long long>(myEmulator.turnarounds()) - turns - figures.openingTurns;
        // Closing the device releases the port, so the next measure opens the line afresh under
        // its own adapter.
        myDocument.closeDevice(key);
        // The port closed with its last device, and gave the setting back.
        EXPECT_FALSE(portOpen(thePort));
        EXPECT_FALSE(myEmulator.lowLatency());
        return figures;
    };
    const Figures direct = measure(Adapter::none);
    const Figures asked = measure(Adapter::lowLatencyOnRequest);
    const Figures refused = measure(Adapter::lowLatencyRefused);

    ASSERT_GT(direct.openingTurns, 0);
    ASSERT_GT(direct.ringTurns, 0);
    for (const Figures& each : {asked, refused})
    {
        // The adapter changes only the time of each turn, never the number of turns an exchange
        // needs.
        EXPECT_EQ(direct.openingTurns, each.openingTurns);
        EXPECT_EQ(direct.ringTurns, each.ringTurns);
    }
    const long long lowLatencyTimer = Emulator::MemoryEmulator::lowLatencyTimer.count();
    const long long latencyTimer = Emulator::MemoryEmulator::latencyTimer.count();
    // Each turn costs the timer's value on top of a direct line: an opening of D ms over T turns
    // takes D + T × lowLatencyTimer when the request is granted, and D + T × latencyTimer when it
    // is refused.
    EXPECT_EQ(direct.opening + direct.openingTurns * lowLatencyTimer, asked.opening);
    EXPECT_EQ(direct.ring + direct.ringTurns * lowLatencyTimer, asked.ring);
    EXPECT_EQ(direct.opening + direct.openingTurns * latencyTimer, refused.opening);
    EXPECT_EQ(direct.ring + direct.ringTurns * latencyTimer, refused.ring);
}

TEST_F(TessivaDocTimeOutTest, PollErrorsBecomeDeviceErrorsWithTheKey)
{
    myEmulator.addUnit(theKq310Address, Kq310Unit::freshValues());
    const DeviceKey key = openOnLine(Kq310);
    // The fault never clears, so every exchange with the unit fails its checksum.
    myEmulator.injectFault(theKq310Address, UnitFault::badChecksum(UnitFault::forever));
    for (int pass = 0; pass < 2; ++pass)
    {
        const auto exchange = [&]
        {
            // Pass 0 polls and pass 1 refreshes; both must turn the wire error into a
            // DeviceException carrying the device's key.
            if (pass == 0)
            {
                myDocument.pollDevice(key);
            }
            else
            {
                myDocument.refreshDevice(key);
            }
        };
        EXPECT_TRUE(throws<DeviceException>("The device is not responding.", exchange,
                                            [&](const DeviceException& anError) { EXPECT_EQ(key, anError.key()); }))
            << "pass " << pass;
    }
    // A failed exchange does not close the device; closing is left to the Communications Error
    // handling.
    EXPECT_TRUE(myDocument.hasDevice(key));
}

TEST_F(TessivaDocTest, DispatchersForAKeyThatIsGoneOnlyUpdateTheViews)
{
    std::unique_ptr<DeviceSettings> chosen = settings(true, Kq310);
    DeviceKey key(0, 0);
    ASSERT_TRUE(myDocument.createKq310Device(key, *chosen));
    CountingObserver observer;
    // Attaching to a live device's parameter notifies the observer once, and the view is not
    // updated.
    myDocument.attachControlObserver(key, ParameterId('B', 3), &observer);
    EXPECT_EQ(1, observer.updates);
    EXPECT_EQ(0, myView.updates);

    myDocument.closeDevice(key);
    EXPECT_EQ(1, myView.updates);
    // Closing the device detaches its observers, which then have no subject.
    EXPECT_EQ(nullptr, observer.subject());

    std::ostringstream out;
    std::istringstream in("not a configuration");
    CountingObserver late;
    myDocument.copyControlValue(key, ParameterId('E', 2), ParameterId('E', 7));
    myDocument.copyStatusValue(key, ParameterId('E', 6), ParameterId('F', 7));
    myDocument.attachControlObserver(key, ParameterId('B', 3), &late);
    myDocument.attachStatusObserver(key, ParameterId('C', 0), &late);
    myDocument.restoreConfiguration(in, key);
    myDocument.saveConfiguration(out, key);
    myDocument.writeTextReport(out, "title", key);
    myDocument.writeHtmlReport(out, "title", key);
    // Each of the ten dispatchers called on the gone key only updates the views: one update from
    // the close plus ten makes eleven.
    myDocument.pollDevice(key);
    myDocument.refreshDevice(key);
    EXPECT_EQ(11, myView.updates);
    EXPECT_EQ(0, late.updates);
    // Neither the save nor either report writes anything for a gone key.
    EXPECT_TRUE(out.str().empty());

    // Closing a key that is gone does nothing, not even an update.
    myDocument.closeDevice(key);
    EXPECT_EQ(11, myView.updates);
}

TEST_F(TessivaDocTest, DispatchersReachTheDeviceOfTheKey)
{
    std::unique_ptr<DeviceSettings> chosen = settings(true, Kq350);
    DeviceKey key(0, 0);
    ASSERT_TRUE(myDocument.createKq350Device(key, *chosen));
    std::ostringstream text;
    myDocument.writeTextReport(text, "Studio", key);
    // The text report contains the title it is given.
    EXPECT_NE(std::string::npos, text.str().find("Studio"));
    std::ostringstream configuration;
    myDocument.saveConfiguration(configuration, key);
    EXPECT_FALSE(configuration.str().empty());
    std::istringstream back(configuration.str());
    // The saved configuration is read back into the same device.
    myDocument.restoreConfiguration(back, key);
    myDocument.pollDevice(key);
    // On a live device none of these dispatchers updates the view.
    EXPECT_EQ(0, myView.updates);
}

// One rate to open at: baudIndex is written by settings(), and baudRate is both the emulator's
// rate and the line rate expected back.
struct PacedOpening
{
    Model model;
    int baudIndex;
    unsigned baudRate;
};

class PacedOpeningTest : public TessivaDocTest, public ::testing::WithParamInterface<PacedOpening>
{
};

// The answer of a fresh unit to the request of its preset names is the
// longest frame of the opening (202 bytes), longer on the wire at 9600 baud
// than a read's time-out.
TEST_P(PacedOpeningTest, AFreshUnitOpensAtEachOfferedRate)
{
    const PacedOpening& given = GetParam();
    // Only KQ330 and KQ350 are paced, since a KQ310 always opens at 38400.
    myEmulator.addUnit(theUnitAddress,
                       given.model == Kq350 ? Kq350Unit::freshValues() : Kq330Unit::freshValues());
    // The emulator answers at the rate being tested, so the opening must succeed at the rate it
    // chose itself.
    myEmulator.setBaudRate(given.baudRate);
    const DeviceKey key = openOnLine(given.model, thePort, given.baudIndex);
    EXPECT_EQ(DeviceKey(thePort, theUnitAddress), key);
    Platform::LineSettings line;
    EXPECT_TRUE(portOpen(thePort, &line));
    EXPECT_EQ(given.baudRate, line.baudRate);
    EXPECT_NE(nullptr, myDocument.findDevice(key));
}

INSTANTIATE_TEST_SUITE_P(Rates, PacedOpeningTest,
                         ::testing::Values(PacedOpening{Kq330, 0, 9600}, PacedOpening{Kq330, 1, 19200},
                                           PacedOpening{Kq330, 2, 38400}, PacedOpening{Kq350, 0, 9600},
                                           PacedOpening{Kq350, 1, 19200}, PacedOpening{Kq350, 2, 38400}));

TEST_F(TessivaDocTest, TeardownDeletesDevicesBeforeTheirPorts)
{
    myEmulator.addUnit(0x8280, Kq330Unit::freshValues());
    myEmulator.addUnit(0x8282, Kq350Unit::freshValues());
    // A second document with no view registered; destroying it below must close both devices and
    // their port.
    auto document = std::make_unique<CTessivaDoc>();
    for (std::uint16_t address : {std::uint16_t(0x8280), std::uint16_t(0x8282)})
    {
        DeviceSettings chosen(document.get());
        ControlCollection& values = chosen.controlCollection();
        // Only the port and address are written, the other settings keep their defaults, and the
        // model is chosen by the create method called below.
        values.find(DeviceSettings::portIndexId).setValue(ParameterValue(static_cast<int>(thePort) - 1));
        values.find(DeviceSettings::deviceAddressId).setValue(ParameterValue(address));
        DeviceKey key(0, 0);
        ASSERT_TRUE(address == 0x8280 ? document->createKq330Device(key, chosen)
                                      : document->createKq350Device(key, chosen));
    }
    // Each device closes its port as it goes; the port must still be there
    // (the sanitizer builds see it otherwise).
    document.reset();
    // The line is free again: another document opens it.
    EXPECT_EQ(DeviceKey(thePort, 0x8280), openOnLine(Kq330, thePort, 2, 0x8280));
}

TEST_F(TessivaDocTest, NewDocumentIsTitledVorna)
{
    EXPECT_TRUE(myDocument.onNewDocument());
    EXPECT_EQ("Vorna", myDocument.title());
}

class CommunicationsErrorTest : public TessivaDocTimeOutTest
{
protected:
    // Members are initialized in declaration order, so the backend exists before the scripted user
    // is built on it, and both exist before the application.
    CommunicationsErrorTest() : myUser(myBackend), myApplication("Tessiva", resources()) {}

    static const Platform::Resources& resources()
    {
        // A function-local static: the resources are built once, with the document's own resources
        // added, on the first call, then shared by every test.
        static const Platform::Resources theResources = []() {
            Platform::Resources resources;
            CTessivaDoc::addResources(resources);
            return resources;
        }();
        return theResources;
    }

    Platform::HeadlessBackend myBackend;
    Platform::ScriptedUser myUser;
    Platform::Application myApplication;
};

TEST_F(CommunicationsErrorTest, ReconnectingUntilItWorksKeepsTheDevice)
{
    myEmulator.addUnit(theKq310Address, Kq310Unit::freshValues());
    const DeviceKey key = openOnLine(Kq310);
    // The exception's own text is not what the dialog shows.
    const DeviceException error("Incorrect checksum", key);
    myEmulator.injectFault(theKq310Address, UnitFault::badChecksum(UnitFault::forever));

    std::vector<std::string> texts;
    // Checks the dialog's caption and buttons, records the message shown in control 1054, then
    // clicks button 1, "Try To Reconnect".
    const auto reconnect = [&](Platform::Window& aDialog) {
        EXPECT_EQ("Communications Error", aDialog.text());
        texts.push_back(myUser.control(1054).text());
        EXPECT_EQ("Try To Reconnect", myUser.control(1).text());
        EXPECT_EQ("Close This Device", myUser.control(2).text());
        myUser.click(1);
    };
    // The first reconnect still meets the checksum fault, so the dialog must appear a second time.
    myUser.expectDialog(CTessivaDoc::communicationsErrorDialogId, reconnect);
    myUser.expectDialog(CTessivaDoc::communicationsErrorDialogId, [&](Platform::Window& aDialog) {
        // Clearing the fault before the second click lets that reconnect succeed, which ends the
        // dialogs.
        myEmulator.clearFaults(theKq310Address);
        reconnect(aDialog);
    });
    myDocument.handleCommunicationsError(error);
    myUser.finish();
    // Both dialogs show the not-responding text, not the exception's "Incorrect checksum".
    EXPECT_EQ(std::vector<std::string>(2, "The device is not responding."), texts);
    EXPECT_TRUE(myDocument.hasDevice(key));
    myDocument.pollDevice(key);
}

TEST_F(CommunicationsErrorTest, AnyOtherAnswerClosesTheDevice)
{
    myEmulator.addUnit(theKq310Address, Kq310Unit::freshValues());
    // Button 2, Escape and closing the window: each must close the device.
    const std::vector<std::function<void()>> answers = {
        [&]() { myUser.click(2); },
        [&]() { myUser.pressEscape(); },
        [&]() { myUser.closeWindow(); },
    };
    for (std::size_t n = 0; n < answers.size(); ++n)
    {
        SCOPED_TRACE(n);
        // Each pass reopens the same KQ310 at the same key, which only works because the previous
        // pass closed its port.
        const DeviceKey key = openOnLine(Kq310);
        const DeviceException error("The device is not responding.", key);
        myUser.expectDialog(CTessivaDoc::communicationsErrorDialogId, [&](Platform::Window&) { answers[n](); });
        const int updatesBefore = myView.updates;
        myDocument.handleCommunicationsError(error);
        myUser.finish();
        EXPECT_FALSE(myDocument.hasDevice(key));
        EXPECT_FALSE(portOpen(thePort));
        // Closing the device through the dialog updates the views exactly once.
        EXPECT_EQ(updatesBefore + 1, myView.updates);
    }
}

TEST_F(CommunicationsErrorTest, ReportErrorShowsItsText)
{
    myUser.expectMessageBox("This is not a valid configuration file for this device");
    // The message box shows the exception's own text.
    myDocument.reportErrorAndClose(VornaException("This is not a valid configuration file for this device"));
    myUser.finish();
}

TEST_F(CommunicationsErrorTest, HelpTopicsWithoutAViewerOrTheFileSaysSo)
{
    const std::string text = "There was an error displaying the help file, 'Tessiva.chm.'  "
                             "The help file and/or a suitable HTML Help file viewer "
                             "may not be properly installed on your system"
                             ": No such file or directory";
    myUser.expectMessageBox(text);
    // The help command is handled (true) even though it only reports the error.
    EXPECT_TRUE(myDocument.runCommand(CTessivaDoc::helpTopicsCommand));
    myUser.finish();

    // The project has no help file beside the program: an opener that takes
    // anything changes nothing, and it is never handed the missing file.
    ASSERT_FALSE(std::filesystem::exists(Platform::HelpViewer::pathOf("Tessiva.chm")));
    // Even with a desktop that opens any document, the missing help file is never handed to it:
    // the same message appears and the number of opened documents stays the same.
    myBackend.setDesktopOpens(true);
    const std::size_t handedOver = myBackend.openedDocuments().size();
    myUser.expectMessageBox(text);
    EXPECT_TRUE(myDocument.runCommand(CTessivaDoc::helpTopicsCommand));
    myUser.finish();
    EXPECT_EQ(handedOver, myBackend.openedDocuments().size());
}
