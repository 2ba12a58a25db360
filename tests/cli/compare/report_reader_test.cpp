#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/compare/compared_pair.h"
#include "cli/compare/formats/comparison_format.h"
#include "cli/report/formats/report_formats.h"
#include "cli/report/report_assembly.h"
#include "cli/compare/report_reader.h"

namespace {

// 2026-12-16T02:50:13Z
constexpr std::time_t EndedAt = 1797389413;

// The whole document of the report in the named format.
std::string rendered(const char *format, const Report &report)
{
    return reportFormatNamed(format)->document(report);
}

// A real report of the program's own making, as JSON.
QJsonObject report(std::vector<std::int32_t> mhz, const char *arithmetic = "x87", std::optional<int> pinned = 1)
{
    MeasurementHeader header;
    header.version = "1.0.0";
    header.host = "bench";
    header.plan.requestedRuns = static_cast<int>(mhz.size());
    header.conditions.arithmetic = arithmetic;
    header.conditions.pinnedCpu = pinned;
    std::vector<RunRecord> runs;
    for (std::int32_t figure : mhz) {
        RunRecord run;
        run.number = static_cast<int>(runs.size()) + 1;
        run.result = {figure * 12'400, figure};
        run.seconds = 10;
        run.evidence.cpuShare = 1;
        runs.push_back(run);
    }
    const Report assembled = assembleReport(header, runs, false, EndedAt);
    return QJsonDocument::fromJson(QByteArray::fromStdString(rendered("json", assembled))).object();
}

QByteArray text(const QJsonObject &object)
{
    return QJsonDocument(object).toJson();
}

}  // namespace

TEST(ReportReader, RefusesWhatIsNotAReport)
{
    const QJsonObject good = report({1000, 1001, 999});
    const auto without = [&](const char *key) {
        QJsonObject spoiled = good;
        spoiled.remove(QLatin1String(key));
        return text(spoiled);
    };
    const auto withRun = [&](const QJsonValue &run) {
        QJsonObject spoiled = good;
        spoiled.insert(QLatin1String("runs"), QJsonArray{run});
        return text(spoiled);
    };
    QJsonObject future = good;
    future.insert(QLatin1String("format"), 2);
    QJsonObject noGovernor = good;
    QJsonObject conditions = noGovernor.value(QLatin1String("conditions")).toObject();
    conditions.remove(QLatin1String("governor"));
    noGovernor.insert(QLatin1String("conditions"), conditions);
    QJsonObject halfRun = good.value(QLatin1String("runs")).toArray()[0].toObject();
    halfRun.insert(QLatin1String("mhz"), 1000.5);
    QJsonObject hugeRun = halfRun;
    hugeRun.insert(QLatin1String("mhz"), 1e19);
    QJsonObject strangeFlag = good.value(QLatin1String("runs")).toArray()[0].toObject();
    strangeFlag.insert(QLatin1String("flags"), QJsonArray{QStringLiteral("busy")});

    struct Case {
        const char *what;
        QByteArray text;
        const char *error;
    };
    const Case cases[] = {
        {"not JSON", "{\"format\": 1,", "not JSON: "},
        {"an array", "[1, 2]", "not a report: not a JSON object"},
        {"another format", text(future), "a report of format 2, this program reads format 1"},
        {"no format", without("format"), "not a report: format is missing"},
        {"no runs key", without("runs"), "not a report: runs is missing"},
        {"a run not an object", withRun(7), "not a report: runs[0] is not an object"},
        {"a figure with a fraction", withRun(halfRun),
         "not a report: runs[0].mhz is not a whole number from 1 to 2147483647"},
        {"a figure no run can give", withRun(hugeRun), "not a report: runs[0].mhz is not a whole number from 1 to"},
        {"a flag of no known code", withRun(strangeFlag), "not a report: runs[0].flags[] holds 'busy'"},
        {"a condition missing", text(noGovernor), "not a report: conditions.governor is missing"},
        {"no run at all", withRun(QJsonValue()).replace("[\n        null\n    ]", "[]"), "a report with no runs"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(readReport(c.text, "r.json", error));
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    std::string error;
    const auto read = readReport(text(good), "r.json", error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->runs.size(), 3u);
    EXPECT_EQ(read->conditions.at("arithmetic"), "x87");
}

TEST(ComparisonReport, CaveatsForConditionsThatChangeTheFigure)
{
    std::string error;
    const auto base = readReport(text(report({1000, 1001, 999, 1000})), "base.json", error);
    const auto other =
        readReport(text(report({1010, 1011, 1009, 1012}, "software model", std::nullopt)), "other.json", error);
    ASSERT_TRUE(base && other) << error;
    const ComparedPair pair = comparedPair(comparedSide(*base, false), comparedSide(*other, false));
    const std::vector<std::string> expected = {
        "arithmetic differs: x87 in base.json, software model in other.json",
        "pinning differs: pinned to CPU 1 in base.json, not pinned in other.json",
    };
    EXPECT_EQ(pair.caveats, expected);
    EXPECT_EQ(pair.comparison.verdict, Verdict::Faster);
    const std::string shown = comparisonFormatNamed("text")->document(ComparisonResult{{pair}, false});
    EXPECT_NE(shown.find("verdict: faster\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("base:  bench, 4 runs, median 1000 equivalent MHz (base.json)"), std::string::npos) << shown;
}
