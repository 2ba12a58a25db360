#pragma once

#include <cstddef>

#include "cli/stats/mann_whitney.h"

struct RunsPerSide {
    std::size_t base = 0;
    std::size_t other = 0;
};

// Whether runs of these sizes can reach a verdict at `alpha` at all: 2 or
// more a side for the interval, and a test that could give a p-value below
// alpha for runs of these sizes without ties. Ties do not help: they make
// the test take the normal approximation on a side of 8 runs or fewer,
// where only the exact test is sound, so the sizes alone decide.
bool canDecide(RunsPerSide runs, double alpha);

// The fewest runs that can decide, no side fewer than now: the fewest in
// all, and between as many the most even. At alpha 0.05, 4 a side (3
// against 3 cannot pass 0.1).
RunsPerSide runsNeeded(RunsPerSide now, double alpha);
