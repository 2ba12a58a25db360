#include "cli/measurement/run_series.h"

#include "cli/machine/cpu_affinity.h"
#include "cli/measurement/one_run.h"
#include "cli/measurement/run_flags.h"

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
            return "cannot pin to CPU " + std::to_string(*cpu);
        const std::string onCpu = cpu ? "CPU " + std::to_string(*cpu) + " " : "";
        for (int index = 0; index < perSeries; ++index, ++taken) {
            const bool warmup = index < plan.warmupRuns;
            const std::string label = onCpu + (warmup ? "warm-up " + std::to_string(index + 1) + "/" +
                                                            std::to_string(plan.warmupRuns)
                                                      : plan.countedRunName(number + 1));
            RunRecord run = measureOneRun(clock, evidence, [&] {
                observer.runStarting(label, plan.runsInAll() - taken - 1);
            });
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
