#include "cli/compare/comparison_report.h"

#include <cstdio>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/measurement/run_statistics.h"

namespace {

// The conditions that change the figure, by their report keys.
const std::pair<const char *, const char *> FigureConditions[] = {
    {"arithmetic", "arithmetic"},
    {"hypervisor", "hypervisor"},
    {"governor", "governor"},
    {"on_battery", "on battery"},
};

std::string formatted(const char *format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string pinning(const ReadReport &report)
{
    const std::string cpu = report.conditions.at("pinned_cpu");
    return cpu == "null" ? "not pinned" : "pinned to CPU " + cpu;
}

std::string runsText(const ComparedSide &side)
{
    std::string text = std::to_string(side.mhz.size()) + (side.mhz.size() == 1 ? " run" : " runs");
    if (side.leftOut > 0)
        text += " (" + std::to_string(side.leftOut) + " flagged left out)";
    return text;
}

std::string sideLine(const char *label, const ComparedSide &side)
{
    return std::string(label) + side.report->host + ", " + runsText(side) + ", median " +
           std::to_string(side.medianMhz) + " equivalent MHz (" + side.report->name + ")\n";
}

bool oneRunASide(const Comparison &comparison)
{
    return comparison.runs.base < 2 && comparison.runs.other < 2;
}

std::string verdictText(const Comparison &comparison)
{
    switch (comparison.verdict) {
    case Verdict::Faster:
        return "faster";
    case Verdict::Slower:
        return "slower";
    case Verdict::NoSignificantDifference:
        return comparison.testAndIntervalDisagree ? "no significant difference (the test and the interval disagree)"
                                                  : "no significant difference";
    case Verdict::TooFewRuns:
        return "too few runs to decide with " + std::to_string(comparison.runs.base) + " and " +
               std::to_string(comparison.runs.other) + " runs: " + std::to_string(comparison.runsNeeded->base) +
               " and " + std::to_string(comparison.runsNeeded->other) + " runs are needed";
    }
    return {};
}

QJsonObject sideJson(const ComparedSide &side)
{
    return QJsonObject{
        {QStringLiteral("file"), QString::fromStdString(side.report->name)},
        {QStringLiteral("host"), QString::fromStdString(side.report->host)},
        {QStringLiteral("runs"), static_cast<qint64>(side.mhz.size())},
        {QStringLiteral("left_out"), static_cast<qint64>(side.leftOut)},
        {QStringLiteral("median_mhz"), static_cast<qint64>(side.medianMhz)},
    };
}

}  // namespace

ComparedSide comparedSide(const ReadReport &report, bool allRuns)
{
    ComparedSide side;
    side.report = &report;
    std::vector<std::int64_t> figures;
    for (const ReadReport::Run &run : report.runs) {
        if (run.flagged && !allRuns) {
            ++side.leftOut;
            continue;
        }
        side.mhz.push_back(run.mhz);
        figures.push_back(static_cast<std::int64_t>(run.mhz));
    }
    if (!figures.empty())
        side.medianMhz = statisticsOf(figures).medianMhz;
    return side;
}

ComparedPair comparedPair(const ComparedSide &base, const ComparedSide &other)
{
    ComparedPair pair{base, other, compareRuns(base.mhz, other.mhz), {}};
    const ReadReport &a = *base.report, &b = *other.report;
    for (const auto &[key, label] : FigureConditions) {
        const std::string &left = a.conditions.at(key), &right = b.conditions.at(key);
        if (left != right)
            pair.caveats.push_back(std::string(label) + " differs: " + left + " in " + a.name + ", " + right + " in " +
                                   b.name);
    }
    if (pinning(a) != pinning(b))
        pair.caveats.push_back("pinning differs: " + pinning(a) + " in " + a.name + ", " + pinning(b) + " in " +
                               b.name);
    for (const ReadReport *report : {&a, &b}) {
        if (report->interrupted)
            pair.caveats.push_back(report->name + " was interrupted after " + std::to_string(report->runs.size()) +
                                   " runs");
        for (const std::string &warning : report->warnings)
            pair.caveats.push_back(report->name + " warned: " + warning);
    }
    return pair;
}

std::string comparisonText(const std::vector<ComparedPair> &pairs)
{
    std::string text;
    for (const ComparedPair &pair : pairs) {
        const Comparison &c = pair.comparison;
        if (!text.empty())
            text += "\n";
        text += sideLine("base:  ", pair.base) + sideLine("other: ", pair.other);
        text += "ratio: " + formatted("%.2f %%", c.ratioPercent()) + " (" + formatted("%+.2f %%", c.changePercent()) +
                "), ";
        text += c.interval
                    ? formatted("%.0f %% interval ", 100 * (1 - c.alpha)) +
                          formatted("%.2f %% to ", 100 * c.interval->low) + formatted("%.2f %%", 100 * c.interval->high)
                    : std::string("no interval with fewer than 2 runs a side");
        text += "\n";
        text += oneRunASide(c)
                    ? std::string("test: none with one run a side")
                    : "test: Mann-Whitney U = " + formatted("%g", c.u) + ", p = " + formatted("%.3g", c.pValue) +
                          (c.method == TestMethod::Exact ? " (exact)" : " (normal approximation)");
        text += "\nverdict: " + verdictText(c) + "\n";
        text += "caveats:";
        text += pair.caveats.empty() ? " none\n" : "\n";
        for (const std::string &caveat : pair.caveats)
            text += "  " + caveat + "\n";
    }
    return text;
}

std::string comparisonJson(const std::vector<ComparedPair> &pairs, bool allRuns)
{
    QJsonArray comparisons;
    for (const ComparedPair &pair : pairs) {
        const Comparison &c = pair.comparison;
        QJsonArray caveats;
        for (const std::string &caveat : pair.caveats)
            caveats.append(QString::fromStdString(caveat));
        const bool tested = !oneRunASide(c);
        comparisons.append(QJsonObject{
            {QStringLiteral("base"), sideJson(pair.base)},
            {QStringLiteral("other"), sideJson(pair.other)},
            {QStringLiteral("ratio"), c.ratio},
            {QStringLiteral("change_percent"), c.changePercent()},
            {QStringLiteral("interval"), c.interval
                                             ? QJsonValue(QJsonObject{{QStringLiteral("low"), c.interval->low},
                                                                      {QStringLiteral("high"), c.interval->high},
                                                                      {QStringLiteral("confidence"), 1 - c.alpha}})
                                             : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("u"), tested ? QJsonValue(c.u) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("p_value"), tested ? QJsonValue(c.pValue) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("method"),
             tested ? QJsonValue(c.method == TestMethod::Exact ? QStringLiteral("exact") : QStringLiteral("asymptotic"))
                    : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("alpha"), c.alpha},
            {QStringLiteral("verdict"), QLatin1String(verdictCode(c.verdict))},
            {QStringLiteral("test_and_interval_disagree"), c.testAndIntervalDisagree},
            {QStringLiteral("runs_needed"),
             c.runsNeeded ? QJsonValue(QJsonObject{{QStringLiteral("base"), static_cast<qint64>(c.runsNeeded->base)},
                                                   {QStringLiteral("other"), static_cast<qint64>(c.runsNeeded->other)}})
                          : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("caveats"), caveats},
        });
    }
    const QJsonObject document{
        {QStringLiteral("format"), 1},
        {QStringLiteral("all_runs"), allRuns},
        {QStringLiteral("comparisons"), comparisons},
    };
    return QJsonDocument(document).toJson(QJsonDocument::Indented).toStdString();
}
