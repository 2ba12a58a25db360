/*
 * Maps each format name to its ReportFormat value and writes a report in the format chosen. One
 * table of name and value pairs serves both the lookup by name and the list of names in the help,
 * so their order and spelling agree. renderedReport then calls the rendering function of each
 * format by that value.
 */
#include "cli/report/formats/report_format.h"

#include <utility>

#include "cli/report/formats/csv_report.h"
#include "cli/report/formats/json_report.h"
#include "cli/report/formats/markdown_report.h"
#include "cli/report/formats/prometheus_report.h"
#include "cli/report/formats/text_report.h"

namespace {

// The order here is the order reportFormatNames gives. Names match exactly, so "JSON" is no
// format.
const std::pair<const char *, ReportFormat> Formats[] = {
    {"text", ReportFormat::Text},
    {"json", ReportFormat::Json},
    {"csv", ReportFormat::Csv},
    {"markdown", ReportFormat::Markdown},
    {"openmetrics", ReportFormat::OpenMetrics},
};

}  // namespace

std::optional<ReportFormat> reportFormatNamed(const std::string &name)
{
    // A linear scan in which the first match wins; the table is small enough for that.
    for (const auto &[formatName, format] : Formats)
        if (name == formatName)
            return format;
    // An unknown or empty name gives no format.
    return std::nullopt;
}

std::string reportFormatNames()
{
    std::string names;
    for (const auto &[formatName, format] : Formats)
        names += (names.empty() ? "" : "|") + std::string(formatName);
    return names;
}

std::string renderedReport(ReportFormat format, const Report &report)
{
    switch (format) {
    case ReportFormat::Text:
        return textReport(report);
    case ReportFormat::Json:
        // Only the JSON renderer returns a value that still needs toStdString to become the string
        // the other renderers return.
        return jsonReport(report).toStdString();
    case ReportFormat::Csv:
        return csvReport(report);
    case ReportFormat::Markdown:
        return markdownReport(report);
    case ReportFormat::OpenMetrics:
        return openMetricsReport(report);
    }
    // Reached only for a value outside the listed enumerators, which then gives an empty document.
    return {};
}
