#pragma once

#include <cstdint>
#include <limits>

// Every figure of the measurement is defined by 80-bit extended operations:
// 64-bit significand, round to nearest with ties to even. On x86-64 that is
// what `long double` is, computed by the x87 unit.
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the measurement needs the x87 80-bit extended format for long double");

using Extended = long double;

// The bits of an extended value as the x87 unit stores them.
struct ExtendedBits {
    bool negative;
    std::uint16_t biasedExponent;  // 15 bits
    std::uint64_t significand;     // explicit integer bit on top
};

ExtendedBits bitsOf(Extended value);

// Rounds to the nearest integer, ties to even, whatever the rounding mode.
std::int64_t roundHalfEven(Extended value);
