#pragma once

#include <cstdint>

#include "core/extended.h"

constexpr std::int64_t MillisecondsPerDay = 86'400'000;

// A clock reading: milliseconds since local midnight as a fraction of a day,
// divided in the extended format and then rounded to double. Past midnight of
// the day a run started in, the value simply goes on above 1.
inline double dayFraction(std::int64_t millisecondsSinceMidnight)
{
#if SKOROSCHET_X87
    return static_cast<double>(static_cast<Extended>(millisecondsSinceMidnight) /
                               static_cast<Extended>(MillisecondsPerDay));
#else
    return softDayFraction(millisecondsSinceMidnight);
#endif
}

// 10 seconds as a fraction of a day: the extended value nearest to 1/8640
// (biased exponent 0x3FF1, significand 0xF2B9D6480F2B9D65).
#if SKOROSCHET_X87
constexpr Extended RunLength = 0xF2B9D6480F2B9D65p-77L;
#else
inline const Extended RunLength = softRunLength();
#endif

// Stop time of a run that started at the given reading.
Extended stopTimeAfter(double startReading);
