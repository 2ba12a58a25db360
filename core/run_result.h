#pragma once

#include <cstdint>

// The result of one run. Both are 64-bit: a fast processor counts past
// 2,147,483,647 readings in 10 seconds.
struct TRunResult {
    std::int64_t Iterations = 0;
    std::int64_t Mhz = 0;
};
