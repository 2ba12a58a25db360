#pragma once

#include <string>
#include <vector>

#include "cli/report/formats/report_format.h"

// Every format, in the order the help lists them.
const std::vector<const ReportFormat *> &reportFormats();

// The format by its name, or none.
const ReportFormat *reportFormatNamed(const std::string &name);
// The formats' names in the order of reportFormats(), as the help gives
// them: "text|json|...".
std::string reportFormatNames();
// ".txt .json ...": the extensions that pick a format, in the same order.
std::string reportFormatExtensions();

// The JSON format, which --json-file writes beside any other.
const ReportFormat &jsonReportFormat();
