#pragma once

#include <string>

#include "cli/report/report.h"

// One row per run with its evidence under a header of the run keys, and
// whether the series was interrupted; RFC 4180 (CRLF line ends, fields
// quoted where needed).
std::string csvReport(const Report &report);
