// What the user changed in an edit field, told from the text before and
// after and the caret.
#include "Platform/Wx/EditChange.h"

#include <gtest/gtest.h>

#include <string>

using Platform::EditChange;
using Platform::editChange;

namespace
{
struct ChangeCase
{
    const char* what;
    std::string before;
    std::string after;
    long caret; // in bytes; a caret inside a character is one counted in characters
    int start;
    int end;
    std::string inserted;
};

class EditChangeTest : public testing::TestWithParam<ChangeCase>
{
};
}

TEST_P(EditChangeTest, FindsTheChangeBetweenWholeCharacters)
{
    const ChangeCase& c = GetParam();
    const EditChange change = editChange(c.before, c.after, c.caret);
    EXPECT_EQ(c.start, change.start);
    EXPECT_EQ(c.end, change.end);
    EXPECT_EQ(c.inserted, change.inserted);
    // Applied to the text before, the change gives the text after.
    std::string applied = c.before;
    applied.replace(change.start, change.end - change.start, change.inserted);
    EXPECT_EQ(c.after, applied);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, EditChangeTest,
    testing::Values(ChangeCase{"typed at the end", "AB", "ABC", 3, 2, 2, "C"},
                    ChangeCase{"typed in the middle of a repeat", "88", "888", 2, 1, 1, "8"},
                    ChangeCase{"a letter of two bytes typed", "A", "A\xC3\x9C", 3, 1, 1, "\xC3\x9C"},
                    // The two letters share their first byte: the change is the whole letter.
                    ChangeCase{"a letter replaced by one that shares its lead byte", "A\xC3\x84", "A\xC3\x96", 3, 1, 3,
                               "\xC3\x96"},
                    ChangeCase{"letters that share their last byte", "\xC3\x84Z", "\xC4\x84Z", 1, 0, 2, "\xC4\x84"},
                    ChangeCase{"a letter deleted", "A\xC3\x9C" "B", "AB", 1, 1, 3, ""}),
    [](const testing::TestParamInfo<ChangeCase>& anInfo) {
        std::string name;
        for (const char character : std::string(anInfo.param.what))
        {
            name += character == ' ' ? '_' : character;
        }
        return name;
    });
