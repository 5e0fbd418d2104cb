#pragma once

#include <chrono>

// A limit on wall-clock time that a test must hold to. Under the sanitizers
// everything runs several times slower: that stage sets one factor in
// VORNA_TEST_TIME_SCALE (a number of at least 1; 1 when unset) and every such
// limit is lengthened by it, so that the same test means the same there.
namespace TimeLimit
{
double scale();
std::chrono::milliseconds scaled(std::chrono::milliseconds aLimit);
}
