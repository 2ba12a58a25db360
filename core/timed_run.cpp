/*
 * Takes the start reading, derives the stop time, calls the optional hook, counts readings until
 * the stop time and scores the count.
 */
#include "core/timed_run.h"

#include "core/day_fraction.h"
#include "core/score.h"

TRunResult performRun(RunClock &clock, const std::function<void()> &beforeCounting)
{
    const double startTime = clock.startReading();
    const Extended stopTime = stopTimeAfter(startTime);
    if (beforeCounting)
        beforeCounting();

    TRunResult run;
    run.Iterations = clock.countReadingsBefore(stopTime);
    run.Mhz = scoreMhz(run.Iterations);
    return run;
}
