// Tables ready to paste into an issue tracker: the runs, the figures of
// each CPU, the summary, the conditions and the warnings.
#include "cli/measurement/timestamps.h"
#include "cli/report/formats/report_format.h"
#include "cli/report/report.h"
#include "cli/report/report_fields.h"
#include "cli/report/sparkline.h"
#include "cli/words/words.h"

namespace {

// A table cell: no line breaks, and a bar does not end the cell.
std::string cell(const std::string &text)
{
    std::string escaped;
    for (char c : text) {
        // Each bar is escaped so it stays text, and each line break becomes a space: "a|b\r\nc"
        // becomes "a\|b  c", with two spaces for the CR LF pair.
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
    // Each cell is escaped and set off by single spaces: {"a", "b"} gives "| a | b |" and a
    // newline.
    std::string text = "|";
    for (const std::string &c : cells)
        text += " " + cell(c) + " |";
    return text + "\n";
}

std::string twoColumnTable(const std::string &left, const std::string &right,
                           const std::vector<std::pair<std::string, std::string>> &rows)
{
    // The heading row, then the separator row that makes it a heading, both columns left-aligned.
    std::string text = tableRow({left, right}) + "|:---|:---|\n";
    for (const auto &[name, value] : rows)
        text += tableRow({name, value});
    return text;
}

// A table of the sources, a row each, a column a field: numbers to the
// right, words to the left.
template <class Source>
std::string fieldTable(const std::vector<Field<Source>> &fields, const std::vector<Source> &sources, bool withUnits)
{
    std::vector<std::string> headings, alignment;
    for (const Field<Source> &field : fields) {
        headings.push_back(labelOf(field));
        // A field of words is left-aligned (:---) and any other field right-aligned (---:), one
        // entry per heading.
        alignment.push_back(field.words ? ":---" : "---:");
    }
    std::string text = tableRow(headings) + tableRow(alignment);
    for (const Source &source : sources) {
        std::vector<std::string> cells;
        for (const Field<Source> &field : fields)
            cells.push_back(withUnits ? fieldText(field, source) : fieldText(field.value(source), ""));
        text += tableRow(cells);
    }
    return text;
}

// A table of name and value, a field a row.
template <class Source>
std::string namedValues(const std::string &left, const std::vector<Field<Source>> &fields, const Source &source)
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (const Field<Source> &field : fields)
        rows.emplace_back(labelOf(field), fieldText(field, source));
    return twoColumnTable(left, words("MarkdownReport", "value"), rows);
}

std::string heading(const Report &report)
{
    // Only the host is escaped with cell; program and version are inserted as they are.
    std::string text =
        "### " + filled(words("MarkdownReport", "%1 %2 on %3"), {report.program, report.version, cell(report.host)}) +
        "\n\n";
    // counted comes from the plan and runs from the runs recorded; %n takes its plural form from
    // counted, so an interruption after 7 of 10 reads "7 of 10 runs".
    const int counted = report.plan.countedRuns();
    const std::string from = utcIsoTimestamp(report.startedAt), to = utcIsoTimestamp(report.endedAt);
    const std::string runs = std::to_string(report.runs.size());
    // Warm-up runs are named in the sentence only when there were any, with their own plural
    // count.
    if (report.plan.warmupRuns > 0)
        text += filled(
            words("MarkdownReport", "Measured from %1 to %2: %3 of %n runs of 10 s, after %4.", nullptr, counted),
            {from, to, runs, words("MarkdownReport", "%n warm-up runs not counted", nullptr, report.plan.warmupRuns)});
    else
        text += filled(words("MarkdownReport", "Measured from %1 to %2: %3 of %n runs of 10 s.", nullptr, counted),
                       {from, to, runs});
    text += "\n\n";
    if (report.interrupted)
        text +=
            filled(words("MarkdownReport", "**Interrupted** after %1 of %n runs.", nullptr, counted), {runs}) + "\n\n";
    return text;
}

class MarkdownFormat final : public ReportFormat {
public:
    const char *name() const override { return "markdown"; }
    const char *extension() const override { return ".md"; }

    std::string document(const Report &report) const override
    {
        // The runs' table comes first, without units in its cells; the per-CPU table, with units,
        // appears only when there are per-CPU series.
        std::string text = heading(report) + fieldTable(runFields(), report.runs, false);
        if (!report.perCpu.empty())
            text += "\n" + fieldTable(cpuSeriesFields(), report.perCpu, true);
        // The sparkline goes into a fenced code block, and only when sparklineLines returns lines.
        if (const std::vector<std::string> lines = sparklineLines(report.runs, report.characterSet); !lines.empty()) {
            text += "\n```\n";
            for (const std::string &line : lines)
                text += line + "\n";
            text += "```\n";
        }
        text += "\n" + namedValues(words("MarkdownReport", "figure"), summaryFields(), report);
        text += "\n" + namedValues(words("MarkdownReport", "condition"), conditionFields(), report.conditions);
        std::vector<std::pair<std::string, std::string>> warnings;
        // Warnings are listed by code with their shown text; with none, a single sentence replaces
        // the table.
        for (const Warning &warning : report.warnings)
            warnings.emplace_back(warning.code, warning.shown);
        if (warnings.empty())
            text += "\n" + words("MarkdownReport", "No warnings.") + "\n";
        else
            text += "\n" + twoColumnTable(words("MarkdownReport", "warning"),
                                          words("MarkdownReport", "what spoils the figure, and what to do"), warnings);
        return text;
    }
};

}  // namespace

const ReportFormat &markdownReportFormat()
{
    // Built once on first use; every caller gets the same object.
    static const MarkdownFormat format;
    return format;
}
