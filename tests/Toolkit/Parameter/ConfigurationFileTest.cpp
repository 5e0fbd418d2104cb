/*
 * Tests the binary configuration file that a ParameterSet saves and restores, and the
 * ConfigurationContents reader used by the restore. The first tests pin the layout byte for byte:
 * a four-byte little-endian record count, then for each restorable control, in id order, its two
 * id bytes, a four-byte little-endian value length and the value bytes, then a four-byte
 * little-endian checksum. The checksum adds the count and every id, length and value byte, each
 * taken as a signed byte. A FakeProtocol stands in for the unit: the fixture seeds its values,
 * refreshes the controls from it, and reads its list of writes to see what a restore applied.
 * ConfigurationContents throws messages that name the part that failed, while every
 * restoreConfiguration failure tested here reports theInvalidFile.
 */
#include "Toolkit/Parameter/ConfigurationContents.h"
#include "Toolkit/Parameter/ParameterObserver.h"
#include "Toolkit/Parameter/ParameterSet.h"
#include "Toolkit/Parameter/VornaException.h"
#include "tests/Toolkit/Parameter/FakeProtocol.h"
#include "tests/Toolkit/Parameter/LimitedStreamBuffer.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
// The single message restoreConfiguration throws in these tests, whether reading the file,
// matching ids or applying the values failed.
const char* const theInvalidFile = "This is not a valid configuration file for this device";

// Each int is narrowed to a char, so literals such as 0xFF become the raw file byte FF.
std::string bytes(std::initializer_list<int> aBytes)
{
    std::string result;
    for (int byte : aBytes)
    {
        result += static_cast<char>(byte);
    }
    return result;
}

// Controls of a unit: 'B' 1 (0..9), 'B' 3 (-32768..32767), 'E' 0 (0..3),
// the not restorable 'H' 0, and the text 'd' 0.
class ConfigurationSet : public ParameterSet
{
public:
    // The 'H' 0 control is marked not restorable, so saves leave it out and restores ignore its
    // record. 'B' 3 and 'd' 0 accept the full ParameterValue range.
    explicit ConfigurationSet(AbstractProtocol* anOwner) : ParameterSet(anOwner)
    {
        myControlParameters.add(ControlParameter(anOwner, ParameterId('B', 1), ParameterValue(0), ParameterValue(9)));
        myControlParameters.add(
            ControlParameter(anOwner, ParameterId('B', 3), ParameterValue::minimum(), ParameterValue::maximum()));
        myControlParameters.add(ControlParameter(anOwner, ParameterId('E', 0), ParameterValue(0), ParameterValue(3)));
        myControlParameters.add(ControlParameter(anOwner, ParameterId('H', 0), ParameterValue(0), ParameterValue(3)))
            .setRestorable(false);
        myControlParameters.add(
            ControlParameter(anOwner, ParameterId('d', 0), ParameterValue::minimum(), ParameterValue::maximum()));
    }

    // Finds a control by id in the set's collection; the tests use it to read back restored values
    // and to attach limits and observers.
    ControlParameter& control(int aGroup, int anIndex) { return myControlParameters.find(ParameterId(aGroup, anIndex)); }
};

class ConfigurationFileTest : public ::testing::Test
{
protected:
    // The set is built with the fake unit as its owner, so its controls read from and write to
    // myUnit.
    ConfigurationFileTest() : mySet(&myUnit) {}

    // Returns the exact bytes the fixture's set writes as its configuration file.
    std::string save()
    {
        std::ostringstream stream;
        mySet.saveConfiguration(stream);
        return stream.str();
    }

    // Returns the VornaException text, or an empty string when the restore succeeded; other
    // exception types reach the test unchanged.
    std::string restoreMessage(const std::string& aFile)
    {
        std::istringstream stream(aFile);
        try
        {
            mySet.restoreConfiguration(stream);
        }
        catch (const VornaException& e)
        {
            return e.what();
        }
        return "";
    }

