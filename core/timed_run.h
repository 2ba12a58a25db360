#pragma once

#include <functional>

#include "core/run_clock.h"
#include "core/run_result.h"

// One run of the measurement: the start reading, the stop time 10 seconds
// later, the counting loop and the score. The main window, the command-line
// program and the benchmarks all measure through this one function.
//
// beforeCounting, when given, is called between the stop time and the loop,
// where the main window hides its first line; nothing runs inside the loop.
TRunResult performRun(RunClock &clock, const std::function<void()> &beforeCounting = {});
