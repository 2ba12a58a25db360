#include "cli/report/warnings.h"

#include <algorithm>
#include <map>

#include "cli/output/number_text.h"

namespace {

// clang-format off
const std::pair<ReportWarning, const char *> WarningCodes[] = {
    {ReportWarning::Governor, "governor"},
    {ReportWarning::OnBattery, "on_battery"},
    {ReportWarning::Hypervisor, "hypervisor"},
    {ReportWarning::Busy, "busy"},
    {ReportWarning::BusySibling, "busy_sibling"},
    {ReportWarning::Throttled, "throttled"},
    {ReportWarning::UnknownProcessCpu, "unknown_process_cpu"},
    {ReportWarning::Spread, "spread"},
    {ReportWarning::SlowerCpus, "slower_cpus"},
    {ReportWarning::LostCpuTime, "lost_cpu_time"},
    {ReportWarning::SlowerCpu, "slower_cpu"},
};
// clang-format on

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

}  // namespace

const char *warningCode(ReportWarning warning)
{
    for (const auto &[known, code] : WarningCodes)
        if (known == warning)
            return code;
    return "";
}

std::vector<std::string> warningCodes()
{
    std::vector<std::string> codes;
    for (const auto &[warning, code] : WarningCodes)
        codes.emplace_back(code);
    return codes;
}

std::vector<Warning> conditionWarnings(const Conditions &conditions)
{
    std::vector<Warning> warnings;
    if (conditions.governor == "powersave" || conditions.governor == "conservative") {
        warnings.push_back(warningOf(ReportWarning::Governor, [&] {
            return filled(words("Warnings", "the CPU frequency governor is \"%1\": switch to \"performance\" "
                                            "(cpupower frequency-set -g performance) for the measurement"),
                          {*conditions.governor});
        }));
    }
    if (conditions.onBattery == true)
        warnings.push_back(warningOf(ReportWarning::OnBattery, [] {
            return words("Warnings", "running on battery: plug in the mains supply, then measure again");
        }));
    if (conditions.hypervisor && *conditions.hypervisor != "none") {
        warnings.push_back(warningOf(ReportWarning::Hypervisor, [&] {
            return filled(words("Warnings",
                                "running under a hypervisor (%1): other guests share the processor; compare "
                                "machines on bare metal"),
                          {*conditions.hypervisor});
        }));
    }
    return warnings;
}

std::vector<Warning> disturbedRunsWarnings(const std::vector<RunRecord> &runs)
{
    std::vector<Warning> warnings;
    const auto count = [&](auto disturbed) {
        return static_cast<std::size_t>(std::count_if(runs.begin(), runs.end(), disturbed));
    };
    const int all = wordsCount(static_cast<std::int64_t>(runs.size()));
    if (const std::size_t lost = count(lostCpuTime))
        warnings.push_back(warningOf(ReportWarning::Busy, [&] {
            //: %2 is the busiest other commands in brackets, " (make, cc1plus)", or nothing.
            return filled(words("Warnings",
                                "the machine is busy (%1 of %n runs lost CPU time to other work or the hypervisor): "
                                "stop other work%2 or wait until the machine is idle, then measure again",
                                nullptr, all),
                          {std::to_string(lost), busiestCommands(runs)});
        }));
    if (const std::size_t sibling = count([](const RunRecord &run) { return flaggedFor(run, RunFlag::BusySibling); }))
        warnings.push_back(warningOf(ReportWarning::BusySibling, [&] {
            return filled(words("Warnings",
                                "the other hardware thread of the counting core was busy (%1 of %n runs): pin with "
                                "--cpu to a CPU whose sibling is idle (skoroschet-cli check --cpu K tells)",
                                nullptr, all),
                          {std::to_string(sibling)});
        }));
    if (const std::size_t hot = count([](const RunRecord &run) { return flaggedFor(run, RunFlag::Throttled); }))
        warnings.push_back(warningOf(ReportWarning::Throttled, [&] {
            return filled(words("Warnings",
                                "the CPU was throttled for heat (%1 of %n runs): let the machine cool and clear its "
                                "vents, then measure again",
                                nullptr, all),
                          {std::to_string(hot)});
        }));
    // The processes named for these runs are those the kernel placed on
    // their CPU; the others it did not place may have taken the time too.
    if (const std::size_t unknown = count([](const RunRecord &run) {
            return flaggedFor(run, RunFlag::LowCpuShare) && run.evidence.processesOfUnknownCpu;
        }))
        warnings.push_back(warningOf(ReportWarning::UnknownProcessCpu, [&] {
            return filled(words("Warnings",
                                "the kernel did not tell on which CPU some other processes ran during %1 of %n runs "
                                "that lost CPU time (/proc hides other users' processes, or gives no CPU for them): "
                                "they are named for no run, though they may have taken its time; measure as root, or "
                                "see with top what ran",
                                nullptr, all),
                          {std::to_string(unknown)});
        }));
    return warnings;
}

