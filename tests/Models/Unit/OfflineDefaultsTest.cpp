/*
 * Tests the off-line unit that a model description builds, run once for the KQ330 and once for the
 * KQ350. The fixture builds an OfflineUnit from the current model. Each test then reads rows
 * through its control, status, line and unitValue helpers, and watches the recorder's reads and
 * writes. The checks cover default text lines and limits, which rows the table owns itself, the
 * preset-name collections, the poll ring, observers and idle trackers. Plain tests at the end
 * check the device classes' figures and that opening a unit with deemphasis applied fails.
 */
#include "UnitFixtures.h"

#include "Models/Unit/Kq330OfflineDevice.h"
#include "Models/Unit/Kq350OfflineDevice.h"
#include "Toolkit/Parameter/Observer.h"
#include "Toolkit/Parameter/VornaException.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Fixture parameterised on a model pointer, so every TEST_P body runs against a freshly built unit
// of each model.
class OfflineDefaultsTest : public ::testing::TestWithParam<const UnitModel*>
{
protected:
    OfflineDefaultsTest()
        : myUnit(*GetParam())
    {
        // build() runs before every test body, so each test starts from the table the model's
        // off-line values produce.
        myUnit.build();
    }

    const UnitModel& model() const { return *GetParam(); }
    // Model-specific expectations switch on the device type string; any type other than "KQ350"
    // takes the KQ330 branch.
    bool isKq350() const { return model().deviceType == "KQ350"; }

    // Compares both limits as shorts and tags each failure with the row's id, so a loop over many
    // rows still reports which one broke.
    static void expectLimits(const Parameter& aParameter, int aMinimum, int aMaximum)
    {
        EXPECT_EQ(aMinimum, aParameter.minimum().toShort()) << aParameter.id();
        EXPECT_EQ(aMaximum, aParameter.maximum().toShort()) << aParameter.id();
    }

    OfflineUnit myUnit;
};

// Counts update calls so tests can tell whether attaching or polling notified; the tests expect
// one update from attaching alone.
class CountingObserver : public Observer
{
public:
    void update(Subject*) override { ++myUpdates; }
    int myUpdates = 0;
};
}

TEST_P(OfflineDefaultsTest, IdentificationAndUnitRows)
{
    // Group 0xF8 holds the identification rows; the device type line repeats the model's type and
    // the firmware shows a placeholder.
    EXPECT_EQ("Device Type: " + model().deviceType, myUnit.line(myUnit.status(0xF8, 0)));
    EXPECT_EQ("Firmware Version: x.xx", myUnit.line(myUnit.status(0xF8, 1)));
    EXPECT_EQ("Unit Name: " + model().deviceType, myUnit.line(myUnit.control('a', 14)));
    // The coding delay shows the model's maximum, and its range runs from -1 up to that maximum.
    EXPECT_EQ("Coding Delay: " + std::to_string(model().maximum), myUnit.line(myUnit.control('a', 5)));
    expectLimits(myUnit.control('a', 5), -1, model().maximum);
    EXPECT_EQ(UnitParameterTable::nameSettleTime, myUnit.control('a', 14).settleTime());
    EXPECT_EQ(UnitParameterTable::nameSettleTime, myUnit.control('a', 10).settleTime());
    EXPECT_EQ("Recall Preset Pending: None", myUnit.line(myUnit.control('a', 15)));

    UnitParameterTable& table = myUnit.table();
    ControlParameter& inputSource = myUnit.control('a', 0);
    ControlParameter& channelPairs = myUnit.control('a', 1);
    // The row that the model lacks is the table's own, text-less and never saved.
    ControlParameter& missing = isKq350() ? inputSource : channelPairs;
    ControlParameter& present = isKq350() ? channelPairs : inputSource;
    // Ownership tells the rows apart: the missing row belongs to the table's local protocol, the
    // present one to the recorder that talks to the unit.
    EXPECT_EQ(table.localProtocol(), missing.owner());
    EXPECT_FALSE(missing.available());
    EXPECT_FALSE(missing.restorable());
    EXPECT_EQ("", myUnit.line(missing));
    EXPECT_EQ(&myUnit.recorder(), present.owner());
    EXPECT_TRUE(present.restorable());
    // On the KQ350 the input source is pinned at 1 and the channel pairs row carries the bit
    // stream mode, 0 to 5; on the KQ330 the channel pairs row is pinned at 0.
    if (isKq350())
    {
        expectLimits(inputSource, 1, 1);
        EXPECT_EQ(1, inputSource.value().toShort());
        EXPECT_EQ("Bit Stream Mode: Mode 1: L/R,  Ls/Rs, C/LFE", myUnit.line(channelPairs));
        expectLimits(channelPairs, 0, 5);
    }
    else
    {
        EXPECT_EQ("Input Source: Digital", myUnit.line(inputSource));
        expectLimits(inputSource, 1, 1); // the analog input needs another clock
        expectLimits(channelPairs, 0, 0);
    }
    // The table's sample-rate limits and coding delay maximum must equal the model's own figures.
    EXPECT_EQ(model().limit32, table.sampleRateLimit32());
    EXPECT_EQ(model().limit44, table.sampleRateLimit44());
    EXPECT_EQ(model().limitOther, table.sampleRateLimitOther());
    EXPECT_EQ(model().maximum, table.codingDelayMaximum());
}