    // Stores the value on the fake unit only; the controls see it after the next refreshControls.
    void setUnit(int aGroup, int anIndex, const ParameterValue& aValue)
    {
        myUnit.myValues[ParameterId(aGroup, anIndex)] = aValue;
    }

    // A file of three records from a unit holding 'B' 1 = 5, 'B' 3 = 300, 'd' 0 = "Ab".
    std::string threeRecordFile()
    {
        setUnit('B', 1, ParameterValue(5));
        setUnit('B', 3, ParameterValue(300));
        setUnit('d', 0, ParameterValue(std::string("Ab")));
        setUnit('E', 0, ParameterValue(0));
        mySet.refreshControls();
        // 'E' 0 is taken out before the save so the file holds just three records. A fresh 'E' 0
        // with its 0..3 range is added back after the save, so restores see all five controls
        // again.
        mySet.controlCollection().parameters().erase(ParameterId('E', 0));
        const std::string file = save();
        mySet.controlCollection().add(ControlParameter(&myUnit, ParameterId('E', 0), ParameterValue(0), ParameterValue(3)));
        return file;
    }

    // Declared before mySet, so it is built first and destroyed last, and the set's pointer to it
    // stays valid.
    FakeProtocol myUnit;
    ConfigurationSet mySet;
};

TEST_F(ConfigurationFileTest, TheWorkedExampleIsByteExact)
{
    ParameterSet set(&myUnit);
    set.controlCollection().add(ControlParameter(&myUnit, ParameterId('B', 1), ParameterValue(0), ParameterValue(9)));
    setUnit('B', 1, ParameterValue(5));
    set.refreshControls();
    std::ostringstream stream;
    set.saveConfiguration(stream);
    // Count 01 00 00 00, id 42 01, length 02 00 00 00 and the value 00 05 in big-endian order. The
    // checksum is 1 + 0x42 + 1 + 2 + 0 + 5 = 75 = 0x4B, written low byte first.
    EXPECT_EQ(bytes({0x01, 0, 0, 0, 0x42, 0x01, 0x02, 0, 0, 0, 0x00, 0x05, 0x4B, 0, 0, 0}), stream.str());
}

TEST_F(ConfigurationFileTest, RecordsFollowIdOrderWithSignedBytesInTheChecksum)
{
    setUnit('B', 3, ParameterValue(300));
    setUnit('B', 1, ParameterValue(-1));
    setUnit('E', 0, ParameterValue(2));
    setUnit('d', 0, ParameterValue(std::string("\xC8", 1)));
    mySet.refreshControls();
    // count 4; 'B' 1 = FF FF; 'B' 3 = 01 2C; 'E' 0 = 00 02; 'd' 0 = C8 (one byte); 'H' 0 is left out.
    const std::uint32_t checksum = 4 + (0x42 + 1 + 2 - 1 - 1) + (0x42 + 3 + 2 + 1 + 44) + (0x45 + 0 + 2 + 0 + 2) +
                                   (0x64 + 0 + 1 - 56);
    std::string expected = bytes({4, 0, 0, 0, 0x42, 0x01, 2, 0, 0, 0, 0xFF, 0xFF, 0x42, 0x03, 2, 0, 0, 0, 0x01, 0x2C,
                                  0x45, 0x00, 2, 0, 0, 0, 0x00, 0x02, 0x64, 0x00, 1, 0, 0, 0, 0xC8});
    // The sum is 4 + 67 + 116 + 73 + 45 = 305 = 0x131, giving the bytes 31 01 00 00. FF counts as
    // -1 and C8 as -56.
    expected += bytes({static_cast<int>(checksum & 0xFF), static_cast<int>((checksum >> 8) & 0xFF), 0, 0});
    // The records come in id order ('B' 1, 'B' 3, 'E' 0, 'd' 0), not in the order the values were
    // set.
    EXPECT_EQ(expected, save());
}

