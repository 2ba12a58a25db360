#include "cli/text_report.h"

#include <cstdio>

namespace {

std::string mhz(std::int64_t figure)
{
    return std::to_string(figure) + " MHz";
}

std::string decimals(double value, int digits)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

template <class T, class Show>
std::string shown(const std::optional<T> &value, Show show)
{
    return value ? show(*value) : std::string("unknown");
}

std::string loads(const std::array<double, 3> &load)
{
    return decimals(load[0], 2) + " " + decimals(load[1], 2) + " " + decimals(load[2], 2);
}

std::string text(const std::string &value)
{
    return value;
}

} // namespace

std::string runLine(int number, int totalRuns, const TRunResult &run)
{
    return "run " + std::to_string(number) + "/" + std::to_string(totalRuns) + ": " + std::to_string(run.Iterations) +
           " iterations, " + mhz(run.Mhz);
}

std::vector<std::string> summaryLines(const RunStatistics &statistics)
{
    return {
        "last: " + mhz(statistics.lastMhz),
        "average: " + mhz(statistics.averageMhz),
        "median: " + mhz(statistics.medianMhz),
        "min: " + mhz(statistics.minMhz),
        "max: " + mhz(statistics.maxMhz),
        "cv: " + (statistics.cvPercent ? decimals(*statistics.cvPercent, 3) + " %" : std::string("none (one run)")),
    };
}

std::vector<std::string> conditionLines(const Conditions &conditions)
{
    const auto number = [](int value) { return std::to_string(value); };
    return {
        "cpu_model: " + shown(conditions.cpuModel, text),
        "logical_cpus: " + shown(conditions.logicalCpus, number),
        "pinned_cpu: " + (conditions.pinnedCpu ? number(*conditions.pinnedCpu) : std::string("none")),
        "load_average_before: " + shown(conditions.loadAverageBefore, loads),
        "load_average_after: " + shown(conditions.loadAverageAfter, loads),
        "governor: " + shown(conditions.governor, text),
        "on_battery: " + shown(conditions.onBattery, [](bool on) { return std::string(on ? "yes" : "no"); }),
        "hypervisor: " + shown(conditions.hypervisor, text),
        "clocksource: " + shown(conditions.clocksource, text),
        "kernel: " + shown(conditions.kernel, text),
        "arch: " + shown(conditions.arch, text),
        "arithmetic: " + conditions.arithmetic,
    };
}
