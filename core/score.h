#pragma once

#include <cstdint>

// The reference: a 750 MHz processor counts this many readings in 10
// seconds. Every path that scores a run, and every text that names the
// reference, takes the figures from here.
constexpr std::int32_t ReferenceCount = 9'300'000;
constexpr std::int32_t ReferenceMhz = 750;

// In the score both figures are single-precision numbers; they are exact.
constexpr float ReferenceCountAsSingle = static_cast<float>(ReferenceCount);
constexpr float ReferenceMhzAsSingle = static_cast<float>(ReferenceMhz);
static_assert(static_cast<std::int32_t>(ReferenceCountAsSingle) == ReferenceCount &&
                  static_cast<std::int32_t>(ReferenceMhzAsSingle) == ReferenceMhz,
              "the reference figures must be exact single-precision numbers");

// Iterations / reference count * reference MHz in the extended format, each
// step rounded to 64 bits, the product rounded to an integer with ties to
// even.
std::int64_t scoreMhz(std::int64_t iterations);

// Sum / count in the extended format, rounded to an integer with ties to even.
std::int64_t averageMhz(std::int64_t sum, std::uint64_t count);
