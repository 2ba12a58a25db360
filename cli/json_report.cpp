/*
 * Builds the report as one indented JSON object from the run records, their statistics, the
 * machine's conditions and the warnings. The orNull helpers turn each optional field into either
 * its value or a JSON null, so a condition that could not be read still keeps its key. figure
 * passes 64-bit counts through QJsonValue's qint64 constructor.
 */
#include "cli/json_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Serves the optional numbers and booleans that a QJsonValue can hold directly.
template <class T>
QJsonValue orNull(const std::optional<T> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonValue orNull(const std::optional<std::string> &value)
{
    return value ? QJsonValue(QString::fromStdString(*value)) : QJsonValue(QJsonValue::Null);
}

// The three load averages become a three-element array, such as [0.5, 0.4, 0.3].
QJsonValue orNull(const std::optional<std::array<double, 3>> &load)
{
    if (!load)
        return QJsonValue::Null;
    return QJsonArray{(*load)[0], (*load)[1], (*load)[2]};
}

QJsonValue figure(std::int64_t value)
{
    // The explicit cast selects QJsonValue's qint64 overload for std::int64_t, whichever builtin
    // type that is on the platform.
    return QJsonValue(static_cast<qint64>(value));
}

} // namespace

QByteArray jsonReport(const std::string &version, const std::vector<RunRecord> &runs, const RunStatistics &statistics,
                      const Conditions &conditions, const std::vector<std::string> &warnings)
{
    QJsonArray runArray;
    for (const RunRecord &run : runs) {
        // One object per run, in the order of the records.
        runArray.append(QJsonObject{
            {QStringLiteral("iterations"), figure(run.result.Iterations)},
            {QStringLiteral("mhz"), figure(run.result.Mhz)},
            {QStringLiteral("started"), QString::fromStdString(run.started)},
            {QStringLiteral("seconds"), run.seconds},
        });
    }
    // The coefficient of variation becomes null when absent; the MHz figures are always written.
    const QJsonObject summary{
        {QStringLiteral("last_mhz"), figure(statistics.lastMhz)},
        {QStringLiteral("average_mhz"), figure(statistics.averageMhz)},
        {QStringLiteral("median_mhz"), figure(statistics.medianMhz)},
        {QStringLiteral("min_mhz"), figure(statistics.minMhz)},
        {QStringLiteral("max_mhz"), figure(statistics.maxMhz)},
        {QStringLiteral("cv_percent"), orNull(statistics.cvPercent)},
    };
    // arithmetic is a plain string and always present; every other condition may be null.
    const QJsonObject conditionObject{
        {QStringLiteral("cpu_model"), orNull(conditions.cpuModel)},
        {QStringLiteral("logical_cpus"), orNull(conditions.logicalCpus)},
        {QStringLiteral("pinned_cpu"), orNull(conditions.pinnedCpu)},
        {QStringLiteral("load_average_before"), orNull(conditions.loadAverageBefore)},
        {QStringLiteral("load_average_after"), orNull(conditions.loadAverageAfter)},
        {QStringLiteral("governor"), orNull(conditions.governor)},
        {QStringLiteral("on_battery"), orNull(conditions.onBattery)},
        {QStringLiteral("hypervisor"), orNull(conditions.hypervisor)},
        {QStringLiteral("clocksource"), orNull(conditions.clocksource)},
        {QStringLiteral("kernel"), orNull(conditions.kernel)},
        {QStringLiteral("arch"), orNull(conditions.arch)},
        {QStringLiteral("arithmetic"), QString::fromStdString(conditions.arithmetic)},
    };
    QJsonArray warningArray;
    for (const std::string &warning : warnings)
        warningArray.append(QString::fromStdString(warning));

    // The five top-level keys, whose names scripts read.
    const QJsonObject document{
        {QStringLiteral("version"), QString::fromStdString(version)},
        {QStringLiteral("runs"), runArray},
        {QStringLiteral("summary"), summary},
        {QStringLiteral("conditions"), conditionObject},
        {QStringLiteral("warnings"), warningArray},
    };
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}
