#include "cli/report/warnings.h"

#include <algorithm>

#include <map>

#include "cli/report/number_text.h"

namespace {

bool flaggedFor(const RunRecord &run, RunFlag flag)
{
    return std::find(run.flags.begin(), run.flags.end(), flag) != run.flags.end();
}

bool lostCpuTime(const RunRecord &run)
{
    return flaggedFor(run, RunFlag::LowCpuShare) || flaggedFor(run, RunFlag::StolenTime);
}

// " (make, cc1plus)": the commands that took the most CPU time in the runs
// that lost some, or nothing where none is known.
std::string busiestCommands(const std::vector<RunRecord> &runs)
{
    std::map<std::string, double> seconds;
    for (const RunRecord &run : runs)
        if (flaggedFor(run, RunFlag::LowCpuShare))
            for (const ProcessSeconds &process : run.evidence.busiestProcesses)
                if (process.command)
                    seconds[*process.command] += process.cpuSeconds;
    std::vector<std::pair<std::string, double>> busiest(seconds.begin(), seconds.end());
    std::stable_sort(busiest.begin(), busiest.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    std::string text;
    for (std::size_t i = 0; i < busiest.size() && i < 3; ++i)
        text += (text.empty() ? "" : ", ") + busiest[i].first;
    return text.empty() ? text : " (" + text + ")";
}

std::string runsOf(std::size_t count, std::size_t runs)
{
    return std::to_string(count) + " of " + std::to_string(runs) + " runs";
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

std::vector<Warning> disturbedRunsWarnings(const std::vector<RunRecord> &runs)
{
    std::vector<Warning> warnings;
    const auto count = [&](auto disturbed) {
        return static_cast<std::size_t>(std::count_if(runs.begin(), runs.end(), disturbed));
    };
    if (const std::size_t lost = count(lostCpuTime))
        warnings.push_back({"busy", "the machine is busy (" + runsOf(lost, runs.size()) +
                                        " lost CPU time to other work or the hypervisor): stop other work" +
                                        busiestCommands(runs) + " or wait until the machine is idle, then measure "
                                        "again"});
    if (const std::size_t sibling = count([](const RunRecord &run) { return flaggedFor(run, RunFlag::BusySibling); }))
        warnings.push_back({"busy_sibling", "the other hardware thread of the counting core was busy (" +
                                                runsOf(sibling, runs.size()) +
                                                "): pin with --cpu to a CPU whose sibling is idle (skoroschet-cli "
                                                "check --cpu K tells)"});
    if (const std::size_t hot = count([](const RunRecord &run) { return flaggedFor(run, RunFlag::Throttled); }))
        warnings.push_back({"throttled", "the CPU was throttled for heat (" + runsOf(hot, runs.size()) +
                                             "): let the machine cool and clear its vents, then measure again"});
    return warnings;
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
