#pragma once

#include <optional>
#include <string>

#include "cli/report/report.h"

enum class ReportFormat { Text, Json, Csv, Markdown, OpenMetrics };

// The formats by the names --format takes, "text|json|csv|markdown|openmetrics".
std::optional<ReportFormat> reportFormatNamed(const std::string &name);
std::string reportFormatNames();

// The whole document of the report in the format.
std::string renderedReport(ReportFormat format, const Report &report);