TEST_F(ConfigurationFileTest, NoRestorableParameterSavesEightZeroBytesAndTheyRestoreToNothing)
{
    ParameterSet set(&myUnit);
    set.controlCollection().add(ControlParameter(&myUnit, ParameterId('H', 0), ParameterValue(0), ParameterValue(3)))
        .setRestorable(false);
    std::ostringstream out;
    set.saveConfiguration(out);
    // With no restorable control the file is a zero count and a zero checksum. Restoring that file
    // succeeds and writes nothing.
    EXPECT_EQ(std::string(8, '\0'), out.str());
    EXPECT_EQ("", restoreMessage(std::string(8, '\0')));
    EXPECT_TRUE(myUnit.myWrites.empty());
}

TEST_F(ConfigurationFileTest, SaveThenRestoreOnAnotherDeviceAppliesEveryRecord)
{
    const std::string file = threeRecordFile();
    FakeProtocol otherUnit;
    ConfigurationSet other(&otherUnit);
    std::istringstream stream(file);
    other.restoreConfiguration(stream);
    EXPECT_EQ(ParameterValue(5), other.control('B', 1).value());
    EXPECT_EQ(ParameterValue(300), other.control('B', 3).value());
    EXPECT_EQ(ParameterValue(std::string("Ab")), other.control('d', 0).value());
    // Each record is written once, in id order; 'E' 0 has no record in the file, so it is never
    // written.
    EXPECT_EQ((std::vector<ParameterId>{ParameterId('B', 1), ParameterId('B', 3), ParameterId('d', 0)}), otherUnit.myWrites);
}

TEST_F(ConfigurationFileTest, BytesAfterTheChecksumAreNeverRead)
{
    const std::string file = threeRecordFile() + "trailing";
    ConfigurationSet other(&myUnit);
    // The restore reads only up to the checksum, so the text appended after it does not make the
    // restore fail.
    EXPECT_EQ("", restoreMessage(file));
}

TEST_F(ConfigurationFileTest, EveryTruncationFailsAndChangesNothing)
{
    const std::string file = threeRecordFile();
    // Clears the writes made while building the file, so only writes made by the restores below
    // are counted.
    myUnit.myWrites.clear();
    for (std::size_t length = 0; length < file.size(); ++length)
    {
        // Every prefix, from empty up to one byte short, must fail. Since none of them leads to a
        // write, the whole file is read and checked before any value is applied.
        EXPECT_EQ(theInvalidFile, restoreMessage(file.substr(0, length))) << "length " << length;
    }
    EXPECT_TRUE(myUnit.myWrites.empty());
}

TEST_F(ConfigurationFileTest, EveryFlippedByteFailsAndChangesNothing)
{
    const std::string file = threeRecordFile();
    myUnit.myWrites.clear();
    for (std::size_t i = 0; i < file.size(); ++i)
    {
        std::string corrupt = file;
        // XOR 0x01 moves a byte by exactly one, which changes either the checksum sum or the
        // count, id or length the byte belongs to.
        corrupt[i] = static_cast<char>(corrupt[i] ^ 0x01);
        EXPECT_EQ(theInvalidFile, restoreMessage(corrupt)) << "byte " << i;
    }
    EXPECT_TRUE(myUnit.myWrites.empty());
}

