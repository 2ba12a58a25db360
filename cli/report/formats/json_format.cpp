// The one JSON document of a measurement, described key by key in the
// manual page and by its JSON Schema.
#include "cli/report/formats/json_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/measurement/timestamps.h"
#include "cli/report/formats/report_format.h"
#include "cli/report/report.h"
#include "cli/report/report_fields.h"
#include "cli/words/words.h"
#include "core/score.h"

namespace {

// A visitor for FieldValue with one overload per alternative: std::monostate becomes JSON null, a
// 64-bit integer is passed as qint64 so it is not narrowed to int, and each vector becomes an
// array whose items go back through this same visitor.
struct Json {
    QJsonValue operator()(std::monostate) const { return QJsonValue::Null; }
    QJsonValue operator()(const std::string &text) const { return QString::fromStdString(text); }
    QJsonValue operator()(std::int64_t number) const { return static_cast<qint64>(number); }
    QJsonValue operator()(const Decimal &decimal) const { return decimal.value; }
    QJsonValue operator()(bool yes) const { return yes; }
    QJsonValue operator()(const std::vector<Decimal> &list) const { return array(list); }
    QJsonValue operator()(const std::vector<std::string> &list) const { return array(list); }
    // Each process becomes an object with both keys present: a process with no command gets
    // "command": null rather than losing the key, so every item carries the same two keys.
    QJsonValue operator()(const std::vector<ProcessSeconds> &list) const
    {
        QJsonArray items;
        for (const ProcessSeconds &process : list)
            items.append(QJsonObject{
                {QStringLiteral("command"),
                 process.command ? QJsonValue(QString::fromStdString(*process.command)) : QJsonValue(QJsonValue::Null)},
                {QStringLiteral("cpu_seconds"), process.cpuSeconds},
            });
        return items;
    }
    // The interval's bounds are written as integers under low_mhz and high_mhz, with its coverage
    // beside them; bounds of 2980 and 3040 MHz give "low_mhz": 2980 and "high_mhz": 3040.
    QJsonValue operator()(const MedianInterval<std::int64_t> &bounds) const
    {
        return QJsonObject{{QStringLiteral("low_mhz"), static_cast<qint64>(bounds.low)},
                           {QStringLiteral("high_mhz"), static_cast<qint64>(bounds.high)},
                           {QStringLiteral("coverage"), bounds.coverage}};
    }

