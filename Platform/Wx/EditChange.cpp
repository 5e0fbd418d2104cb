/*
 * Finds the bytes one edit replaced, as a start and end in the old text and the inserted bytes, by
 * trimming the two texts' common head and tail.
 */
#include "Platform/Wx/EditChange.h"

#include <algorithm>

namespace Platform
{
namespace
{
bool continuesCharacter(const std::string& aText, std::size_t anOffset)
{
    // A byte 10xxxxxx continues a UTF-8 character; an offset past the end counts as none.
    return anOffset < aText.size() && (static_cast<unsigned char>(aText[anOffset]) & 0xC0) == 0x80;
}
}

EditChange editChange(const std::string& aBefore, const std::string& anAfter, long aCaret)
{
    const std::size_t before = aBefore.size();
    const std::size_t after = anAfter.size();
    std::size_t tail = 0;
    // The caret picks the tail: "aa" to "aaa" with caret 2 keeps tail 1 and gives an insertion at
    // 1, where the longest common tail would put it at 0.
    if (aCaret >= 0 && static_cast<std::size_t>(aCaret) <= after)
    {
        tail = after - static_cast<std::size_t>(aCaret);
    }
    if (tail > before || aBefore.compare(before - tail, tail, anAfter, after - tail, tail) != 0)
    {
        tail = 0;
        while (tail < before && tail < after && aBefore[before - 1 - tail] == anAfter[after - 1 - tail])
        {
            ++tail;
        }
    }
    std::size_t head = 0;
    // Bounded by the tail, so head and tail never overlap in either text.
    while (head + tail < before && head + tail < after && aBefore[head] == anAfter[head])
    {
        ++head;
    }
    // A change begins and ends between characters, never inside one.
    while (tail > 0 && (continuesCharacter(aBefore, before - tail) || continuesCharacter(anAfter, after - tail)))
    {
        --tail;
    }
    while (head > 0 && (continuesCharacter(aBefore, head) || continuesCharacter(anAfter, head)))
    {
        --head;
    }
    EditChange change;
    change.start = static_cast<int>(head);
    change.end = static_cast<int>(before - tail);
    change.inserted = anAfter.substr(head, after - tail - head);
    return change;
}
}
