/*
 * Maps each window kind to its fixed description by indexing a constant table with the
 * enumeration's value, so kindDescription and kindName are plain lookups with no search and no
 * failure case.
 */
#include "Platform/Window/WindowKind.h"

#include <cstddef>

namespace Platform
{
namespace
{
// In the order of the enumeration, which the size check below holds to. Each
// row: name, pressable, clickable, checkable, takes focus, has items, has a
// range, has editable text, can be read-only.
const KindDescription theKinds[] = {
    {"frame",          false, false, false, false, false, false, false, false},
    {"dialog",         false, false, false, false, false, false, false, false},
    {"button",         true,  true,  false, true,  false, false, false, false},
    {"check box",      true,  true,  true,  true,  false, false, false, false},
    {"radio button",   true,  true,  true,  true,  false, false, false, false},
    {"combo box",      false, false, false, true,  true,  false, false, false},
    {"edit",           false, true,  false, true,  false, false, true,  true},
    {"up-down",        false, false, false, false, false, true,  false, false},
    {"list box",       false, false, false, true,  true,  false, false, true},
    {"static",         false, false, false, false, false, false, false, false},
    {"group box",      false, false, false, false, false, false, false, false},
    {"tab control",    false, false, false, true,  false, false, false, false},
    {"progress bar",   false, false, false, false, false, true,  false, false},
    {"tool bar",       false, false, false, false, false, false, false, false},
    {"status bar",     false, false, false, false, false, false, false, false},
};
// Fails the build when rows and enumerators differ in number; it cannot catch two rows swapped, so
// a new kind's row must go at its enumerator's place.
static_assert(sizeof theKinds / sizeof theKinds[0] == static_cast<std::size_t>(WindowKind::StatusBar) + 1,
              "one description for each window kind");
}

const KindDescription& kindDescription(WindowKind aKind)
{
    // No range check: every enumerator has a row, e.g. WindowKind::Edit has value 6 and reads the
    // "edit" row.
    return theKinds[static_cast<std::size_t>(aKind)];
}

const char* kindName(WindowKind aKind)
{
    // Points into the static table, so the text stays valid for the program's whole run.
    return kindDescription(aKind).name;
}
}
