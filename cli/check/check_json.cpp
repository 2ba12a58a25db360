/*
 * Renders check's answer as one indented JSON document from a MachineLook and its findings.
 * Optional readings become JSON null or an empty value, shares become percentages rounded to one
 * decimal, and a layout number at the top tells readers which layout they hold. Process and
 * finding lists become arrays of objects with fixed keys.
 */
#include "cli/check/check_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/stats/rounding.h"
#include "cli/words/words.h"

namespace {

// The version of the document's layout: keys may be added, one is never
// given another meaning.
constexpr int CheckJsonLayout = 1;

// Works for any optional a QJsonValue can be built from, such as bool or int; an empty one gives
// an explicit null, so the key stays in the document.
template <class T> QJsonValue orNull(const std::optional<T> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonValue textOrNull(const std::optional<std::string> &text)
{
    return text ? QJsonValue(QString::fromStdString(*text)) : QJsonValue(QJsonValue::Null);
}

// A share as a percentage to one decimal, or null.
QJsonValue percentOrNull(const std::optional<double> &share)
{
    // E.g. a share of 0.1234 gives 12.34, which roundedTo takes to one decimal.
    return share ? QJsonValue(roundedTo(100 * *share, 1)) : QJsonValue(QJsonValue::Null);
}

QJsonArray cpusOf(const std::vector<int> &cpus)
{
    // E.g. {2, 6} gives the array [2, 6]; an empty list gives [] rather than null.
    QJsonArray array;
    for (int cpu : cpus)
        array.append(cpu);
    return array;
}

}  // namespace

std::string checkJson(const MachineLook &look, const std::vector<Finding> &findings)
{
    // The findings' texts were composed in English too; whatever else is
    // said here is the same in every language.
    const WordsInEnglish forScripts;
    QJsonArray processes, found, load;
    for (const BusyProcess &process : look.busiest)
        processes.append(QJsonObject{
            {QStringLiteral("pid"), process.pid},
            {QStringLiteral("command"), QString::fromStdString(process.command)},
            {QStringLiteral("user"), textOrNull(process.user)},
            {QStringLiteral("cpu_percent"), roundedTo(100 * process.cpuShare, 1)},
        });
    for (const Finding &finding : findings)
        found.append(QJsonObject{
            {QStringLiteral("code"), QString::fromStdString(finding.code)},
            {QStringLiteral("text"), QString::fromStdString(finding.text)},
            {QStringLiteral("blocks"), finding.blocks},
        });
    const Conditions &c = look.conditions;
    // The array is filled only when the readings exist; otherwise the key below is set to null
    // instead of an empty array.
    if (c.loadAverageBefore)
        for (double figure : *c.loadAverageBefore)
            load.append(figure);
    const QJsonObject document{
        {QStringLiteral("format"), CheckJsonLayout},
        {QStringLiteral("ready"), readyFor(findings)},
        {QStringLiteral("cpu"), look.cpu},
        {QStringLiteral("seconds"), roundedTo(look.seconds, 3)},
        {QStringLiteral("processes"), processes},
        {QStringLiteral("load_average"), c.loadAverageBefore ? QJsonValue(load) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("governor"), textOrNull(c.governor)},
        {QStringLiteral("boost"), orNull(look.boost)},
        {QStringLiteral("on_battery"), orNull(c.onBattery)},
        {QStringLiteral("hypervisor"), textOrNull(c.hypervisor)},
        {QStringLiteral("steal_percent"), percentOrNull(look.stealShare)},
        {QStringLiteral("throttle_count_since_boot"),
         look.throttleCountSinceBoot ? QJsonValue(static_cast<qint64>(*look.throttleCountSinceBoot)) : QJsonValue()},
        {QStringLiteral("throttle_events"),
         look.throttleEvents ? QJsonValue(static_cast<qint64>(*look.throttleEvents)) : QJsonValue()},
        {QStringLiteral("siblings"), cpusOf(look.siblings)},
        {QStringLiteral("sibling_busy_percent"), percentOrNull(look.siblingBusyShare)},
        {QStringLiteral("isolated_cpus"), look.isolatedCpus ? QJsonValue(cpusOf(*look.isolatedCpus)) : QJsonValue()},
        {QStringLiteral("findings"), found},
    };
    // The whole object is serialized at once with indentation and returned as bytes in a
    // std::string.
    return QJsonDocument(document).toJson(QJsonDocument::Indented).toStdString();
}
