// Repeatability: five back-to-back 10-second runs of the real counting loop,
// pinned to one core, with each count, the median and the coefficient of
// variation, and the machine's load around them.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/load_text.h"
#include "cli/machine/conditions.h"
#include "cli/machine/cpu_affinity.h"
#include "cli/measurement/run_statistics.h"
#include "core/fpu_control.h"
#include "core/timed_run.h"

int main()
{
    ensureExtendedPrecisionRoundToNearest();
    const ConditionsReader reader;
    const bool pinned = pinCallingThreadTo(1);
    std::printf("pinned to core 1: %s; load average before: %s\n", pinned ? "yes" : "no",
                loadText(reader.loadAverage()).c_str());

    std::vector<std::int64_t> counts;
    for (int run = 1; run <= 5; ++run) {
        SystemRunClock clock;
        const TRunResult result = performRun(clock);
        counts.push_back(result.Iterations);
        std::printf("run %d: %lld readings, %lld MHz\n", run, static_cast<long long>(result.Iterations),
                    static_cast<long long>(result.Mhz));
        std::fflush(stdout);
    }
    // The spread of the counts, as the program takes it of its MHz figures.
    const RunStatistics spread = statisticsOf(counts);
    std::printf("median %lld readings; coefficient of variation %.2f %% (the program promises 1 %%)\n",
                static_cast<long long>(spread.medianMhz), *spread.cvPercent);
    std::printf("load average after: %s\n", loadText(reader.loadAverage()).c_str());
    return 0;
}
