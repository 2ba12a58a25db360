#include "cli/compare/report_reader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/report/formats/json_format.h"
#include "cli/report/report_fields.h"

namespace {

// The first rule a report breaks, or nothing.
class ReportRules {
public:
    explicit ReportRules(std::string &fault) : fault(fault) {}

    bool ok() const { return fault.empty(); }

    QJsonObject object(const QJsonObject &parent, const char *key, const std::string &where)
    {
        const QJsonValue value = parent.value(QLatin1String(key));
        if (ok() && !value.isObject())
            fault = where + key + " is " + (value.isUndefined() ? "missing" : "not an object");
        return value.toObject();
    }

    QJsonArray array(const QJsonObject &parent, const char *key, const std::string &where)
    {
        const QJsonValue value = parent.value(QLatin1String(key));
        if (ok() && !value.isArray())
            fault = where + key + " is " + (value.isUndefined() ? "missing" : "not an array");
        return value.toArray();
    }

    std::string text(const QJsonValue &value, const std::string &what)
    {
        if (ok() && !value.isString())
            fault = what + " is " + (value.isUndefined() ? "missing" : "not a string");
        return value.toString().toStdString();
    }

    // A whole number of at least lowest, and at most highest where there
    // is a highest.
    double wholeNumber(const QJsonValue &value, const std::string &what, double lowest,
                       std::optional<double> highest = std::nullopt)
    {
        const double number = value.toDouble();
        if (ok() && (!value.isDouble() || number != std::floor(number) || number < lowest ||
                     (highest && number > *highest)))
            fault = what + " is " +
                    (value.isUndefined() ? "missing"
                                         : "not a whole number " + (highest ? "from " + whole(lowest) + " to " +
                                                                                  whole(*highest)
                                                                            : "of " + whole(lowest) + " or more"));
        return ok() ? number : 0;
    }

    void present(const QJsonObject &parent, const char *key, const std::string &where)
    {
        if (ok() && !parent.contains(QLatin1String(key)))
            fault = where + key + " is missing";
    }

private:
    static std::string whole(double number) { return std::to_string(static_cast<long long>(number)); }

    std::string &fault;
};

std::string conditionText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString().toStdString();
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    if (value.isDouble())
        return QString::number(value.toDouble()).toStdString();
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).toStdString();
    return "null";
}

void readRuns(const QJsonObject &root, ReportRules &rules, std::string &fault, ReadReport &report)
{
    const QJsonArray runs = rules.array(root, "runs", "");
    for (qsizetype i = 0; i < runs.size() && rules.ok(); ++i) {
        const std::string where = "runs[" + std::to_string(i) + "].";
        if (!runs[i].isObject()) {
            fault = "runs[" + std::to_string(i) + "] is not an object";
            return;
        }
        const QJsonObject run = runs[i].toObject();
        RunRecord read;
        read.number = static_cast<int>(i) + 1;
        read.result.Mhz = static_cast<std::int32_t>(
            rules.wholeNumber(run.value(QLatin1String("mhz")), where + "mhz", 1, std::numeric_limits<std::int32_t>::max()));
        for (const QJsonValue &flag : rules.array(run, "flags", where)) {
            const std::string code = rules.text(flag, where + "flags[]");
            const std::optional<RunFlag> known = flagNamed(code);
            if (rules.ok() && !known)
                fault = where + "flags[] holds '" + code + "', not one of " + flagCodes();
            if (known)
                read.flags.push_back(*known);
        }
        report.runs.push_back(read);
    }
}

void readConditions(const QJsonObject &root, ReportRules &rules, ReadReport &report)
{
    const QJsonObject conditions = rules.object(root, "conditions", "");
    for (const Field<Conditions> &field : conditionFields()) {
        rules.present(conditions, field.key, "conditions.");
        report.conditions[field.key] = conditionText(conditions.value(QLatin1String(field.key)));
    }
}

}  // namespace

std::optional<ReadReport> readReport(const QByteArray &text, const std::string &name, std::string &error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = "not JSON: " + parseError.errorString().toStdString() + " at byte " + std::to_string(parseError.offset);
        return std::nullopt;
    }
    if (!document.isObject()) {
        error = "not a report: not a JSON object";
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    const QJsonValue format = root.value(QLatin1String("format"));
    if (format.isDouble() && format.toDouble() != JsonReportLayout) {
        error = "a report of format " + QString::number(format.toDouble()).toStdString() +
                ", this program reads format " + std::to_string(JsonReportLayout);
        return std::nullopt;
    }

    std::string fault;
    ReportRules rules(fault);
    ReadReport report;
    report.name = name;
    rules.wholeNumber(format, "format", JsonReportLayout);
    report.host = rules.text(root.value(QLatin1String("host")), "host");
    const QJsonValue interrupted = root.value(QLatin1String("interrupted"));
    if (rules.ok() && !interrupted.isBool())
        fault = "interrupted is not true or false";
    report.interrupted = interrupted.toBool();
    readRuns(root, rules, fault, report);
    readConditions(root, rules, report);
    rules.object(root, "summary", "");
    for (const QJsonValue &warning : rules.array(root, "warnings", ""))
        report.warnings.push_back(rules.text(warning, "warnings[]"));

    if (!rules.ok()) {
        error = "not a report: " + fault;
        return std::nullopt;
    }
    if (report.runs.empty()) {
        error = "a report with no runs";
        return std::nullopt;
    }
    return report;
}