TEST(ConfigurationContents, ReadingErrorsNameWhatIsMissing)
{
    struct Case
    {
        std::string file;
        const char* message;
    };
    // {1,0,0,0} ends exactly where an id would start, which ends the records, so the checksum is
    // what is missing. A zero-length value is accepted, and the stored checksum 0x45 then fails
    // against 1 + 0x42 + 1 + 0 = 0x44.
    const std::vector<Case> cases = {
        {bytes({1, 0, 0}), "Error reading the parameter count."},
        {bytes({1, 0, 0, 0}), "Error reading the checksum."},
        {bytes({1, 0, 0, 0, 0x42}), "Error restoring a parameter id"},
        {bytes({1, 0, 0, 0, 0x42, 1, 2, 0}), "Error restoring a parameter value."},
        {bytes({1, 0, 0, 0, 0x42, 1, 2, 0, 0, 0, 7}), "Error restoring a parameter value."},
        {bytes({1, 0, 0, 0, 0x42, 1, 0, 0, 0, 0, 0x44, 0, 0}), "Error reading the checksum."},
        {bytes({1, 0, 0, 0, 0x42, 1, 0, 0, 0, 0, 0x45, 0, 0, 0}), "The checksum does not match."},
        // More records than the count: the next record is taken for the checksum.
        {bytes({0, 0, 0, 0, 0x42, 1, 0, 0, 0, 0}), "The checksum does not match."},
        // A count far beyond the data: the records end with the data.
        {bytes({0xFF, 0xFF, 0xFF, 0xFF}), "Error reading the checksum."},
        // A length far beyond the data.
        {bytes({1, 0, 0, 0, 0x42, 1, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4}), "Error restoring a parameter value."},
    };
    for (const Case& c : cases)
    {
        std::istringstream stream(c.file);
        // ConfigurationContents reads and checks the whole stream in its constructor, so
        // constructing it is what throws.
        EXPECT_TRUE(throws<VornaException>(c.message, [&] { ConfigurationContents contents(stream); }));
    }
}

TEST(ConfigurationContents, ALaterRecordForTheSameIdReplacesTheEarlier)
{
    // Two records for 'B' 1: 3 then 4; both count in the checksum.
    const std::uint32_t checksum = 2 + 2 * (0x42 + 1 + 2) + 3 + 4;
    std::istringstream stream(bytes({2, 0, 0, 0, 0x42, 1, 2, 0, 0, 0, 0, 3, 0x42, 1, 2, 0, 0, 0, 0, 4,
                                     static_cast<int>(checksum), 0, 0, 0}));
    // Both records count toward the checksum, 2 + 2 * 69 + 3 + 4 = 147. The contents keep one
    // entry per id, holding the last value read.
    const ConfigurationContents contents(stream);
    ASSERT_EQ(1u, contents.size());
    EXPECT_EQ(ParameterValue(4), contents.at(ParameterId('B', 1)));
}

TEST_F(ConfigurationFileTest, AHostileLengthFailsWithoutHugeAllocation)
{
    std::string file = bytes({1, 0, 0, 0, 0x42, 1, 0xFF, 0xFF, 0xFF, 0xFF});
    file += std::string(20, 'x');
    // The claimed length 0xFFFFFFFF is far beyond the 20 bytes that follow it, and the restore
    // must still fail with the generic message.
    ASSERT_EQ(30u, file.size());
    EXPECT_EQ(theInvalidFile, restoreMessage(file));
}

TEST_F(ConfigurationFileTest, AnUnknownIdFailsBeforeAnyRecordIsApplied)
{
    // ('B', 1) = 5 comes first in id order, ('a', 0) is no parameter of the set.
    const std::uint32_t checksum = 2 + (0x42 + 1 + 2 + 0 + 5) + (0x61 + 0 + 2 + 0 + 1);
    const std::string file = bytes({2, 0, 0, 0, 0x42, 1, 2, 0, 0, 0, 0, 5, 0x61, 0, 2, 0, 0, 0, 0, 1,
                                    static_cast<int>(checksum & 0xFF), static_cast<int>(checksum >> 8), 0, 0});
    // 'a' 0 is not a control of the set. The restore fails before 'B' 1 = 5 is written, even
    // though that record comes first and is valid; the checksum is 2 + 71 + 100 = 173.
    EXPECT_EQ(theInvalidFile, restoreMessage(file));
    EXPECT_EQ(ParameterValue(0), mySet.control('B', 1).value());
    EXPECT_TRUE(myUnit.myWrites.empty());
}

