// The report as one HTML file that stands alone, to open in a browser or
// attach to a ticket: the figures, the runs in order, their distribution,
// each CPU's median, and every table of the other formats, light or dark.
#include "cli/measurement/timestamps.h"
#include "cli/report/flag_reasons.h"
#include "cli/report/formats/html/distribution_chart.h"
#include "cli/report/formats/html/html_page.h"
#include "cli/report/formats/html/html_text.h"
#include "cli/report/formats/html_cpu_chart.h"
#include "cli/report/formats/html_runs_chart.h"
#include "cli/report/formats/report_format.h"
#include "cli/report/report.h"
#include "cli/report/report_fields.h"

namespace {

std::string lead(const Report &report)
{
    std::string text = "Measured from " + utcIsoTimestamp(report.startedAt) + " to " +
                       utcIsoTimestamp(report.endedAt) + ": " + std::to_string(report.runs.size()) + " of " +
                       std::to_string(report.plan.countedRuns()) + " runs of 10 s";
    if (report.plan.warmupRuns > 0)
        text += ", after " + std::to_string(report.plan.warmupRuns) + " warm-up runs not counted";
    if (!report.plan.eachCpu.empty())
        text += ", on each of " + std::to_string(report.plan.eachCpu.size()) + " CPUs in turn";
    std::string html = element("p", text + ".", "lead");
    if (report.interrupted)
        html += element("p",
                        "Interrupted after " + std::to_string(report.runs.size()) + " of " +
                            std::to_string(report.plan.countedRuns()) + " runs.",
                        "alert");
    std::string command;
    for (const std::string &argument : report.commandLine)
        command += (command.empty() ? "" : " ") + argument;
    return html + "<p>Command: <code>" + escapedHtml(command) + "</code></p>\n";
}

template <class Source>
std::string fieldsTable(const std::string &caption, const std::vector<Field<Source>> &fields, const Source &source)
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (const Field<Source> &field : fields)
        rows.emplace_back(field.label, fieldText(field, source));
    return namedValuesTable(caption, rows);
}

std::string distribution(const Report &report)
{
    LabelledSample sample;
    sample.label = "every counted run";
    for (const RunRecord &run : report.runs) {
        sample.figures.push_back(static_cast<double>(run.result.Mhz));
        sample.flagged.push_back(run.flagged());
        sample.tooltips.push_back("run " + std::to_string(run.number) + ": " + std::to_string(run.result.Mhz) +
                                  " equivalent MHz" +
                                  (run.flagged() ? ", flagged: " + flagReasons(run) : ""));
    }
    if (report.statistics && report.statistics->medianInterval)
        sample.medianInterval = std::pair(static_cast<double>(report.statistics->medianInterval->lowMhz),
                                          static_cast<double>(report.statistics->medianInterval->highMhz));
    return distributionFigure({sample}, "The distribution of the runs",
                              "Each counted run as a point, flagged ones as diamonds; the box spans the quartiles "
                              "with the median across it, the whiskers reach the lowest and the highest run, and "
                              "the bar inside the box is the median's 95 % interval.");
}

std::string warningsSection(const Report &report)
{
    std::vector<std::string> items;
    for (const Warning &warning : report.warnings)
        items.push_back(warning.code + ": " + warning.text);
    return "<h2>Warnings</h2>\n" + itemList(items, "No warnings.");
}

class HtmlFormat final : public ReportFormat {
public:
    const char *name() const override { return "html"; }
    const char *extension() const override { return ".html"; }

    std::string document(const Report &report) const override
    {
        const std::string median =
            report.statistics ? std::to_string(report.statistics->medianMhz) + " equivalent MHz" : "no runs";
        std::string body = element("h1", report.program + " " + report.version + " on " + report.host) + lead(report);
        body += "<h2>Summary</h2>\n" + fieldsTable("The figures of the counted runs", summaryFields(), report);
        if (!report.runs.empty() || !report.warmupRuns.empty())
            body += "<h2>The runs in order</h2>\n" + runsFigure(report);
        if (!report.runs.empty())
            body += "<h2>Distribution</h2>\n" + distribution(report);
        if (!report.perCpu.empty())
            body += "<h2>Each CPU</h2>\n" + perCpuFigure(report.perCpu);
        body += "<h2>Conditions</h2>\n" + fieldsTable("The machine as it was", conditionFields(), report.conditions);
        body += warningsSection(report);
        return htmlPage(report.program + " on " + report.host + ": median " + median, body);
    }
};

}  // namespace

const ReportFormat &htmlReportFormat()
{
    static const HtmlFormat format;
    return format;
}
