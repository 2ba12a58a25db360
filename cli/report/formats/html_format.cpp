// The report as one HTML file that stands alone, to open in a browser or
// attach to a ticket: the figures, the runs in order, their distribution,
// each CPU's median, and every table of the other formats, light or dark.
#include "cli/report/flag_reasons.h"
#include "cli/output/html/distribution_chart.h"
#include "cli/output/html/html_page.h"
#include "cli/output/html/html_text.h"
#include "cli/report/formats/html_cores_chart.h"
#include "cli/report/formats/html_cpu_chart.h"
#include "cli/report/formats/html_runs_chart.h"
#include "cli/report/formats/report_format.h"
#include "cli/report/field_table.h"
#include "cli/report/measured_text.h"
#include "cli/report/report.h"
#include "cli/words/words.h"

namespace {

// Opens the page with the measured summary, an alert when the measurement was interrupted, and the
// command line.
std::string lead(const Report &report)
{
    std::string html = element("p", measuredText(report), "lead");
    if (report.interrupted)
        html +=
            element("p",
                    filled(words("HtmlReport", "Interrupted after %1 of %n runs.", nullptr, report.plan.countedRuns()),
                           {std::to_string(report.runs.size())}),
                    "alert");
    std::string command;
    // Arguments are joined with single spaces and no quoting.
    for (const std::string &argument : report.commandLine)
        command += (command.empty() ? "" : " ") + argument;
    //: %1 is the command line as it was typed.
    return html + "<p>" +
           filled(escapedHtml(words("HtmlReport", "Command: %1")), {"<code>" + escapedHtml(command) + "</code>"}) +
           "</p>\n";
}

std::string distribution(const Report &report)
{
    // figures, flagged and tooltips grow together, so index i in each describes the same run.
    LabelledSample sample;
    sample.label = words("HtmlReport", "every counted run");
    for (const RunRecord &run : report.runs) {
        sample.figures.push_back(static_cast<double>(run.result.Mhz));
        sample.flagged.push_back(run.flagged());
        sample.tooltips.push_back(
            run.flagged() ? filled(words("HtmlReport", "run %1: %2 equivalent MHz, flagged: %3"),
                                   {std::to_string(run.number), std::to_string(run.result.Mhz), flagReasons(run)})
                          : filled(words("HtmlReport", "run %1: %2 equivalent MHz"),
                                   {std::to_string(run.number), std::to_string(run.result.Mhz)}));
    }
    // Without statistics or an interval, the sample carries no interval and the box gets no
    // interval bar.
    if (report.statistics && report.statistics->medianInterval)
        sample.medianInterval = std::pair(static_cast<double>(report.statistics->medianInterval->low),
                                          static_cast<double>(report.statistics->medianInterval->high));
    return distributionFigure({sample}, words("HtmlReport", "The distribution of the runs"),
                              words("HtmlReport",
                                    "Each counted run as a point, flagged ones as diamonds; the box spans "
                                    "the quartiles with the median across it, the whiskers reach the "
                                    "lowest and the highest run, and the bar inside the box is the "
                                    "median's 95 % interval."));
}

// A section's heading, of a text marked in context "HtmlReport".
std::string heading(const char *text)
{
    return element("h2", words("HtmlReport", text)) + "\n";
}

std::string warningsSection(const Report &report)
{
    std::vector<std::string> items;
    for (const Warning &warning : report.warnings)
        items.push_back(warningName(warning.code).value_or(warning.code) + ": " + warning.shown);
    // itemList shows the "No warnings." sentence when the list is empty.
    return heading(SKOROSCHET_WORDS("HtmlReport", "Warnings")) + itemList(items, words("HtmlReport", "No warnings."));
}

class HtmlFormat final : public ReportFormat {
public:
    const char *name() const override { return "html"; }
    const char *extension() const override { return ".html"; }

    // Sections come in a fixed order. The summary, conditions and warnings always appear; the
    // others appear only when their data exists. The runs chart needs any counted or warm-up run,
    // the distribution needs counted runs, each CPU needs perCpu, and the at-once section needs
    // atOnce.
    std::string document(const Report &report) const override
    {
        // The median is used only in the page title, and "no runs" stands in it when there are no
        // statistics.
        const std::string median = report.statistics ? filled(words("HtmlReport", "%1 equivalent MHz"),
                                                              {std::to_string(report.statistics->medianMhz)})
                                                     : words("HtmlReport", "no runs");
        std::string body =
            element("h1", filled(words("HtmlReport", "%1 %2 on %3"), {report.program, report.version, report.host})) +
            lead(report);
        body += heading(SKOROSCHET_WORDS("HtmlReport", "Summary")) +
                htmlTable(namedFieldTable(words("HtmlReport", "The figures of the counted runs"), {}, summaryFields(),
                                          report));
        if (!report.runs.empty() || !report.warmupRuns.empty())
            body += heading(SKOROSCHET_WORDS("HtmlReport", "The runs in order")) + runsFigure(report);
        if (!report.runs.empty())
            body += heading(SKOROSCHET_WORDS("HtmlReport", "Distribution")) + distribution(report);
        if (!report.perCpu.empty())
            body += heading(SKOROSCHET_WORDS("HtmlReport", "Each CPU")) + perCpuFigure(report.perCpu);
        if (report.atOnce)
            body +=
                heading(SKOROSCHET_WORDS("HtmlReport", "All CPUs at once")) + coresFigure(report) +
                htmlTable(namedFieldTable(words("HtmlReport", "The whole processor"), {}, atOnceFields(), report)) +
                htmlTable(fieldTable(words("HtmlReport", "Each run at once"), atOnceRunFields(), report.atOnceRuns)) +
                (report.atOnce->alone.empty() ? std::string()
                                              : htmlTable(fieldTable(words("HtmlReport", "Each CPU at once and alone"),
                                                                     atOnceAndAloneFields(), report.atOnce->alone)));
        body += heading(SKOROSCHET_WORDS("HtmlReport", "Conditions")) +
                htmlTable(namedFieldTable(words("HtmlReport", "The machine as it was"), {}, conditionFields(),
                                          report.conditions));
        body += warningsSection(report);
        return htmlPage(filled(words("HtmlReport", "%1 on %2: median %3"), {report.program, report.host, median}),
                        body);
    }
};

}  // namespace

// A single instance is built on the first call, and every caller gets a reference to it.
const ReportFormat &htmlReportFormat()
{
    static const HtmlFormat format;
    return format;
}