TEST_P(OfflineDefaultsTest, PresetNamesSitInTwoCollections)
{
    UnitParameterTable& table = myUnit.table();
    // Preset names are split by index: 'd' 0 to 15 live in the low collection and 16 to 31 in the
    // high one. Each line shows the index plus one, so index 15 reads "Preset 16".
    ControlParameter& low = table.presetNamesLow().find(ParameterId('d', 15));
    ControlParameter& high = table.presetNamesHigh().find(ParameterId('d', 16));
    EXPECT_EQ("Preset 16 Name: Preset 16", myUnit.line(low));
    EXPECT_EQ("Preset 17 Name: Preset 17", myUnit.line(high));
    EXPECT_EQ("Preset 28 Name: Preset 28", myUnit.line(table.presetNamesHigh().find(ParameterId('d', 27))));
    // The last four presets, 'd' 28 to 31, carry named factory defaults instead of "Preset n".
    EXPECT_EQ("Preset 29 Name: STEREO MUSIC", myUnit.line(table.presetNamesHigh().find(ParameterId('d', 28))));
    EXPECT_EQ("Preset 32 Name: SRND FILM", myUnit.line(table.presetNamesHigh().find(ParameterId('d', 31))));
    EXPECT_EQ(16u, table.presetNamesLow().parameters().size());
    EXPECT_EQ(16u, table.presetNamesHigh().parameters().size());
    // A lookup in the wrong collection throws, and the control collection holds no 'd' rows at
    // all.
    EXPECT_THROW(table.presetNamesLow().find(ParameterId('d', 16)), VornaException);
    EXPECT_THROW(table.controlCollection().find(ParameterId('d', 0)), VornaException);
    EXPECT_FALSE(high.restorable());
    EXPECT_EQ(UnitParameterTable::nameSettleTime, high.settleTime());

    // The dynamic range preset names never reach the unit.
    ControlParameter& dynamicRange = myUnit.control('f', 3);
    EXPECT_EQ("Dynamic Range Preset 3 Name: Dyn Range 3", myUnit.line(dynamicRange));
    EXPECT_EQ(table.localProtocol(), dynamicRange.owner());
    // No read of group 'f' reaches the recorder, because those rows belong to the local protocol.
    EXPECT_EQ(0u, myUnit.recorder().readsOfGroup('f'));
}