TEST_F(ConfigurationFileTest, ARecordLongerThanTheFileFailsAtOnceInBoundedMemory)
{
    // One record that claims 0xFFFFFFF0 bytes, in a sparse file of 1 GB.
    TemporaryFolder folder;
    const std::string path = folder.write("huge.vnb", bytes({1, 0, 0, 0, 0x42, 1, 0xF0, 0xFF, 0xFF, 0xFF}));
    // truncate extends the ten-byte file to 1 GiB. The extension reads as zero bytes and, on file
    // systems that support sparse files, takes no disk blocks.
    const off_t gigabyte = off_t{1} << 30;
    ASSERT_EQ(0, ::truncate(path.c_str(), gigabyte));
    // The change in peak resident size across the restore bounds how much memory the reader
    // allocated.
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    std::ifstream stream(path, std::ios::binary);
    std::string message;
    try
    {
        mySet.restoreConfiguration(stream);
    }
    catch (const VornaException& e)
    {
        message = e.what();
    }
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    EXPECT_EQ(theInvalidFile, message);
    // ru_maxrss is in kilobytes: the peak grew by far less than the file.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 16 * 1024);
    // The failure comes from reading, so the unit receives no write.
    EXPECT_TRUE(myUnit.myWrites.empty());
    // Nothing past the length was read.
    EXPECT_EQ(std::streamoff{10}, static_cast<std::streamoff>(stream.tellg()));
}

namespace
{
// An input that cannot tell its size, like a pipe: one record whose value
// claims aLength bytes, then that many zero bytes and a zero checksum, made as
// they are asked for. Counts what was taken from it, without holding any of it.
class ClaimingStreamBuffer : public std::streambuf
{
public:
    // The header is count 1, id 'B' 1 and aLength in little-endian order. myLeft counts the
    // aLength value bytes plus the four checksum bytes, in 64 bits so that aLength + 4 cannot
    // overflow.
    explicit ClaimingStreamBuffer(std::uint32_t aLength)
        : myHeader(bytes({1, 0, 0, 0, 0x42, 1, static_cast<int>(aLength & 0xFF), static_cast<int>((aLength >> 8) & 0xFF),
                          static_cast<int>((aLength >> 16) & 0xFF), static_cast<int>(aLength >> 24)})),
          myLeft(std::uint64_t{aLength} + 4)
    {
        // The header is the first get area; underflow supplies the data once it is used up.
        setg(&myHeader[0], &myHeader[0], &myHeader[0] + myHeader.size());
    }

    // Every byte handed out so far, header included.
    std::uint64_t taken() const { return myTaken + static_cast<std::uint64_t>(gptr() - eback()); }

protected:
    // First adds what was consumed from the current area to myTaken. It then hands out the next
    // block of up to 4096 zero bytes, or, once myLeft is zero, an empty area and end of file. The
    // empty area keeps taken() from counting the last block twice.
    int_type underflow() override
    {
        myTaken += static_cast<std::uint64_t>(gptr() - eback());
        if (myLeft == 0)
        {
            setg(myBlock, myBlock, myBlock);
            return traits_type::eof();
        }
        const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(myLeft, sizeof myBlock));
        myLeft -= size;
        setg(myBlock, myBlock, myBlock + size);
        return traits_type::to_int_type(myBlock[0]);
    }

private:
    std::string myHeader;
    // Value and checksum bytes not yet handed out.
    std::uint64_t myLeft;
    // Bytes consumed from get areas that have already been replaced.
    std::uint64_t myTaken = 0;
    // One block reused for every refill. Nothing writes into it, so every generated byte is zero.
    char myBlock[4096] = {};
};

// The message of reading such an input, and how much of it was taken.
std::pair<std::string, std::uint64_t> readClaiming(std::uint32_t aLength)
{
    ClaimingStreamBuffer buffer(aLength);
    std::istream stream(&buffer);
    std::string message;
    try
    {
        // Only the constructor runs. The result pairs its exception text (empty on success) with
        // the bytes the buffer handed out.
        ConfigurationContents contents(stream);
    }
    catch (const VornaException& e)
    {
        message = e.what();
    }
    return {message, buffer.taken()};
}
}

