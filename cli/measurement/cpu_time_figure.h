#pragma once

#include <cstdint>

#include "cli/measurement/run_record.h"

// The count a run would have reached in 10 seconds of the counting thread's
// CPU time: iterations × 10 ÷ its CPU seconds, to the nearest whole count;
// 0 without CPU time.
std::int64_t cpuTimeCount(std::int64_t iterations, double threadCpuSeconds);

// That count scored as every run's count is (scoreMhz), in the extended
// format.
std::int64_t cpuTimeMhz(std::int64_t iterations, double threadCpuSeconds);

// The run's CPU time, as the report keeps it, and the CPU-time figure of its
// iterations in it.
void setThreadCpuSeconds(RunRecord &run, double threadCpuSeconds);
