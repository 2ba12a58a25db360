#include "cli/compare/report_reader.h"

#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/report/formats/json_report.h"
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

    double wholeNumber(const QJsonValue &value, const std::string &what, double lowest)
    {
        if (ok() &&
            (!value.isDouble() || value.toDouble() != std::floor(value.toDouble()) || value.toDouble() < lowest))
            fault = what + " is " +
                    (value.isUndefined()
                         ? "missing"
                         : "not a whole number of " + std::to_string(static_cast<long long>(lowest)) + " or more");
        return value.toDouble();
    }

    void present(const QJsonObject &parent, const char *key, const std::string &where)
    {
        if (ok() && !parent.contains(QLatin1String(key)))
            fault = where + key + " is missing";
    }

private:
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
    if (format.isDouble() && format.toDouble() != JsonReportFormat) {
        error = "a report of format " + QString::number(format.toDouble()).toStdString() +
                ", this program reads format " + std::to_string(JsonReportFormat);
        return std::nullopt;
    }

    std::string fault;
    ReportRules rules(fault);
    ReadReport report;
    report.name = name;
    rules.wholeNumber(format, "format", JsonReportFormat);
    report.host = rules.text(root.value(QLatin1String("host")), "host");
    const QJsonValue interrupted = root.value(QLatin1String("interrupted"));
    if (rules.ok() && !interrupted.isBool())
        fault = "interrupted is not true or false";
    report.interrupted = interrupted.toBool();

    const QJsonArray runs = rules.array(root, "runs", "");
    for (qsizetype i = 0; i < runs.size() && rules.ok(); ++i) {
        const std::string where = "runs[" + std::to_string(i) + "].";
        if (!runs[i].isObject()) {
            fault = "runs[" + std::to_string(i) + "] is not an object";
            break;
        }
        const QJsonObject run = runs[i].toObject();
        ReadReport::Run read;
        read.mhz = rules.wholeNumber(run.value(QLatin1String("mhz")), where + "mhz", 1);
        const QJsonArray flags = rules.array(run, "flags", where);
        for (const QJsonValue &flag : flags)
            rules.text(flag, where + "flags[]");
        read.flagged = !flags.isEmpty();
        const QJsonValue cpu = run.value(QLatin1String("cpu"));
        if (!cpu.isNull())
            read.cpu = static_cast<int>(rules.wholeNumber(cpu, where + "cpu", 0));
        report.runs.push_back(read);
    }

    const QJsonObject conditions = rules.object(root, "conditions", "");
    for (const Field<Conditions> &field : conditionFields()) {
        rules.present(conditions, field.key, "conditions.");
        report.conditions[field.key] = conditionText(conditions.value(QLatin1String(field.key)));
    }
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