TEST(ConfigurationContents, AValueLongerThanAnyParameterHoldsIsRefusedUnread)
{
    const std::uint64_t header = 10;
    // 64 KiB is the largest length accepted: at exactly this length the reader takes the whole
    // value, that is 10 + 65536 + 4 bytes.
    const std::uint32_t bound = 64 * 1024;
    // Above the bound the length is refused after only the ten header bytes, even for a 200 MiB
    // claim.
    EXPECT_EQ(std::make_pair(std::string("Error restoring a parameter value."), header), readClaiming(bound + 1));
    EXPECT_EQ(std::make_pair(std::string("Error restoring a parameter value."), header),
              readClaiming(200 * 1024 * 1024));
    // The longest value is read whole; only the zero checksum is wrong.
    EXPECT_EQ(std::make_pair(std::string("The checksum does not match."), header + bound + 4), readClaiming(bound));
}

TEST(ConfigurationContents, ALengthIsMeasuredAgainstWhatTheFileStillHolds)
{
    // A value of 3 bytes in a file that ends with the checksum: 7 bytes follow the length.
    struct Case
    {
        int claimed;
        const char* message;
    };
    // Seven bytes follow the length. A claim of 2 leaves 'c' at the start of the checksum, so the
    // sum mismatches, and 3 is exact. Claims of 4 and 7 fit but use up checksum bytes, leaving too
    // few for the checksum. Claims of 8 and 0xF0 exceed what remains and fail as a value error.
    for (const Case& c : {Case{2, "The checksum does not match."}, Case{3, ""}, Case{4, "Error reading the checksum."},
                          Case{7, "Error reading the checksum."}, Case{8, "Error restoring a parameter value."},
                          Case{0xF0, "Error restoring a parameter value."}})
    {
        // The checksum is computed for the claimed length with the value abc; for a claim of 3 it
        // is 1 + 66 + 1 + 3 + 97 + 98 + 99 = 365 = 0x16D.
        const std::uint32_t checksum = 1 + 0x42 + 1 + static_cast<std::uint32_t>(c.claimed) + 'a' + 'b' + 'c';
        const std::string file = bytes({1, 0, 0, 0, 0x42, 1, c.claimed, 0, 0, 0, 'a', 'b', 'c',
                                        static_cast<int>(checksum & 0xFF), static_cast<int>(checksum >> 8), 0, 0});
        std::istringstream stream(file);
        std::string message;
        try
        {
            ConfigurationContents contents(stream);
        }
        catch (const VornaException& e)
        {
            message = e.what();
        }
        EXPECT_EQ(c.message, message) << c.claimed;
    }
}

TEST_F(ConfigurationFileTest, NotRestorableRecordsAreIgnoredAndEqualValuesNotWritten)
{
    // 2 + 69 + 76 = 147.
    const std::uint32_t checksum = 2 + (0x42 + 1 + 2 + 0 + 0) + (0x48 + 0 + 2 + 0 + 2);
    const std::string file = bytes({2, 0, 0, 0, 0x42, 1, 2, 0, 0, 0, 0, 0, 0x48, 0, 2, 0, 0, 0, 0, 2,
                                    static_cast<int>(checksum & 0xFF), static_cast<int>(checksum >> 8), 0, 0});
    // 'B' 1 already holds 0, so its record causes no write. The 'H' 0 record is skipped as not
    // restorable, leaving that control at 0.
    EXPECT_EQ("", restoreMessage(file));
    EXPECT_TRUE(myUnit.myWrites.empty());
    EXPECT_EQ(ParameterValue(0), mySet.control('H', 0).value());
}

