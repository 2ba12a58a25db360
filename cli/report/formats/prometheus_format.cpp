// The figures for Prometheus, in its text exposition format 0.0.4: every
// metric of prometheus_metrics.h, a series a CPU when the runs were taken
// on every CPU.
#include "cli/report/formats/prometheus_exposition.h"

#include <charconv>

#include "cli/report/formats/report_format.h"
#include "cli/output/outside_text.h"
#include "cli/output/utf8_text.h"
#include "cli/report/report_assembly.h"
#include "cli/report/report_fields.h"
#include "cli/words/words.h"

namespace {

// A HELP line's text, the program's own: \\ and \n escaped.
std::string escapedHelp(const std::string &text)
{
    std::string result;
    // Prometheus takes only UTF-8.
    for (char c : validUtf8(text)) {
        if (c == '\\')
            result += "\\\\";
        else if (c == '\n')
            result += "\\n";
        else
            result += c;
    }
    return result;
}

// Fifteen significant digits, all a double holds of a decimal: a percent
// over 100 reads 0.0099, not 0.009899999999999999, and a whole number has
// no decimal point.
std::string number(double value)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return error == std::errc() ? std::string(text, end) : "NaN";
}

std::string sampleLine(const char *name, const MetricLabels &seriesLabels, const MetricSample &sample)
{
    std::string labels;
    for (const MetricLabels *group : {&seriesLabels, &sample.labels})
        for (const auto &[label, value] : *group)
            labels += (labels.empty() ? "" : ",") + label + "=\"" + metricLabelValue(value) + "\"";
    return std::string(name) + (labels.empty() ? "" : "{" + labels + "}") + " " + number(sample.value) + "\n";
}

}  // namespace

std::string prometheusExposition(const std::vector<LabelledSeries> &series)
{
    return prometheusExposition(series, prometheusMetrics());
}

std::string prometheusExposition(const std::vector<LabelledSeries> &series,
                                 const std::vector<PrometheusMetric> &metrics)
{
    std::string text;
    for (const PrometheusMetric &metric : metrics) {
        // A metric's lines stay together, whichever series they come from.
        std::string samples;
        for (const LabelledSeries &one : series)
            for (const MetricSample &sample : metric.samples(one.report))
                samples += sampleLine(metric.name, one.labels, sample);
        text += "# HELP " + std::string(metric.name) + " " + escapedHelp(metric.help) + "\n";
        text += "# TYPE " + std::string(metric.name) + " gauge\n";
        text += samples;
    }
    return text;
}

namespace {

class PrometheusFormat final : public ReportFormat {
public:
    // The Prometheus text format 0.0.4, which it writes; not OpenMetrics,
    // which ends with "# EOF", though it went by that name.
    const char *name() const override { return "prometheus"; }
    const char *formerName() const override { return "openmetrics"; }
    // The node exporter's textfile collector reads *.prom.
    const char *extension() const override { return ".prom"; }

    std::string document(const Report &report) const override
    {
        const WordsInEnglish forScripts;
        const bool atOnce = report.plan.atOnce();
        const std::vector<int> &cpus = atOnce ? report.plan.allCpus : report.plan.eachCpu;
        if (cpus.empty())
            return prometheusExposition({{report, {}}});
        // Taken on every CPU: one series a CPU, told apart by a cpu label;
        // at once, each also labelled with the mode, and the whole
        // processor's figures after them, then with --alone each CPU's
        // alone.
        std::vector<Report> parts;
        for (int cpu : cpus)
            parts.push_back(reportOfCpu(report, cpu));
        std::vector<LabelledSeries> series;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            MetricLabels labels = {{"cpu", std::to_string(cpus[i])}};
            if (atOnce)
                labels.insert(labels.begin(), {"mode", measurementMode(report.plan)});
            series.push_back({parts[i], labels});
        }
        if (!atOnce)
            return prometheusExposition(series);
        const std::vector<LabelledSeries> whole = {{report, {{"mode", measurementMode(report.plan)}}}};
        std::string text = prometheusExposition(series) + prometheusExposition(whole, atOnceMetrics());
        if (report.plan.alone)
            text += prometheusExposition(whole, aloneMetrics());
        return text;
    }
};

}  // namespace

const ReportFormat &prometheusReportFormat()
{
    static const PrometheusFormat format;
    return format;
}