std::optional<Warning> spreadWarning(std::size_t runs, std::optional<double> cvPercent, bool pinned)
{
    if (runs < 2 || !cvPercent || *cvPercent <= PromisedSpreadPercent)
        return std::nullopt;
    return warningOf(ReportWarning::Spread, [&] {
        return filled(pinned ? words("Warnings", "the runs vary by %1 % (more than %2 %): stop other work on the "
                                                 "machine and measure again")
                             : words("Warnings", "the runs vary by %1 % (more than %2 %): pin to one idle CPU with "
                                                 "--cpu and measure again"),
                      {fixedText(*cvPercent, 2), fixedText(PromisedSpreadPercent, 0)});
    });
}

std::optional<Warning> spreadCauseWarning(const std::vector<RunRecord> &runs, const std::optional<RunStatistics> &wall,
                                          const std::optional<RunStatistics> &cpuTime)
{
    const auto spread = [](const std::optional<RunStatistics> &statistics) {
        return statistics && statistics->cvPercent && *statistics->cvPercent > PromisedSpreadPercent;
    };
    if (runs.size() < 2 || !wall || !wall->cvPercent || !cpuTime || !cpuTime->cvPercent)
        return std::nullopt;
    double lowestShare = 1;
    for (const RunRecord &run : runs)
        lowestShare = std::min(lowestShare, run.evidence.cpuShare);
    const bool lost = std::any_of(runs.begin(), runs.end(), lostCpuTime);
    const std::string wallCv = fixedText(*wall->cvPercent, 2), cpuTimeCv = fixedText(*cpuTime->cvPercent, 2),
                      promised = fixedText(PromisedSpreadPercent, 0), share = percentText(lowestShare, 1);
    if (spread(cpuTime))
        return warningOf(ReportWarning::SlowerCpu, [&] {
            return lost ? filled(words("Warnings",
                                       "the CPU-time figures vary by %1 % (more than %2 %) as well: beside the CPU "
                                       "time the runs lost (share down to %3), the CPU itself ran slower at times "
                                       "while the count had it, which nothing on this machine can take out"),
                                 {cpuTimeCv, promised, share})
                        : filled(words("Warnings",
                                       "the CPU-time figures vary by %1 % (more than %2 %) while the count kept its "
                                       "CPU (share at least %3): the CPU itself ran slower at times (the host, its "
                                       "frequency or its other thread), which nothing on this machine can take out; "
                                       "measure again later or on another machine"),
                                 {cpuTimeCv, promised, share});
        });
    if (spread(wall) && lost)
        return warningOf(ReportWarning::LostCpuTime, [&] {
            return filled(words("Warnings", "the runs vary by %1 % because they lost CPU time (share down to %2); "
                                            "their CPU-time figures, which take that out, vary by %3 %: read those"),
                          {wallCv, share, cpuTimeCv});
        });
    return std::nullopt;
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
    return warningOf(ReportWarning::SlowerCpus, [&] {
        //: %1 is one CPU's number or a list of them, "1, 3".
        return filled(words("Warnings", "CPU %1 significantly slower than CPU %2: an efficiency core, a throttled "
                                        "core or a busy sibling thread; compare machines on the same kind of CPU"),
                      {slower, fastest});
    });
}
