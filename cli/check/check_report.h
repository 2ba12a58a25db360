#pragma once

#include <string>
#include <vector>

#include "cli/check/machine_look.h"
#include "cli/check/readiness.h"

// The answer of check for people: the verdict, what was seen, and what to
// do.
std::string checkText(const MachineLook &look, const std::vector<Finding> &findings);

// The same as one JSON document, described in the manual page.
std::string checkJson(const MachineLook &look, const std::vector<Finding> &findings);
