#include "cli/report/flag_reasons.h"

#include <cmath>

#include "cli/measurement/run_flags.h"
#include "cli/report/number_text.h"

std::string flagReason(const RunRecord &run, RunFlag flag, double medianMhz)
{
    switch (flag) {
    case RunFlag::LowCpuShare:
        return "CPU share " + percentText(run.evidence.cpuShare, 1) + " (below " +
               percentText(LowestTrustedCpuShare, 0) + ")";
    case RunFlag::StolenTime: {
        const double steal = run.evidence.stealSeconds.value_or(0);
        return "steal " + fixedText(steal, 2) + " s (" + percentText(steal / run.seconds, 1) + " of the run)";
    }
    case RunFlag::Outlier: {
        const double off = medianMhz > 0 ? static_cast<double>(run.result.Mhz) / medianMhz - 1 : 0;
        return "outlier (" + percentText(std::fabs(off), 1) + (off < 0 ? " below" : " above") + " the median)";
    }
    }
    return "";
}

std::string flagReasons(const RunRecord &run, double medianMhz)
{
    std::string text;
    for (RunFlag flag : run.flags)
        text += (text.empty() ? "" : "; ") + flagReason(run, flag, medianMhz);
    return text;
}
