/*
 * Checks SoftExtended, a software model of extended arithmetic held as sign, biased exponent and a
 * 64-bit significand whose top bit is the integer bit. The tests come in three layers. Hand-worked
 * cases check each operation and run on every machine. Sweeps over every millisecond of the day
 * and over many iteration counts fold their results into order-sensitive digests, which must equal
 * recorded values. On x86, every result of those sweeps, and of random operands, is also compared
 * bit for bit with the x87 unit. Mismatches counts the disagreements in a sweep, and the day
 * sweeps chain their digests from slice to slice through sliceBefore.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "core/soft_extended.h"
#include "day_slices.h"
#include "known_figures.h"

// Where the x87 unit is at hand, the model is checked against it bit for bit.
// The known results below hold on every machine.
#if defined(__x86_64__) || defined(__i386__)
#define SOFT_EXTENDED_HAS_X87 1
#include "core/day_fraction.h"
#include "core/extended.h"
#include "core/score.h"
#else
// Without the unit, the hardware comparisons below are compiled out, so Mismatches stays at zero
// and only the known results and the digests are checked.
#define SOFT_EXTENDED_HAS_X87 0
#endif

namespace {

// The significand's integer bit: every nonzero operand built in these tests carries it, so values
// stay normalised.
constexpr std::uint64_t Top = 0x8000'0000'0000'0000ULL;
// With exponent One this is 2 - 2^-63, the largest value below 2.
constexpr std::uint64_t AllOnes = 0xFFFF'FFFF'FFFF'FFFFULL;
constexpr std::int32_t One = SoftExtendedBias;  // biased exponent of 1.0
// Milliseconds in a day, so that Day / 2 is noon and Day itself is the following midnight.
constexpr std::int64_t Day = 86'400'000;

// Builds a value as given, without normalising: a nonzero significand must carry Top, and zero is
// written as exponent 0 and significand 0.
SoftExtended positive(std::int32_t exponent, std::uint64_t significand)
{
    return {false, exponent, significand};
}

SoftExtended negative(std::int32_t exponent, std::uint64_t significand)
{
    return {true, exponent, significand};
}

// Flips only the sign, so negating +0 gives -0, as several addition cases need.
SoftExtended negated(SoftExtended value)
{
    value.negative = !value.negative;
    return value;
}

// Both sides of each comparison go through this text, so a single EXPECT_EQ checks all three
// fields, and a failure prints the two values in hex.
std::string describe(SoftExtended value)
{
    char text[48];
    std::snprintf(text, sizeof text, "%c%04X:%016llX", value.negative ? '-' : '+',
                  static_cast<unsigned>(value.exponent), static_cast<unsigned long long>(value.significand));
    return text;
}

// Doubles are compared by bit pattern, because == would let -0.0 equal 0.0 and would hide the sign
// of a zero result.
std::uint64_t bitsOfDouble(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Order-sensitive digest of a long sequence of results.
std::uint64_t mix(std::uint64_t digest, std::uint64_t value)
{
    // Every recorded digest in day_slices.h and in the sweeps below was taken with these
    // constants, so changing them breaks all of them.
    return (digest ^ value) * 0x100000001B3ULL + 0x9E3779B97F4A7C15ULL;
}

std::uint64_t mix(std::uint64_t digest, SoftExtended value)
{
    digest = mix(digest, value.significand);
    // The sign goes into bit 15 above the exponent, the same place hardwareValue puts it.
    return mix(digest, static_cast<std::uint64_t>(value.exponent) | (value.negative ? 0x8000u : 0u));
}

// Counts disagreements in a sweep and keeps the first one's description; the
// description is only built when there is one.
class Mismatches {
public:
    // count_ is raised only on a disagreement, and the description is built only when the count
    // was zero before. The lambda runs at once, so its captures by reference are still alive.
    template <class Describe> void check(bool agree, Describe describeFirst)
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
    // The constant the model keeps must be exactly what its own division gives for 1/8640.
    EXPECT_EQ(describe(softDiv(softFromInt64(1), softFromInt64(8640))), describe(softRunLength()));
}

struct ConversionCase {
    SoftExtended converted;
    SoftExtended expected;
};

TEST(SoftExtended, ConvertsIntegersAndDoublesExactly)
{
    // A worked case: 86,400,000 lies between 2^26 and 2^27, hence exponent One + 26. Another:
    // int64 max needs 63 bits, so its significand is AllOnes with the lowest bit clear. A double
    // converts exactly: 0.1 keeps the double's rounding in its low bits, D000. The smallest
    // subnormal is normalised to exponent One - 1074, which the extended range holds.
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
    const SoftExtended oneUlpAbove = positive(One, Top + 1);       // 1 + 2^-63
    const SoftExtended belowOne = positive(One - 1, AllOnes);      // 1 - 2^-64
    const SoftExtended belowTwo = positive(One, AllOnes);          // 2 - 2^-63
    const SoftExtended halfUlpOfOne = positive(One - 64, Top);     // 2^-64
    const SoftExtended quarterUlpOfOne = positive(One - 65, Top);  // 2^-65
    // With exponent One the last significand bit is 2^-63, so adding 2^-64 lands exactly halfway.
    // The value stays at Top, since its last bit is 0 (even), but goes from Top + 1 to Top + 2.
    // Results that cancel to zero are +0, while -0 + -0 stays -0.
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
    // Every case is checked in both orders, so the sign of a zero result must not depend on which
    // operand comes first.
    for (const ArithmeticCase &c : cases) {
        EXPECT_EQ(describe(softAdd(c.a, c.b)), describe(c.expected)) << c.what;
        EXPECT_EQ(describe(softAdd(c.b, c.a)), describe(c.expected)) << c.what << ", swapped";
    }
}

TEST(SoftMul, RoundsTheFullProductToNearestEven)
{
    const SoftExtended one = positive(One, Top);
    const SoftExtended oneUlpAbove = positive(One, Top + 1);  // 1 + 2^-63
    // (1 + 2^-63)^2 = 1 + 2^-62 + 2^-126: the last term is far below half a unit and rounds away,
    // leaving Top + 2.
    const ArithmeticCase cases[] = {
        {"1 + 2^-62 + 2^-126", oneUlpAbove, oneUlpAbove, positive(One, Top + 2)},
        {"just below a tie", oneUlpAbove, positive(One - 1, AllOnes), one},
        {"tie goes up to even", oneUlpAbove, positive(One, 0xC000000000000000ULL),
         positive(One, 0xC000000000000002ULL)},
        {"rounds up into the next binade", oneUlpAbove, positive(One, AllOnes - 1), positive(One + 1, Top)},
        {"exact", softFromInt64(-2), softFromInt64(3), softFromInt64(-6)},
        {"-0 * x", negative(0, 0), softFromInt64(5), negative(0, 0)},
        {"0 * -x", positive(0, 0), softFromInt64(-5), negative(0, 0)},
        {"-x * -y", softFromInt64(-750), softFromDouble(-0.5), softFromInt64(375)},
    };
    // Multiplication is checked both ways round, with the sign of a zero product following the
    // operands' signs.
    for (const ArithmeticCase &c : cases) {
        EXPECT_EQ(describe(softMul(c.a, c.b)), describe(c.expected)) << c.what;
        EXPECT_EQ(describe(softMul(c.b, c.a)), describe(c.expected)) << c.what << ", swapped";
    }
}

TEST(SoftDiv, RoundsTheQuotientToNearestEven)
{
    // 1/3 in binary is 0.0101..., so the significand is AAAA... with exponent One - 2. The
    // remainder beyond the last bit is above a half, so it rounds up to ...AB. The quotient 1/10
    // rounds up in the same way to ...CD, unlike softFromDouble(0.1) above, which keeps the
    // double's D000.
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
    // Division is checked in one order only, and no case divides by zero.
    for (const ArithmeticCase &c : cases)
        EXPECT_EQ(describe(softDiv(c.a, c.b)), describe(c.expected)) << c.what;
}

struct ToDoubleCase {
    SoftExtended value;
    double expected;
};

TEST(SoftToDouble, RoundsTo53BitsNearestEven)
{
    // Going to double drops 11 of the 64 significand bits, so 0x400 in them is exactly half a
    // unit. Top + 0x400 keeps an even last bit and stays 1.0. Top + 0xC00 has an odd last bit and
    // rounds up to 1 + 2^-51. AllOnes rounds up into 2.0.
    const ToDoubleCase cases[] = {
        {positive(One, Top + 0x400), 1.0},            // tie stays even
        {positive(One, Top + 0xC00), 1.0 + 0x1p-51},  // tie goes up to even
        {positive(One, Top + 0x401), 1.0 + 0x1p-52},  // just above the tie
        {positive(One, Top + 0x3FF), 1.0},            // just below the tie
        {positive(One, AllOnes), 2.0},                // carry into the next binade
        {negative(One, Top + 0xBFF), -(1.0 + 0x1p-52)},
        {negative(One - 1022, Top), -std::numeric_limits<double>::min()},
        {positive(One + 1023, 0xFFFFFFFFFFFFF800ULL), std::numeric_limits<double>::max()},
        {positive(One - 4, 0xCCCCCCCCCCCCCCCDULL), 0.1},
    };
    for (const ToDoubleCase &c : cases)
        EXPECT_EQ(bitsOfDouble(softToDouble(c.value)), bitsOfDouble(c.expected)) << describe(c.value);
    // The sign of zero survives the conversion, which bitsOfDouble can see.
    EXPECT_EQ(bitsOfDouble(softToDouble(positive(0, 0))), bitsOfDouble(0.0));
    EXPECT_EQ(bitsOfDouble(softToDouble(negative(0, 0))), bitsOfDouble(-0.0));
}

struct RoundCase {
    SoftExtended value;
    std::int64_t expected;
};

TEST(SoftRoundHalfEven, RoundsToTheNearestIntegerWithTiesToEven)
{
    // Ties go to the even integer: 0.5 to 0, 2.5 to 2, -3.5 to -4. Near 2^62, with exponent One +
    // 62, the significand's last bit is worth 0.5, so Top + 1 is 2^62 + 0.5, a tie that stays at
    // 2^62. The int64 limits are exactly representable and come back unchanged.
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
        {positive(One - 1, AllOnes), 1},                 // 1 - 2^-64
        {positive(One - 2, AllOnes), 0},                 // 0.5 - 2^-65
        {positive(One + 62, Top + 1), 1LL << 62},        // 2^62 + 0.5
        {positive(One + 62, Top + 3), (1LL << 62) + 2},  // 2^62 + 1.5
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
    // The two zeros compare equal either way round. -0 is greater than -1. positive(1, Top) is
    // tiny, but still above any negative value. The exponent is compared before the significand.
    const GreaterCase cases[] = {
        {one, positive(0, 0), true},
        {positive(0, 0), one, false},
        {positive(0, 0), negative(0, 0), false},
        {negative(0, 0), positive(0, 0), false},
        {negative(0, 0), negated(one), true},
        {one, one, false},
        {positive(One, Top + 1), one, true},
        {one, positive(One, Top + 1), false},
        {positive(One, Top), positive(One - 1, AllOnes), true},  // exponent decides before significand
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
    // Each result is the bit pattern of the double reading for that many milliseconds since
    // midnight, including readings just past Day, which a run started before midnight reaches.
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
    // Compared as bit patterns, so a reading one unit off in the last place fails.
    for (const DayFractionCase &c : cases)
        EXPECT_EQ(bitsOfDouble(softDayFraction(c.milliseconds)), c.bits) << c.milliseconds << " ms";
}

TEST(SoftScore, FollowsTheExtendedSequenceWithTiesToEven)
{
    // The same table as score_test.cpp, so the model and the hardware path are held to the same
    // figures.
    for (const ScoreCase &c : KnownScores)
        EXPECT_EQ(softScoreMhz(c.iterations), c.mhz) << "iterations " << c.iterations;
}

TEST(SoftAverage, RoundsTiesToEven)
{
    // The zero-count entry expects 0 rather than a division by zero.
    for (const AverageCase &c : KnownAverages)
        EXPECT_EQ(softAverageMhz(c.sum, c.count), c.average) << c.sum << " / " << c.count;
}

// ---------------------------------------------------------------------------
// Whole-day sweeps: digests of the results, taken on the x87 unit, hold on
// every machine; on x86 every single result is also compared with the unit.

// A slice of the day at a time, the last one going on for ten seconds past
// midnight.
using SoftDayFractionThroughTheDay = testing::TestWithParam<DaySlice>;

TEST_P(SoftDayFractionThroughTheDay, EveryEncodingAndTheTenSecondsPastMidnight)
{
    const DaySlice &slice = GetParam();
    // The last slice runs to Day + 10,001 exclusive, covering every reading a run started just
    // before midnight can take.
    const std::int64_t end = slice.end == Day ? Day + 10'001 : slice.end;
    Mismatches mismatches;
    // The digest goes on from the previous slice's recorded one, so the slices must run over the
    // same milliseconds in the same order as when it was recorded.
    std::uint64_t digest = sliceBefore(slice).encodingDigest;
    for (std::int64_t ms = slice.begin; ms < end; ++ms) {
        const std::uint64_t soft = bitsOfDouble(softDayFraction(ms));
        digest = mix(digest, soft);
#if SOFT_EXTENDED_HAS_X87
        const std::uint64_t hardware = bitsOfDouble(dayFraction(ms));
        // The description is only built for the first disagreement.
        mismatches.check(soft == hardware, [&] { return std::to_string(ms) + " ms"; });
#endif
    }
    // Even on x87, a slice must match the recorded digest as well as the unit.
    EXPECT_EQ(mismatches.count(), 0) << "first at " << mismatches.first();
    EXPECT_EQ(digest, slice.encodingDigest);
}

INSTANTIATE_TEST_SUITE_P(, SoftDayFractionThroughTheDay, testing::ValuesIn(DaySlices), daySliceName);

// A run counts the readings below its stop time: 9,999 ms after the start
// always, 10,001 ms never, 10,000 ms for about two thirds of the start times.
using SoftStopTime = testing::TestWithParam<DaySlice>;

TEST_P(SoftStopTime, EveryStartTimeOfTheDay)
{
    const DaySlice &slice = GetParam();
    Mismatches mismatches;
    std::uint64_t digest = sliceBefore(slice).stopDigest;
    std::int64_t countedAt9999 = 0;
    std::int64_t countedAt10000 = 0;
    std::int64_t countedAt10001 = 0;
    // Readings 9,999, 10,000 and 10,001 ms after the start, moved along.
    double later[3] = {softDayFraction(slice.begin + 9'999), softDayFraction(slice.begin + 10'000), 0};
    // later is a window of three readings: each step computes only start + 10,001. For example,
    // for start s, later[1] is the reading at s + 10,000, and after the shift below it serves as
    // the reading at (s + 1) + 9,999. Each reading is thus encoded once, instead of three times.
    for (std::int64_t start = slice.begin; start < slice.end; ++start) {
        later[2] = softDayFraction(start + 10'001);
        const double startReading = softDayFraction(start);
        const SoftExtended stop = softStopTimeAfter(startReading);
        // The digest takes the stop time's full extended bits, not just the counts.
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
        // The model must match the unit on the stop time's bits and also on all three comparisons.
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
    // Every start time counts its reading 9,999 ms later, so this equals the number of starts in
    // the slice. None counts the reading 10,001 ms later.
    EXPECT_EQ(countedAt9999, slice.end - slice.begin);
    EXPECT_EQ(countedAt10000, slice.countedAtTenSeconds);
    EXPECT_EQ(countedAt10001, 0);
    EXPECT_EQ(digest, slice.stopDigest);
}

INSTANTIATE_TEST_SUITE_P(, SoftStopTime, testing::ValuesIn(DaySlices), daySliceName);

// Scores: every count of the first five million, then every count within two
// of a multiple of 6,200 (the whole and half MHz) up to 12.4 billion, then
// random counts up to 10^11.

template <class Counts> void checkScores(Counts forEachCount, std::uint64_t expectedDigest)
{
    Mismatches mismatches;
    std::uint64_t digest = 0;
    // The generator calls this once per count. The digest starts from zero and depends on the
    // order of the counts, so a generator must keep its order to match the recorded digest.
    forEachCount([&](std::int64_t iterations) {
        const std::int64_t soft = softScoreMhz(iterations);
        digest = mix(digest, static_cast<std::uint64_t>(soft));
#if SOFT_EXTENDED_HAS_X87
        const std::int64_t hardware = scoreMhz(iterations);
        mismatches.check(soft == hardware, [&] {
            return std::to_string(iterations) + " iterations: " + std::to_string(soft) + " instead of " +
                   std::to_string(hardware);
        });
#endif
    });
    EXPECT_EQ(mismatches.count(), 0) << "first at " << mismatches.first();
    EXPECT_EQ(digest, expectedDigest);
}

TEST(SoftScore, EveryCountUpToFiveMillion)
{
    checkScores(
        [](auto score) {
            // Both bounds are included: 5,000,001 counts.
            for (std::int64_t iterations = 0; iterations <= 5'000'000; ++iterations)
                score(iterations);
        },
        0x9EF2919CDD3A93FCULL);
}

TEST(SoftScore, EveryCountNearAWholeOrHalfMegahertz)
{
    checkScores(
        [](auto score) {
            // The tables show 12,400 iterations per MHz, so multiples of 6,200 are the whole and
            // half figures, up to 2,000,000 × 6,200 = 12.4 billion. The offsets d from -2 to 2
            // test each side of every tie, starting at -2 for k = 0.
            for (std::int64_t k = 0; k <= 2'000'000; ++k)
                for (std::int64_t d = -2; d <= 2; ++d)
                    score(k * 6'200 + d);
        },
        0xCC24308FCD31B56CULL);
}

TEST(SoftScore, RandomCountsUpToOneHundredBillion)
{
    checkScores(
        [](auto score) {
            // The seed is fixed and mt19937_64's sequence is fixed by the C++ standard, so every
            // platform draws the same counts and must reach the same digest.
            std::mt19937_64 random(20240611);
            for (int i = 0; i < 1'000'000; ++i)
                score(static_cast<std::int64_t>(random() % 100'000'000'001ULL));
        },
        0x351CD415FFCDE1C0ULL);
}

// Averages of counts of runs near the ties between two whole figures.
TEST(SoftAverage, SumsNearHalfWayBetweenTwoFigures)
{
    Mismatches mismatches;
    std::uint64_t digest = 0;
    std::mt19937_64 random(7);
    for (int i = 0; i < 300'000; ++i) {
        // Even steps draw small counts up to 100, odd steps counts up to a billion.
        const std::uint64_t count = 1 + random() % (i % 2 == 0 ? 100 : 1'000'000'000);
        // Figures run from -1,000 up to 9,998,999, so negative averages are tested too.
        const std::int64_t figure = static_cast<std::int64_t>(random() % 10'000'000) - 1'000;
        for (std::int64_t d = -1; d <= 1; ++d) {
            // The sum lies near figure + 0.5 times count. For example, count 4, figure 750 and d =
            // 0 give 3,002, which is 750.5, a tie that must round to 750. With d = ±1 the average
            // falls just below or above the tie. For an odd count, count / 2 truncates, so the sum
            // sits just below the half.
            const std::int64_t sum =
                figure * static_cast<std::int64_t>(count) + static_cast<std::int64_t>(count / 2) + d;
            const std::int64_t soft = softAverageMhz(sum, count);
            digest = mix(digest, static_cast<std::uint64_t>(soft));
#if SOFT_EXTENDED_HAS_X87
            const std::int64_t hardware = averageMhz(sum, count);
            mismatches.check(soft == hardware, [&] {
                return std::to_string(sum) + " / " + std::to_string(count) + ": " + std::to_string(soft) +
                       " instead of " + std::to_string(hardware);
            });
#endif
        }
    }
    EXPECT_EQ(mismatches.count(), 0) << "first at " << mismatches.first();
    EXPECT_EQ(digest, 0x48D5EA183249094AULL);
}

#if SOFT_EXTENDED_HAS_X87
// ---------------------------------------------------------------------------
// Single operations on random operands against the x87 unit.

Extended hardwareValue(SoftExtended value)
{
    // Lays out the x87 value by hand: the significand in the first eight bytes, then sign and
    // exponent in the next two, with any padding bytes left zero.
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &value.significand, 8);
    // The exponent must fit in 15 bits, since bit 15 carries the sign.
    const std::uint16_t signAndExponent = static_cast<std::uint16_t>(value.exponent | (value.negative ? 0x8000 : 0));
    std::memcpy(bytes + 8, &signAndExponent, 2);
    Extended result = 0;
    std::memcpy(&result, bytes, sizeof result);
    return result;
}

bool sameBits(SoftExtended soft, Extended hardware)
{
    // Only the three fields are compared, so padding bytes in Extended never affect the result.
    const ExtendedBits bits = bitsOf(hardware);
    return soft.negative == bits.negative && soft.exponent == bits.biasedExponent &&
           soft.significand == bits.significand;
}

std::string describeHardware(Extended value)
{
    const ExtendedBits bits = bitsOf(value);
    return describe({bits.negative, bits.biasedExponent, bits.significand});
}

// Operands that reach the rounding cases: significands near a power of two,
// with long runs of zeros or ones at the bottom, now and then a zero.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    std::uint64_t next() { return random_(); }
    std::uint64_t below(std::uint64_t bound) { return random_() % bound; }

    std::uint64_t significand()
    {
        // Three eighths of the draws hit set patterns: just above Top, just below AllOnes, low 32
        // bits all zero, or low 32 bits all ones. The rest are uniform. Every result carries Top.
        switch (below(8)) {
        case 0:
            return Top | below(16);
        case 1:
            return AllOnes - below(16);
        case 2:
            return Top | (next() & ~0xFFFF'FFFFULL);
        case 3:
            return Top | next() | 0xFFFF'FFFFULL;
        default:
            return Top | next();
        }
    }

    // Exponent within spread of that of 1.
    SoftExtended operand(int spread)
    {
        // One draw in 64 is a zero of either sign.
        if (below(64) == 0)
            return {below(2) == 1, 0, 0};
        // The exponent is uniform in One - spread to One + spread, so spread 400 mixes far-apart
        // magnitudes, while spread 3 keeps operands close.
        const std::int32_t exponent = One + static_cast<std::int32_t>(below(2 * spread + 1)) - spread;
        return {below(2) == 1, exponent, significand()};
    }

private:
    std::mt19937_64 random_;
};

constexpr int Samples = 2'000'000;

template <class Soft, class Hardware>
void checkOperation(const char *sign, SoftExtended a, SoftExtended b, Soft soft, Hardware hardware,
                    Mismatches &mismatches)
{
    const SoftExtended modelled = soft(a, b);
    const Extended computed = hardware(hardwareValue(a), hardwareValue(b));
    mismatches.check(sameBits(modelled, computed), [&] {
        return describe(a) + sign + describe(b) + " = " + describe(modelled) + " instead of " +
               describeHardware(computed);
    });
}

TEST(SoftAdd, AgreesWithTheX87UnitOnRandomOperands)
{
    Operands operands(1);
    Mismatches mismatches;
    const auto hardware = [](Extended a, Extended b) { return a + b; };
    for (int i = 0; i < Samples; ++i) {
        SoftExtended a = operands.operand(400);
        SoftExtended b = operands.operand(400);
        // Decides b's sign in the two cases that build b from a's exponent.
        const bool opposite = operands.below(2) == 1;
        // The shaped cases build b from a's exponent and significand, so a zero a keeps its random
        // b.
        if (a.significand != 0) {
            switch (operands.below(5)) {
            case 0:  // anywhere
                break;
            case 1:  // overlapping significands
                // b is at most 69 places below a, so the two significands overlap or just touch.
                b = {opposite, a.exponent - static_cast<std::int32_t>(operands.below(70)), operands.significand()};
                break;
            case 2:  // beyond the guard bits
                // Shifts of 60 to 139 places push b into and past the bits beyond the significand,
                // where only rounding sees it.
                b = {opposite, a.exponent - 60 - static_cast<std::int32_t>(operands.below(80)), operands.significand()};
                break;
            case 3:  // cancellation, equal exponents
                // Same exponent, opposite sign, and significands that agree above the lowest 20
                // bits: the high bits cancel and the result must be renormalised.
                b = {!a.negative, a.exponent, (a.significand ^ operands.below(1 << 20)) | Top};
                break;
            default:  // cancellation across a power of two
                // a sits just above a power of two and b just below it, with the opposite sign, so
                // the difference is small and crosses a binade.
                a.significand = Top | operands.below(1 << 20);
                b = {!a.negative, a.exponent - 1, AllOnes - operands.below(1 << 20)};
                break;
            }
        }
        checkOperation(" + ", a, b, softAdd, hardware, mismatches);
        // Both orders are checked, as addition must not depend on the order of its operands.
        checkOperation(" + ", b, a, softAdd, hardware, mismatches);
    }
    EXPECT_EQ(mismatches.count(), 0) << "first: " << mismatches.first();
}

TEST(SoftMul, AgreesWithTheX87UnitOnRandomOperands)
{
    Operands operands(2);
    Mismatches mismatches;
    const auto hardware = [](Extended a, Extended b) { return a * b; };
    for (int i = 0; i < Samples; ++i)
        checkOperation(" * ", operands.operand(400), operands.operand(400), softMul, hardware, mismatches);
    EXPECT_EQ(mismatches.count(), 0) << "first: " << mismatches.first();
}

TEST(SoftDiv, AgreesWithTheX87UnitOnRandomOperands)
{
    Operands operands(3);
    Mismatches mismatches;
    const auto hardware = [](Extended a, Extended b) { return a / b; };
    for (int i = 0; i < Samples; ++i) {
        const SoftExtended a = operands.operand(400);
        SoftExtended b = operands.operand(400);
        // A zero divisor is replaced by a nonzero one of the same sign, so no case divides by
        // zero.
        if (b.significand == 0)
            b = {b.negative, One, operands.significand()};
        checkOperation(" / ", a, b, softDiv, hardware, mismatches);
    }
    EXPECT_EQ(mismatches.count(), 0) << "first: " << mismatches.first();
}

TEST(SoftExtended, ConversionsAgreeWithTheX87Unit)
{
    Operands operands(4);
    Mismatches mismatches;
    for (int i = 0; i < Samples; ++i) {
        // Integers of every length.
        const std::uint64_t bits = operands.next() >> operands.below(64);
        // Negation is done on the unsigned value, so even a top-bit-set value wraps without signed
        // overflow, and int64 min can appear.
        const std::int64_t signedValue = static_cast<std::int64_t>(operands.below(2) == 1 ? ~bits + 1 : bits);
        mismatches.check(sameBits(softFromInt64(signedValue), static_cast<Extended>(signedValue)),
                         [&] { return "int64 " + std::to_string(signedValue); });
        mismatches.check(sameBits(softFromUint64(bits), static_cast<Extended>(bits)),
                         [&] { return "uint64 " + std::to_string(bits); });

        // Finite doubles, subnormals among them.
        std::uint64_t doubleBits = operands.next();
        if (operands.below(8) == 0)
            doubleBits &= 0x800F'FFFF'FFFF'FFFFULL;
        if (((doubleBits >> 52) & 0x7FF) == 0x7FF)
            doubleBits ^= 0x0010'0000'0000'0000ULL;
        double value = 0;
        std::memcpy(&value, &doubleBits, sizeof value);
        mismatches.check(sameBits(softFromDouble(value), static_cast<Extended>(value)),
                         [&] { return "double " + std::to_string(doubleBits); });

        // Extended to double, ties among the bits dropped.
        SoftExtended extended = operands.operand(1000);
        if (extended.significand != 0 && operands.below(2) == 0)
            extended.significand = (extended.significand & ~0x7FFULL) | (0x3FF + operands.below(3));
        const double modelled = softToDouble(extended);
        const double rounded = static_cast<double>(hardwareValue(extended));
        mismatches.check(bitsOfDouble(modelled) == bitsOfDouble(rounded),
                         [&] { return "to double " + describe(extended); });
    }
    EXPECT_EQ(mismatches.count(), 0) << "first: " << mismatches.first();
}

TEST(SoftRoundHalfEven, AgreesWithTheHardwarePath)
{
    Operands operands(5);
    Mismatches mismatches;
    for (int i = 0; i < Samples; ++i) {
        // The value lies between 2^power and 2^(power + 1), so negative powers give magnitudes
        // below one, which round to zero or one.
        const int power = static_cast<int>(operands.below(66)) - 4;  // -4 ... 61
        SoftExtended value = {operands.below(2) == 1, One + power, operands.significand()};
        if (power >= 0 && operands.below(2) == 0) {
            // Put the fraction at or next to one half.
            const std::uint64_t fraction = (std::uint64_t{1} << (63 - power)) - 1;
            const std::uint64_t half = std::uint64_t{1} << (62 - power);
            value.significand = (value.significand & ~fraction) | (half + operands.below(3) - 1);
            value.significand |= Top;
        }
        const std::int64_t modelled = softRoundHalfEven(value);
        const std::int64_t hardware = roundHalfEven(hardwareValue(value));
        mismatches.check(modelled == hardware, [&] {
            return describe(value) + ": " + std::to_string(modelled) + " instead of " + std::to_string(hardware);
        });
    }
    EXPECT_EQ(mismatches.count(), 0) << "first: " << mismatches.first();
}

TEST(SoftGreater, AgreesWithTheX87Unit)
{
    Operands operands(6);
    Mismatches mismatches;
    for (int i = 0; i < Samples; ++i) {
        // Spread 3 keeps exponents close, so the significand often decides.
        const SoftExtended a = operands.operand(3);
        SoftExtended b = operands.operand(3);
        // Half the time b gets a's exponent and a significand within one of a's, with the sign
        // flipped one time in four, to test equal and neighbouring values.
        if (operands.below(2) == 0 && a.significand != 0)
            b = {operands.below(4) == 0 ? !a.negative : a.negative, a.exponent,
                 (a.significand + operands.below(3) - 1) | Top};
        const bool modelled = softGreater(a, b);
        const bool hardware = hardwareValue(a) > hardwareValue(b);
        mismatches.check(modelled == hardware, [&] { return describe(a) + " > " + describe(b); });
    }
    EXPECT_EQ(mismatches.count(), 0) << "first: " << mismatches.first();
}

TEST(SoftAverage, AgreesWithTheHardwarePathOnRandomSumsAndCounts)
{
    Operands operands(8);
    Mismatches mismatches;
    for (int i = 0; i < Samples; ++i) {
        // The arithmetic shift gives sums of every length and of both signs.
        const std::int64_t sum = static_cast<std::int64_t>(operands.next()) >> operands.below(64);
        // Counts of every length, mostly far larger than the sum, so many averages round to 0, -1
        // or 1.
        const std::uint64_t count = 1 + (operands.next() >> operands.below(64));
        const std::int64_t modelled = softAverageMhz(sum, count);
        const std::int64_t hardware = averageMhz(sum, count);
        mismatches.check(modelled == hardware, [&] {
            return std::to_string(sum) + " / " + std::to_string(count) + ": " + std::to_string(modelled) +
                   " instead of " + std::to_string(hardware);
        });
    }
    EXPECT_EQ(mismatches.count(), 0) << "first: " << mismatches.first();
}
#endif

}  // namespace
