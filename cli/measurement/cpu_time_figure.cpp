#include "cli/measurement/cpu_time_figure.h"

#include <cmath>
#include <limits>

#include "core/score.h"

std::int64_t cpuTimeCount(std::int64_t iterations, double threadCpuSeconds)
{
    if (!(threadCpuSeconds > 0) || iterations <= 0)
        return 0;
    const double count = static_cast<double>(iterations) * 10.0 / threadCpuSeconds;
    // A microsecond of CPU time cannot make a count past what scoreMhz
    // takes; llround of one would be undefined.
    constexpr double Largest = static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2);
    return count >= Largest ? static_cast<std::int64_t>(Largest) : std::llround(count);
}

std::int64_t cpuTimeMhz(std::int64_t iterations, double threadCpuSeconds)
{
    return scoreMhz(cpuTimeCount(iterations, threadCpuSeconds));
}

void setThreadCpuSeconds(RunRecord &run, double threadCpuSeconds)
{
    run.evidence.threadCpuSeconds = threadCpuSeconds;
    run.cpuTimeMhz = cpuTimeMhz(run.result.Iterations, threadCpuSeconds);
}
