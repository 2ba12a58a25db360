#pragma once

#include <string>

#include "core/run_result.h"

// One run as the reports give it.
struct RunRecord {
    TRunResult result;
    std::string started;  // local time, ISO 8601 with the UTC offset
    double seconds = 0;   // by the monotonic clock
};