TEST_P(OfflineDefaultsTest, ReferenceInputRows)
{
    const char* const lines[] = {
        "Reference Input Locked: No",
        "Reference Input Sampling Frequency: 48 kHz",
        "Reference Input Signal Integrity: High",
        "Reference Input CS Pro-Consumer Bit: Consumer",
        "Reference Input CS Audio Bit: Audio Data",
        "Reference Input CS Sampling Frequency: 48 kHz",
        "(62, 6): 0",
        "(62, 7): 0",
        "Current Preset: 0",
        "Current Dynamic Range Preset: 0",
        "Pass Through Mode: Disabled",
        "(62, 11): 0",
        "(62, 12): 0",
    };
    int index = 0;
    for (const char* line : lines)
    {
        // index advances with the list, so the list order is the row order 'b' 0 to 12.
        EXPECT_EQ(line, myUnit.line(myUnit.status('b', index++)));
    }
    // Row 7 shares the coding delay's range, from -1 to the model maximum.
    expectLimits(myUnit.status('b', 7), -1, model().maximum);
    // Row 9 is kept locally instead of being read from the unit.
    EXPECT_EQ(myUnit.table().localProtocol(), myUnit.status('b', 9).owner());
    // Not locked to the reference input: its fields mean nothing.
    EXPECT_TRUE(myUnit.status('b', 0).available());
    // Fields 1 to 5 stay unavailable while row 0 reads "No".
    for (int field = 1; field <= 5; ++field)
    {
        EXPECT_FALSE(myUnit.status('b', field).available()) << field;
    }
    // The group ends at row 12; asking for row 13 throws.
    EXPECT_THROW(myUnit.status('b', 13), VornaException);
}

TEST_P(OfflineDefaultsTest, CommonRowsThatTheUnitsLackAreTheTablesOwn)
{
    struct Row
    {
        char group;
        int index;
        int value;
    };
    // Each entry gives the group, the index and the single value the row is pinned to, so its
    // minimum, maximum and value must all equal it.
    const Row rows[] = {{'B', 0, -1}, {'B', 34, -1}, {'B', 35, -1}, {'E', 1, 0}, {'H', 0, 0},  {'H', 1, 0},
                        {'H', 2, 0},  {'H', 3, 0},   {'H', 4, 0},   {'H', 5, 0}, {'H', 10, 0}, {'H', 11, 0}};
    for (const Row& row : rows)
    {
        const ControlParameter& parameter = myUnit.control(row.group, row.index);
        SCOPED_TRACE(row.group + std::to_string(row.index));
        expectLimits(parameter, row.value, row.value);
        EXPECT_EQ(row.value, parameter.value().toShort());
        EXPECT_EQ(myUnit.table().localProtocol(), parameter.owner());
        EXPECT_FALSE(parameter.available());
        EXPECT_FALSE(parameter.restorable());
        EXPECT_EQ("", myUnit.line(parameter));
        // Exactly one observer is attached to each of these rows.
        EXPECT_EQ(1u, parameter.observerCount()) << "only the change observer watches a stand-in";
    }
    // These 'a' rows exist with text but are left out of saved configurations.
    const int notSaved[] = {9, 10, 12, 13};
    for (int index : notSaved)
    {
        EXPECT_FALSE(myUnit.control('a', index).restorable()) << index;
    }
}

TEST_P(OfflineDefaultsTest, RulesLimitTheDefaults)
{
    struct Expectation
    {
        char group;
        int index;
        bool control;
        int minimum;
        int maximum;
        bool available;
    };
    const bool kq350 = isKq350();
    // Rule-derived limits differ by model: for example 'B' 3 allows 3 to 7 on the KQ350 but only 0
    // to 2 on the KQ330, and 'B' 1 starts at 11 or 6.
    const Expectation expectations[] = {
        // 3/2 with LFE on the multi-channel KQ350, 2/0 on the KQ330.
        {'B', 3, true, kq350 ? 3 : 0, kq350 ? 7 : 2, true},
        {'B', 1, true, kq350 ? 11 : 6, 18, true},
        {'B', 33, true, -1, 0, true},
        {'a', 2, true, 0, 5, true},
        {'a', 3, true, 0, 2, true},
        {'a', 4, true, 0, 1, false},
        {'a', 6, true, 0, 3, true},
        {'a', 15, true, 0, 32, true},
        {'H', 6, true, 0, 3, true},
        {'E', 0, true, 0, 2, true},
        {'E', 2, true, 0, 0x23, true},
        {'O', 1, true, 0, 1, true},
        {'o', 0, true, 0, 1, true},
        {'o', 1, true, model().limitOther, model().maximum, true},
        {'o', 2, false, 0, 1, true},
    };
    for (const Expectation& each : expectations)
    {
        // The control flag picks the collection; only 'o' 2 is looked up among the status rows.
        const Parameter& parameter =
            each.control ? myUnit.control(each.group, each.index) : myUnit.status(each.group, each.index);
        SCOPED_TRACE(each.group + std::to_string(each.index));
        expectLimits(parameter, each.minimum, each.maximum);
        EXPECT_EQ(each.available, parameter.available());
    }
    // Defaults: 'o' 0 is 0, 'o' 1 takes the model maximum, and status 'o' 2 reads 0.
    EXPECT_EQ(0, myUnit.control('o', 0).value().toShort());
    EXPECT_EQ(model().maximum, myUnit.control('o', 1).value().toShort());
    EXPECT_EQ(0, myUnit.status('o', 2).value().toShort()) << "the digital input is not locked";
}

