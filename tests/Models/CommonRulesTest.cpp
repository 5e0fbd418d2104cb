/*
 * Checks the rules ParameterTable installs by itself, with no model subclass adding data-rate or
 * coding-mode rules. Each test builds offline KQ310 values, a Protocol over them and a CommonTable
 * owned by that protocol, then reads parameters from its control and status collections by group
 * letter and index.
 */
#include "Models/ParameterTable.h"
#include "Models/OfflineKq310Values.h"
#include "Toolkit/Parameter/ControlParameter.h"
#include "Toolkit/Parameter/Protocol.h"
#include "Toolkit/Parameter/VornaException.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The common table alone, without a model's data-rate and coding-mode rules.
class CommonTable : public ParameterTable
{
public:
    // Only forwards the owner, so the table's rules are exactly the base class's.
    explicit CommonTable(AbstractProtocol* anOwner)
        : ParameterTable(anOwner)
    {
    }
};
}

TEST(CommonRulesTest, CodingModeRuleStopsAtTheLfeBound)
{
    OfflineKq310Values values(1);
    Protocol protocol(&values);
    CommonTable table(&protocol);
    ControlCollection& controls = table.controlCollection();
    StatusCollection& status = table.statusCollection();
    ControlParameter& mode = controls.find(ParameterId('B', 3));
    // The request for coding mode 2 is expected to raise the LFE incompatibility message.
    EXPECT_TRUE(
        throws<VornaException>("The device appears to be in an inconsistent state.  Low Frequency Effects Channel: "
                               "On is incompatible with another parameter value.",
                               [&] { mode.setValue(ParameterValue(2)); }));
    // The value still reads 2 after the throw, so the write takes effect before the failing rule
    // reports.
    EXPECT_EQ(2, mode.value().toShort());
    // Orders 1 to 11 ran up to the LFE bound ...
    EXPECT_FALSE(status.find(ParameterId('C', 5)).available());
    EXPECT_FALSE(status.find(ParameterId('C', 8)).available());
    EXPECT_FALSE(controls.find(ParameterId('B', 7)).available());
    EXPECT_FALSE(controls.find(ParameterId('B', 4)).available());
    // Besides turning unavailable, B4's maximum is cut to 1.
    EXPECT_EQ(1, controls.find(ParameterId('B', 4)).maximum().toShort());
    // ... and orders 12 to 20 did not.
    EXPECT_TRUE(controls.find(ParameterId('B', 32)).available());
    EXPECT_TRUE(controls.find(ParameterId('B', 8)).available());
    // B9 is still expected unavailable, so not every parameter past the stop is available.
    EXPECT_FALSE(controls.find(ParameterId('B', 9)).available());
}

// With no model rules narrowing it, B3 spans 0 to 7, and the poll ring holds three entries.
TEST(CommonRulesTest, WithoutModelRulesTheCodingModeKeepsItsFullRange)
{
    OfflineKq310Values values(1);
    Protocol protocol(&values);
    CommonTable table(&protocol);
    const ControlParameter& mode = table.controlCollection().find(ParameterId('B', 3));
    EXPECT_EQ(0, mode.minimum().toShort());
    EXPECT_EQ(7, mode.maximum().toShort());
    EXPECT_EQ(3u, table.pollRing().size());
}
