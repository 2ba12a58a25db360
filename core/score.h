#pragma once

#include <cstdint>

// A 750 MHz reference processor counts this many readings in 10 seconds.
constexpr std::int32_t ReferenceCount = 9'300'000;
constexpr std::int32_t ReferenceMhz = 750;

// Iterations / 9,300,000 * 750 in the extended format, each step rounded to
// 64 bits, the product rounded to an integer with ties to even.
std::int64_t scoreMhz(std::int64_t iterations);

// Sum / count in the extended format, rounded to an integer with ties to even.
std::int64_t averageMhz(std::int64_t sum, std::uint64_t count);