TEST_P(OfflineDefaultsTest, DeemphasisCannotBeApplied)
{
    // Clearing the recorder first means only writes caused by this test are counted.
    myUnit.recorder().clear();
    // Asking for 1 leaves the value at -1 and sends nothing to the unit.
    myUnit.control('B', 33).setValue(ParameterValue(1));
    EXPECT_EQ(-1, myUnit.control('B', 33).value().toShort());
    EXPECT_TRUE(myUnit.recorder().writes().empty());
    myUnit.control('B', 33).setValue(ParameterValue(0));
    // Setting 0 is accepted and the line reads "Not Applied".
    EXPECT_EQ("Digital Deemphasis Enable: Not Applied", myUnit.line(myUnit.control('B', 33)));
}

// unitValue reads what the emulated unit holds, not the table row, so this checks the model's
// starting values on the unit side.
TEST_P(OfflineDefaultsTest, OffLineValuesOfTheModel)
{
    struct Value
    {
        // group is an int so that groups such as 0xF8, beyond the character entries here, fit the
        // same helper.
        int group;
        int index;
        int value;
    };
    const bool kq350 = isKq350();
    const Value values[] = {{'@', 1, kq350 ? 1 : 0}, {'@', 4, 0},   {'@', 12, 11},          {'B', 0, -1},
                            {'B', 1, 15},            {'B', 3, kq350 ? 7 : 2},               {'B', 4, kq350 ? 1 : 0},
                            {'B', 33, -1},           {'a', 0, 1},   {'a', 5, model().maximum},
                            {'o', 1, model().maximum}};
    for (const Value& each : values)
    {
        EXPECT_EQ(each.value, myUnit.unitValue(each.group, each.index).toShort())
            << char(each.group) << ' ' << each.index;
    }
    EXPECT_EQ(model().deviceType, myUnit.unitValue('a', 14).toString());
    EXPECT_EQ("SRND MUSIC", myUnit.unitValue('d', 30).toString());
    EXPECT_EQ("Preset 1", myUnit.unitValue('d', 0).toString());
    EXPECT_EQ(model().deviceType, myUnit.unitValue(0xF8, 0).toString());
    EXPECT_EQ("x.xx", myUnit.unitValue(0xF8, 1).toString());
    // Building from these values leaves the value store's status OK.
    EXPECT_TRUE(myUnit.values().getStatus().isOk());
}

TEST_P(OfflineDefaultsTest, PollRingEndsWhereItStarted)
{
    // The ring visits 'I', 'F', 'C', 'b', 'F', 'C' in that order.
    EXPECT_EQ(std::deque<signed char>({'I', 'F', 'C', 'b', 'F', 'C'}), myUnit.table().pollRing());
    myUnit.recorder().clear();
    myUnit.table().dispatchQueued();
    ASSERT_FALSE(myUnit.recorder().reads().empty());
    // The first dispatch after building reads only group 'I'.
    EXPECT_EQ(myUnit.recorder().reads().size(), myUnit.recorder().readsOfGroup('I'));
    myUnit.recorder().clear();
    myUnit.table().dispatchQueued();
    myUnit.table().dispatchQueued();
    // Three more dispatches move through 'F' and 'C' to 'b'.
    myUnit.table().dispatchQueued();
    // 'b' without its row 9, which the unit does not report.
    EXPECT_EQ(12u, myUnit.recorder().readsOfGroup('b'));
}

