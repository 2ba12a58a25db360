#pragma once

#include <string>
#include <vector>

#include "cli/report/per_cpu.h"

// A measurement on every CPU: each CPU's median with the median's 95 %
// interval, a row a CPU, the fastest and the significantly slower ones
// marked in shape, colour and words; with the per-CPU table beside it.
std::string perCpuFigure(const std::vector<CpuSeries> &perCpu);
