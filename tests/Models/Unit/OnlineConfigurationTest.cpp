// Configuration files restored into on-line devices of every model against
// the unit emulator: what the unit is sent, and when it is sent nothing.

#include "tests/support/PortProfile.h"
#include "Platform/LineSettings.h"

#include "Models/Kq310OnlineDevice.h"
#include "Models/ParameterTable.h"
#include "Models/Unit/Kq330OnlineDevice.h"
#include "Models/Unit/Kq350OnlineDevice.h"
#include "Toolkit/Parameter/ControlParameter.h"
#include "Toolkit/Parameter/VornaException.h"
#include "tests/emulator/memory/EmulatedPort.h"
#include "tests/emulator/memory/MemoryEmulator.h"
#include "tests/emulator/models/Kq310Unit.h"
#include "tests/emulator/models/Kq330Unit.h"
#include "tests/emulator/models/Kq350Unit.h"

#include "tests/support/VirtualTime.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

using UnitEmulator = Emulator::MemoryEmulator;

namespace
{
const unsigned thePort = 7;
const std::uint16_t theSource = 0x8280;
const std::uint16_t theTarget = 0x8284;
const std::uint16_t theOtherTarget = 0x8288;

enum class Model
{
    kq310,
    kq330,
    kq350
};

const char* nameOf(Model aModel)
{
    switch (aModel)
    {
    case Model::kq310:
        return "Kq310";
    case Model::kq330:
        return "Kq330";
    default:
        return "Kq350";
    }
}

Emulator::ParameterMap freshValues(Model aModel)
{
    switch (aModel)
    {
    case Model::kq310:
        return Emulator::Kq310Unit::freshValues();
    case Model::kq330:
        return Emulator::Kq330Unit::freshValues();
    default:
        return Emulator::Kq330Unit::freshValues(Emulator::Kq350Unit::model());
    }
}

// A request that the table takes as a user's change would be.
struct Change
{
    int group;
    int index;
    ParameterValue value;
};

// Settings that differ from a fresh unit of the model, so that a file saved
// after them has something to write.
std::vector<Change> changesOf(Model aModel)
{
    if (aModel == Model::kq310)
    {
        return {{'B', 4, ParameterValue(0)}, {'B', 3, ParameterValue(2)}, {'B', 1, ParameterValue(7)},
                {'B', 5, ParameterValue(12)}, {'E', 3, ParameterValue(0x45)}};
    }
    return {{'B', 1, ParameterValue(14)}, {'a', 2, ParameterValue(4)}, {'a', 6, ParameterValue(1)},
            {'a', 14, ParameterValue(std::string("Studio 4"))}};
}

class OnlineConfigurationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myProfile.map(thePort, myEmulator.devicePath());
        myPort.open(thePort, Platform::LineSettings(38400));
    }

    void TearDown() override
    {
        myDevices.clear();
        myPort.close();
    }

    // A fresh unit of the model at the address, opened on line.
    TableDevice& open(Model aModel, std::uint16_t anAddress) { return open(aModel, anAddress, freshValues(aModel)); }

    TableDevice& open(Model aModel, std::uint16_t anAddress, const Emulator::ParameterMap& someValues)
    {
        myEmulator.addUnit(anAddress, someValues);
        myPort.open(thePort, Platform::LineSettings(38400));
        switch (aModel)
        {
        case Model::kq310:
            myDevices.push_back(std::make_unique<Kq310OnlineDevice>(&myPort, anAddress));
            break;
        case Model::kq330:
            myDevices.push_back(std::make_unique<Kq330OnlineDevice>(&myPort, anAddress));
            break;
        default:
            myDevices.push_back(std::make_unique<Kq350OnlineDevice>(&myPort, anAddress));
            break;
        }
        return *myDevices.back();
    }

    // The configuration of a unit of the model changed as the model allows.
    std::string changedConfiguration(Model aModel) { return changedConfiguration(aModel, changesOf(aModel)); }

    std::string changedConfiguration(Model aModel, const std::vector<Change>& someChanges)
    {
        TableDevice& source = open(aModel, theSource);
        for (const Change& change : someChanges)
        {
            ControlParameter& parameter =
                source.parameterTable().controlCollection().find(ParameterId(change.group, change.index));
            parameter.setValue(change.value);
            EXPECT_EQ(change.value, parameter.value()) << nameOf(aModel) << " took (" << change.group << ", "
                                                       << change.index << ")";
        }
        std::ostringstream file;
        source.saveConfiguration(file);
        return file.str();
    }

    PortProfile myProfile;
    VirtualTime myTime;
    UnitEmulator myEmulator{myTime};
    EmulatedPort myPort{myEmulator};
    std::vector<std::unique_ptr<TableDevice>> myDevices;
};

