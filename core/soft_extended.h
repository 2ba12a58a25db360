#pragma once

#include <cstdint>

// A model in plain integer arithmetic of the few 80-bit extended operations
// the measurement is made of, for machines whose `long double` is not the x87
// format. Every operation rounds to the nearest 64-bit significand, ties to
// even, exactly as the x87 unit does with full precision and round to nearest.
//
// Only finite values are modelled: zero and normal numbers. The steps of the
// measurement never leave that range; the operations assert that they don't.
struct SoftExtended {
    bool negative;
    std::int32_t exponent;     // biased by 16383; 0 for zero
    std::uint64_t significand; // explicit integer bit on top; 0 for zero
};

constexpr std::int32_t SoftExtendedBias = 16383;

// Exact conversions.
SoftExtended softFromInt64(std::int64_t value);
SoftExtended softFromUint64(std::uint64_t value);
SoftExtended softFromDouble(double value); // finite values, subnormals included

// Arithmetic, each result rounded to 64 bits, nearest, ties to even. An exact
// zero difference is +0, as in round to nearest.
SoftExtended softAdd(SoftExtended a, SoftExtended b);
SoftExtended softMul(SoftExtended a, SoftExtended b);
SoftExtended softDiv(SoftExtended dividend, SoftExtended divisor); // divisor not zero

// Rounds to double (53 bits), nearest, ties to even; the result must be a
// normal double or zero.
double softToDouble(SoftExtended value);

// Rounds to the nearest integer, ties to even; the result must fit int64.
std::int64_t softRoundHalfEven(SoftExtended value);

// Exact comparison: a > b (+0 and -0 are equal).
bool softGreater(SoftExtended a, SoftExtended b);

// The measurement's own steps.

// 10 seconds as a fraction of a day: the extended value nearest to 1/8640.
SoftExtended softRunLength();

// Milliseconds since midnight divided by a day's milliseconds in extended,
// then rounded to double.
double softDayFraction(std::int64_t millisecondsSinceMidnight);

// Start reading plus the run length.
SoftExtended softStopTimeAfter(double startReading);

// Iterations / 9,300,000 * 750, each step rounded to 64 bits, the product
// rounded to an integer with ties to even.
std::int64_t softScoreMhz(std::int64_t iterations);

// Sum / count rounded to an integer with ties to even; 0 when count is 0.
std::int64_t softAverageMhz(std::int64_t sum, std::uint64_t count);
