#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <ostream>
#include <string>

// The sweeps through every millisecond of the day, cut into slices of an hour
// and a half so that they run side by side (under qemu-user they take minutes
// each). A slice's digests continue the previous slice's, so the last slice
// ends on the digest of the whole day in one piece.
struct DaySlice {
    std::int64_t begin;  // milliseconds since midnight
    std::int64_t end;
    // Start times whose reading exactly 10,000 ms later still counts.
    std::int64_t countedAtTenSeconds;
    // The digests of the soft model's stop times and encodings (the last
    // slice's encodings go on for ten seconds past midnight), taken on the
    // x87 unit.
    std::uint64_t stopDigest;
    std::uint64_t encodingDigest;
};

inline constexpr DaySlice DaySlices[] = {
    {0, 5'400'000, 1'778'348, 0x9E82136133EECB3AULL, 0x01E628332F91DE1DULL},
    {5'400'000, 10'800'000, 3'439'336, 0xDB28B3F8422391FAULL, 0xDC9B46D445BAF31DULL},
    {10'800'000, 16'200'000, 1'720'000, 0x44A30808DE4C1AFAULL, 0xCE02B10E9A98341DULL},
    {16'200'000, 21'600'000, 1'720'903, 0x8DFD4E2C6D87DEE9ULL, 0x3243622291EAB91DULL},
    {21'600'000, 27'000'000, 3'560'000, 0xC40E75367842ACE9ULL, 0x38AFF94F0036701DULL},
    {27'000'000, 32'400'000, 3'560'000, 0x1BBDB545094A3AE9ULL, 0xA4D2AB8AE510D71DULL},
    {32'400'000, 37'800'000, 3'560'000, 0xB00CC3BBCE6DF8E9ULL, 0x25372DFA5C560E1DULL},
    {37'800'000, 43'200'000, 3'559'179, 0x7C6F9DD298F44CE9ULL, 0x2984AF363B5F651DULL},
    {43'200'000, 48'600'000, 4'480'000, 0xC3A07321024AA2E9ULL, 0xF7C6A5FA376F2C1DULL},
    {48'600'000, 54'000'000, 4'480'000, 0x3C333A70F5D758E9ULL, 0x5BF7160825368F1DULL},
    {54'000'000, 59'400'000, 4'480'000, 0xBF67D29DE46F3EE9ULL, 0xD894CB4AC2143E1DULL},
    {59'400'000, 64'800'000, 4'480'000, 0xE0FCC40973DC84E9ULL, 0xC7641E00AA8E211DULL},
    {64'800'000, 70'200'000, 4'480'000, 0x9FB23A2802981AE9ULL, 0x89FBD0BCA197F81DULL},
    {70'200'000, 75'600'000, 4'480'000, 0xCB96F2620B3F30E9ULL, 0x12A02CFE400F9B1DULL},
    {75'600'000, 81'000'000, 4'480'000, 0x9F7DBB914D6696E9ULL, 0xDEB26E153DB5EA1DULL},
    {81'000'000, 86'400'000, 4'478'354, 0x15CC9284472F4469ULL, 0x11766F5A9A794B9AULL},
};

constexpr bool daySlicesCoverTheDayInOrder()
{
    std::int64_t at = 0;
    for (const DaySlice &slice : DaySlices) {
        if (slice.begin != at || slice.end <= slice.begin)
            return false;
        at = slice.end;
    }
    return at == 86'400'000;
}

constexpr std::int64_t countedAtTenSecondsInTheDay()
{
    std::int64_t counted = 0;
    for (const DaySlice &slice : DaySlices)
        counted += slice.countedAtTenSeconds;
    return counted;
}

static_assert(daySlicesCoverTheDayInOrder());
// 67.98 % of all start times, the same on every architecture.
static_assert(countedAtTenSecondsInTheDay() == 58'736'120);
// The slices together are the whole day's sweeps.
static_assert(std::end(DaySlices)[-1].stopDigest == 0x15CC9284472F4469ULL);
static_assert(std::end(DaySlices)[-1].encodingDigest == 0x11766F5A9A794B9AULL);

// The slice before, whose digests this one goes on from; the first starts
// from zero ones.
inline DaySlice sliceBefore(const DaySlice &slice)
{
    for (const DaySlice &before : DaySlices)
        if (before.end == slice.begin)
            return before;
    return {};
}

// "From01h30": the slice's first start time, as the test's name.
inline std::string daySliceName(const testing::TestParamInfo<DaySlice> &info)
{
    const std::int64_t minutes = info.param.begin / 60'000;
    char name[16];
    std::snprintf(name, sizeof name, "From%02dh%02d", static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
    return name;
}

// gtest prints the parameter in the test's failures.
inline void PrintTo(const DaySlice &slice, std::ostream *out)
{
    *out << slice.begin << " ms to " << slice.end << " ms";
}
