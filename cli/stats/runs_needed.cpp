/*
 * Works out whether run counts can reach a verdict and, if not, the fewest that could, searching
 * totals upward from the current ones.
 */
#include "cli/stats/runs_needed.h"

#include <algorithm>
#include <optional>

bool canDecide(RunsPerSide runs, double alpha)
{
    if (runs.base < 2 || runs.other < 2)
        return false;
    return smallestPValue(runs.base, runs.other, mannWhitneyMethod(runs.base, runs.other, false)) < alpha;
}

RunsPerSide runsNeeded(RunsPerSide now, double alpha)
{
    // Ends: for any alpha above 0 the smallest p-value falls to 0 as the
    // sides grow.
    for (std::size_t total = now.base + now.other;; ++total) {
        std::optional<RunsPerSide> best;
        // Each split of the total keeps both sides at their present counts or above.
        for (std::size_t base = now.base; base + now.other <= total; ++base) {
            const RunsPerSide runs{base, total - base};
            // A smaller larger side means a more even split; among equal ones the first, with the
            // fewest BASE runs, stays. For example, total 8 from {2, 2} picks {4, 4}.
            if (canDecide(runs, alpha) &&
                (!best || std::max(runs.base, runs.other) < std::max(best->base, best->other)))
                best = runs;
        }
        if (best)
            return *best;
    }
}
