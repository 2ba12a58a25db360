// The result of compare as one JSON document, described in the manual
// page.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/compare/compared_pair.h"
#include "cli/compare/formats/comparison_format.h"
#include "cli/words/words.h"

namespace {

// The version of the document's layout: keys may be added, one is never
// given another meaning.
constexpr int ComparisonJsonLayout = 1;

// Maps each reason to its fixed key in the JSON. NoLostCpuTime breaks out to the final return, and
// that return also catches any value outside the enum, so a code is always returned.
const char *figureReasonCode(FigureReason reason)
{
    switch (reason) {
    case FigureReason::Asked:
        return "asked";
    case FigureReason::LostCpuTime:
        return "lost_cpu_time";
    case FigureReason::NoCpuTimeFigure:
        return "no_cpu_time_figure";
    case FigureReason::NoLostCpuTime:
        break;
    }
    return "no_lost_cpu_time";
}

// Writes one side. The cpu key is null for a whole report and set for a per-CPU part. The file key
// is fileName, or the name when fileName is empty; parts copy the whole report's name into
// fileName, so every part of one file reports the same file. The runs key counts the runs taking
// part and left_out those flagged and dropped.
QJsonObject sideJson(const ComparedSide &side)
{
    const ReadReport &report = *side.report;
    return QJsonObject{
        {QStringLiteral("cpu"), report.cpu ? QJsonValue(*report.cpu) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("file"), QString::fromStdString(report.fileName.empty() ? report.name : report.fileName)},
        {QStringLiteral("all_cpus_total"), report.atOnceTotal},
        {QStringLiteral("host"), QString::fromStdString(side.report->host)},
        {QStringLiteral("runs"), static_cast<qint64>(side.mhz.size())},
        {QStringLiteral("left_out"), static_cast<qint64>(side.leftOut)},
        {QStringLiteral("median_mhz"), static_cast<qint64>(side.medianMhz)},
    };
}

// WordsInEnglish is held for the whole function, so the caveatsOf calls inside the loop word every
// caveat in English. It has to exist before that loop runs.
QJsonDocument comparisonJson(const ComparisonResult &result)
{
    // Read by scripts: the caveats in English whatever the locale.
    const WordsInEnglish forScripts;
    QJsonArray comparisons;
    for (const ComparedPair &pair : result.pairs) {
        const Comparison &c = pair.comparison;
        QJsonArray caveats;
        for (const std::string &caveat : caveatsOf(pair))
            caveats.append(QString::fromStdString(caveat));
        // When the pair was not tested, u, p_value and method are all null together. The interval
        // is null on its own when there is none, and its confidence is 1 - alpha, for example 0.95
        // for an alpha of 0.05.
        const bool tested = c.tested();
        QJsonObject comparison{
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
        };
        // Only of reports on all CPUs at once: the others' pairs are as
        // they were before.
        if (pair.base.report->allCpus || pair.other.report->allCpus)
            comparison.insert(QStringLiteral("counted"),
                              pair.base.report->alone ? QStringLiteral("alone") : QStringLiteral("at_once"));
        // The comparisons array keeps the result's pair order, so the first entry matches OTHER 1
        // in the other formats.
        comparisons.append(comparison);
    }
    // The top level gives the layout version, whether flagged runs took part, the figure compared
    // and why it was chosen, then the comparisons. The figure is written as "cpu_time" or "wall".
    const QJsonObject document{
        {QStringLiteral("format"), ComparisonJsonLayout},
        {QStringLiteral("all_runs"), result.allRuns},
        {QStringLiteral("figure"),
         result.figure == RunFigure::CpuTime ? QStringLiteral("cpu_time") : QStringLiteral("wall")},
        {QStringLiteral("figure_reason"), QLatin1String(figureReasonCode(result.reason))},
        {QStringLiteral("comparisons"), comparisons},
    };
    return QJsonDocument(document);
}

}  // namespace

// Keeps one instance, built on the first call, which comparisonFormats lists by address.
// JsonFormat takes comparisonJson as its template argument to produce the document.
const ComparisonFormat &comparisonJsonFormat()
{
    static const JsonFormat<ComparisonResult, comparisonJson> format;
    return format;
}
