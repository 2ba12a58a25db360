#include "cli/report/formats/text_report.h"

#include <algorithm>

#include "cli/report/report_fields.h"
#include "cli/measurement/run_flags.h"

namespace {

std::string reasons(const RunRecord &run, double medianMhz)
{
    std::string text;
    for (RunFlag flag : run.flags)
        text += (text.empty() ? "" : "; ") + flagReason(run, flag, medianMhz);
    return text;
}

// Columns of blank-separated cells, each right-aligned to its widest.
std::string alignedTable(const std::vector<std::vector<std::string>> &rows, const std::string &indent)
{
    std::vector<std::size_t> widths;
    for (const auto &row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths.resize(std::max(widths.size(), row.size()));
            widths[i] = std::max(widths[i], row[i].size());
        }
    std::string text;
    for (const auto &row : rows) {
        std::string line = indent;
        for (std::size_t i = 0; i < row.size(); ++i)
            line += (i == 0 ? "" : "  ") + std::string(widths[i] - row[i].size(), ' ') + row[i];
        text += line + "\n";
    }
    return text;
}

std::string perCpuTable(const std::vector<CpuSeries> &perCpu)
{
    std::vector<std::vector<std::string>> rows(1);
    for (const Field<CpuSeries> &field : cpuSeriesFields())
        rows[0].push_back(field.label);
    for (const CpuSeries &series : perCpu) {
        rows.emplace_back();
        for (const Field<CpuSeries> &field : cpuSeriesFields())
            rows.back().push_back(fieldText(field, series));
    }
    return "per CPU (equivalent MHz):\n" + alignedTable(rows, "  ");
}

}  // namespace

std::string runLine(const RunRecord &run, int totalRuns, double medianMhz)
{
    std::string line = "run " + std::to_string(run.number) + "/" + std::to_string(totalRuns) + ": " +
                       std::to_string(run.result.Iterations) + " iterations, " + std::to_string(run.result.Mhz) +
                       " equivalent MHz, CPU " + std::to_string(run.evidence.cpu) + ", CPU share " +
                       fieldText(Decimal{run.evidence.cpuShare * 100, 1}, "") + " %";
    if (run.flagged())
        line += " (flagged: " + reasons(run, medianMhz) + ")";
    return line;
}

std::string textReportTail(const Report &report)
{
    std::string text;
    if (report.interrupted)
        text += "interrupted: after " + std::to_string(report.runs.size()) + " of " +
                std::to_string(report.totalRuns()) + " runs\n";
    for (const Field<Report> &field : summaryFields())
        text += std::string(field.label) + ": " + fieldText(field, report) + "\n";

    const double median = report.statistics ? static_cast<double>(report.statistics->medianMhz) : 0;
    for (const RunRecord &run : report.runs)
        if (run.flagged())
            text += "flagged: run " + std::to_string(run.number) + ": " + reasons(run, median) + "\n";

    if (!report.perCpu.empty())
        text += perCpuTable(report.perCpu);

    for (const Field<Conditions> &field : conditionFields())
        text += std::string(field.key) + ": " + fieldText(field, report.conditions) + "\n";

    text += "warnings:";
    text += report.warnings.empty() ? " none\n" : "\n";
    for (const Warning &warning : report.warnings)
        text += "  " + warning.text + "\n";
    return text;
}

std::string textReport(const Report &report)
{
    const double median = report.statistics ? static_cast<double>(report.statistics->medianMhz) : 0;
    std::string text;
    for (const RunRecord &run : report.runs)
        text += runLine(run, report.totalRuns(), median) + "\n";
    return text + textReportTail(report);
}
