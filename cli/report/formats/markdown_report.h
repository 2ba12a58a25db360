#pragma once

#include <string>

#include "cli/report/report.h"

// Tables ready to paste into an issue tracker: the runs, the summary, the
// conditions and the warnings.
std::string markdownReport(const Report &report);
