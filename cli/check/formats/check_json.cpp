// check's answer as one JSON document, described in the manual page.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/check/formats/check_format.h"
#include "cli/output/json_values.h"
#include "cli/stats/rounding.h"
#include "cli/words/words.h"

namespace {

// The version of the document's layout: keys may be added, one is never
// given another meaning.
constexpr int CheckJsonLayout = 1;

// A share as a percentage to one decimal, or none.
std::optional<double> percentOf(const std::optional<double> &share)
{
    return share ? std::optional<double>(roundedTo(100 * *share, 1)) : std::nullopt;
}

QJsonDocument checkJson(const CheckAnswer &answer)
{
    // The findings' texts were composed in English too; whatever else is
    // said here is the same in every language.
    const WordsInEnglish forScripts;
    const MachineLook &look = answer.look;
    QJsonArray processes, found;
    for (const BusyProcess &process : look.busiest)
        processes.append(QJsonObject{
            {QStringLiteral("pid"), process.pid},
            {QStringLiteral("command"), jsonValue(process.command)},
            {QStringLiteral("user"), jsonOrNull(process.user)},
            {QStringLiteral("cpu_percent"), roundedTo(100 * process.cpuShare, 1)},
        });
    for (const Finding &finding : answer.findings)
        found.append(QJsonObject{
            {QStringLiteral("code"), jsonValue(finding.code)},
            {QStringLiteral("text"), jsonValue(finding.text)},
            {QStringLiteral("blocks"), finding.blocks},
        });
    const Conditions &c = look.conditions;
    const QJsonObject document{
        {QStringLiteral("format"), CheckJsonLayout},
        {QStringLiteral("ready"), readyFor(answer.findings)},
        {QStringLiteral("cpu"), look.cpu},
        {QStringLiteral("seconds"), roundedTo(look.seconds, 3)},
        {QStringLiteral("processes"), processes},
        {QStringLiteral("load_average"), jsonOrNull(c.loadAverageBefore)},
        {QStringLiteral("governor"), jsonOrNull(c.governor)},
        {QStringLiteral("boost"), jsonOrNull(look.boost)},
        {QStringLiteral("on_battery"), jsonOrNull(c.onBattery)},
        {QStringLiteral("hypervisor"), jsonOrNull(c.hypervisor)},
        {QStringLiteral("steal_percent"), jsonOrNull(percentOf(look.stealShare))},
        {QStringLiteral("throttle_count_since_boot"), jsonOrNull(look.throttleCountSinceBoot)},
        {QStringLiteral("throttle_events"), jsonOrNull(look.throttleEvents)},
        {QStringLiteral("siblings"), jsonValue(look.siblings)},
        {QStringLiteral("sibling_busy_percent"), jsonOrNull(percentOf(look.siblingBusyShare))},
        {QStringLiteral("isolated_cpus"), jsonOrNull(look.isolatedCpus)},
        {QStringLiteral("findings"), found},
    };
    return QJsonDocument(document);
}

}  // namespace

const CheckFormat &checkJsonFormat()
{
    static const JsonFormat<CheckAnswer, checkJson> format;
    return format;
}
