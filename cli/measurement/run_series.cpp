#include "cli/measurement/run_series.h"

#include "cli/machine/cpu_affinity.h"
#include "cli/measurement/one_run.h"
#include "cli/measurement/run_flags.h"
#include "cli/words/words.h"

namespace {

// "warm-up 1/2" or "run 5/8", after the CPU where the plan names one: a
// warm-up by its number among its CPU's, a counted run among them all.
std::string runLabel(const RunPlan &plan, const std::optional<int> &cpu, bool warmup, int number)
{
    if (warmup) {
        const std::string of = std::to_string(plan.warmupRuns);
        //: A warm-up run on one CPU of a measurement on each: "CPU 3 warm-up 1/2".
        return cpu ? filled(words("Measurement", "CPU %1 warm-up %2/%3"),
                            {std::to_string(*cpu), std::to_string(number), of})
                   : filled(words("Measurement", "warm-up %1/%2"), {std::to_string(number), of});
    }
    //: A counted run on one CPU of a measurement on each: "CPU 3 run 5/8".
    return cpu ? filled(words("Measurement", "CPU %1 run %2/%3"),
                        {std::to_string(*cpu), std::to_string(number), std::to_string(plan.countedRuns())})
               : plan.countedRunName(number);
}

}  // namespace

void RunObserver::aloneRunEnded(RunRecord) {}

void RunObserver::atOnceRunEnded(std::vector<RunRecord> runs, const AtOnceRun &)
{
    for (RunRecord &run : runs)
        countedRunEnded(std::move(run));
}

std::optional<std::string> takeRuns(const RunPlan &plan, RunClock &clock, const EvidenceReader &evidence,
                                    RunObserver &observer)
{
    std::vector<std::optional<int>> series(1, std::nullopt);
    if (!plan.eachCpu.empty())
        series.assign(plan.eachCpu.begin(), plan.eachCpu.end());
    const int perSeries = plan.warmupRuns + plan.requestedRuns;
    int taken = 0, counted = 0;
    for (const std::optional<int> &cpu : series) {
        if (cpu && !pinCallingThreadTo(*cpu))
            return filled(words("Measurement", "cannot pin to CPU %1"), {std::to_string(*cpu)});
        for (int index = 0; index < perSeries; ++index, ++taken) {
            const bool warmup = index < plan.warmupRuns;
            const int number = warmup ? index + 1 : counted + 1;
            const std::string label = runLabel(plan, cpu, warmup, number);
            RunRecord run =
                measureOneRun(clock, evidence, [&] { observer.runStarting(label, plan.runsInAll() - taken - 1); });
            observer.runFinished();
            run.number = number;
            if (warmup) {
                observer.warmupRunEnded(std::move(run));
                continue;
            }
            ++counted;
            flagDisturbance(run);
            observer.countedRunEnded(std::move(run));
        }
    }
    return std::nullopt;
}
