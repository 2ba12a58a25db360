#pragma once

#include <string>
#include <vector>

#include "cli/report/formats/report_format.h"

// Every format, in the order the help lists them.
const std::vector<const ReportFormat *> &reportFormats();

// The format by its name, or none.
const ReportFormat *reportFormatNamed(const std::string &name);
// "text|json|csv|markdown|openmetrics"
std::string reportFormatNames();
// ".txt .json .csv .md .prom .html": the extensions that pick a format.
std::string reportFormatExtensions();

// The JSON format, which --json-file writes beside any other.
const ReportFormat &jsonReportFormat();
