#pragma once

#include <cstddef>

#include "cli/mann_whitney.h"

struct RunsPerSide {
    std::size_t base = 0;
    std::size_t other = 0;
};

// Whether runs of these sizes can reach a verdict at `alpha` at all: 2 or
// more a side for the interval, and a test that could give a p-value below
// alpha for some runs of these sizes, with the method it would take for
// them (`tied`: the runs at hand have ties, which sets the method while a
// side has 8 runs or fewer).
bool canDecide(RunsPerSide runs, bool tied, double alpha);

// The fewest runs that can decide, no side fewer than now: the fewest in
// all, and between as many the most even. At alpha 0.05, 4 a side without
// ties (3 against 3 cannot pass 0.1) and 3 a side with them.
RunsPerSide runsNeeded(RunsPerSide now, bool tied, double alpha);
