#pragma once

#include <vector>

// The logical CPUs the process may run on, in ascending order.
std::vector<int> allowedCpus();

// Pins the calling thread alone: threads started before keep their CPUs.
bool pinCallingThreadTo(int cpu);