// Raises the maximum of 'B' 1 to 9 once 'E' 0 is 1, as an interlock rule would.
class RaiseLimitRule : public ParameterObserver
{
public:
    RaiseLimitRule(Parameter* aSubject, Parameter* aTarget) : ParameterObserver(aSubject), myTarget(aTarget) {}
    void onNewValue() override
    {
        // Acts only on the value 1; any other value leaves the target's maximum as it is, so the
        // rule never lowers it.
        if (cachedValue().toShort() == 1)
        {
            myTarget->setMaximum(ParameterValue(9), parameter());
        }
    }

private:
    // Not owned; it must outlive the rule.
    Parameter* myTarget;
};

// Saves a set other than the fixture's to a string.
std::string fileOf(ConfigurationSet& aSet)
{
    std::ostringstream stream;
    aSet.saveConfiguration(stream);
    return stream.str();
}

TEST_F(ConfigurationFileTest, ARecordThatTakesOnlyAfterALaterOneIsRetried)
{
    FakeProtocol sourceUnit;
    ConfigurationSet source(&sourceUnit);
    sourceUnit.myValues[ParameterId('B', 1)] = ParameterValue(7);
    sourceUnit.myValues[ParameterId('E', 0)] = ParameterValue(1);
    source.refreshControls();
    const std::string file = fileOf(source);

    // With a maximum of 3, the record 'B' 1 = 7 cannot take in the first pass. 'E' 0 = 1 comes
    // later in id order and lets the rule raise the maximum to 9, so a later pass applies 7.
    mySet.control('B', 1).setMaximum(ParameterValue(3));
    RaiseLimitRule rule(&mySet.control('E', 0), &mySet.control('B', 1));
    EXPECT_EQ("", restoreMessage(file));
    EXPECT_EQ(ParameterValue(7), mySet.control('B', 1).value());
    EXPECT_EQ(ParameterValue(1), mySet.control('E', 0).value());
}

TEST_F(ConfigurationFileTest, ARecordThatNeverTakesFailsAfterFivePassesWithTheOthersApplied)
{
    FakeProtocol sourceUnit;
    ConfigurationSet source(&sourceUnit);
    sourceUnit.myValues[ParameterId('B', 1)] = ParameterValue(4);
    sourceUnit.myValues[ParameterId('B', 3)] = ParameterValue(300);
    source.refreshControls();
    const std::string file = fileOf(source);

    // The unit refuses every change of 'B' 1.
    class RefusingUnit : public FakeProtocol
    {
    public:
        // Logs the attempt but returns the stored value unchanged, so 'B' 1 never reads back as
        // the record.
        ParameterValue setAndGetValue(const ParameterId& anId, const ParameterValue& aValue, std::uint32_t aTime) override
        {
            if (anId == ParameterId('B', 1))
            {
                myWrites.push_back(anId);
                return myValues[anId];
            }
            return FakeProtocol::setAndGetValue(anId, aValue, aTime);
        }
    } unit;
    ConfigurationSet set(&unit);
    std::istringstream stream(file);
    EXPECT_TRUE(throws<VornaException>(theInvalidFile, [&] { set.restoreConfiguration(stream); }));
    EXPECT_EQ(ParameterValue(300), set.control('B', 3).value());
    // The restore stops after five attempts at 'B' 1 and throws, with 'B' 3 already applied.
    EXPECT_EQ(5, std::count(unit.myWrites.begin(), unit.myWrites.end(), ParameterId('B', 1)));
}

