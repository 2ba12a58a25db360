/*
 * Builds the report as a MarkupDocument, a list of headings, paragraphs, tables and a literal
 * block in a fixed order, leaving the text form to whatever writes the document. The at-once
 * tables appear only when report.atOnce is set, the per-CPU table and the sparkline only when they
 * have content, and the document ends either with a paragraph saying there are no warnings or with
 * a table of them.
 */
#include "cli/report/formats/markup_report.h"

#include "cli/report/field_table.h"
#include "cli/report/measured_text.h"
#include "cli/report/report.h"
#include "cli/report/sparkline.h"
#include "cli/words/words.h"

namespace {

// Headings for a two-column table of names and values: the given word translated, then "value",
// both in context MarkdownReport.
std::vector<std::string> namesAndValues(const char *names)
{
    return {words("MarkdownReport", names), words("MarkdownReport", "value")};
}

}  // namespace

MarkupDocument markupReport(const Report &report)
{
    MarkupDocument document;
    document.push_back(MarkupHeading{
        1, filled(words("MarkdownReport", "%1 %2 on %3"), {report.program, report.version, report.host})});
    document.push_back(MarkupParagraph{measuredText(report)});
    if (report.interrupted)
        document.push_back(MarkupParagraph{
            filled(words("MarkdownReport", "**Interrupted** after %1 of %n runs.", nullptr, report.plan.countedRuns()),
                   {std::to_string(report.runs.size())})});
    // The runs' table uses bare cells, while the per-CPU table below takes fieldTable's default
    // cells.
    document.push_back(fieldTable("", runFields(), report.runs, FieldCells::Bare));
    if (!report.perCpu.empty())
        document.push_back(fieldTable("", cpuSeriesFields(), report.perCpu));
    if (report.atOnce) {
        document.push_back(MarkupParagraph{words("MarkdownReport", "On all CPUs at once, each run's total:")});
        document.push_back(fieldTable("", atOnceRunFields(), report.atOnceRuns));
        document.push_back(namedFieldTable(
            "", namesAndValues(SKOROSCHET_WORDS("MarkdownReport", "on all CPUs at once")), atOnceFields(), report));
        // The table of each CPU at once and alone, with its lead-in paragraph, appears only when
        // there are rows for it.
        if (!report.atOnce->alone.empty()) {
            document.push_back(MarkupParagraph{words("MarkdownReport", "Each CPU at once and alone:")});
            document.push_back(fieldTable("", atOnceAndAloneFields(), report.atOnce->alone));
        }
    }
    if (std::vector<std::string> lines = sparklineLines(report.runs, report.characterSet); !lines.empty())
        document.push_back(MarkupLiteral{std::move(lines)});
    document.push_back(
        namedFieldTable("", namesAndValues(SKOROSCHET_WORDS("MarkdownReport", "figure")), summaryFields(), report));
    document.push_back(namedFieldTable("", namesAndValues(SKOROSCHET_WORDS("MarkdownReport", "condition")),
                                       conditionFields(), report.conditions));
    // With no warnings the document ends here, without an empty table.
    if (report.warnings.empty()) {
        document.push_back(MarkupParagraph{words("MarkdownReport", "No warnings.")});
        return document;
    }
    MarkupTable warnings;
    warnings.headings = {words("MarkdownReport", "warning"),
                         words("MarkdownReport", "what spoils the figure, and what to do")};
    warnings.namedRows = true;
    for (const Warning &warning : report.warnings)
        warnings.rows.push_back({warningName(warning.code).value_or(warning.code), warning.shown});
    document.push_back(warnings);
    return document;
}
