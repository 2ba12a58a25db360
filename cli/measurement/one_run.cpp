#include "cli/measurement/one_run.h"

#include <cmath>
#include <cstdlib>

#include "core/timed_run.h"

namespace {

std::string formattedTime(const char *format, const std::tm &time)
{
    char text[40];
    return std::strftime(text, sizeof text, format, &time) == 0 ? std::string() : std::string(text);
}

}  // namespace

std::string utcIsoTimestamp(std::time_t time)
{
    std::tm utc{};
    gmtime_r(&time, &utc);
    return formattedTime("%Y-%m-%dT%H:%M:%SZ", utc);
}

std::string localIsoTimestamp(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    const long offset = local.tm_gmtoff;
    if (std::labs(offset) >= 24 * 3600 || offset % 60 != 0)
        return utcIsoTimestamp(time);
    const long minutes = std::labs(offset) / 60;
    char zone[8];
    std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return formattedTime("%Y-%m-%dT%H:%M:%S", local) + zone;
}

RunRecord measureOneRun(RunClock &clock, const EvidenceReader &evidence, const std::function<void()> &beforeCounting)
{
    RunRecord record;
    record.started = localIsoTimestamp(std::time(nullptr));
    const EvidenceReader::Mark start = evidence.mark();
    record.result = performRun(clock, beforeCounting);
    const EvidenceReader::Mark end = evidence.mark();
    record.evidence = evidence.between(start, end);
    const double seconds = end.wallSeconds - start.wallSeconds;
    record.seconds = std::round(seconds * 1000.0) / 1000.0;
    record.iterationsPerSecond =
        seconds > 0 ? std::llround(static_cast<double>(record.result.Iterations) / seconds) : 0;
    return record;
}
