#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/measurement/run_flags.h"
#include "cli/report/report_fields.h"
#include "cli/report/warnings.h"

namespace {

QJsonObject schema()
{
    QFile file(QStringLiteral(REPORT_SCHEMA));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << REPORT_SCHEMA;
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The node with its reference followed and its descriptions left out: what
// it takes, whatever it says of itself.
QJsonObject rules(const QJsonObject &schema, QJsonObject node)
{
    const QString reference = node.value(QLatin1String("$ref")).toString();
    if (!reference.isEmpty())
        node =
            schema.value(QLatin1String("$defs")).toObject().value(reference.section(QLatin1Char('/'), -1)).toObject();
    node.remove(QLatin1String("description"));
    return node;
}

// Compact, with the keys in order: equal for equal rules, and readable
// where they are not.
std::string text(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

std::string text(const QJsonArray &array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact).toStdString();
}

QJsonObject parsed(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// What the schema must say of a condition of the kind, as the compare
// reader takes it.
QJsonObject rulesOf(ConditionKind kind)
{
    switch (kind) {
    case ConditionKind::Text:
        return parsed(R"({"type": ["string", "null"], "minLength": 1})");
    case ConditionKind::Count:
        return parsed(R"({"type": ["integer", "null"], "minimum": 1})");
    case ConditionKind::CpuNumber:
        return parsed(R"({"type": ["integer", "null"], "minimum": 0})");
    case ConditionKind::LoadAverages:
        return parsed(R"({"oneOf": [
            {"type": "array", "items": {"type": "number", "minimum": 0}, "minItems": 3, "maxItems": 3},
            {"type": "null"}]})");
    case ConditionKind::Truth:
        return parsed(R"({"type": ["boolean", "null"]})");
    case ConditionKind::Arithmetic: {
        QJsonArray names;
        for (const char *name : ArithmeticNames)
            names.append(QLatin1String(name));
        return QJsonObject{{QStringLiteral("enum"), names}};
    }
    }
    return {};
}

}  // namespace

// A condition the program writes but the schema leaves out, or one the
// schema still names after the program dropped it, fails here.
TEST(ReportSchema, DescribesEveryConditionAsItsKind)
{
    const QJsonObject root = schema();
    const QJsonObject conditions =
        root.value(QLatin1String("properties")).toObject().value(QLatin1String("conditions")).toObject();
    const QJsonObject properties = conditions.value(QLatin1String("properties")).toObject();
    QJsonArray keys;
    for (const ConditionField &field : conditionTable()) {
        SCOPED_TRACE(field.key);
        const QString key = QLatin1String(field.key);
        keys.append(key);
        ASSERT_TRUE(properties.contains(key)) << "the schema does not describe it";
        EXPECT_EQ(text(rules(root, properties.value(key).toObject())), text(rulesOf(field.kind)));
    }
    EXPECT_EQ(text(conditions.value(QLatin1String("required")).toArray()), text(keys)) << "required, in report order";
    EXPECT_EQ(properties.keys().size(), keys.size()) << "the schema describes a condition the program never writes";
}

// A code the program writes that the schema does not allow makes a valid
// report fail its schema; one the schema still allows after the program
// dropped it misleads a script's author.
TEST(ReportSchema, AllowsTheCodesTheProgramWrites)
{
    // The enum of the node at the keys' path.
    const auto enumAt = [](QJsonObject node, std::initializer_list<const char *> path) {
        for (const char *key : path)
            node = node.value(QLatin1String(key)).toObject();
        return node.value(QLatin1String("enum")).toArray().toVariantList();
    };
    const QJsonObject root = schema();
    QStringList warnings;
    for (const std::string &code : warningCodes())
        warnings.append(QString::fromStdString(code));
    const struct {
        const char *name;
        QVariantList allowed;
        QStringList written;
    } lists[] = {
        {"warning codes", enumAt(root, {"properties", "warning_codes", "items"}), warnings},
        {"run flags", enumAt(root, {"$defs", "flag"}), QString::fromStdString(flagCodes()).split(QStringLiteral(", "))},
    };
    for (const auto &list : lists) {
        SCOPED_TRACE(list.name);
        QStringList allowed = QVariant(list.allowed).toStringList(), written = list.written;
        ASSERT_FALSE(allowed.isEmpty()) << "the schema lists none";
        allowed.sort();
        written.sort();
        EXPECT_EQ(allowed.join(QLatin1Char(' ')).toStdString(), written.join(QLatin1Char(' ')).toStdString());
    }
}
