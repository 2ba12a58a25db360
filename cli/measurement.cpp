/*
 * Times one `performRun` on a `SystemRunClock`, stamping the local start time and the monotonic
 * duration, and formats local times as ISO 8601 text.
 */
#include "cli/measurement.h"

#include <cmath>
#include <ctime>

#include "core/run_clock.h"
#include "core/timed_run.h"

namespace {

double monotonicSeconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

std::string localIsoTimestamp(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    // A failed `strftime` gives an empty stamp.
    if (std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local) == 0)
        return {};
    // strftime gives the offset as +hhmm; ISO 8601's extended form is +hh:mm.
    std::string stamp = text;
    // Inserting two characters from the end splits the offset, so +0300 becomes +03:00.
    stamp.insert(stamp.size() - 2, ":");
    return stamp;
}

RunRecord measureOneRun(const std::function<void()> &beforeCounting)
{
    RunRecord record;
    record.started = localIsoTimestamp(std::time(nullptr));
    SystemRunClock clock;
    const double from = monotonicSeconds();
    record.result = performRun(clock, beforeCounting);
    // Rounded to milliseconds: 1.23456 s gives 1.235.
    record.seconds = std::round((monotonicSeconds() - from) * 1000.0) / 1000.0;
    return record;
}
