/*
 * Exercises saving a KQ310 offline device's configuration to a stream and restoring it, onto the
 * same device or a fresh one. The helpers read and write controls by group letter and index
 * through the device's parameter table. countOf decodes the entry count at the head of a saved
 * file. A damaged file must be refused with a VornaException.
 */
#include "Models/Kq310OfflineDevice.h"
#include "Models/ParameterTable.h"
#include "Toolkit/Parameter/ControlParameter.h"
#include "Toolkit/Parameter/VornaException.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
int valueOf(Kq310OfflineDevice& aDevice, int aGroup, int anIndex)
{
    return aDevice.parameterTable().controlCollection().find(ParameterId(aGroup, anIndex)).value().toShort();
}

void request(Kq310OfflineDevice& aDevice, int aGroup, int anIndex, int aValue)
{
    aDevice.parameterTable().controlCollection().find(ParameterId(aGroup, anIndex)).setValue(ParameterValue(aValue));
}

// Reads the first four bytes as a little-endian count, so the file must hold at least four bytes.
// For bytes 0x33 0x00 0x00 0x00 the loop from byte 3 down gives 0, 0, 0 and then 0x33, which is
// 51.
std::uint32_t countOf(const std::string& aFile)
{
    std::uint32_t count = 0;
    for (int byte = 3; byte >= 0; --byte)
    {
        count = (count << 8) | static_cast<unsigned char>(aFile[byte]);
    }
    return count;
}
}

TEST(ConfigurationTest, SavedChangedAndRestored)
{
    Kq310OfflineDevice device;
    request(device, 'B', 5, 12);
    request(device, 'O', 0, 1);
    std::ostringstream saved;
    device.saveConfiguration(saved);
    // The 26 named coding rows, 11 encoder-state rows, 12 input/output rows and
    // the two local rows; no reserved row.
    EXPECT_EQ(51u, countOf(saved.str()));
    // A 4-byte count, 51 rows of 2 + 4 + 2 bytes and a 4-byte tail: 4 + 408 + 4 = 416 bytes.
    EXPECT_EQ(4u + 51u * (2 + 4 + 2) + 4u, saved.str().size());

    request(device, 'B', 5, 20);
    request(device, 'O', 0, 4);
    // E3 was not changed before saving, yet it must come back to its saved 0.
    request(device, 'E', 3, 0x45);
    // Confirms the change took, so the later 1 proves the restore wrote it.
    ASSERT_EQ(4, valueOf(device, 'O', 0));

    std::istringstream file(saved.str());
    device.restoreConfiguration(file);
    EXPECT_EQ(12, valueOf(device, 'B', 5));
    EXPECT_EQ(1, valueOf(device, 'O', 0));
    EXPECT_EQ(0, valueOf(device, 'E', 3));
    // After the restore, channels 0 to 5 of group H must read 0 to 5.
    const int presetOne[] = {0, 1, 2, 3, 4, 5};
    for (int channel = 0; channel < 6; ++channel)
    {
        EXPECT_EQ(presetOne[channel], valueOf(device, 'H', channel)) << channel;
    }
}

TEST(ConfigurationTest, RestoresOntoAnotherDeviceOfTheModel)
{
    Kq310OfflineDevice first;
    // B4, then B3, then B1 are set in that order on the first device; a fresh device has to reach
    // the same three values.
    request(first, 'B', 4, 0);
    request(first, 'B', 3, 2);
    request(first, 'B', 1, 7);
    std::ostringstream saved;
    first.saveConfiguration(saved);

    // The data rate can only drop once the coding mode has: the passes retry it.
    Kq310OfflineDevice second;
    std::istringstream file(saved.str());
    second.restoreConfiguration(file);
    EXPECT_EQ(2, valueOf(second, 'B', 3));
    EXPECT_EQ(7, valueOf(second, 'B', 1));
    EXPECT_EQ(0, valueOf(second, 'B', 4));
}

TEST(ConfigurationTest, DamagedFileIsRefused)
{
    Kq310OfflineDevice device;
    std::ostringstream saved;
    device.saveConfiguration(saved);
    std::string damaged = saved.str();
    // Byte 20 lies 16 bytes past the count, so this flips the low bit of the first byte of the
    // third row.
    damaged[20] = static_cast<char>(damaged[20] ^ 0x01);
    std::istringstream file(damaged);
    EXPECT_TRUE(throws<VornaException>("This is not a valid configuration file for this device",
                                       [&] { device.restoreConfiguration(file); }));
}
