#pragma once

#include <string>
#include <vector>

#include "cli/check/machine_look.h"

// One thing a look at the machine found, with what to do about it, and a
// code scripts can rely on. What blocks makes the machine not ready; the
// rest is worth knowing.
struct Finding {
    std::string code;
    std::string text;   // in English, as scripts read it
    std::string shown;  // in the reader's language
    bool blocks = false;
};

// A process is in the way from this share of one CPU on, and the machine
// busy from this one-minute load average on.
constexpr double BusyProcessShare = 0.05;
constexpr double BusyLoadAverage = 1.0;

// What stands in the way of a measurement on the look's CPU, then what is
// only worth knowing.
std::vector<Finding> findingsOf(const MachineLook &look);

bool readyFor(const std::vector<Finding> &findings);
