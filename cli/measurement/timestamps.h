#pragma once

#include <ctime>
#include <string>

// "2026-12-16T05:50:13+03:00"; in UTC, "2026-12-16T02:50:13Z", where the
// local offset has no ISO 8601 form (24 hours or more, or seconds).
std::string localIsoTimestamp(std::time_t time);
std::string utcIsoTimestamp(std::time_t time);