TEST_P(OfflineDefaultsTest, ObserversAttachToAllThreeControlMaps)
{
    CountingObserver highName;
    // Attaching searches the high and low preset-name maps as well as the control collection. It
    // notifies the observer once and sets its subject to the row it found.
    myUnit.table().attachControlObserver(ParameterId('d', 20), &highName);
    EXPECT_EQ(1, highName.myUpdates);
    EXPECT_EQ(&myUnit.table().presetNamesHigh().find(ParameterId('d', 20)), highName.subject());
    CountingObserver lowName;
    myUnit.table().attachControlObserver(ParameterId('d', 3), &lowName);
    EXPECT_EQ(&myUnit.table().presetNamesLow().find(ParameterId('d', 3)), lowName.subject());
    CountingObserver clock;
    myUnit.table().attachControlObserver(ParameterId('a', 2), &clock);
    EXPECT_EQ(&myUnit.control('a', 2), clock.subject());

    CountingObserver stray;
    // A status row id is not in any control map, so attaching throws "Parameter not found" and
    // leaves the observer without a subject.
    EXPECT_TRUE(throws<VornaException>("Parameter not found",
                                       [&] { myUnit.table().attachControlObserver(ParameterId('b', 0), &stray); }));
    EXPECT_EQ(nullptr, stray.subject());
}

TEST_P(OfflineDefaultsTest, PolledReferenceValuesAreTakenAsTheUnitSendsThem)
{
    // Outside their rows' ranges too; the dynamic range preset is the program's own.
    myUnit.setUnitValue('b', 0, ParameterValue(1));
    // Row 1 gets -1, which the table shows as "Auto", and row 11 gets 300, both outside the rows'
    // ranges.
    myUnit.setUnitValue('b', 1, ParameterValue(-1));
    myUnit.setUnitValue('b', 5, ParameterValue(4));
    myUnit.setUnitValue('b', 11, ParameterValue(300));
    myUnit.setUnitValue('b', 9, ParameterValue(5));
    UnitParameterTable& table = myUnit.table();
    // Runs as many dispatches as the table's startup poll count, so the unit's values are read in.
    for (int poll = 0; poll < UnitParameterTable::startupPolls; ++poll)
    {
        table.dispatchQueued();
    }
    EXPECT_EQ("Reference Input Sampling Frequency: Auto", myUnit.line(myUnit.status('b', 1)));
    EXPECT_EQ("Reference Input CS Sampling Frequency: 4", myUnit.line(myUnit.status('b', 5)));
    EXPECT_EQ(300, myUnit.status('b', 11).value().toShort());
    // Row 9 was set to 5 on the unit but still shows 0, because the row is kept locally.
    EXPECT_EQ("Current Dynamic Range Preset: 0", myUnit.line(myUnit.status('b', 9)));
    // With row 0 now reading 1, the reference fields become available.
    EXPECT_TRUE(myUnit.status('b', 5).available()) << "locked to the reference input";

    // The same values once more notify nobody.
    const int watched[] = {0, 1, 5, 11};
    std::vector<std::unique_ptr<CountingObserver>> observers;
    for (int index : watched)
    {
        observers.push_back(std::make_unique<CountingObserver>());
        table.attachStatusObserver(ParameterId('b', index), observers.back().get());
        // Attaching notifies once, so the count is reset; only later polls should be counted.
        observers.back()->myUpdates = 0;
    }
    // A second round of polls brings the same unit values, which must not count as changes.
    for (int poll = 0; poll < UnitParameterTable::startupPolls; ++poll)
    {
        table.dispatchQueued();
    }
    for (std::size_t position = 0; position < observers.size(); ++position)
    {
        EXPECT_EQ(0, observers[position]->myUpdates) << "'b' " << watched[position];
    }
}