TEST_F(ConfigurationFileTest, ARecordTakesOnlyWhenTheBytesMatchNotJustTheInteger)
{
    // The unit keeps every value as two bytes: the one-byte record 05 is written
    // but reads back as 00 05, which is not the record, in every pass.
    class TwoByteUnit : public FakeProtocol
    {
    public:
        ParameterValue setAndGetValue(const ParameterId& anId, const ParameterValue& aValue, std::uint32_t aTime) override
        {
            // Every value goes through toShort, so a one-byte value is stored and read back in
            // two-byte form.
            return FakeProtocol::setAndGetValue(anId, ParameterValue(aValue.toShort()), aTime);
        }
    } unit;
    ConfigurationSet set(&unit);
    // 1 + 0x42 + 3 + 1 + 5 = 76.
    const std::uint32_t checksum = 1 + (0x42 + 3 + 1 + 5);
    std::istringstream stream(bytes({1, 0, 0, 0, 0x42, 3, 1, 0, 0, 0, 0x05, static_cast<int>(checksum), 0, 0, 0}));
    EXPECT_TRUE(throws<VornaException>(theInvalidFile, [&] { set.restoreConfiguration(stream); }));
    EXPECT_EQ(ParameterValue(5), set.control('B', 3).value());
    // One write per pass: the integer 5 matches, but the bytes never do.
    EXPECT_EQ(5u, unit.myWrites.size());
}

TEST_F(ConfigurationFileTest, AProtocolFailureWhileApplyingBecomesTheInvalidFileMessage)
{
    const std::string file = threeRecordFile();
    FakeProtocol otherUnit;
    // Every write on this unit fails, and the restore reports that as theInvalidFile.
    otherUnit.myFailWrites = true;
    ConfigurationSet other(&otherUnit);
    std::istringstream stream(file);
    EXPECT_TRUE(throws<VornaException>(theInvalidFile, [&] { other.restoreConfiguration(stream); }));
}

TEST_F(ConfigurationFileTest, ASaveThatFailsAtAnyByteThrows)
{
    // Called only for its setup; its result is discarded, and the save below runs after 'E' 0 is
    // back in the set.
    threeRecordFile();
    const std::string file = save();
    for (std::size_t limit = 0; limit < file.size(); ++limit)
    {
        LimitedStreamBuffer buffer(limit);
        std::ostream stream(&buffer);
        // A buffer that accepts only limit bytes makes the write fail at each possible position in
        // the file, and each case must throw.
        EXPECT_THROW(mySet.saveConfiguration(stream), VornaException) << "limit " << limit;
    }
    LimitedStreamBuffer buffer(file.size());
    std::ostream stream(&buffer);
    mySet.saveConfiguration(stream);
    // With room for the whole file, the output matches the unlimited save byte for byte.
    EXPECT_EQ(file, buffer.written());
}

TEST_F(ConfigurationFileTest, ASaveFailingOnCountOrChecksumSaysSo)
{
    ParameterSet empty(&myUnit);
    struct Case
    {
        std::size_t limit;
        const char* message;
    };
    // The empty set's file is eight bytes: a limit of 2 cuts the four-byte count, and a limit of 6
    // cuts the checksum after it.
    for (const Case& c : {Case{2, "Error saving the parameter count."}, Case{6, "Error saving the checksum."}})
    {
        LimitedStreamBuffer buffer(c.limit);
        std::ostream stream(&buffer);
        EXPECT_TRUE(throws<VornaException>(c.message, [&] { empty.saveConfiguration(stream); }));
    }
}

TEST_F(ConfigurationFileTest, ARecordWriteFailureKeepsItsOwnMessage)
{
    threeRecordFile();
    struct Case
    {
        std::size_t limit;
        const char* message;
    };
    // 'B' 1 is the first record. A limit of 5 leaves one of its two id bytes, 7 leaves one of its
    // four length bytes and 11 leaves one of its two value bytes; a failed length write is
    // reported as a value error.
    for (const Case& c : {Case{5, "Error saving a parameter id"}, Case{7, "Error saving a parameter value."},
                          Case{11, "Error saving a parameter value."}})
    {
        LimitedStreamBuffer buffer(c.limit);
        std::ostream stream(&buffer);
        EXPECT_TRUE(throws<VornaException>(c.message, [&] { mySet.saveConfiguration(stream); })) << "limit " << c.limit;
    }
}
}
