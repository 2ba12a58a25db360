#include "cli/report/per_cpu.h"

namespace {

std::vector<double> unflaggedMhz(const std::vector<RunRecord> &runs, int cpu)
{
    std::vector<double> mhz;
    for (const RunRecord &run : runs)
        if (run.evidence.cpu == cpu && !run.flagged())
            mhz.push_back(run.result.Mhz);
    return mhz;
}

}  // namespace

std::vector<CpuSeries> perCpuSeries(const std::vector<RunRecord> &runs, const std::vector<int> &cpus)
{
    std::vector<CpuSeries> series;
    for (int cpu : cpus) {
        CpuSeries one;
        one.cpu = cpu;
        std::vector<std::int64_t> all, unflagged;
        for (const RunRecord &run : runs) {
            if (run.evidence.cpu != cpu)
                continue;
            all.push_back(run.result.Mhz);
            if (run.flagged())
                ++one.flaggedRuns;
            else
                unflagged.push_back(run.result.Mhz);
        }
        one.runs = all.size();
        if (!all.empty())
            one.statistics = statisticsOf(all);
        if (!unflagged.empty())
            one.medianUnflaggedMhz = statisticsOf(unflagged).medianMhz;
        series.push_back(one);
    }

    CpuSeries *fastest = nullptr;
    for (CpuSeries &one : series)
        if (one.medianUnflaggedMhz && (!fastest || *one.medianUnflaggedMhz > *fastest->medianUnflaggedMhz))
            fastest = &one;
    if (!fastest)
        return series;
    fastest->fastest = true;
    const std::vector<double> base = unflaggedMhz(runs, fastest->cpu);
    for (CpuSeries &one : series)
        if (&one != fastest && one.medianUnflaggedMhz)
            one.againstFastest = compareRuns(base, unflaggedMhz(runs, one.cpu));
    return series;
}
