#pragma once

#include <array>
#include <cstdint>

#include "core/run_result.h"

constexpr int RunCapacity = 50;

// Every run since the first, kept for as long as the program runs. Entry i
// (1-based) is the i-th run. Once the store is full, later runs are still
// counted in the average but not stored.
class RunHistory {
public:
    // The first run of the program: the history restarts with it alone.
    void startWith(const TRunResult &first);

    // Appends a repeat run. Returns its entry number, or 0 when the store
    // is already full and the run was only counted.
    int append(const TRunResult &run);

    // Average Mhz over every run counted so far, ties to even.
    std::int64_t averageMhz() const;

    int count() const { return RunCount; }
    const TRunResult &entry(int number) const { return Runs[number - 1]; }

private:
    std::array<TRunResult, RunCapacity> Runs{};
    std::uint8_t RunCount = 0;
    std::uint64_t runsPastCapacity = 0;
    std::int64_t mhzPastCapacity = 0;
};