struct ModelPair
{
    Model saved;
    Model opened;
};

std::string pairName(const ::testing::TestParamInfo<ModelPair>& anInfo)
{
    return std::string(nameOf(anInfo.param.saved)) + "On" + nameOf(anInfo.param.opened);
}

class WrongModelConfigurationTest : public OnlineConfigurationTest,
                                    public ::testing::WithParamInterface<ModelPair>
{
};

class AcceptedConfigurationTest : public OnlineConfigurationTest, public ::testing::WithParamInterface<ModelPair>
{
};
}

TEST_P(WrongModelConfigurationTest, FileOfAnotherModelWritesNothingToTheUnit)
{
    const std::string file = changedConfiguration(GetParam().saved);
    TableDevice& target = open(GetParam().opened, theTarget);
    ASSERT_TRUE(myEmulator.writes(theTarget).empty()) << "opening writes nothing";
    std::istringstream stream(file);
    EXPECT_TRUE(throws<VornaException>("This is not a valid configuration file for this device",
                                       [&] { target.restoreConfiguration(stream); }));
    EXPECT_TRUE(myEmulator.writes(theTarget).empty()) << myEmulator.writes(theTarget).size() << " writes";
}

TEST_F(OnlineConfigurationTest, FileBeyondTheUnitsOwnCapabilitiesWritesNothing)
{
    // A KQ310 in 3/2 at 448 kbps, with settings any KQ310 takes. The target's
    // capability rows ask more for five main channels than the model's
    // off-line defaults do, so only the unit's own values show the refusal.
    const std::string file =
        changedConfiguration(Model::kq310, {{'B', 5, ParameterValue(12)}, {'E', 3, ParameterValue(0x45)}});
    Emulator::ParameterMap values = Emulator::Kq310Unit::freshValues(false);
    values[Emulator::ParameterKey('@', 12)] = UnitEmulator::integer(20);
    TableDevice& target = open(Model::kq310, theTarget, values);
    std::istringstream stream(file);
    EXPECT_THROW(target.restoreConfiguration(stream), VornaException);
    EXPECT_TRUE(myEmulator.writes(theTarget).empty()) << myEmulator.writes(theTarget).size() << " writes";
    EXPECT_EQ(2, target.parameterTable().controlCollection().find(ParameterId('B', 3)).value().toShort());
}

TEST_P(AcceptedConfigurationTest, AcceptedFileIsWrittenAsThePassesWriteIt)
{
    const std::string file = changedConfiguration(GetParam().saved);
    // Two like units: one takes the file straight through the passes, the
    // other as the device restores it.
    TableDevice& straight = open(GetParam().opened, theTarget);
    TableDevice& device = open(GetParam().opened, theOtherTarget);
    std::istringstream straightStream(file);
    straight.parameterTable().restoreConfiguration(straightStream);
    std::istringstream stream(file);
    device.restoreConfiguration(stream);

    const std::vector<Emulator::EmulatedUnit::Write> expected = myEmulator.writes(theTarget);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(expected, myEmulator.writes(theOtherTarget));
    std::ostringstream restored;
    device.saveConfiguration(restored);
    std::ostringstream straightRestored;
    straight.saveConfiguration(straightRestored);
    EXPECT_EQ(straightRestored.str(), restored.str());
    if (GetParam().saved == GetParam().opened)
    {
        EXPECT_EQ(file, restored.str());
    }
}

INSTANTIATE_TEST_SUITE_P(Models, WrongModelConfigurationTest,
                         ::testing::Values(ModelPair{Model::kq310, Model::kq330}, ModelPair{Model::kq310, Model::kq350},
                                           ModelPair{Model::kq330, Model::kq310}, ModelPair{Model::kq350, Model::kq310},
                                           ModelPair{Model::kq350, Model::kq330}),
                         pairName);

// A KQ330's file holds nothing a KQ350 lacks: its one row of its own is a
// reserved row there, which a restore passes over.
INSTANTIATE_TEST_SUITE_P(Models, AcceptedConfigurationTest,
                         ::testing::Values(ModelPair{Model::kq310, Model::kq310}, ModelPair{Model::kq330, Model::kq330},
                                           ModelPair{Model::kq350, Model::kq350},
                                           ModelPair{Model::kq330, Model::kq350}),
                         pairName);
