#pragma once

#include <cstdint>
#include <limits>

// Every figure of the measurement is defined by 80-bit extended operations:
// 64-bit significand, round to nearest with ties to even. On x86 that is what
// `long double` is, computed by the x87 unit; elsewhere a software model of
// the same operations stands in, bit for bit.
#if defined(__x86_64__) || defined(__i386__)
#define SKOROSCHET_X87 1
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "on x86 long double must be the x87 80-bit extended format");
using Extended = long double;
inline Extended extendedFromDouble(double value) { return value; }
inline bool greaterThan(Extended a, Extended b) { return a > b; }

// Rounds to the nearest integer, ties to even, whatever the rounding mode.
std::int64_t roundHalfEven(Extended value);
#else
#define SKOROSCHET_X87 0
#include "core/soft_extended.h"
using Extended = SoftExtended;
inline Extended extendedFromDouble(double value) { return softFromDouble(value); }
inline bool greaterThan(Extended a, Extended b) { return softGreater(a, b); }
#endif

// The bits of an extended value as the x87 unit stores them.
struct ExtendedBits {
    bool negative;
    std::uint16_t biasedExponent;  // 15 bits
    std::uint64_t significand;     // explicit integer bit on top
};

ExtendedBits bitsOf(Extended value);
