#pragma once

#include <string>

struct Report;

// "Measured from ... to ...: 5 of 5 runs of 10 s", with the warm-up runs
// and the CPUs taken in turn where there are any, as the reports for
// people open.
std::string measuredText(const Report &report);
