#include "cli/report/warnings.h"

#include <algorithm>

#include "cli/report/number_text.h"

namespace {

bool disturbed(const RunRecord &run)
{
    return std::any_of(run.flags.begin(), run.flags.end(),
                       [](RunFlag flag) { return flag == RunFlag::LowCpuShare || flag == RunFlag::StolenTime; });
}

}  // namespace

std::vector<Warning> conditionWarnings(const Conditions &conditions)
{
    std::vector<Warning> warnings;
    if (conditions.governor == "powersave" || conditions.governor == "conservative") {
        warnings.push_back({"governor", "the CPU frequency governor is \"" + *conditions.governor +
                                            "\": switch to \"performance\" (cpupower frequency-set -g "
                                            "performance) for the measurement"});
    }
    if (conditions.onBattery == true)
        warnings.push_back({"on_battery", "running on battery: plug in the mains supply, then measure again"});
    if (conditions.hypervisor && *conditions.hypervisor != "none") {
        warnings.push_back({"hypervisor", "running under a hypervisor (" + *conditions.hypervisor +
                                              "): other guests share the processor; compare machines on bare metal"});
    }
    return warnings;
}

std::optional<Warning> disturbedRunsWarning(const std::vector<RunRecord> &runs)
{
    const auto count = std::count_if(runs.begin(), runs.end(), disturbed);
    if (count == 0)
        return std::nullopt;
    return Warning{"busy", "the machine is busy (" + std::to_string(count) + " of " + std::to_string(runs.size()) +
                               " runs lost CPU time to other work or the hypervisor): stop other work or wait until "
                               "the machine is idle, then measure again"};
}

std::optional<Warning> spreadWarning(std::size_t runs, std::optional<double> cvPercent, bool pinned)
{
    if (runs < 2 || !cvPercent || *cvPercent <= PromisedSpreadPercent)
        return std::nullopt;
    return Warning{"spread", "the runs vary by " + fixedText(*cvPercent, 2) + " % (more than " +
                                 fixedText(PromisedSpreadPercent, 0) + " %)" +
                                 (pinned ? ": stop other work on the machine and measure again"
                                         : ": pin to one idle CPU with --cpu and measure again")};
}

std::optional<Warning> slowerCpusWarning(const std::vector<CpuSeries> &perCpu)
{
    std::string slower, fastest;
    for (const CpuSeries &series : perCpu) {
        if (series.fastest)
            fastest = std::to_string(series.cpu);
        if (series.significantlySlower())
            slower += (slower.empty() ? "" : ", ") + std::to_string(series.cpu);
    }
    if (slower.empty())
        return std::nullopt;
    return Warning{"slower_cpus", "CPU " + slower + " significantly slower than CPU " + fastest +
                                      ": an efficiency core, a throttled core or a busy sibling thread; compare "
                                      "machines on the same kind of CPU"};
}