TEST_P(OfflineDefaultsTest, TrackersWaitForTheLine)
{
    const std::vector<Parameter*>& tracked = myUnit.table().idleCallback().parameters();
    // The idle callback tracks 'C' rows in this order, with 6 before 5, then 'F' 6 as its ninth
    // and last entry.
    const int order[] = {4, 6, 5, 7, 8, 9, 10, 11};
    ASSERT_EQ(9u, tracked.size());
    for (std::size_t position = 0; position < 8; ++position)
    {
        EXPECT_EQ(&myUnit.status('C', order[position]), tracked[position]) << position;
        EXPECT_NE(nullptr, tracked[position]->valueTracker());
    }
    EXPECT_EQ(&myUnit.status('F', 6), tracked[8]);
    // The value store shares the table's idle callback.
    EXPECT_EQ(&myUnit.table().idleCallback(), myUnit.values().idleCallback());
    // The values never wait, so nothing is estimated off line.
    myUnit.control('B', 5).setValue(ParameterValue(20));
    EXPECT_EQ(256, myUnit.status('C', 10).value().toShort());
}

// Runs every TEST_P for both models; test names come from each model's name.
INSTANTIATE_TEST_SUITE_P(Models, OfflineDefaultsTest, ::testing::Values(&UnitModel::kq330(), &UnitModel::kq350()),
                         [](const ::testing::TestParamInfo<const UnitModel*>& anInfo) { return anInfo.param->name; });

TEST(UnitOfflineDeviceTest, DevicesCarryTheirModelsFigures)
{
    Kq330OfflineDevice kq330;
    Kq350OfflineDevice kq350;
    EXPECT_EQ(200, kq330.unitTable().codingDelayMaximum());
    EXPECT_EQ("KQ330", kq330.unitTable().deviceType());
    EXPECT_EQ("1.03", kq330.unitTable().minimumFirmware());
    EXPECT_EQ(104, kq330.unitTable().sampleRateLimit32());
    EXPECT_EQ(268, kq350.unitTable().sampleRateLimit32());
    EXPECT_EQ(195, kq350.unitTable().sampleRateLimit44());
    EXPECT_EQ(179, kq350.unitTable().sampleRateLimitOther());
    EXPECT_EQ("1.11", kq350.unitTable().minimumFirmware());
    EXPECT_EQ(0, kq330.values().values()[ParameterId('@', 1)].toShort());
    EXPECT_EQ(1, kq350.values().values()[ParameterId('@', 1)].toShort());
    // A unit device's parameter table is its unit table itself.
    EXPECT_EQ(&kq330.unitTable(), &kq330.parameterTable());

    // Every device operation reaches the unit table.
    kq330.copyControlValue(ParameterId('o', 1), ParameterId('a', 5));
    kq350.refresh();
    kq350.pollNext();
    CountingObserver name;
    kq350.attachControlObserver(ParameterId('d', 31), &name);
    // Attaching a high preset-name row through the device notifies once, as attaching on the table
    // does.
    EXPECT_EQ(1, name.myUpdates);
    CountingObserver level;
    kq350.attachStatusObserver(ParameterId('C', 4), &level);
    // The earlier pollNext read 'I'. These two reach 'F' and then 'C', and the 'C' poll adds the
    // level row's second update.
    kq350.pollNext();
    kq350.pollNext();
    EXPECT_EQ(2, level.myUpdates) << "the ring's next group after 'I' and 'F' is 'C'";
}

TEST(UnitOpeningTest, UnitApplyingDeemphasisCannotBeOpened)
{
    for (const UnitModel* model : {&UnitModel::kq330(), &UnitModel::kq350()})
    {
        OfflineUnit unit(*model);
        // Deemphasis applied on the unit conflicts with another value, so build() throws the
        // inconsistent-state message for both models.
        unit.setUnitValue('B', 33, ParameterValue(1));
        EXPECT_TRUE(throws<VornaException>("The device appears to be in an inconsistent state.  Digital Deemphasis "
                                           "Enable: Applied is incompatible with another parameter value.",
                                           [&] { unit.build(); }))
            << *model;
        // After the failed build the value store still has no idle callback.
        EXPECT_EQ(nullptr, unit.values().idleCallback()) << *model;
    }
}
