#include "cli/report/flag_reasons.h"

#include <cmath>

#include "cli/measurement/run_flags.h"
#include "cli/report/number_text.h"

std::string processSecondsText(const std::vector<ProcessSeconds> &processes)
{
    std::string named;
    double unnamed = 0;
    for (const ProcessSeconds &process : processes) {
        if (process.command)
            named += (named.empty() ? "" : ", ") + *process.command + " " + fixedText(process.cpuSeconds, 1) + " s";
        else
            unnamed += process.cpuSeconds;
    }
    if (unnamed > 0)
        named += (named.empty() ? "" : ", ") + std::string("other processes ") + fixedText(unnamed, 1) + " s";
    return named;
}

namespace {

// "(below 98 %; make 1.8 s)": the bound, and who was busy meanwhile.
std::string boundAndProcesses(const std::string &bound, const RunRecord &run)
{
    const std::string processes = processSecondsText(run.evidence.busiestProcesses);
    return " (" + bound + (processes.empty() ? "" : "; " + processes) + ")";
}

}  // namespace

std::string flagReason(const RunRecord &run, RunFlag flag)
{
    switch (flag) {
    case RunFlag::LowCpuShare:
        return "CPU share " + percentText(run.evidence.cpuShare, 1) +
               boundAndProcesses("below " + percentText(LowestTrustedCpuShare, 0), run);
    case RunFlag::StolenTime: {
        const double steal = run.evidence.stealSeconds.value_or(0);
        return "steal " + fixedText(steal, 2) + " s (" + percentText(steal / run.seconds, 1) + " of the run)";
    }
    case RunFlag::Outlier: {
        const double off = run.offMedian.value_or(0);
        return "outlier (" + percentText(std::fabs(off), 1) + (off < 0 ? " below" : " above") + " the median)";
    }
    case RunFlag::BusySibling:
        return "sibling thread busy " + percentText(run.evidence.siblingBusyShare.value_or(0), 1) +
               boundAndProcesses("above " + percentText(HighestTrustedSiblingShare, 0), run);
    case RunFlag::Throttled: {
        const std::int64_t events = run.evidence.throttleEvents.value_or(0);
        return "throttled for heat " + std::to_string(events) + (events == 1 ? " time" : " times");
    }
    }
    return "";
}

std::string flagReasons(const RunRecord &run)
{
    std::string text;
    for (RunFlag flag : run.flags)
        text += (text.empty() ? "" : "; ") + flagReason(run, flag);
    return text;
}
