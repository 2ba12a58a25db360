#include "core/soft_extended.h"

#include <cassert>
#include <cstring>
#include <limits>
#include <utility>

#include "core/day_fraction.h"
#include "core/score.h"

namespace {

using Wide = unsigned __int128;

constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
constexpr std::int32_t MaxBiasedExponent = 0x7FFE;

bool isZero(SoftExtended value)
{
    return value.significand == 0;
}

SoftExtended zero(bool negative)
{
    return {negative, 0, 0};
}

// Power of two of the lowest significand bit of a nonzero value.
std::int32_t lowestBitExponent(SoftExtended value)
{
    return value.exponent - SoftExtendedBias - 63;
}

int highestBit(Wide value)
{
    const std::uint64_t high = static_cast<std::uint64_t>(value >> 64);
    if (high != 0)
        return 127 - __builtin_clzll(high);
    return 63 - __builtin_clzll(static_cast<std::uint64_t>(value));
}

// Rounds (magnitude + r) * 2^lowestExponent to 64 bits, nearest, ties to even,
// where magnitude is not zero and r, the bits below bit 0, is zero when sticky
// is false and strictly between 0 and 1 when it is true. Callers that pass a
// sticky remainder keep at least one bit beyond the 64 that are rounded to.
SoftExtended roundToExtended(bool negative, Wide magnitude, bool sticky, std::int32_t lowestExponent)
{
    assert(magnitude != 0);
    const int top = highestBit(magnitude);
    std::uint64_t significand = 0;
    std::int32_t exponent = lowestExponent; // of the significand's bit 0
    if (top <= 63) {
        assert(!sticky);
        significand = static_cast<std::uint64_t>(magnitude) << (63 - top);
        exponent -= 63 - top;
    } else {
        const int dropped = top - 63;
        const Wide rest = magnitude & ((Wide{1} << dropped) - 1);
        const Wide half = Wide{1} << (dropped - 1);
        significand = static_cast<std::uint64_t>(magnitude >> dropped);
        exponent += dropped;
        const bool up = rest > half || (rest == half && (sticky || (significand & 1) != 0));
        if (up && ++significand == 0) {
            significand = IntegerBit;
            ++exponent;
        }
    }
    const std::int32_t biased = exponent + 63 + SoftExtendedBias;
    assert(biased >= 1 && biased <= MaxBiasedExponent);
    return {negative, biased, significand};
}

// magnitude * 2^lowestExponent, which fits the 64-bit significand exactly.
SoftExtended exactly(bool negative, std::uint64_t magnitude, std::int32_t lowestExponent)
{
    if (magnitude == 0)
        return zero(negative);
    const int shift = __builtin_clzll(magnitude);
    const std::int32_t biased = lowestExponent - shift + 63 + SoftExtendedBias;
    assert(biased >= 1 && biased <= MaxBiasedExponent);
    return {negative, biased, magnitude << shift};
}

// -1, 0 or 1 as |a| is below, equal to or above |b|.
int compareMagnitude(SoftExtended a, SoftExtended b)
{
    if (a.exponent != b.exponent)
        return a.exponent < b.exponent ? -1 : 1;
    if (a.significand != b.significand)
        return a.significand < b.significand ? -1 : 1;
    return 0;
}

int signOf(SoftExtended value)
{
    if (isZero(value))
        return 0;
    return value.negative ? -1 : 1;
}

} // namespace

SoftExtended softFromUint64(std::uint64_t value)
{
    return exactly(false, value, 0);
}

SoftExtended softFromInt64(std::int64_t value)
{
    if (value >= 0)
        return softFromUint64(static_cast<std::uint64_t>(value));
    // Negated as unsigned, so that the lowest int64 has its magnitude too.
    const std::uint64_t magnitude = ~static_cast<std::uint64_t>(value) + 1;
    return exactly(true, magnitude, 0);
}

SoftExtended softFromDouble(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const std::int32_t biased = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    assert(biased != 0x7FF);
    if (biased == 0)
        return exactly(negative, fraction, -1074); // zero or subnormal
    return exactly(negative, fraction | (std::uint64_t{1} << 52), biased - 1075);
}

SoftExtended softAdd(SoftExtended a, SoftExtended b)
{
    if (isZero(a))
        return isZero(b) ? zero(a.negative && b.negative) : b;
    if (isZero(b))
        return a;
    if (compareMagnitude(a, b) < 0)
        std::swap(a, b);

    // The larger significand sits 62 bits up in 128: room for the carry of a
    // sum above it, and room below for the smaller one's bits out to 62
    // places of alignment. Bits shifted out beyond that only matter as a
    // sticky remainder, and then the two differ so much in size that the
    // result keeps at least 60 bits below the 64 it rounds to.
    constexpr int Guard = 62;
    const Wide larger = Wide{a.significand} << Guard;
    const std::int32_t distance = a.exponent - b.exponent;
    Wide smaller = 0;
    bool sticky = false;
    if (distance >= Guard + 64) {
        sticky = true;
    } else {
        const Wide aligned = Wide{b.significand} << Guard;
        smaller = aligned >> distance;
        sticky = distance > 0 && (aligned & ((Wide{1} << distance) - 1)) != 0;
    }
    const std::int32_t lowestExponent = lowestBitExponent(a) - Guard;

    if (a.negative == b.negative)
        return roundToExtended(a.negative, larger + smaller, sticky, lowestExponent);

    // larger - (smaller + r) with r in (0, 1) is (larger - smaller - 1) + (1 - r),
    // again an integer plus a remainder in (0, 1).
    const Wide difference = larger - smaller - (sticky ? 1 : 0);
    if (difference == 0)
        return zero(false);
    return roundToExtended(a.negative, difference, sticky, lowestExponent);
}

