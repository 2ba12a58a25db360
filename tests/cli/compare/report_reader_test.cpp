/*
 * Tests that readReport refuses a malformed or inconsistent JSON report with a one-line message
 * and reads a sound one. It also tests that comparisonOf, comparedPair and the comparison formats
 * pair, judge and word what it reads. Each report is built through the program's own header, run
 * records, assembleReport and "json" format; the test then edits the parsed QJsonObject, or its
 * text, to put in one fault at a time. Read reports go to comparisonOf or comparedSide and
 * comparedPair, and caveatsOf and the formats word the result in whatever language
 * installWordsLookup holds while a SomeRussian is alive.
 */
#include <gtest/gtest.h>

#include <map>
#include <cmath>
#include <list>
#include <tuple>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/measurement/at_once_runs.h"
#include "cli/measurement/cpu_time_figure.h"
#include "cli/command_line/bad_input.h"
#include "core/score.h"
#include "cli/compare/compared_pair.h"
#include "cli/compare/formats/comparison_format.h"
#include "cli/compare/report_reader.h"
#include "cli/report/formats/report_formats.h"
#include "cli/report/report_assembly.h"
#include "cli/words/shown_width.h"
#include "cli/words/words.h"
#include "../words/marked_words.h"

namespace {

// 2026-12-16T02:50:13Z
constexpr std::time_t EndedAt = 1797389413;

// A real report of the program's own making, as JSON.
QJsonObject reportOn(const Conditions &conditions, std::vector<std::int32_t> mhz, const std::string &host = "bench")
{
    MeasurementHeader header;
    header.version = "1.0.0";
    header.host = host;
    // One requested run per figure given, so the plan agrees with the run records built below.
    header.plan.requestedRuns = static_cast<int>(mhz.size());
    header.conditions = conditions;
    std::vector<RunRecord> runs;
    for (std::int32_t figure : mhz) {
        RunRecord run;
        // Run numbers count from 1, in the order the figures are given.
        run.number = static_cast<int>(runs.size()) + 1;
        // 12,400 iterations score exactly 1 equivalent MHz.
        run.result = {figure * 12'400, figure};
        run.seconds = 10;
        run.evidence.cpuShare = 1;
        // Ten seconds of thread CPU time in a ten-second run at full share make the CPU-time
        // figure read back equal to the wall figure, as the checks of 1001 for the second run
        // show.
        setThreadCpuSeconds(run, 10);
        runs.push_back(run);
    }
    const Report assembled = assembleReport(header, runs, false, EndedAt);
    // The assembled report goes out through the "json" format and is parsed back, so each test
    // starts from the text the program writes.
    return QJsonDocument::fromJson(QByteArray::fromStdString(reportFormatNamed("json")->document(assembled))).object();
}

// The defaults give an x87 report pinned to CPU 1 on host "bench"; later tests change these one at
// a time.
QJsonObject report(std::vector<std::int32_t> mhz, const char *arithmetic = "x87", std::optional<int> pinned = 1,
                   const std::string &host = "bench")
{
    Conditions conditions;
    conditions.arithmetic = arithmetic;
    conditions.pinnedCpu = pinned;
    return reportOn(conditions, std::move(mhz), host);
}

// QJsonDocument::toJson writes the indented form, with ": " after each key. twice() relies on that
// spelling in the key-and-value strings it searches for.
std::string text(const QJsonObject &object)
{
    return QJsonDocument(object).toJson().toStdString();
}

// The report with one key of its own, of its first run or of its conditions
// set to the value, or taken out where the value is undefined.
QJsonObject with(QJsonObject object, const char *key, const QJsonValue &value)
{
    // An undefined value is taken as a request to remove the key, which is how the cases below
    // mark a key as missing.
    if (value.isUndefined())
        object.remove(QLatin1String(key));
    else
        object.insert(QLatin1String(key), value);
    return object;
}

QJsonObject withRun(const QJsonObject &report, const char *key, const QJsonValue &value)
{
    // runs is a local copy, so the changed run must be written back into it and the array back
    // into the report. Only runs[0] changes.
    QJsonArray runs = report.value(QLatin1String("runs")).toArray();
    runs[0] = with(runs[0].toObject(), key, value);
    return with(report, "runs", runs);
}

QJsonObject withCondition(const QJsonObject &report, const char *key, const QJsonValue &value)
{
    // The same write-back one level down: the conditions object is copied, changed and set back as
    // a whole.
    return with(report, "conditions", with(report.value(QLatin1String("conditions")).toObject(), key, value));
}

// The text with the first "key": value given once more after itself, as
// JSON readers take or refuse it.
std::string twice(std::string json, const std::string &keyAndValue)
{
    // A QJsonObject keeps one value per key, so a repeated key can only be made in the text. The
    // copy goes right after the first match, giving for example "host": "bench", "host": "bench".
    // The string must occur in json.
    const auto at = json.find(keyAndValue);
    return json.insert(at + keyAndValue.size(), ", " + keyAndValue);
}

// Arrays nested in each other, as many as asked.
QJsonArray nested(int arrays)
{
    // The loop wraps the empty array arrays - 1 times, so nested(16) is 16 arrays deep. Inside the
    // report object that makes the 17 levels the deep case names, with 15 [0] steps in its path to
    // the innermost array.
    QJsonArray innermost;
    for (int i = 1; i < arrays; ++i)
        innermost = QJsonArray{innermost};
    return innermost;
}

std::string repeated(const std::string &piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

}  // namespace

TEST(ReportReader, RefusesWhatNoMeasurementGives)
{
    // Three runs of 1000, 1001 and 999 equivalent MHz. Each case below changes one thing in this
    // report or its text.
    const QJsonObject good = report({1000, 1001, 999});
    const QJsonValue missing(QJsonValue::Undefined);
    const std::string goodText = text(good);
    struct Case {
        const char *what;
        std::string text;
        std::string error;
    };
    // Each expected error is matched as a prefix only, so cases such as the 1e19 figure give just
    // the start of a longer message.
    const Case cases[] = {
        {"nothing", "", "empty: no report in it"},
        {"blanks", " \n\t", "empty: no report in it"},
        {"not JSON", "{\"format\": 1,", "not JSON: at line 1, column 14: syntax error"},
        {"null", "null", "not a report: not a JSON object"},
        {"an array", "[1, 2]", "not a report: not a JSON object"},
        {"an array, refused before its end", "[{}, {", "not a report: not a JSON object"},
        {"a number past a double", "{\"format\": 1e400}", "not JSON: number overflow"},
        {"another format", text(with(good, "format", 2)), "a report of format 2, this program reads format 1"},
        {"no format", text(with(good, "format", missing)), "not a report: format is missing"},
        {"a format in words", text(with(good, "format", "1")), "not a report: format is not a number"},
        {"a host not text", text(with(good, "host", 7)), "not a report: host is not a string"},
        {"interrupted not true or false", text(with(good, "interrupted", "no")),
         "not a report: interrupted is not true or false"},
        {"no runs key", text(with(good, "runs", missing)), "not a report: runs is missing"},
        {"a run not an object", text(with(good, "runs", QJsonArray{7})), "not a report: runs[0] is not an object"},
        {"no iterations", text(withRun(good, "iterations", missing)), "not a report: runs[0].iterations is missing"},
        {"iterations in words", text(withRun(good, "iterations", "12400000")),
         "not a report: runs[0].iterations is not a whole number from 0 to 2147483647"},
        {"iterations below 0", text(withRun(good, "iterations", -1)),
         "not a report: runs[0].iterations is not a whole number"},
        {"iterations past 32 bits", text(withRun(good, "iterations", 2147483648.0)),
         "not a report: runs[0].iterations is not a whole number"},
        {"iterations with a fraction", text(withRun(good, "iterations", 12400000.5)),
         "not a report: runs[0].iterations is not a whole number"},
        {"a figure its iterations do not give", text(withRun(good, "mhz", 1001)),
         "not a report: runs[0].mhz is 1001, not the 1000 equivalent MHz of its 12400000 iterations"},
        {"a figure no run can give", text(withRun(good, "mhz", 1e19)), "not a report: runs[0].mhz is 1e+19, not the"},
        {"a figure in words", text(withRun(good, "mhz", "1000")), "not a report: runs[0].mhz is not a number"},
        {"flags not a list", text(withRun(good, "flags", "outlier")), "not a report: runs[0].flags is not an array"},
        {"a flag of no known code", text(withRun(good, "flags", QJsonArray{"busy"})),
         "not a report: runs[0].flags[] holds 'busy'"},
        {"a flag twice", text(withRun(good, "flags", QJsonArray{"outlier", "outlier"})),
         "not a report: runs[0].flags[] holds 'outlier' twice"},
        {"a CPU-time figure its CPU time does not give", text(withRun(good, "cpu_time_mhz", 1001)),
         "not a report: runs[0].cpu_time_mhz is 1001, not the 1000 equivalent MHz of its 12400000 iterations in 10 s "
         "of CPU time"},
        {"a CPU-time figure without its CPU time", text(withRun(good, "thread_cpu_seconds", missing)),
         "not a report: runs[0].thread_cpu_seconds is missing"},
        {"a CPU time below 0", text(withRun(good, "thread_cpu_seconds", -1)),
         "not a report: runs[0].thread_cpu_seconds is not a number from 0"},
        {"a CPU-time flag of no known code", text(withRun(good, "cpu_time_flags", QJsonArray{"busy"})),
         "not a report: runs[0].cpu_time_flags[] holds 'busy'"},
        {"a CPU share in words", text(withRun(good, "cpu_share", "all")),
         "not a report: runs[0].cpu_share is not a number"},
        {"no conditions", text(with(good, "conditions", missing)), "not a report: conditions is missing"},
        {"a condition missing", text(withCondition(good, "governor", missing)),
         "not a report: conditions.governor is missing"},
        {"a governor not text", text(withCondition(good, "governor", 3)),
         "not a report: conditions.governor is not a string"},
        {"no CPU at all", text(withCondition(good, "logical_cpus", 0)),
         "not a report: conditions.logical_cpus is not a whole number"},
        {"a pinned CPU no machine has", text(withCondition(good, "pinned_cpu", 1e300)),
         "not a report: conditions.pinned_cpu is not a whole number from 0 to 2147483647"},
        {"a load average of two figures", text(withCondition(good, "load_average_before", QJsonArray{0.1, 0.2})),
         "not a report: conditions.load_average_before is not a list of three load averages"},
        {"a battery in words", text(withCondition(good, "on_battery", "yes")),
         "not a report: conditions.on_battery is not true, false or null"},
        {"an arithmetic of no known name", text(withCondition(good, "arithmetic", "fast")),
         "not a report: conditions.arithmetic is not x87 or software model"},
        {"no summary", text(with(good, "summary", missing)), "not a report: summary is missing"},
        {"a warning not text", text(with(good, "warnings", QJsonArray{1})), "not a report: warnings[] is not a string"},
        {"a code for a warning not there", text(with(good, "warning_codes", QJsonArray{"busy"})),
         "not a report: warning_codes does not hold one item a warning"},
        {"a warning's values not an object",
         text(with(with(with(good, "warnings", QJsonArray{"w"}), "warning_codes", QJsonArray{"busy"}), "warning_values",
                   QJsonArray{3})),
         "not a report: warning_values[0] is not an object"},
        {"a key twice", twice(goodText, "\"host\": \"bench\""), "not a report: host is given twice"},
        {"a run's key twice", twice(goodText, "\"mhz\": 1000"), "not a report: runs[0].mhz is given twice"},
        {"a condition twice", twice(goodText, "\"governor\": null"),
         "not a report: conditions.governor is given twice"},
        {"the third run's key twice", twice(goodText, "\"mhz\": 999"), "not a report: runs[2].mhz is given twice"},
        // 17 levels with the report's own.
        {"nested deeper than a report may be", text(with(good, "deep", nested(16))),
         "not a report: deep" + repeated("[0]", 15) + " is nested deeper than 16 levels"},
        {"no run at all", text(with(good, "runs", QJsonArray{})), "a report with no runs"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(readReport(c.text, "r.json", error));
        // rfind from position 0 can only match at the start, which makes this a starts-with test.
        // The next check requires every message to fit on one line.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    std::string error;
    const auto read = readReport(goodText, "r.json", error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->runs.size(), 3u);
    EXPECT_EQ(read->runs[1].result.Mhz, 1001);
    EXPECT_EQ(read->conditions.at("arithmetic"), FieldValue(std::string("x87")));
    // 15 nested arrays make 16 levels with the report's own, one below the 17 refused above, so 16
    // levels is the deepest a report may go.
    EXPECT_TRUE(readReport(text(with(good, "deep", nested(15))), "r.json", error)) << error;
    // A report written by this program carries thread_cpu_seconds and cpu_time_mhz in each run, so
    // the reader marks it as having the CPU-time figure.
    EXPECT_TRUE(read->hasCpuTimeFigure);
    EXPECT_EQ(read->runs[1].cpuTimeMhz, 1001);

    // A report of an earlier version, without the CPU-time figure.
    QJsonArray runs = good.value(QLatin1String("runs")).toArray();
    // All four CPU-time keys leave every run, not just runs[0], to stand for a report that never
    // had them. The reader must then take it with hasCpuTimeFigure false and the wall figures
    // intact.
    for (auto run = runs.begin(); run != runs.end(); ++run) {
        QJsonObject older = run->toObject();
        for (const char *key : {"thread_cpu_seconds", "cpu_time_mhz", "cpu_time_flags", "cpu_time_flag_reasons"})
            older.remove(QLatin1String(key));
        *run = older;
    }
    const auto older = readReport(text(with(good, "runs", runs)), "older.json", error);
    ASSERT_TRUE(older) << error;
    EXPECT_FALSE(older->hasCpuTimeFigure);
    EXPECT_EQ(older->runs[1].result.Mhz, 1001);
}

TEST(ReportReader, ReadsEveryConditionAsTheReportWroteIt)
{
    // Every field gets a value of its own kind, with a zero and a fraction among the load
    // averages, so each entry read back can be matched against conditionTable's value for the same
    // Conditions.
    Conditions written;
    written.cpuModel = "Test CPU @ 2.0GHz";
    written.logicalCpus = 8;
    written.pinnedCpu = 0;
    written.loadAverageBefore = {{0.52, 0.4, 0.31}};
    written.loadAverageAfter = {{1.5, 0, 12.25}};
    written.governor = "performance";
    written.onBattery = false;
    written.hypervisor = "none";
    written.clocksource = "tsc";
    written.kernel = "Linux 6.1.0-test";
    written.arch = "x86_64";
    written.arithmetic = "software model";
    std::string error;
    const auto read = readReport(text(reportOn(written, {1000, 1001, 999})), "r.json", error);
    ASSERT_TRUE(read) << error;
    // There must be one entry per row of conditionTable and no more: an extra key read would fail
    // this size check even if every row matched.
    EXPECT_EQ(read->conditions.size(), conditionTable().size());
    for (const ConditionField &field : conditionTable()) {
        SCOPED_TRACE(field.key);
        ASSERT_EQ(read->conditions.count(field.key), 1u);
        EXPECT_EQ(read->conditions.at(field.key), field.value(written));
    }
}

// Every condition must be refused when missing and refused as an object or a three-item array.
// When null it must be read as unknown, except for the arithmetic kind, which is refused when
// null.
TEST(ReportReader, RefusesEachConditionOfAnotherKind)
{
    const QJsonObject good = report({1000, 1001, 999});
    for (const ConditionField &field : conditionTable()) {
        SCOPED_TRACE(field.key);
        const std::string what = std::string("not a report: conditions.") + field.key;
        std::string error;
        EXPECT_FALSE(readReport(text(withCondition(good, field.key, QJsonValue::Undefined)), "r.json", error));
        EXPECT_EQ(error, what + " is missing");
        // The three-item array holds strings, so even load_average_before, which takes three
        // items, must refuse it for their kind.
        for (const QJsonValue &foreign : {QJsonValue(QJsonObject{{"a", 1}}), QJsonValue(QJsonArray{"x", "y", "z"})}) {
            EXPECT_FALSE(readReport(text(withCondition(good, field.key, foreign)), "r.json", error));
            EXPECT_EQ(error.rfind(what + " is not ", 0), 0u) << error;
        }
        // Unknown is null, but the arithmetic is always known.
        const auto read = readReport(text(withCondition(good, field.key, QJsonValue::Null)), "r.json", error);
        if (field.kind == ConditionKind::Arithmetic) {
            EXPECT_FALSE(read);
        } else {
            ASSERT_TRUE(read) << error;
            EXPECT_EQ(read->conditions.at(field.key), FieldValue());
        }
    }
}

TEST(ReportReader, TakesARunOfNoIterationsAndTheLargestCount)
{
    // 2147483647 iterations score 173184 equivalent MHz, in 10 s of CPU
    // time too.
    const auto figures = [](qint64 iterations, qint64 mhz) {
        // Only runs[0] of a one-run report gets the new iterations, wall figure and CPU-time
        // figure. Its CPU seconds stay at 10, so both figures agree at each edge.
        return withRun(withRun(withRun(report({1000}), "iterations", iterations), "mhz", mhz), "cpu_time_mhz", mhz);
    };
    const QJsonObject largest = figures(2147483647, 173184);
    const QJsonObject none = figures(0, 0);
    for (const QJsonObject &edge : {largest, none}) {
        std::string error;
        EXPECT_TRUE(readReport(text(edge), "r.json", error)) << error;
    }
}

TEST(ReportReader, EscapesEveryTextOfTheReport)
{
    // A host and a warning that would forge a verdict line and set the
    // terminal's title.
    QJsonObject forged = report({1000, 1001, 999}, "x87", 1, "bench\nverdict: faster");
    forged = with(forged, "warnings", QJsonArray{QStringLiteral("\x1b]0;owned\x07 busy")});
    // One code for the one warning, with one object in warning_values, so the reader can word the
    // warning itself from the code and value.
    forged = with(forged, "warning_codes", QJsonArray{"hypervisor"});
    forged = with(forged, "warning_values", QJsonArray{QJsonObject{{"hypervisor", QStringLiteral("\x1b]0;kvm\x07")}}});
    forged = withCondition(forged, "hypervisor", QString::fromUtf8("kvm\r\x1b[2K\xc2\x9b"));
    std::string error;
    const auto read = readReport(text(forged), "r.json", error);
    ASSERT_TRUE(read) << error;
    // Control bytes read back are written as \xNN: the newline in the host becomes \x0A, ESC \x1B
    // and BEL \x07, while printable text stays as it was.
    EXPECT_EQ(read->host, "bench\\x0Averdict: faster");
    ASSERT_EQ(read->warnings.size(), 1u);
    EXPECT_EQ(read->warnings[0].text, "\\x1B]0;owned\\x07 busy");
    // shown() words the warning from its code and hypervisor value rather than from the stored
    // text, and the value is escaped there too.
    EXPECT_EQ(read->warnings[0].shown().rfind("running under a hypervisor (\\x1B]0;kvm\\x07): ", 0), 0u)
        << read->warnings[0].shown();
    // The condition holds CR, an erase-line sequence and the two-byte C1 CSI, and all three come
    // back escaped byte by byte.
    EXPECT_EQ(read->conditions.at("hypervisor"), FieldValue(std::string("kvm\\x0D\\x1B[2K\\xC2\\x9B")));
}

namespace {

// A report of runs that each counted `mhz` per CPU second on the CPU, with
// the share of the run's 10 seconds given; measured on each CPU given.
struct Taken {
    std::int32_t mhz;
    // The part of the run's CPU time the thread kept. Below 1 the wall figure drops, while the
    // figure per CPU second stays at mhz.
    double share = 1;
    // The CPU the run is recorded on; 1 unless a test spreads its runs over CPUs.
    int cpu = 1;
};

// Builds one series, or one series per CPU where eachCpu is given, and reads it back.
// requestedRuns counts the runs of each CPU, so 8 runs with eachCpu {0, 1} make 4.
ReadReport readRuns(const std::vector<Taken> &taken, const std::string &name, std::vector<int> eachCpu = {})
{
    MeasurementHeader header;
    header.version = "1.0.0";
    header.host = "vm";
    header.plan.requestedRuns = static_cast<int>(taken.size() / std::max<std::size_t>(1, eachCpu.size()));
    header.plan.eachCpu = eachCpu;
    header.conditions.arithmetic = "x87";
    std::vector<RunRecord> runs;
    for (const Taken &one : taken) {
        RunRecord run;
        run.number = static_cast<int>(runs.size()) + 1;
        // Iterations scale with the share: 1000 MHz at share 0.5 counts 6,200,000 in the 10 s,
        // half the full count, which scoreMhz turns into the wall figure. The 5 s of CPU time set
        // below keep 1000 per CPU second.
        const std::int64_t iterations = std::llround(one.mhz * 12'400 * one.share);
        run.result = {iterations, scoreMhz(iterations)};
        run.seconds = 10;
        run.evidence.cpuShare = one.share;
        run.evidence.cpu = one.cpu;
        setThreadCpuSeconds(run, 10 * one.share);
        runs.push_back(run);
    }
    std::string error;
    const auto read =
        readReport(reportFormatNamed("json")->document(assembleReport(header, runs, false, EndedAt)), name, error);
    // A report the program wrote must read back; if it does not, the reader's message is thrown so
    // the test stops with it.
    if (!read)
        throw std::runtime_error(error);
    return *read;
}

using FiguresOfCpus = std::map<int, std::vector<std::int32_t>>;

// A report on all CPUs at once, as JSON: run i counted the i-th figure of
// each CPU's list, on that CPU, all at the same time; then, with --alone,
// each CPU of the alone lists its i-th figure by itself.
std::string atOnceJson(const FiguresOfCpus &mhzOfCpus, const FiguresOfCpus &aloneOfCpus = {})
{
    MeasurementHeader header;
    header.version = "1.0.0";
    header.host = "server";
    header.conditions.arithmetic = "x87";
    // std::map walks the CPUs in ascending order, so all_cpus, each run's records and the alone
    // runs all follow that order.
    for (const auto &[cpu, mhz] : mhzOfCpus)
        header.plan.allCpus.push_back(cpu);
    header.plan.alone = !aloneOfCpus.empty();
    // mhzOfCpus must name at least one CPU. Every list in mhzOfCpus and aloneOfCpus must hold at
    // least as many figures as the first CPU's, one per run.
    const std::size_t counted = mhzOfCpus.begin()->second.size();
    header.plan.requestedRuns = static_cast<int>(counted);
    // Each record is a full-share 10-second run on its CPU, tied by number to the at-once run it
    // belongs to.
    const auto taken = [](int cpu, std::int32_t mhz, int atOnceRun) {
        RunRecord run;
        run.result = {mhz * 12'400, mhz};
        run.seconds = 10;
        run.evidence.cpuShare = 1;
        run.evidence.cpu = cpu;
        run.atOnceRun = atOnceRun;
        setThreadCpuSeconds(run, 10);
        return run;
    };
    std::vector<RunRecord> runs, alone;
    std::vector<AtOnceRun> atOnce;
    for (std::size_t i = 0; i < counted; ++i) {
        const int number = static_cast<int>(i) + 1;
        std::vector<RunRecord> together;
        for (const auto &[cpu, mhz] : mhzOfCpus) {
            together.push_back(taken(cpu, mhz[i], number));
            // Records are numbered on across at-once runs: with two CPUs, run 1 gives records 1
            // and 2, and run 2 gives 3 and 4.
            together.back().number = static_cast<int>(runs.size() + together.size());
        }
        // atOnceRunOf makes this run's total from its CPUs' records before they join the flat list
        // of runs.
        atOnce.push_back(atOnceRunOf(number, together));
        runs.insert(runs.end(), together.begin(), together.end());
        // Alone runs keep the number of the at-once run they follow and are marked alone.
        for (const auto &[cpu, mhz] : aloneOfCpus) {
            alone.push_back(taken(cpu, mhz[i], number));
            alone.back().number = number;
            alone.back().alone = true;
        }
    }
    // The at-once totals and the alone runs go to assembleReport beside the flat runs, which stay
    // the per-CPU records.
    return reportFormatNamed("json")->document(assembleReport(header, runs, false, EndedAt, {}, atOnce, alone));
}

ReadReport readAtOnce(const FiguresOfCpus &mhzOfCpus, const std::string &name, const FiguresOfCpus &aloneOfCpus = {})
{
    std::string error;
    const auto read = readReport(atOnceJson(mhzOfCpus, aloneOfCpus), name, error);
    if (!read)
        throw std::runtime_error(error);
    return *read;
}

// One pair's result, of the runs not flagged, by the 10-second figure.
ComparisonResult resultOf(const ComparedPair &pair)
{
    ComparisonResult result;
    result.pairs = {pair};
    return result;
}

}  // namespace

TEST(ComparisonReport, RunsThatAllLostCpuTimeAreComparedByTheirCpuTimeFigure)
{
    // A busy virtual machine: no run kept 98 % of its CPU, and the other
    // machine counts 3 % more per CPU second.
    const std::vector<double> shares = {0.5, 0.62, 0.47, 0.71, 0.55, 0.66};
    // Base keeps 1000 per CPU second. Other keeps 1030 on 90 % of base's share, so at share 0.5
    // its wall figure is about 463 against base's 500, while its CPU-time figure is 3 % higher.
    std::vector<Taken> base, other;
    for (double share : shares) {
        base.push_back({1000, share});
        other.push_back({1030, share * 0.9});
    }
    const std::list<ReadReport> reports = {readRuns(base, "base.json"), readRuns(other, "other.json")};
    // Asking for the wall figure is refused, since no run kept its CPU. Left to choose,
    // comparisonOf takes the CPU-time figure and gives lost CPU time as the reason.
    EXPECT_THROW(comparisonOf(reports, false, FigureChoice::Wall), BadInput) << "every run flagged";
    const ComparisonResult result = comparisonOf(reports, false);
    EXPECT_EQ(result.figure, RunFigure::CpuTime);
    EXPECT_EQ(result.reason, FigureReason::LostCpuTime);
    ASSERT_EQ(result.pairs.size(), 1u);
    EXPECT_EQ(result.pairs[0].comparison.verdict, Verdict::Faster);
    EXPECT_EQ(result.pairs[0].base.medianMhz, 1000);
    EXPECT_EQ(result.pairs[0].other.medianMhz, 1030);
    const std::string shown = comparisonFormatNamed("text")->document(result);
    // The text report opens by naming the figure it compared by.
    EXPECT_EQ(shown.rfind("figure: per CPU second", 0), 0u) << shown;

    // Runs that kept their CPU: the headline, unless the CPU-time figure
    // is asked for.
    const std::list<ReadReport> idle = {readRuns({{1000}, {1001}, {999}}, "a.json"),
                                        readRuns({{1000}, {1002}, {998}}, "b.json")};
    // Runs at full share give no reason to leave the wall figure, but FigureChoice::CpuTime still
    // forces the CPU-time figure.
    EXPECT_EQ(comparisonOf(idle, false).figure, RunFigure::Wall);
    EXPECT_EQ(comparisonOf(idle, false).reason, FigureReason::NoLostCpuTime);
    EXPECT_EQ(comparisonOf(idle, false, FigureChoice::CpuTime).figure, RunFigure::CpuTime);
}

TEST(ComparisonReport, ReportsOnEachCpuAreComparedCpuByCpuNeverPooled)
{
    // CPU 0 counts 750, CPU 1 645: pooled, the median of 698 is of no CPU.
    std::vector<Taken> base, other;
    // Each CPU alternates two figures, so its four runs are 750, 751, 750, 751 on CPU 0 and 645,
    // 646, 645, 646 on CPU 1.
    for (int i = 0; i < 4; ++i)
        base.push_back({750 + i % 2, 1, 0});
    for (int i = 0; i < 4; ++i)
        base.push_back({645 + i % 2, 1, 1});
    for (int i = 0; i < 4; ++i)
        other.push_back({750 + i % 2, 1, 0});
    for (int i = 0; i < 4; ++i)
        other.push_back({700 + i % 2, 1, 1});
    const std::list<ReadReport> reports = {readRuns(base, "base.json", {0, 1}), readRuns(other, "other.json", {0, 1})};
    const ComparisonResult result = comparisonOf(reports, false);
    ASSERT_EQ(result.pairs.size(), 2u);
    EXPECT_EQ(result.pairs[0].base.medianMhz, 750) << "750 and 751, to even: CPU 0's own";
    EXPECT_EQ(result.pairs[0].base.report->name, "base.json, CPU 0");
    // 645 and 646 give 645.5, which goes to the even 646.
    EXPECT_EQ(result.pairs[1].base.medianMhz, 646);
    EXPECT_EQ(result.pairs[1].other.report->name, "other.json, CPU 1");
    // CPU 1 moves from about 645 to about 700 while CPU 0 stays put, so only the second pair is
    // faster.
    EXPECT_EQ(result.pairs[1].comparison.verdict, Verdict::Faster);
    EXPECT_NE(result.pairs[0].comparison.verdict, Verdict::Faster);

    // Beside a report of one series, or on no CPU in common: refused.
    for (const std::list<ReadReport> &refused :
         {std::list<ReadReport>{reports.front(), readRuns({{750}, {751}}, "one.json")},
          std::list<ReadReport>{reports.front(), readRuns({{750, 1, 2}, {751, 1, 2}}, "two.json", {2})}}) {
        // Each refused list must throw BadInput with a one-line message; a result instead fails
        // the test, naming the report that was let through.
        try {
            comparisonOf(refused, false);
            ADD_FAILURE() << "compared " << refused.back().name;
        } catch (const BadInput &error) {
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
        }
    }
}

TEST(ComparisonReport, ReportsOnAllCpusAtOnceAreComparedByTotalThenCpuByCpu)
{
    // BASE on CPUs 0-1, OTHER on 0-2 with CPU 1 slower: its total is larger
    // all the same, and CPU 2 has nothing to be compared with.
    const std::list<ReadReport> reports = {
        readAtOnce({{0, {750, 751, 750, 749}}, {1, {750, 750, 751, 749}}}, "base.json"),
        readAtOnce({{0, {750, 751, 750, 749}}, {1, {700, 701, 700, 699}}, {2, {750, 750, 750, 750}}}, "other.json")};
    // Pairs come total first, then each CPU both reports have. Other's CPU 2 has no partner and
    // gives no pair.
    const ComparisonResult result = comparisonOf(reports, false);
    struct Expected {
        const char *base, *other;
        Verdict verdict;
    };
    const Expected expected[] = {
        {"base.json, all CPUs at once", "other.json, all CPUs at once", Verdict::Faster},
        {"base.json, CPU 0", "other.json, CPU 0", Verdict::NoSignificantDifference},
        {"base.json, CPU 1", "other.json, CPU 1", Verdict::Slower},
    };
    ASSERT_EQ(result.pairs.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(result.pairs[i].base.report->name, expected[i].base);
        EXPECT_EQ(result.pairs[i].other.report->name, expected[i].other);
        EXPECT_EQ(result.pairs[i].comparison.verdict, expected[i].verdict) << expected[i].other;
    }
    // The totals' sample is of the runs at once: 1500 and 2200 or so.
    EXPECT_EQ(result.pairs[0].base.mhz.size(), 4u);
    // Base's totals per run are 1500, 1501, 1501 and 1498, whose middle two give 1500.5, expected
    // as the even 1500. Other's totals of 2200, 2202, 2200 and 2198 give 2200.
    EXPECT_EQ(result.pairs[0].base.medianMhz, 1500);
    EXPECT_EQ(result.pairs[0].other.medianMhz, 2200);
    const std::vector<std::string> caveats = caveatsOf(result.pairs[0]);
    EXPECT_NE(std::find(caveats.begin(), caveats.end(),
                        "the totals are of different numbers of CPUs: 2 in base.json, 3 in other.json"),
              caveats.end());
    // In the JSON, the total's side names the file alone, sets all_cpus_total and leaves cpu null,
    // since no single CPU counted it.
    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(comparisonFormatNamed("json")->document(result))).object();
    const QJsonObject total = json.value("comparisons").toArray()[0].toObject().value("base").toObject();
    EXPECT_EQ(total.value("file").toString(), "base.json");
    EXPECT_TRUE(total.value("all_cpus_total").toBool());
    EXPECT_TRUE(total.value("cpu").isNull());

    // Beside a report of one CPU or on each: refused in one line unless
    // mixed modes are asked for, then CPU by CPU, never by the total.
    const ReadReport one = readRuns({{750, 1, 0}, {751, 1, 0}, {749, 1, 0}}, "one.json");
    // each.json covers CPU 1 only, with two runs.
    const ReadReport each = readRuns({{750, 1, 1}, {751, 1, 1}}, "each.json", {1});
    struct Mixed {
        std::list<ReadReport> reports;
        std::vector<std::string> others;
    };
    // A one-CPU report is paired with every CPU of an at-once report, whichever CPU it ran on. A
    // report on each CPU meets only the CPUs it shares with the other report, here CPU 1.
    const Mixed mixed[] = {
        {{reports.front(), one}, {"one.json", "one.json"}},
        {{one, reports.back()}, {"other.json, CPU 0", "other.json, CPU 1", "other.json, CPU 2"}},
        {{reports.back(), each}, {"each.json, CPU 1"}},
    };
    // Without the fourth argument, a mixed pair throws and the message points to --mixed-modes.
    // With it set to true, the pairs go CPU by CPU, and the first carries the caveat that its CPU
    // counted while the others were busy.
    for (const Mixed &m : mixed) {
        try {
            comparisonOf(m.reports, false);
            ADD_FAILURE() << "compared " << m.reports.back().name;
        } catch (const BadInput &error) {
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
            EXPECT_NE(std::string(error.what()).find("--mixed-modes"), std::string::npos) << error.what();
        }
        const ComparisonResult allowed = comparisonOf(m.reports, false, FigureChoice::Auto, true);
        std::vector<std::string> others;
        for (const ComparedPair &pair : allowed.pairs)
            others.push_back(pair.other.report->name);
        EXPECT_EQ(others, m.others);
        const std::vector<std::string> said = caveatsOf(allowed.pairs[0]);
        EXPECT_TRUE(std::any_of(said.begin(), said.end(), [](const std::string &caveat) {
            return caveat.find("with every other CPU busy at once") != std::string::npos;
        }));
    }
}

TEST(ReportReader, RefusesATotalAtOnceThatIsNotTheSumOfItsCpus)
{
    // The immediately called lambda builds a sound report of one at-once run on CPUs 0 and 1, each
    // counting 750, so the total is 1500 MHz from 18,600,000 iterations.
    const std::string good = reportFormatNamed("json")->document([] {
        MeasurementHeader header;
        header.version = "1.0.0";
        header.host = "server";
        header.conditions.arithmetic = "x87";
        header.plan.allCpus = {0, 1};
        header.plan.requestedRuns = 1;
        std::vector<RunRecord> runs(2);
        for (int cpu = 0; cpu < 2; ++cpu) {
            runs[cpu].number = cpu + 1;
            runs[cpu].result = {750 * 12'400, 750};
            runs[cpu].seconds = 10;
            runs[cpu].evidence.cpuShare = 1;
            runs[cpu].evidence.cpu = cpu;
            runs[cpu].atOnceRun = 1;
            setThreadCpuSeconds(runs[cpu], 10);
        }
        return assembleReport(header, runs, false, EndedAt, {}, {atOnceRunOf(1, runs)});
    }());
    std::string error;
    // The untouched report must read, so each refusal below comes from the one changed key.
    ASSERT_TRUE(readReport(good, "all.json", error)) << error;
    QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(good)).object();
    QJsonObject atOnce = object.value("at_once").toObject();
    QJsonArray totals = atOnce.value("runs").toArray();
    const struct {
        const char *key;
        QJsonValue value;
        const char *fault;
    } faults[] = {
        {"iterations", 750 * 12'400 * 3, "at_once.runs[0].iterations is 27900000, not the sum 18600000"},
        {"mhz", 1501, "at_once.runs[0].mhz is 1501, not the 1500 equivalent MHz"},
    };
    // Only at_once.runs[0] changes, to three CPUs' worth of iterations, 27,900,000, or to a figure
    // one above 1500. Here the message is searched for anywhere in the error, not only at its
    // start.
    for (const auto &fault : faults) {
        QJsonArray changed = totals;
        changed[0] = with(totals[0].toObject(), fault.key, fault.value);
        const QJsonObject bad = with(object, "at_once", with(atOnce, "runs", changed));
        EXPECT_FALSE(readReport(text(bad), "all.json", error)) << fault.key;
        EXPECT_NE(error.find(fault.fault), std::string::npos) << error;
    }
}

TEST(ReportReader, ReadsTheRunsAloneAndRefusesThoseThatDoNotFit)
{
    // At-once and alone figures on CPUs 0 and 2, two runs each. CPU 1 is left out so that an alone
    // run claiming it can be refused.
    const std::string good = atOnceJson({{0, {600, 601}}, {2, {600, 599}}}, {{0, {750, 751}}, {2, {749, 750}}});
    std::string error;
    const auto read = readReport(good, "alone.json", error);
    ASSERT_TRUE(read) << error;
    std::vector<std::tuple<int, int, std::int64_t, std::int64_t>> alone;
    // aloneRuns come in the order written: at-once run 1's CPUs 0 and 2, then run 2's. Each has a
    // CPU-time figure equal to its wall figure, at full share.
    for (const RunRecord &run : read->aloneRuns) {
        EXPECT_TRUE(run.alone);
        alone.emplace_back(run.evidence.cpu, run.atOnceRun, run.result.Mhz, run.cpuTimeMhz);
    }
    EXPECT_EQ(alone, (std::vector<std::tuple<int, int, std::int64_t, std::int64_t>>{
                         {0, 1, 750, 750}, {2, 1, 749, 749}, {0, 2, 751, 751}, {2, 2, 750, 750}}));
    // The four at-once records, two CPUs over two runs, stay in runs and don't mix with the four
    // alone.
    EXPECT_EQ(read->runs.size(), 4u) << "the runs at once stay apart";
    ASSERT_TRUE(readReport(atOnceJson({{0, {600}}}), "at_once.json", error)) << error;
    // A report on all CPUs without alone runs reads with aloneRuns empty.
    EXPECT_TRUE(readReport(atOnceJson({{0, {600}}}), "at_once.json", error)->aloneRuns.empty());

    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(good)).object();
    const QJsonArray runs = object.value("alone_runs").toArray();
    const QJsonValue missing(QJsonValue::Undefined);
    // Every fault goes into alone_runs[1], which is CPU 2 after at-once run 1, with a figure of
    // 749.
    const auto withAlone = [&](const char *key, const QJsonValue &value) {
        QJsonArray changed = runs;
        changed[1] = with(runs[1].toObject(), key, value);
        return with(object, "alone_runs", changed);
    };
    const struct {
        const char *what;
        QJsonObject report;
        const char *fault;
    } faults[] = {
        {"not a list", with(object, "alone_runs", 3), "alone_runs is not an array"},
        {"a run not an object", with(object, "alone_runs", QJsonArray{runs[0], 7}), "alone_runs[1] is not an object"},
        {"a CPU that did not count at once", withAlone("cpu", 1),
         "alone_runs[1].cpu is 1, not one of the CPUs of all_cpus"},
        {"no CPU", withAlone("cpu", QJsonValue::Null), "alone_runs[1].cpu is null, not one of the CPUs of all_cpus"},
        {"after no run at once", withAlone("at_once_run", 3),
         "alone_runs[1].at_once_run is 3, not the number of one of at_once.runs"},
        {"a run at once of 0", withAlone("at_once_run", 0), "alone_runs[1].at_once_run is not a whole number from 1"},
        {"after nothing said", withAlone("at_once_run", missing), "alone_runs[1].at_once_run is missing"},
        {"a figure its iterations do not give", withAlone("mhz", 750),
         "alone_runs[1].mhz is 750, not the 749 equivalent MHz"},
        {"without the CPU-time figure the runs have", withAlone("cpu_time_mhz", missing),
         "alone_runs[1].cpu_time_mhz is missing"},
        {"a flag of no known code", withAlone("flags", QJsonArray{"busy"}), "alone_runs[1].flags[] holds 'busy'"},
    };
    for (const auto &fault : faults) {
        SCOPED_TRACE(fault.what);
        EXPECT_FALSE(readReport(text(fault.report), "alone.json", error));
        // Unlike the at-once totals, these messages are matched from the start, after the "not a
        // report: " prefix.
        EXPECT_EQ(error.rfind(std::string("not a report: ") + fault.fault, 0), 0u) << error;
    }
}

TEST(ComparisonReport, ReportsWithRunsAloneAreComparedByThemToo)
{
    // At once the two agree; alone, OTHER's CPU 1 is slower.
    const FiguresOfCpus atOnce = {{0, {700, 701, 700, 699}}, {1, {700, 700, 701, 699}}};
    // Both reports share the at-once figures. Only CPU 1 alone differs: about 750 in base against
    // about 720 in other.
    const std::list<ReadReport> reports = {
        readAtOnce(atOnce, "base.json", {{0, {750, 751, 750, 749}}, {1, {750, 750, 751, 749}}}),
        readAtOnce(atOnce, "other.json", {{0, {750, 751, 750, 749}}, {1, {720, 721, 720, 719}}})};
    const ComparisonResult result = comparisonOf(reports, false);
    struct Expected {
        const char *base, *other;
        Verdict verdict;
        const char *counted;
    };
    // The alone pairs follow every at-once pair, total first, and the JSON tags each pair with
    // what was counted.
    const Expected expected[] = {
        {"base.json, all CPUs at once", "other.json, all CPUs at once", Verdict::NoSignificantDifference, "at_once"},
        {"base.json, CPU 0", "other.json, CPU 0", Verdict::NoSignificantDifference, "at_once"},
        {"base.json, CPU 1", "other.json, CPU 1", Verdict::NoSignificantDifference, "at_once"},
        {"base.json, CPU 0 alone", "other.json, CPU 0 alone", Verdict::NoSignificantDifference, "alone"},
        {"base.json, CPU 1 alone", "other.json, CPU 1 alone", Verdict::Slower, "alone"},
    };
    const QJsonArray json =
        QJsonDocument::fromJson(QByteArray::fromStdString(comparisonFormatNamed("json")->document(result)))
            .object()
            .value("comparisons")
            .toArray();
    ASSERT_EQ(result.pairs.size(), std::size(expected));
    ASSERT_EQ(json.size(), static_cast<qsizetype>(std::size(expected)));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].other);
        EXPECT_EQ(result.pairs[i].base.report->name, expected[i].base);
        EXPECT_EQ(result.pairs[i].other.report->name, expected[i].other);
        EXPECT_EQ(result.pairs[i].comparison.verdict, expected[i].verdict);
        EXPECT_EQ(json[static_cast<qsizetype>(i)].toObject().value("counted").toString(), expected[i].counted);
    }
    // The last pair's median is CPU 1's alone figure, 720 from 719, 720, 720 and 721, not its 700
    // at once.
    EXPECT_EQ(result.pairs[4].other.medianMhz, 720) << "of CPU 1 alone, not at once";
    EXPECT_EQ(result.pairs[4].other.report->cpu, 1);

    // Beside a report without them: what both took, with a caveat.
    const std::list<ReadReport> one = {reports.front(), readAtOnce(atOnce, "at_once.json")};
    // at_once.json has no alone runs, so only the total and the two CPUs at once are paired, each
    // with the caveat naming which report also counted alone.
    const ComparisonResult partly = comparisonOf(one, false);
    ASSERT_EQ(partly.pairs.size(), 3u);
    for (const ComparedPair &pair : partly.pairs) {
        SCOPED_TRACE(pair.other.report->name);
        const std::vector<std::string> caveats = caveatsOf(pair);
        EXPECT_NE(std::find(caveats.begin(), caveats.end(),
                            "base.json also counted each CPU alone and at_once.json did not: only their runs at once "
                            "are compared"),
                  caveats.end());
    }
    // When both reports counted alone, no pair carries that caveat.
    const std::vector<std::string> both = caveatsOf(result.pairs[0]);
    EXPECT_TRUE(std::none_of(both.begin(), both.end(), [](const std::string &caveat) {
        return caveat.find("also counted each CPU alone") != std::string::npos;
    }));

    // A report of one CPU is compared with each CPU at once, never alone.
    const ReadReport single = readRuns({{750, 1, 1}, {751, 1, 1}, {749, 1, 1}}, "one.json");
    // single ran on CPU 1; with mixed modes allowed it gives two pairs, none of them alone.
    const ComparisonResult mixed = comparisonOf({single, reports.back()}, false, FigureChoice::Auto, true);
    EXPECT_EQ(mixed.pairs.size(), 2u);
    for (const ComparedPair &pair : mixed.pairs)
        EXPECT_FALSE(pair.other.report->alone) << pair.other.report->name;
}

TEST(ComparisonReport, QuotesAReportsWarningsInTheReadersLanguage)
{
    // Both reports warn that they ran under a hypervisor and spread more
    // than promised, in both figures; the second's warnings are of an earlier version, in
    // English alone, or of a code or values this program does not know.
    Conditions guest;
    // A named hypervisor and the figures 1000, 1100, 900 and 1000 make the report carry the
    // hypervisor, spread and slower_cpu warnings, in that order.
    guest.hypervisor = "KVM";
    guest.arithmetic = "x87";
    const QJsonObject written = reportOn(guest, {1000, 1100, 900, 1000});
    ASSERT_EQ(written.value("warning_codes").toArray(), (QJsonArray{"hypervisor", "spread", "slower_cpu"}));
    const QJsonArray english = written.value("warnings").toArray();
    // older drops the codes and their values, like a report made before them. unknown keeps three
    // codes, but one is a code no reader knows and the hypervisor value is a number.
    const QJsonObject older =
        with(with(written, "warning_codes", QJsonValue::Undefined), "warning_values", QJsonValue::Undefined);
    const QJsonObject unknown =
        with(with(written, "warning_codes", QJsonArray{"hypervisor", "cosmic_rays", "spread"}), "warning_values",
             QJsonArray{QJsonObject{{"hypervisor", 7}}, QJsonObject{}, QJsonObject{}});
    std::string error;
    const auto base = readReport(text(written), "base.json", error);
    ASSERT_TRUE(base) << error;
    for (const QJsonObject &other : {older, unknown}) {
        const auto read = readReport(text(other), "other.json", error);
        ASSERT_TRUE(read) << error;
        // Base's caveats are worded by this program. Other's quote its English text after a
        // translated prefix, since its codes and values can't be used to word it.
        const ComparedPair pair = comparedPair(comparedSide(*base, false), comparedSide(*read, false));
        // While translated is alive, text that went through the words lookup carries
        // MarkedWords::Mark, which tells worded pieces from quoted ones.
        const MarkedWords translated;
        const std::string mark = MarkedWords::Mark;
        std::vector<std::string> expected;
        for (const QJsonValue &warning : english)
            expected.push_back(mark + "other.json warned: " + warning.toString().toStdString());
        // These vectors shadow the read reports above. A caveat goes to base when the warning
        // after the prefix is itself marked as worded.
        std::vector<std::string> base, other;
        for (const std::string &caveat : caveatsOf(pair))
            (caveat.rfind(mark + "base.json warned: " + mark, 0) == 0 ? base : other).push_back(caveat);
        EXPECT_EQ(base.size(), 3u) << "in the reader's words, made of the code and values";
        EXPECT_EQ(other, expected) << "as the report words them";
    }
}

TEST(ComparisonReport, CaveatsForConditionsThatChangeTheFigure)
{
    std::string error;
    const auto base = readReport(text(report({1000, 1001, 999, 1000})), "base.json", error);
    // Other differs in arithmetic and is not pinned, with figures about 1 % higher.
    const auto other =
        readReport(text(report({1010, 1011, 1009, 1012}, "software model", std::nullopt)), "other.json", error);
    ASSERT_TRUE(base && other) << error;
    const ComparedPair pair = comparedPair(comparedSide(*base, false), comparedSide(*other, false));
    // Only the two conditions that change the figure give caveats, arithmetic before pinning.
    const std::vector<std::string> expected = {
        "arithmetic differs: x87 in base.json, software model in other.json",
        "pinning differs: pinned to CPU 1 in base.json, not pinned in other.json",
    };
    EXPECT_EQ(caveatsOf(pair), expected);
    // The caveats don't stop a verdict: other is still judged faster.
    EXPECT_EQ(pair.comparison.verdict, Verdict::Faster);
    const std::string shown = comparisonFormatNamed("text")->document(resultOf(pair));
    EXPECT_NE(shown.find("verdict: faster\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("base:  bench, 4 runs, median 1000 equivalent MHz (base.json)"), std::string::npos) << shown;
}

TEST(ComparisonReport, ACaveatForEachConditionThatChangesTheFigure)
{
    // Each case sets one condition in two copies of the same report, so any caveat comes from that
    // key alone.
    const QJsonObject base = report({1000, 1001, 999, 1000});
    struct Case {
        const char *key;
        QJsonValue inBase, inOther;
        const char *caveat;  // none where the figure is the same
    };
    // A null condition is worded as "null", and a null pinned_cpu as not pinned. Conditions that
    // don't change the figure, such as the CPU model or the kernel, give no caveat.
    const Case cases[] = {
        {"arithmetic", "software model", "x87", "arithmetic differs: software model in base.json, x87 in other.json"},
        {"hypervisor", "none", "kvm", "hypervisor differs: none in base.json, kvm in other.json"},
        {"governor", QJsonValue::Null, "powersave", "governor differs: null in base.json, powersave in other.json"},
        {"on_battery", false, true, "on battery differs: false in base.json, true in other.json"},
        {"on_battery", true, QJsonValue::Null, "on battery differs: true in base.json, null in other.json"},
        {"pinned_cpu", 0, QJsonValue::Null, "pinning differs: pinned to CPU 0 in base.json, not pinned in other.json"},
        {"pinned_cpu", 2, 3, "pinning differs: pinned to CPU 2 in base.json, pinned to CPU 3 in other.json"},
        {"cpu_model", "A", "B", nullptr},
        {"logical_cpus", 2, 4, nullptr},
        {"load_average_before", QJsonArray{0, 0, 0}, QJsonArray{1, 2, 3}, nullptr},
        {"clocksource", "tsc", "hpet", nullptr},
        {"kernel", "Linux 6.1", "Linux 6.2", nullptr},
        {"arch", "x86_64", "i686", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        std::string error;
        const auto a = readReport(text(withCondition(base, c.key, c.inBase)), "base.json", error);
        const auto b = readReport(text(withCondition(base, c.key, c.inOther)), "other.json", error);
        ASSERT_TRUE(a && b) << error;
        const std::vector<std::string> caveats =
            caveatsOf(comparedPair(comparedSide(*a, false), comparedSide(*b, false)));
        EXPECT_EQ(caveats, c.caveat ? std::vector<std::string>{c.caveat} : std::vector<std::string>{});
    }
}

TEST(ComparisonReport, CaveatForAFileComparedWithItself)
{
    std::string error;
    auto base = readReport(text(report({1000, 1001, 999, 1000})), "a.json", error);
    auto other = readReport(text(report({1000, 1001, 999, 1000})), "./a.json", error);
    ASSERT_TRUE(base && other) << error;
    // Both reports get the same file identity, a pair of numbers, though their names differ. The
    // caveat follows the identity, and changing its second number takes the caveat away.
    base->file = other->file = std::make_pair(std::uint64_t{2049}, std::uint64_t{77});
    const ComparedPair same = comparedPair(comparedSide(*base, false), comparedSide(*other, false));
    EXPECT_EQ(caveatsOf(same),
              std::vector<std::string>{"a.json and ./a.json are one file: the report is compared with itself"});
    other->file->second = 78;
    EXPECT_TRUE(caveatsOf(comparedPair(comparedSide(*base, false), comparedSide(*other, false))).empty());
}

namespace {

// A few of compare's words in Russian, the English for the rest, while it
// lives.
class SomeRussian {
public:
    // The lookup is installed for this object's lifetime and taken out again by passing nullptr
    // when the object is destroyed.
    SomeRussian() { installWordsLookup(lookup); }
    ~SomeRussian() { installWordsLookup(nullptr); }

private:
    // Text not in the table comes back in English as given. The first %n is replaced by count when
    // count is not negative, and the unnamed arguments go unused.
    static std::string lookup(const char *, const char *text, const char *, int count)
    {
        static const std::map<std::string, std::string> russian = {
            {"base:", "база:"},
            {"other:", "другой:"},
            {"arithmetic differs: %1 in %2, %3 in %4", "арифметика различается: %1 в %2, %3 в %4"},
            {"pinned to CPU %1", "закреплён за ЦП %1"},
            {"verdict: %1", "вывод: %1"},
        };
        const auto found = russian.find(text);
        std::string shown = found == russian.end() ? text : found->second;
        if (const auto at = shown.find("%n"); at != std::string::npos && count >= 0)
            shown.replace(at, 2, std::to_string(count));
        return shown;
    }
};

}  // namespace

TEST(ComparisonReport, JsonInEnglishWhateverTheReadersLanguage)
{
    std::string error;
    const auto base = readReport(text(report({1000, 1001, 999, 1000})), "base.json", error);
    const auto other = readReport(text(report({1010, 1011, 1009, 1012}, "software model")), "other.json", error);
    ASSERT_TRUE(base && other) << error;
    const ComparisonResult result = resultOf(comparedPair(comparedSide(*base, false), comparedSide(*other, false)));
    // The JSON is written before any lookup is installed, so it stands as the English reference.
    const std::string english = comparisonFormatNamed("json")->document(result);
    ASSERT_NE(english.find("arithmetic differs: x87 in base.json"), std::string::npos) << english;

    // Every other format is for people, in their language.
    const SomeRussian russian;
    // With the Russian lookup in place, the JSON format must give the same text byte for byte, and
    // every other format must give the Russian caveat with its arguments filled in.
    for (const ComparisonFormat *format : comparisonFormats()) {
        const std::string shown = format->document(result);
        if (format == comparisonFormatNamed("json"))
            EXPECT_EQ(shown, english);
        else
            EXPECT_NE(shown.find("арифметика различается: x87 в base.json, software model в other.json"),
                      std::string::npos)
                << format->name() << ":\n"
                << shown;
    }
}

TEST(ComparisonReport, TheSidesLineUpByTheCharactersShown)
{
    std::string error;
    const auto base = readReport(text(report({1000, 1001, 999, 1000})), "base.json", error);
    const auto other = readReport(text(report({1010, 1011, 1009, 1012})), "other.json", error);
    ASSERT_TRUE(base && other) << error;
    const ComparisonResult result = resultOf(comparedPair(comparedSide(*base, false), comparedSide(*other, false)));
    // "база:" and "другой:" are 5 and 7 characters, but 9 and 13 bytes.
    const SomeRussian russian;
    const std::string shown = comparisonFormatNamed("text")->document(result);
    const auto hostAt = [&](const std::string &label) {
        const auto line = shown.find(label);
        EXPECT_NE(line, std::string::npos) << shown;
        // hostAt measures, in characters shown rather than bytes, the span from a label to the
        // host name on its line.
        return shownWidth(shown.substr(line, shown.find("bench", line) - line));
    };
    EXPECT_EQ(hostAt("база:"), hostAt("другой:")) << shown;
    // Both labels are padded to 8 characters: "другой:" is 7 plus one space and "база:" is 5 plus
    // three, though their byte lengths differ.
    EXPECT_EQ(hostAt("другой:"), 8u) << shown;
}
