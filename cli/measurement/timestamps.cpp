/*
 * Formats a time_t as ISO 8601 text, in UTC or in local time with its offset, through strftime
 * into a fixed buffer.
 */
#include "cli/measurement/timestamps.h"

#include <cstdio>
#include <cstdlib>

namespace {

std::string formattedTime(const char *format, const std::tm &time)
{
    char text[40];
    // strftime returns 0 when the text does not fit the 40 bytes, which gives an empty string.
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
    // With no ±hh:mm form for the offset, the time is given in UTC.
    if (std::labs(offset) >= 24 * 3600 || offset % 60 != 0)
        return utcIsoTimestamp(time);
    const long minutes = std::labs(offset) / 60;
    char zone[8];
    std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return formattedTime("%Y-%m-%dT%H:%M:%S", local) + zone;
}
