#include "cli/measurement/run_series.h"

#include "cli/machine/cpu_affinity.h"
#include "cli/measurement/one_run.h"
#include "cli/measurement/run_flags.h"
#include "cli/words/words.h"

std::optional<std::string> takeRuns(const RunPlan &plan, RunClock &clock, const EvidenceReader &evidence,
                                    RunObserver &observer)
{
    std::vector<std::optional<int>> series(1, std::nullopt);
    if (!plan.eachCpu.empty())
        series.assign(plan.eachCpu.begin(), plan.eachCpu.end());
    const int perSeries = plan.warmupRuns + plan.requestedRuns;
    int taken = 0, number = 0, warmups = 0;
    for (const std::optional<int> &cpu : series) {
        if (cpu && !pinCallingThreadTo(*cpu))
            return filled(words("Measurement", "cannot pin to CPU %1"), {std::to_string(*cpu)});
        for (int index = 0; index < perSeries; ++index, ++taken) {
            const bool warmup = index < plan.warmupRuns;
            const std::string name = warmup ? filled(words("Measurement", "warm-up %1/%2"),
                                                     {std::to_string(index + 1), std::to_string(plan.warmupRuns)})
                                            : plan.countedRunName(number + 1);
            //: A run on one CPU of a measurement on each: "CPU 3 run 5/8".
            const std::string label =
                cpu ? filled(words("Measurement", "CPU %1 %2"), {std::to_string(*cpu), name}) : name;
            RunRecord run =
                measureOneRun(clock, evidence, [&] { observer.runStarting(label, plan.runsInAll() - taken - 1); });
            observer.runFinished();
            if (warmup) {
                run.number = ++warmups;
                observer.warmupRunEnded(std::move(run));
                continue;
            }
            run.number = ++number;
            flagDisturbance(run);
            observer.countedRunEnded(std::move(run));
        }
    }
    return std::nullopt;
}
