#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "cli/run_record.h"

// One run through the program's own measurement, with the local time it
// started and how long it took by the monotonic clock. beforeCounting is
// passed on: it runs after the stop time is set, before the loop.
RunRecord measureOneRun(const std::function<void()> &beforeCounting);

// "2026-12-16T05:50:13+03:00"
std::string localIsoTimestamp(std::time_t time);
