// Repeatability: five back-to-back 10-second runs of the real counting loop,
// pinned to one core, with each count, the median and the coefficient of
// variation, and the machine's load around them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <sched.h>

#include "core/fpu_control.h"
#include "core/timed_run.h"

namespace {

std::string loadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

} // namespace

int main()
{
    ensureExtendedPrecisionRoundToNearest();
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(1, &one);
    const bool pinned = sched_setaffinity(0, sizeof one, &one) == 0;
    std::printf("pinned to core 1: %s; load average before: %s\n", pinned ? "yes" : "no", loadAverage().c_str());

    std::vector<double> counts;
    for (int run = 1; run <= 5; ++run) {
        SystemRunClock clock;
        const TRunResult result = performRun(clock);
        counts.push_back(static_cast<double>(result.Iterations));
        std::printf("run %d: %lld readings, %lld MHz\n", run, static_cast<long long>(result.Iterations),
                    static_cast<long long>(result.Mhz));
        std::fflush(stdout);
    }
    std::vector<double> sorted = counts;
    std::sort(sorted.begin(), sorted.end());
    double mean = 0;
    for (double c : counts)
        mean += c / counts.size();
    double variance = 0;
    for (double c : counts)
        variance += (c - mean) * (c - mean) / (counts.size() - 1);
    std::printf("median %.0f readings; coefficient of variation %.2f %% (the program promises 1 %%)\n",
                sorted[sorted.size() / 2], 100.0 * std::sqrt(variance) / mean);
    std::printf("load average after: %s\n", loadAverage().c_str());
    return 0;
}
