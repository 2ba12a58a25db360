#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "core/soft_extended.h"

// Where the x87 unit is at hand, the model is checked against it bit for bit.
// The known results below hold on every machine.
#if defined(__x86_64__) || defined(__i386__)
#define SOFT_EXTENDED_HAS_X87 1
#include "core/day_fraction.h"
#include "core/extended.h"
#include "core/score.h"
#else
#define SOFT_EXTENDED_HAS_X87 0
#endif

namespace {

constexpr std::uint64_t Top = 0x8000'0000'0000'0000ULL;
constexpr std::uint64_t AllOnes = 0xFFFF'FFFF'FFFF'FFFFULL;
constexpr std::int32_t One = SoftExtendedBias; // biased exponent of 1.0
constexpr std::int64_t Day = 86'400'000;

SoftExtended positive(std::int32_t exponent, std::uint64_t significand)
{
    return {false, exponent, significand};
}

SoftExtended negative(std::int32_t exponent, std::uint64_t significand)
{
    return {true, exponent, significand};
}

SoftExtended negated(SoftExtended value)
{
    value.negative = !value.negative;
    return value;
}

std::string describe(SoftExtended value)
{
    char text[48];
    std::snprintf(text, sizeof text, "%c%04X:%016llX", value.negative ? '-' : '+',
                  static_cast<unsigned>(value.exponent), static_cast<unsigned long long>(value.significand));
    return text;
}

std::uint64_t bitsOfDouble(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Order-sensitive digest of a long sequence of results.
std::uint64_t mix(std::uint64_t digest, std::uint64_t value)
{
    return (digest ^ value) * 0x100000001B3ULL + 0x9E3779B97F4A7C15ULL;
}

std::uint64_t mix(std::uint64_t digest, SoftExtended value)
{
    digest = mix(digest, value.significand);
    return mix(digest, static_cast<std::uint64_t>(value.exponent) | (value.negative ? 0x8000u : 0u));
}

// Counts disagreements in a sweep and keeps the first one's description; the
// description is only built when there is one.
class Mismatches {
public:
    template <class Describe>
    void check(bool agree, Describe describeFirst)
    {
        if (!agree && count_++ == 0)
            first_ = describeFirst();
    }
    std::int64_t count() const { return count_; }
    const std::string &first() const { return first_; }

private:
    std::int64_t count_ = 0;
    std::string first_;
};

// ---------------------------------------------------------------------------
// Known results, on every machine.

TEST(SoftExtended, RunLengthIsTheExtendedNearestToOneEightThousandSixHundredFortieth)
{
    EXPECT_EQ(describe(softRunLength()), describe(positive(0x3FF1, 0xF2B9D6480F2B9D65ULL)));
    EXPECT_EQ(describe(softDiv(softFromInt64(1), softFromInt64(8640))), describe(softRunLength()));
}

struct ConversionCase {
    SoftExtended converted;
    SoftExtended expected;
};

TEST(SoftExtended, ConvertsIntegersAndDoublesExactly)
{
    const ConversionCase cases[] = {
        {softFromInt64(0), positive(0, 0)},
        {softFromInt64(1), positive(One, Top)},
        {softFromInt64(-1), negative(One, Top)},
        {softFromInt64(86'400'000), positive(One + 26, 0xA4CB800000000000ULL)},
        {softFromInt64(std::numeric_limits<std::int64_t>::max()), positive(One + 62, AllOnes - 1)},
        {softFromInt64(std::numeric_limits<std::int64_t>::min()), negative(One + 63, Top)},
        {softFromUint64(std::numeric_limits<std::uint64_t>::max()), positive(One + 63, AllOnes)},
        {softFromUint64(0), positive(0, 0)},
        {softFromDouble(0.0), positive(0, 0)},
        {softFromDouble(-0.0), negative(0, 0)},
        {softFromDouble(0.1), positive(One - 4, 0xCCCCCCCCCCCCD000ULL)},
        {softFromDouble(-1.5), negative(One, 0xC000000000000000ULL)},
        {softFromDouble(std::numeric_limits<double>::max()), positive(One + 1023, 0xFFFFFFFFFFFFF800ULL)},
        {softFromDouble(std::numeric_limits<double>::min()), positive(One - 1022, Top)},
        {softFromDouble(std::numeric_limits<double>::denorm_min()), positive(One - 1074, Top)},
        {softFromDouble(3 * std::numeric_limits<double>::denorm_min()), positive(One - 1073, 0xC000000000000000ULL)},
    };
    for (const ConversionCase &c : cases)
        EXPECT_EQ(describe(c.converted), describe(c.expected));
}

struct ArithmeticCase {
    const char *what;
    SoftExtended a;
    SoftExtended b;
    SoftExtended expected;
};

TEST(SoftAdd, RoundsToNearestEvenWithCarriesAndCancellation)
{
    const SoftExtended one = positive(One, Top);
    const SoftExtended oneUlpAbove = positive(One, Top + 1);          // 1 + 2^-63
    const SoftExtended belowOne = positive(One - 1, AllOnes);         // 1 - 2^-64
    const SoftExtended belowTwo = positive(One, AllOnes);             // 2 - 2^-63
    const SoftExtended halfUlpOfOne = positive(One - 64, Top);        // 2^-64
    const SoftExtended quarterUlpOfOne = positive(One - 65, Top);     // 2^-65
    const ArithmeticCase cases[] = {
        {"tie stays even", one, halfUlpOfOne, one},
        {"tie goes up to even", oneUlpAbove, halfUlpOfOne, positive(One, Top + 2)},
        {"a remainder far below breaks the tie", one, positive(One - 64, Top + 1), oneUlpAbove},
        {"far below rounds away", one, positive(One - 200, Top), one},
        {"carry into the next binade", belowTwo, positive(One - 63, Top), positive(One + 1, Top)},
        {"carry from rounding a tie up", belowTwo, halfUlpOfOne, positive(One + 1, Top)},
        {"sum of equals", one, one, positive(One + 1, Top)},
        {"65-bit sum, tie stays even", oneUlpAbove, one, positive(One + 1, Top)},
        {"65-bit sum, tie goes up", positive(One, Top + 3), one, positive(One + 1, Top + 2)},
        {"x - x is +0", one, negated(one), positive(0, 0)},
        {"-x + x is +0", negated(one), one, positive(0, 0)},
        {"-0 + -0", negative(0, 0), negative(0, 0), negative(0, 0)},
        {"+0 + -0", positive(0, 0), negative(0, 0), positive(0, 0)},
        {"x + -0", negated(oneUlpAbove), negative(0, 0), negated(oneUlpAbove)},
        {"-0 + x", negative(0, 0), belowTwo, belowTwo},
        {"exact step below 1", one, negated(halfUlpOfOne), belowOne},
        {"difference on a tie rounds to even 1", one, negated(quarterUlpOfOne), one},
        {"difference just past the tie", one, negative(One - 65, Top + 1), belowOne},
        {"tiny difference rounds back to 1", one, negative(One - 200, Top), one},
        {"tiny difference beyond all guard bits", one, negative(One - 130, AllOnes), one},
        {"cancellation to one bit", oneUlpAbove, negated(one), positive(One - 63, Top)},
        {"cancellation across binades", positive(One + 1, Top), negated(belowTwo), positive(One - 63, Top)},
        {"larger negative keeps its sign", negated(one), halfUlpOfOne, negated(belowOne)},
        {"opposite signs, equal exponents", positive(One, 0xC000000000000000ULL), negative(One, 0xA000000000000000ULL),
         positive(One - 2, Top)},
    };
    for (const ArithmeticCase &c : cases) {
        EXPECT_EQ(describe(softAdd(c.a, c.b)), describe(c.expected)) << c.what;
        EXPECT_EQ(describe(softAdd(c.b, c.a)), describe(c.expected)) << c.what << ", swapped";
    }
}

TEST(SoftMul, RoundsTheFullProductToNearestEven)
{
    const SoftExtended one = positive(One, Top);
    const SoftExtended oneUlpAbove = positive(One, Top + 1); // 1 + 2^-63
    const ArithmeticCase cases[] = {
        {"1 + 2^-62 + 2^-126", oneUlpAbove, oneUlpAbove, positive(One, Top + 2)},
        {"just below a tie", oneUlpAbove, positive(One - 1, AllOnes), one},
        {"tie goes up to even", oneUlpAbove, positive(One, 0xC000000000000000ULL), positive(One, 0xC000000000000002ULL)},
        {"rounds up into the next binade", oneUlpAbove, positive(One, AllOnes - 1), positive(One + 1, Top)},
        {"exact", softFromInt64(-2), softFromInt64(3), softFromInt64(-6)},
        {"-0 * x", negative(0, 0), softFromInt64(5), negative(0, 0)},
        {"0 * -x", positive(0, 0), softFromInt64(-5), negative(0, 0)},
        {"-x * -y", softFromInt64(-750), softFromDouble(-0.5), softFromInt64(375)},
    };
    for (const ArithmeticCase &c : cases) {
        EXPECT_EQ(describe(softMul(c.a, c.b)), describe(c.expected)) << c.what;
        EXPECT_EQ(describe(softMul(c.b, c.a)), describe(c.expected)) << c.what << ", swapped";
    }
}

TEST(SoftDiv, RoundsTheQuotientToNearestEven)
{
    const ArithmeticCase cases[] = {
        {"1/3", softFromInt64(1), softFromInt64(3), positive(One - 2, 0xAAAAAAAAAAAAAAABULL)},
        {"2/3", softFromInt64(2), softFromInt64(3), positive(One - 1, 0xAAAAAAAAAAAAAAABULL)},
        {"-1/3", softFromInt64(-1), softFromInt64(3), negative(One - 2, 0xAAAAAAAAAAAAAAABULL)},
        {"1/-3", softFromInt64(1), softFromInt64(-3), negative(One - 2, 0xAAAAAAAAAAAAAAABULL)},
        {"exact", softFromInt64(-6), softFromInt64(-3), softFromInt64(2)},
        {"1/(1 + 2^-63), just below 1", softFromInt64(1), positive(One, Top + 1), positive(One - 1, AllOnes - 1)},
        {"1/(2 - 2^-63), the remainder breaks a near tie", softFromInt64(1), positive(One, AllOnes),
         positive(One - 1, Top + 1)},
        {"0/x", positive(0, 0), softFromInt64(5), positive(0, 0)},
        {"-0/x", negative(0, 0), softFromInt64(5), negative(0, 0)},
        {"0/-x", positive(0, 0), softFromInt64(-5), negative(0, 0)},
        {"1/10", softFromInt64(1), softFromInt64(10), positive(One - 4, 0xCCCCCCCCCCCCCCCDULL)},
    };
    for (const ArithmeticCase &c : cases)
        EXPECT_EQ(describe(softDiv(c.a, c.b)), describe(c.expected)) << c.what;
}

struct ToDoubleCase {
    SoftExtended value;
    double expected;
};

TEST(SoftToDouble, RoundsTo53BitsNearestEven)
{
    const ToDoubleCase cases[] = {
        {positive(One, Top + 0x400), 1.0},                   // tie stays even
        {positive(One, Top + 0xC00), 1.0 + 0x1p-51},         // tie goes up to even
        {positive(One, Top + 0x401), 1.0 + 0x1p-52},         // just above the tie
        {positive(One, Top + 0x3FF), 1.0},                   // just below the tie
        {positive(One, AllOnes), 2.0},                       // carry into the next binade
        {negative(One, Top + 0xBFF), -(1.0 + 0x1p-52)},
        {negative(One - 1022, Top), -std::numeric_limits<double>::min()},
        {positive(One + 1023, 0xFFFFFFFFFFFFF800ULL), std::numeric_limits<double>::max()},
        {positive(One - 4, 0xCCCCCCCCCCCCCCCDULL), 0.1},
    };
    for (const ToDoubleCase &c : cases)
        EXPECT_EQ(bitsOfDouble(softToDouble(c.value)), bitsOfDouble(c.expected)) << describe(c.value);
    EXPECT_EQ(bitsOfDouble(softToDouble(positive(0, 0))), bitsOfDouble(0.0));
    EXPECT_EQ(bitsOfDouble(softToDouble(negative(0, 0))), bitsOfDouble(-0.0));
}

struct RoundCase {
    SoftExtended value;
    std::int64_t expected;
};

TEST(SoftRoundHalfEven, RoundsToTheNearestIntegerWithTiesToEven)
{
    const RoundCase cases[] = {
        {softFromDouble(0.5), 0},
        {softFromDouble(1.5), 2},
        {softFromDouble(2.5), 2},
        {softFromDouble(-2.5), -2},
        {softFromDouble(-3.5), -4},
        {softFromDouble(0.49999999999999994), 0},
        {softFromDouble(0.5000000000000001), 1},
        {softFromDouble(-0.75), -1},
        {softFromDouble(0x1p-70), 0},
        {softFromDouble(-0.0), 0},
        {positive(One - 1, AllOnes), 1},             // 1 - 2^-64
        {positive(One - 2, AllOnes), 0},             // 0.5 - 2^-65
        {positive(One + 62, Top + 1), 1LL << 62},    // 2^62 + 0.5
        {positive(One + 62, Top + 3), (1LL << 62) + 2}, // 2^62 + 1.5
        {negative(One + 62, Top + 3), -(1LL << 62) - 2},
        {softFromInt64(std::numeric_limits<std::int64_t>::max()), std::numeric_limits<std::int64_t>::max()},
        {softFromInt64(std::numeric_limits<std::int64_t>::min()), std::numeric_limits<std::int64_t>::min()},
    };
    for (const RoundCase &c : cases)
        EXPECT_EQ(softRoundHalfEven(c.value), c.expected) << describe(c.value);
}

struct GreaterCase {
    SoftExtended a;
    SoftExtended b;
    bool greater;
};

TEST(SoftGreater, ComparesExactly)
{
    const SoftExtended one = positive(One, Top);
    const GreaterCase cases[] = {
        {one, positive(0, 0), true},
        {positive(0, 0), one, false},
        {positive(0, 0), negative(0, 0), false},
        {negative(0, 0), positive(0, 0), false},
        {negative(0, 0), negated(one), true},
        {one, one, false},
        {positive(One, Top + 1), one, true},
        {one, positive(One, Top + 1), false},
        {positive(One, Top), positive(One - 1, AllOnes), true}, // exponent decides before significand
        {negated(one), softFromInt64(-2), true},
        {softFromInt64(-2), negated(one), false},
        {positive(1, Top), softFromInt64(-1'000'000), true},
    };
    for (const GreaterCase &c : cases)
        EXPECT_EQ(softGreater(c.a, c.b), c.greater) << describe(c.a) << " > " << describe(c.b);
}

struct DayFractionCase {
    std::int64_t milliseconds;
    std::uint64_t bits;
};

TEST(SoftDayFraction, EncodesKnownTimesOfDayWithTheDoubleRounding)
{
    const DayFractionCase cases[] = {
        {0, 0},
        {Day / 2, 0x3FE0000000000000ULL},
        {Day / 4, 0x3FD0000000000000ULL},
        {Day, 0x3FF0000000000000ULL},
        {Day / 2 + 1, 0x3FE000000636BA87ULL},
        // Extended quotients on a double tie: rounded once, straight to
        // double, these would come out one unit lower.
        {43'039, 0x3F4052AC25B51CECULL},
        {98'927, 0x3F52C26DF5FE5E20ULL},
        {86'399'451, 0x3FEFFFF2ACA1FBB0ULL},
        {86'401'098, 0x3FF0000D535E0450ULL},
    };
    for (const DayFractionCase &c : cases)
        EXPECT_EQ(bitsOfDouble(softDayFraction(c.milliseconds)), c.bits) << c.milliseconds << " ms";
}

struct ScoreCase {
    std::int64_t iterations;
    std::int64_t mhz;
};

TEST(SoftScore, FollowsTheExtendedSequenceWithTiesToEven)
{
    const ScoreCase cases[] = {
        {9'300'000, 750},
        {0, 0},
        {6'201, 1},
        {12'400, 1},
        {6'200, 0},         // exactly 0.5
        {9'306'200, 750},   // exactly 750.5
        {9'331'000, 752},   // exactly 752.5
        {18'600, 1},        // computed product just below 1.5
        {155'000, 13},      // computed product just above 12.5
        {2'147'483'647, 173'184},
        {3'000'000'000LL, 241'935},
        {100'000'000'000LL, 8'064'516},
        {-9'306'200, -750},
    };
    for (const ScoreCase &c : cases)
        EXPECT_EQ(softScoreMhz(c.iterations), c.mhz) << "iterations " << c.iterations;
}

struct AverageCase {
    std::int64_t sum;
    std::uint64_t count;
    std::int64_t average;
};

TEST(SoftAverage, RoundsTiesToEven)
{
    const AverageCase cases[] = {
        {750 + 751, 2, 750},
        {751 + 752, 2, 752},
        {750 + 750 + 751, 3, 750},
        {750 + 751 + 751, 3, 751},
        {50 * 173'184LL, 50, 173'184},
        {-(750 + 751), 2, -750},
        {0, 0, 0},
    };
    for (const AverageCase &c : cases)
        EXPECT_EQ(softAverageMhz(c.sum, c.count), c.average) << c.sum << " / " << c.count;
}

// ---------------------------------------------------------------------------
// Whole-day sweeps: digests of the results, taken on the x87 unit, hold on
// every machine; on x86 every single result is also compared with the unit.

TEST(SoftDayFraction, EveryEncodingOfTheDayAndTheFollowingTenSeconds)
{
    Mismatches mismatches;
    std::uint64_t digest = 0;
    for (std::int64_t ms = 0; ms < Day + 10'001; ++ms) {
        const std::uint64_t soft = bitsOfDouble(softDayFraction(ms));
        digest = mix(digest, soft);
#if SOFT_EXTENDED_HAS_X87
        const std::uint64_t hardware = bitsOfDouble(dayFraction(ms));
        mismatches.check(soft == hardware, [&] { return std::to_string(ms) + " ms"; });
#endif
    }
    EXPECT_EQ(mismatches.count(), 0) << "first at " << mismatches.first();
    EXPECT_EQ(digest, 0x11766F5A9A794B9AULL);
}

// A run counts the readings below its stop time: 9,999 ms after the start
// always, 10,001 ms never, 10,000 ms for about two thirds of the start times.
TEST(SoftStopTime, EveryStartTimeOfTheDay)
{
    Mismatches mismatches;
    std::uint64_t digest = 0;
    std::int64_t countedAt9999 = 0;
    std::int64_t countedAt10000 = 0;
    std::int64_t countedAt10001 = 0;
    // Readings 9,999, 10,000 and 10,001 ms after the start, moved along.
    double later[3] = {softDayFraction(9'999), softDayFraction(10'000), 0};
    for (std::int64_t start = 0; start < Day; ++start) {
        later[2] = softDayFraction(start + 10'001);
        const double startReading = softDayFraction(start);
        const SoftExtended stop = softStopTimeAfter(startReading);
        digest = mix(digest, stop);
        bool counted[3];
        for (int i = 0; i < 3; ++i)
            counted[i] = softGreater(stop, softFromDouble(later[i]));
        countedAt9999 += counted[0];
        countedAt10000 += counted[1];
        countedAt10001 += counted[2];
#if SOFT_EXTENDED_HAS_X87
        const Extended hardwareStop = stopTimeAfter(startReading);
        const ExtendedBits bits = bitsOf(hardwareStop);
        bool agree = stop.negative == bits.negative && stop.exponent == bits.biasedExponent &&
                     stop.significand == bits.significand;
        for (int i = 0; i < 3; ++i)
            agree = agree && counted[i] == (hardwareStop > static_cast<Extended>(later[i]));
        mismatches.check(agree, [&] { return "start " + std::to_string(start) + ": " + describe(stop); });
#endif
        later[0] = later[1];
        later[1] = later[2];
    }
    EXPECT_EQ(mismatches.count(), 0) << "first at " << mismatches.first();
    EXPECT_EQ(countedAt9999, Day);
    EXPECT_EQ(countedAt10000, 58'736'120);
    EXPECT_EQ(countedAt10001, 0);
    EXPECT_EQ(digest, 0x15CC9284472F4469ULL);
}

} // namespace
