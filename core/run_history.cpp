/*
 * Keeps the first RunCapacity runs in a fixed array and folds later ones into a count and a Mhz
 * sum. This way the average still covers every run.
 */
#include "core/run_history.h"

#include "core/score.h"

void RunHistory::startWith(const TRunResult &first)
{
    Runs[0] = first;
    RunCount = 1;
    runsPastCapacity = 0;
    mhzPastCapacity = 0;
}

int RunHistory::append(const TRunResult &run)
{
    if (RunCount < RunCapacity) {
        ++RunCount;
        Runs[RunCount - 1] = run;
        return RunCount;
    }
    ++runsPastCapacity;
    mhzPastCapacity += run.Mhz;
    return 0;
}

std::int64_t RunHistory::averageMhz() const
{
    std::int64_t sum = mhzPastCapacity;
    for (int i = 0; i < RunCount; ++i)
        sum += Runs[i].Mhz;
    // Runs past capacity count in the divisor as well as in the sum.
    return ::averageMhz(sum, RunCount + runsPastCapacity);
}
