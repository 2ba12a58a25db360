#pragma once

#include <cstdint>

// Scores and averages whose exact extended sequence is known: ties, near-ties
// and counts past 32 bits. Every implementation of the arithmetic must give
// these.
struct ScoreCase {
    std::int64_t iterations;
    std::int64_t mhz;
};

inline constexpr ScoreCase KnownScores[] = {
    {9'300'000, 750},      // the reference itself
    {0, 0},
    {6'201, 1},
    {12'400, 1},
    {6'200, 0},            // exactly 0.5
    {9'306'200, 750},      // exactly 750.5
    {9'331'000, 752},      // exactly 752.5
    {18'600, 1},           // computed product just below 1.5
    {155'000, 13},         // computed product just above 12.5
    {2'147'483'647, 173'184},
    {3'000'000'000LL, 241'935},        // past 32 bits
    {100'000'000'000LL, 8'064'516},
    {-9'306'200, -750},
};

struct AverageCase {
    std::int64_t sum;
    std::uint64_t count;
    std::int64_t average;
};

inline constexpr AverageCase KnownAverages[] = {
    {750 + 751, 2, 750},
    {751 + 752, 2, 752},
    {750 + 750 + 751, 3, 750},
    {750 + 751 + 751, 3, 751},
    {50 * 173'184LL, 50, 173'184},
    {-(750 + 751), 2, -750},
    {0, 0, 0},  // no runs: no division by zero
};
