#pragma once

#include <string>
#include <vector>

// The logical CPUs the process may run on, in ascending order.
std::vector<int> allowedCpus();

// The CPUs as ranges, "0-3,6".
std::string cpuRanges(const std::vector<int> &cpus);

// Pins the calling thread alone: threads started before keep their CPUs.
bool pinCallingThreadTo(int cpu);
