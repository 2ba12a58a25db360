#include "cli/report/formats/markdown_report.h"

#include "cli/command_line/program_name.h"
#include "cli/report/report_fields.h"

namespace {

// A table cell: no line breaks, and a bar does not end the cell.
std::string cell(const std::string &text)
{
    std::string escaped;
    for (char c : text) {
        if (c == '|')
            escaped += "\\|";
        else if (c == '\n' || c == '\r')
            escaped += ' ';
        else
            escaped += c;
    }
    return escaped;
}

std::string tableRow(const std::vector<std::string> &cells)
{
    std::string text = "|";
    for (const std::string &c : cells)
        text += " " + cell(c) + " |";
    return text + "\n";
}

std::string twoColumnTable(const char *left, const char *right,
                           const std::vector<std::pair<std::string, std::string>> &rows)
{
    std::string text = tableRow({left, right}) + "|:---|:---|\n";
    for (const auto &[name, value] : rows)
        text += tableRow({name, value});
    return text;
}

}  // namespace

std::string markdownReport(const Report &report)
{
    std::string text = "### " + std::string(ProgramName) + " " + report.version + " on " + cell(report.host) + "\n\n";
    text += "Measured from " + report.startedUtc + " to " + report.endedUtc + ": " +
            std::to_string(report.runs.size()) + " of " + std::to_string(report.totalRuns()) + " runs of 10 s";
    if (report.warmupRuns > 0)
        text += ", after " + std::to_string(report.warmupRuns) + " warm-up runs not counted";
    text += ".\n\n";
    if (report.interrupted)
        text += "**Interrupted** after " + std::to_string(report.runs.size()) + " of " +
                std::to_string(report.totalRuns()) + " runs.\n\n";

    std::vector<std::string> headings, alignment;
    for (const Field<RunRecord> &field : runFields()) {
        headings.push_back(field.label);
        alignment.push_back(std::string(field.key) == "started" || std::string(field.key) == "flags" ? ":---" : "---:");
    }
    text += tableRow(headings) + tableRow(alignment);
    for (const RunRecord &run : report.runs) {
        std::vector<std::string> cells;
        for (const Field<RunRecord> &field : runFields())
            cells.push_back(fieldText(field.value(run), ""));
        text += tableRow(cells);
    }

    if (!report.perCpu.empty()) {
        std::vector<std::string> cpuHeadings, cpuAlignment;
        for (const Field<CpuSeries> &field : cpuSeriesFields()) {
            cpuHeadings.push_back(field.label);
            cpuAlignment.push_back("---:");
        }
        text += "\n" + tableRow(cpuHeadings) + tableRow(cpuAlignment);
        for (const CpuSeries &series : report.perCpu) {
            std::vector<std::string> cells;
            for (const Field<CpuSeries> &field : cpuSeriesFields())
                cells.push_back(fieldText(field, series));
            text += tableRow(cells);
        }
    }

    std::vector<std::pair<std::string, std::string>> summary, conditions, warnings;
    for (const Field<Report> &field : summaryFields())
        summary.emplace_back(field.label, fieldText(field, report));
    for (const Field<Conditions> &field : conditionFields())
        conditions.emplace_back(field.label, fieldText(field, report.conditions));
    for (const Warning &warning : report.warnings)
        warnings.emplace_back(warning.code, warning.text);
    text += "\n" + twoColumnTable("figure", "value", summary);
    text += "\n" + twoColumnTable("condition", "value", conditions);
    if (warnings.empty())
        text += "\nNo warnings.\n";
    else
        text += "\n" + twoColumnTable("warning", "what spoils the figure, and what to do", warnings);
    return text;
}
