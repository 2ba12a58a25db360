/*
 * Builds the plain-text report: one line a run, then a tail with the interruption, the summary
 * fields, why each flagged run was flagged, the conditions under their keys and the warnings. Each
 * flag's reason is written by flagReason against the median MHz of the runs.
 */
#include "cli/text_report.h"

#include "cli/report_fields.h"
#include "cli/run_flags.h"

namespace {

std::string reasons(const RunRecord &run, double medianMhz)
{
    std::string text;
    for (RunFlag flag : run.flags)
        text += (text.empty() ? "" : "; ") + flagReason(run, flag, medianMhz);
    return text;
}

} // namespace

std::string runLine(const RunRecord &run, int totalRuns, double medianMhz)
{
    std::string line = "run " + std::to_string(run.number) + "/" + std::to_string(totalRuns) + ": " +
                       std::to_string(run.result.Iterations) + " iterations, " + std::to_string(run.result.Mhz) +
                       " equivalent MHz, CPU " + std::to_string(run.evidence.cpu) + ", CPU share " +
                       fieldText(Decimal{run.evidence.cpuShare * 100, 1}, "") + " %";
    // The reasons are appended only for a flagged run.
    if (run.flagged())
        line += " (flagged: " + reasons(run, medianMhz) + ")";
    return line;
}

std::string textReportTail(const Report &report)
{
    std::string text;
    if (report.interrupted)
        text += "interrupted: after " + std::to_string(report.runs.size()) + " of " +
                std::to_string(report.requestedRuns) + " runs\n";
    for (const Field<Report> &field : summaryFields())
        text += std::string(field.label) + ": " + fieldText(field, report) + "\n";

    // Without statistics the median handed to the reasons is 0.
    const double median = report.statistics ? static_cast<double>(report.statistics->medianMhz) : 0;
    for (const RunRecord &run : report.runs)
        if (run.flagged())
            text += "flagged: run " + std::to_string(run.number) + ": " + reasons(run, median) + "\n";

    for (const Field<Conditions> &field : conditionFields())
        text += std::string(field.key) + ": " + fieldText(field, report.conditions) + "\n";

    text += "warnings:";
    // No warnings give "warnings: none" on one line; otherwise each follows on a line of its own,
    // indented by two blanks.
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
        text += runLine(run, report.requestedRuns, median) + "\n";
    return text + textReportTail(report);
}