    // Items are converted by calling this visitor's own operator(), so a vector compiles here only
    // if its element type has an overload above.
    template <class T> QJsonValue array(const std::vector<T> &list) const
    {
        QJsonArray items;
        for (const T &item : list)
            items.append((*this)(item));
        return items;
    }
};

// std::visit dispatches on the alternative the variant holds at run time and picks the matching
// Json overload.
QJsonValue jsonOf(const FieldValue &value)
{
    return std::visit(Json{}, value);
}

// One key per field, from the field's key and its value read from the source; a repeated key keeps
// the later value, as QJsonObject::insert replaces, and QJsonObject keeps its keys sorted, so the
// written order is alphabetical, not the fields' order.
template <class Source> QJsonObject objectOf(const std::vector<Field<Source>> &fields, const Source &source)
{
    QJsonObject object;
    for (const Field<Source> &field : fields)
        object.insert(QLatin1String(field.key), jsonOf(field.value(source)));
    return object;
}

// A second visitor for warning values, which, unlike FieldValue, can hold a double; its vector
// overload is a template that recurses through itself, so nested vectors of these types become
// nested arrays.
struct WarningJson {
    QJsonValue operator()(const std::string &text) const { return QString::fromStdString(text); }
    QJsonValue operator()(std::int64_t number) const { return static_cast<qint64>(number); }
    QJsonValue operator()(double number) const { return number; }
    QJsonValue operator()(bool yes) const { return yes; }
    template <class T> QJsonValue operator()(const std::vector<T> &list) const
    {
        QJsonArray items;
        for (const T &item : list)
            items.append((*this)(item));
        return items;
    }
};

// A warning's values as an object of their names.
QJsonObject valuesOf(const WarningValues &values)
{
    QJsonObject object;
    // A name that occurs twice keeps its later value, since insert replaces.
    for (const auto &[name, value] : values)
        object.insert(QString::fromStdString(name), std::visit(WarningJson{}, value));
    return object;
}

QJsonArray stringsOf(const std::vector<std::string> &texts)
{
    QJsonArray array;
    for (const std::string &text : texts)
        array.append(QString::fromStdString(text));
    return array;
}

// A run as "runs" and "alone_runs" give it.
QJsonArray runsOf(const Report &report, const std::vector<RunRecord> &list)
{
    QJsonArray runs;
    for (const RunRecord &run : list) {
        QJsonObject object = objectOf(runFields(), run);
        // Counted at once, each run says when its thread counted; alone,
        // which run at once it followed.
        if (report.atOnce)
            for (const Field<RunRecord> &field : atOnceMarkFields())
                object.insert(QLatin1String(field.key), jsonOf(field.value(run)));
        runs.append(object);
    }
    return runs;
}

QJsonArray seriesOf(const std::vector<CpuSeries> &list)
{
    QJsonArray series;
    for (const CpuSeries &cpu : list)
        series.append(objectOf(cpuSeriesFields(), cpu));
    return series;
}

QJsonDocument jsonReport(const Report &report)
{
    // The same document in every language: a flag's reasons are composed
    // as the fields are read.
    const WordsInEnglish forScripts;
    QJsonArray eachCpu;
    for (int cpu : report.plan.eachCpu)
        eachCpu.append(cpu);
    // Three arrays kept parallel: a warning's text, code and values go in at the same index, so
    // warnings[i], warning_codes[i] and warning_values[i] describe one warning.
    std::vector<std::string> warnings, codes;
    QJsonArray values;
    for (const Warning &warning : report.warnings) {
        warnings.push_back(warning.text);
        codes.push_back(warning.code);
        values.append(valuesOf(warning.values));
    }
    // Every report has these keys; per_cpu is an empty array when there are no per-CPU series, and
    // interrupted is a plain boolean.
    QJsonObject document{
        {QStringLiteral("format"), JsonReportLayout},
        {QStringLiteral("mode"), QLatin1String(measurementMode(report.plan))},
        {QStringLiteral("version"), QString::fromStdString(report.version)},
        {QStringLiteral("host"), QString::fromStdString(report.host)},
        {QStringLiteral("command_line"), stringsOf(report.commandLine)},
        {QStringLiteral("started_utc"), QString::fromStdString(utcIsoTimestamp(report.startedAt))},
        {QStringLiteral("ended_utc"), QString::fromStdString(utcIsoTimestamp(report.endedAt))},
        {QStringLiteral("reference"),
         QJsonObject{{QStringLiteral("iterations"), ReferenceCount}, {QStringLiteral("mhz"), ReferenceMhz}}},
        {QStringLiteral("requested_runs"), report.plan.requestedRuns},
        {QStringLiteral("warmup_runs"), report.plan.warmupRuns},
        {QStringLiteral("each_cpu"), eachCpu},
        {QStringLiteral("per_cpu"), seriesOf(report.perCpu)},
        {QStringLiteral("interrupted"), report.interrupted},
        {QStringLiteral("runs"), runsOf(report, report.runs)},
        {QStringLiteral("summary"), objectOf(summaryFields(), report)},
        {QStringLiteral("conditions"), objectOf(conditionFields(), report.conditions)},
        {QStringLiteral("warnings"), stringsOf(warnings)},
        {QStringLiteral("warning_codes"), stringsOf(codes)},
        {QStringLiteral("warning_values"), values},
    };
    // Only a measurement on all CPUs at once gains all_cpus and at_once; a report without
    // report.atOnce has neither key at all, not a null.
    if (report.atOnce) {
        QJsonArray allCpus, atOnceRuns;
        for (int cpu : report.atOnce->cpus)
            allCpus.append(cpu);
        for (const AtOnceRun &run : report.atOnceRuns)
            atOnceRuns.append(objectOf(atOnceRunFields(), run));
        QJsonObject atOnce = objectOf(atOnceFields(), report);
        // single_cpu_basis is not among atOnceFields and is added here, after the fields' object
        // is built.
        atOnce.insert(QStringLiteral("single_cpu_basis"), QLatin1String(report.atOnce->singleCpuBasis));
        QJsonArray alone;
        for (const CpuAtOnceAndAlone &row : report.atOnce->alone)
            alone.append(objectOf(atOnceAndAloneFields(), row));
        atOnce.insert(QStringLiteral("alone"), alone);
        atOnce.insert(QStringLiteral("runs"), atOnceRuns);
        QJsonArray siblings;
        // One entry per CPU in atOnce->cpus order; a CPU missing from the siblings map still gets
        // an entry with an empty siblings array, so this list matches all_cpus one for one.
        for (int cpu : report.atOnce->cpus) {
            QJsonArray others;
            if (const auto found = report.atOnce->siblings.find(cpu); found != report.atOnce->siblings.end())
                for (int sibling : found->second)
                    others.append(sibling);
            siblings.append(QJsonObject{{QStringLiteral("cpu"), cpu}, {QStringLiteral("siblings"), others}});
        }
        atOnce.insert(QStringLiteral("cpu_siblings"), siblings);
        document.insert(QStringLiteral("all_cpus"), allCpus);
        document.insert(QStringLiteral("at_once"), atOnce);
        // Only with --alone: a report without is as it was before.
        if (report.plan.alone) {
            document.insert(QStringLiteral("alone_runs"), runsOf(report, report.aloneRuns));
            document.insert(QStringLiteral("alone_per_cpu"), seriesOf(report.alonePerCpu));
        }
    }
    return QJsonDocument(document);
}

}  // namespace

const ReportFormat &jsonReportFormat()
{
    // A function-local static is built once, on the first call, and C++ has that initialisation
    // run once even when threads call at the same time; the reference returned stays valid for the
    // rest of the program.
    static const JsonFormat<Report, jsonReport, ReportFormat> format;
    return format;
}