SoftExtended softMul(SoftExtended a, SoftExtended b)
{
    const bool negative = a.negative != b.negative;
    if (isZero(a) || isZero(b))
        return zero(negative);
    const Wide product = Wide{a.significand} * b.significand;
    return roundToExtended(negative, product, false, lowestBitExponent(a) + lowestBitExponent(b));
}

SoftExtended softDiv(SoftExtended dividend, SoftExtended divisor)
{
    assert(!isZero(divisor));
    const bool negative = dividend.negative != divisor.negative;
    if (isZero(dividend))
        return zero(negative);

    // Both significands lie in [2^63, 2^64), so the quotient of the dividend
    // raised by 2^64 has 65 bits, or 64 when the dividend's is the smaller;
    // then one more bit of long division gives the bit below the 64 kept.
    const Wide numerator = Wide{dividend.significand} << 64;
    Wide quotient = numerator / divisor.significand;
    Wide remainder = numerator % divisor.significand;
    std::int32_t lowestExponent = dividend.exponent - divisor.exponent - 64;
    if ((quotient >> 64) == 0) {
        remainder <<= 1;
        const bool bit = remainder >= divisor.significand;
        if (bit)
            remainder -= divisor.significand;
        quotient = (quotient << 1) | (bit ? 1 : 0);
        --lowestExponent;
    }
    return roundToExtended(negative, quotient, remainder != 0, lowestExponent);
}

double softToDouble(SoftExtended value)
{
    std::uint64_t bits = value.negative ? IntegerBit : 0;
    if (!isZero(value)) {
        // 64 significand bits to 53: 11 dropped.
        std::uint64_t kept = value.significand >> 11;
        const std::uint64_t rest = value.significand & 0x7FF;
        std::int32_t exponent = value.exponent - SoftExtendedBias;
        if (rest > 0x400 || (rest == 0x400 && (kept & 1) != 0)) {
            if (++kept == (std::uint64_t{1} << 53)) {
                kept >>= 1;
                ++exponent;
            }
        }
        const std::int32_t biased = exponent + 1023;
        assert(biased >= 1 && biased <= 2046);
        bits |= static_cast<std::uint64_t>(biased) << 52;
        bits |= kept & ((std::uint64_t{1} << 52) - 1);
    }
    double result = 0;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

std::int64_t softRoundHalfEven(SoftExtended value)
{
    if (isZero(value))
        return 0;
    const std::int32_t power = value.exponent - SoftExtendedBias; // of the integer bit
    if (power >= 63) {
        // Only the lowest int64 is that large.
        assert(value.negative && power == 63 && value.significand == IntegerBit);
        return std::numeric_limits<std::int64_t>::min();
    }
    if (power < -1)
        return 0; // below one half

    const int fractionBits = 63 - power; // 1 ... 64
    const Wide significand = value.significand;
    std::uint64_t whole = static_cast<std::uint64_t>(significand >> fractionBits);
    const Wide rest = significand & ((Wide{1} << fractionBits) - 1);
    const Wide half = Wide{1} << (fractionBits - 1);
    if (rest > half || (rest == half && (whole & 1) != 0))
        ++whole;
    if (value.negative) {
        assert(whole <= IntegerBit);
        return whole == IntegerBit ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(whole);
    }
    assert(whole < IntegerBit);
    return static_cast<std::int64_t>(whole);
}

bool softGreater(SoftExtended a, SoftExtended b)
{
    const int signA = signOf(a);
    const int signB = signOf(b);
    if (signA != signB)
        return signA > signB;
    if (signA == 0)
        return false;
    const int magnitude = compareMagnitude(a, b);
    return a.negative ? magnitude < 0 : magnitude > 0;
}

SoftExtended softRunLength()
{
    return {false, 0x3FF1, 0xF2B9D6480F2B9D65ULL};
}

double softDayFraction(std::int64_t millisecondsSinceMidnight)
{
    return softToDouble(softDiv(softFromInt64(millisecondsSinceMidnight), softFromInt64(MillisecondsPerDay)));
}

SoftExtended softStopTimeAfter(double startReading)
{
    return softAdd(softFromDouble(startReading), softRunLength());
}

std::int64_t softScoreMhz(std::int64_t iterations)
{
    const SoftExtended quotient = softDiv(softFromInt64(iterations), softFromInt64(ReferenceCount));
    const SoftExtended product = softMul(quotient, softFromInt64(ReferenceMhz));
    return softRoundHalfEven(product);
}

std::int64_t softAverageMhz(std::int64_t sum, std::uint64_t count)
{
    if (count == 0)
        return 0;
    return softRoundHalfEven(softDiv(softFromInt64(sum), softFromUint64(count)));
}
