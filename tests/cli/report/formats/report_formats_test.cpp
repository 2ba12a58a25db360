/*
 * Tests the report formats together. Reports are assembled by assembleReport from runs made by
 * run() and a header from header(), rendered by every format in reportFormats(), and then compared
 * across formats, parsed back from JSON or split into lines. The tests cover the mark of an
 * interrupted series, the shape of CSV and Markdown tables, agreement of text and JSON, control
 * characters in JSON, unreadable conditions as null, the median's interval, and the JSON of runs
 * alone beside runs at once. Several tests install a words lookup, and while it is in place,
 * documents may differ from the English ones only in the formats for people.
 */
#include <gtest/gtest.h>

#include <tuple>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/measurement/at_once_runs.h"
#include "cli/measurement/cpu_time_figure.h"
#include "cli/output/html/html_text.h"
#include "cli/report/formats/report_formats.h"
#include "cli/report/report_assembly.h"
#include "cli/report/report_fields.h"
#include "../../machine/fake_root.h"
#include "../../words/marked_words.h"
#include "cli/words/shown_width.h"

namespace {

// 2026-12-16T02:50:13Z
constexpr std::time_t EndedAt = 1797389413;

// The whole document of the report in the named format.
std::string rendered(const char *format, const Report &report)
{
    return reportFormatNamed(format)->document(report);
}

// Each run lasts 10 s on CPU 1 with no steal and counts 12,400 iterations per equivalent MHz,
// 1,240 a second, so 1000 MHz gives the 12400000 iterations the text shows.
RunRecord run(int number, std::int32_t mhz, double cpuShare = 0.999)
{
    RunRecord record;
    record.number = number;
    record.result = {mhz * 12'400, mhz};
    record.started = "2026-12-16T05:50:13+03:00";
    record.seconds = 10.0;
    record.iterationsPerSecond = mhz * 1'240;
    record.evidence.cpuShare = cpuShare;
    record.evidence.cpu = 1;
    record.evidence.stealSeconds = 0.0;
    // CPU time is 10 s times the share: 9.99 s at the default 0.999, 9 s at 0.9.
    setThreadCpuSeconds(record, record.seconds * cpuShare);
    return record;
}

// The bar in the host shows Markdown's escaping, and the KVM hypervisor gives the hypervisor
// warning the tests look for.
MeasurementHeader header(int requestedRuns)
{
    MeasurementHeader header;
    header.version = "1.0.0";
    header.host = "bench|host";
    header.commandLine = {"skoroschet-cli", "-n", std::to_string(requestedRuns)};
    header.startedAt = EndedAt;
    header.plan.requestedRuns = requestedRuns;
    header.conditions.hypervisor = "KVM";
    header.conditions.arithmetic = "x87";
    return header;
}

QJsonObject json(const Report &report)
{
    // A document that fails to parse gives an empty object, so every key then reads as undefined
    // rather than stopping the test.
    return QJsonDocument::fromJson(QByteArray::fromStdString(rendered("json", report))).object();
}

// What scripts read: JSON, CSV and the Prometheus exposition, by the files
// they go in. Every other format is for people.
bool forScripts(const ReportFormat &format)
{
    // Chosen by the file extension each format gives.
    const std::string extension = format.extension();
    return extension == ".json" || extension == ".csv" || extension == ".prom";
}

// Splits at each end marker and drops whatever follows the last one, so a document ending in its
// marker gives no empty last entry, and a last line without a marker is lost.
std::vector<std::string> lines(const std::string &text, const std::string &end)
{
    std::vector<std::string> result;
    for (std::size_t from = 0, at; (at = text.find(end, from)) != std::string::npos; from = at + end.size())
        result.push_back(text.substr(from, at - from));
    return result;
}

}  // namespace

TEST(ReportFormats, EveryFormatMarksAnInterruptedSeries)
{
    // Two runs of five requested, cut short.
    const Report report = assembleReport(header(5), {run(1, 1000), run(2, 1002)}, true, EndedAt);
    EXPECT_EQ(json(report).value(QLatin1String("interrupted")).toBool(), true);
    EXPECT_NE(rendered("text", report).find("interrupted: after 2 of 5 runs\n"), std::string::npos);
    EXPECT_NE(rendered("markdown", report).find("**Interrupted** after 2 of 5 runs."), std::string::npos);
    // The last CSV cell is the interrupted column: its name on the header row, true on each run
    // row.
    for (const std::string &row : lines(rendered("csv", report), "\r\n"))
        EXPECT_EQ(row.substr(row.rfind(',') + 1), row.rfind("run,", 0) == 0 ? "interrupted" : "true");
    // In every format, the same runs read otherwise when the series was cut.
    const Report ended = assembleReport(header(5), {run(1, 1000), run(2, 1002)}, false, EndedAt);
    for (const ReportFormat *format : reportFormats())
        EXPECT_NE(format->document(report), format->document(ended)) << format->name() << " does not mark it";

    // Interrupted before any run ended: the figures are null, the run count 0, and the text says
    // none.
    const Report none = assembleReport(header(5), {}, true, EndedAt);
    const QJsonObject summary = json(none).value(QLatin1String("summary")).toObject();
    EXPECT_TRUE(summary.value(QLatin1String("median_mhz")).isNull()) << "no runs: no figures";
    EXPECT_EQ(summary.value(QLatin1String("runs")).toInt(), 0);
    EXPECT_NE(rendered("text", none).find("median: none\n"), std::string::npos);
}

TEST(ReportFormats, CsvRowsAreRfc4180)
{
    // Run 2 at share 0.5 is the flagged one.
    const Report report = assembleReport(header(3), {run(1, 1000), run(2, 1002, 0.5), run(3, 999)}, false, EndedAt);
    const std::string csv = rendered("csv", report);
    // The document ends in a CRLF, so lines() loses no row.
    ASSERT_EQ(csv.substr(csv.size() - 2), "\r\n");
    const std::vector<std::string> rows = lines(csv, "\r\n");
    ASSERT_EQ(rows.size(), 4u) << "a header and a row per run";
    // Each run field's key must be on the header row, and every row, the header included, must
    // have one comma per run field, so one cell more than the fields; an unquoted comma in a value
    // would break that count.
    std::size_t columns = 0;
    for (const Field<RunRecord> &field : runFields()) {
        EXPECT_NE(rows[0].find(field.key), std::string::npos) << field.key;
        ++columns;
    }
    for (const std::string &row : rows)
        EXPECT_EQ(static_cast<std::size_t>(std::count(row.begin(), row.end(), ',')), columns) << row;
    // Row 0 is the header, so row 2 is run 2, the disturbed one.
    EXPECT_NE(rows[2].find(",cpu_share,"), std::string::npos) << "the flag of the disturbed run: " << rows[2];
    // Only the first line feed is checked: it must follow the first carriage return.
    EXPECT_EQ(csv.find('\n', 0), csv.find("\r\n") + 1) << "no bare line feeds";
}

TEST(ReportFormats, MarkdownTablesKeepTheirColumns)
{
    const Report report = assembleReport(header(2), {run(1, 1000), run(2, 1002)}, false, EndedAt);
    const std::string markdown = rendered("markdown", report);
    EXPECT_NE(markdown.find("on bench\\|host"), std::string::npos) << "a bar in a value is escaped";
    EXPECT_NE(markdown.find("| hypervisor | running under a hypervisor (KVM)"), std::string::npos)
        << "warnings are rows";
    const std::vector<std::string> rows = lines(markdown, "\n");
    // The run table starts at the row beginning with its run column.
    const auto heading =
        std::find_if(rows.begin(), rows.end(), [](const std::string &r) { return r.rfind("| run |", 0) == 0; });
    ASSERT_NE(heading, rows.end());
    const auto bars = [](const std::string &row) { return std::count(row.begin(), row.end(), '|'); };
    // The heading, its separator and the two run rows must all have as many bars as the heading,
    // so the table must have those four rows.
    for (auto row = heading; row != heading + 4; ++row)
        EXPECT_EQ(bars(*row), bars(*heading)) << *row;
}

TEST(ReportFormats, TextAndJsonSayTheSame)
{
    // A single run has no spread; its 1000 MHz count 12,400,000 iterations.
    const Report one = assembleReport(header(1), {run(1, 1000)}, false, EndedAt);
    EXPECT_NE(rendered("text", one).find("cv: none\n"), std::string::npos) << "a single run has no spread";
    EXPECT_NE(rendered("text", one).find("run 1/1: 12400000 iterations, 1000 equivalent MHz"), std::string::npos);
    EXPECT_TRUE(json(one).value(QLatin1String("summary")).toObject().value(QLatin1String("cv_percent")).isNull());

    // Text writes the three loads with two decimals, JSON as numbers.
    Report loaded = one;
    loaded.conditions.loadAverageBefore = std::array<double, 3>{0.5, 1.25, 2.0};
    EXPECT_NE(rendered("text", loaded).find("load average before: 0.50 1.25 2.00\n"), std::string::npos)
        << "all three loads";
    const QJsonArray load = json(loaded)
                                .value(QLatin1String("conditions"))
                                .toObject()
                                .value(QLatin1String("load_average_before"))
                                .toArray();
    EXPECT_EQ(load, (QJsonArray{0.5, 1.25, 2.0}));

    // Run 2 at share 0.9 is flagged; the median of 1000, 1002 and 1001 is 1001.
    const Report flagged = assembleReport(header(3), {run(1, 1000), run(2, 1002, 0.9), run(3, 1001)}, false, EndedAt);
    const QJsonObject summary = json(flagged).value(QLatin1String("summary")).toObject();
    EXPECT_EQ(summary.value(QLatin1String("flagged_runs")).toInt(), 1);
    EXPECT_EQ(summary.value(QLatin1String("median_mhz")).toInt(), 1001);
    // The unflagged 1000 and 1001 have 1000.5 as their median, which rounds to even, 1000.
    EXPECT_EQ(summary.value(QLatin1String("median_unflagged_mhz")).toInt(), 1000) << "1000 and 1001, to even";
    EXPECT_NE(rendered("text", flagged).find("flagged: run 2: CPU share 90.0 % (below 98 %)\n"), std::string::npos);
    const QJsonArray codes = json(flagged).value(QLatin1String("warning_codes")).toArray();
    // Run 2 counted 1002 in 9 s of CPU time: 1113 per CPU second, an
    // outlier of that figure, which says the CPU ran faster while it had it.
    EXPECT_EQ(codes, (QJsonArray{QStringLiteral("hypervisor"), QStringLiteral("busy"), QStringLiteral("slower_cpu")}));
    // The CPU-time figures are about 1001, 1113 and 1002, so their median is 1002, and 1113 is
    // 11.1 % above it.
    EXPECT_EQ(summary.value(QLatin1String("cpu_time_flagged_runs")).toInt(), 1);
    EXPECT_NE(rendered("text", flagged).find("CPU-time figure flagged: run 2: outlier (11.1 % above the median)\n"),
              std::string::npos)
        << rendered("text", flagged);
}

TEST(ReportFormats, JsonKeepsAHostWithControlsExactlyAndShowsNoneOfThem)
{
    // DEL, a C1 control that a terminal acts on and a right-to-left
    // override, which Qt writes as they are.
    MeasurementHeader hostile = header(1);
    hostile.host = "a\x7f\u009b2J\u202e";
    const Report report = assembleReport(hostile, {run(1, 1000)}, false, EndedAt);
    const std::string written = rendered("json", report);
    EXPECT_NE(written.find(R"("host": "a\u007f\u009b2J\u202e")"), std::string::npos) << written;
    EXPECT_EQ(json(report).value(QLatin1String("host")).toString().toStdString(), hostile.host);
}

TEST(ReportFormats, UnreadableConditionsAreNullNotEmpty)
{
    // Every file there, but empty or unreadable as a value.
    const FakeRoot blank(FakeRoot::Files{
        {"proc/cpuinfo", "model name\t: \n"},
        {"proc/loadavg", "\n"},
        {"proc/sys/kernel/ostype", "\n"},
        {"proc/sys/kernel/osrelease", "\n"},
        {"proc/sys/kernel/arch", "   \n"},
        {"sys/devices/system/cpu/cpu0/cpufreq/scaling_governor", "\n"},
        {"sys/devices/system/clocksource/clocksource0/current_clocksource", "\n"},
        {"sys/hypervisor/type", "\n"},
    });
    MeasurementHeader known = header(1);
    // The conditions are read from the fake files, each present but without a usable value.
    known.conditions = ConditionsReader(blank.files()).read(std::nullopt, 0);
    const QJsonObject conditions =
        json(assembleReport(known, {run(1, 1000)}, false, EndedAt)).value(QLatin1String("conditions")).toObject();
    // Each of these must be JSON null, not an empty string or an empty array.
    for (const char *key : {"governor", "clocksource", "kernel", "arch", "load_average_before"})
        EXPECT_TRUE(conditions.value(QLatin1String(key)).isNull()) << key;
    EXPECT_TRUE(conditions.value(QLatin1String("cpu_model")).isNull()) << "an empty model name is none";
}

TEST(ReportFormats, TheMediansIntervalIsInJsonFromSixRunsAndOfTheUnflaggedOnesApart)
{
    // Seven runs, the fourth disturbed: all seven have an interval, the six
    // unflagged ones their own.
    std::vector<RunRecord> runs = {run(1, 1003), run(2, 1000), run(3, 1006), run(4, 990, 0.5),
                                   run(5, 1001), run(6, 1004), run(7, 1002)};
    // Sorted, the seven run from 990 to 1006; the bounds are the lowest and the highest, whose
    // coverage is 1 − 2 × 0.5^7 = 1 − 2/128, about 98.4 %.
    const QJsonObject summary = json(assembleReport(header(7), runs, false, EndedAt)).value("summary").toObject();
    const QJsonObject all = summary.value("median_interval").toObject();
    EXPECT_EQ(all.value("low_mhz").toInteger(), 990);
    EXPECT_EQ(all.value("high_mhz").toInteger(), 1006);
    EXPECT_DOUBLE_EQ(all.value("coverage").toDouble(), 1 - 2.0 / 128);
    // Without run 4, the six unflagged runs go from 1000 to 1006.
    const QJsonObject unflagged = summary.value("median_unflagged_interval").toObject();
    EXPECT_EQ(unflagged.value("low_mhz").toInteger(), 1000);
    EXPECT_EQ(unflagged.value("high_mhz").toInteger(), 1006);

    // By the same reckoning five runs give 1 − 2/32 = 93.75 %, short of 95 %, where six give about
    // 96.9 %, hence both intervals are null and the text asks for 6.
    runs.resize(5);
    const QJsonObject few = json(assembleReport(header(5), runs, false, EndedAt)).value("summary").toObject();
    EXPECT_TRUE(few.value("median_interval").isNull());
    EXPECT_TRUE(few.value("median_unflagged_interval").isNull());
    EXPECT_NE(rendered("text", assembleReport(header(5), runs, false, EndedAt))
                  .find("95 % interval of the median: too few runs (6 needed)\n"),
              std::string::npos);
}

namespace {

// Two CPUs, the second one's runs slower and one of them disturbed: a
// flag's reasons, warnings of the conditions and of the runs, and the
// per-CPU table.
Report eachCpuReport()
{
    // Runs 1 to 3 on CPU 0 at 1000, 1001 and 1002, runs 4 to 6 on CPU 1 at 903, 904 and 905; run
    // 5, where i is 4, runs at share 0.9 and is flagged.
    MeasurementHeader known = header(3);
    known.plan.eachCpu = {0, 1};
    // The powersave governor adds a warning of the conditions.
    known.conditions.governor = "powersave";
    std::vector<RunRecord> runs;
    for (int i = 0; i < 6; ++i) {
        runs.push_back(run(i + 1, i < 3 ? 1000 + i : 900 + i, i == 4 ? 0.9 : 0.999));
        runs.back().evidence.cpu = i < 3 ? 0 : 1;
        // Each run names make as the busiest other process, which the flag's reasons then quote.
        runs.back().evidence.busiestProcesses = {{"make", 0.8}};
    }
    return assembleReport(known, runs, true, EndedAt);
}

}  // namespace

TEST(ReportFormats, WhatScriptsReadIsTheSameInEveryLanguage)
{
    // The English documents are rendered before any lookup is installed, to compare against.
    std::vector<std::string> english;
    for (const ReportFormat *format : reportFormats())
        english.push_back(format->document(eachCpuReport()));

    // Warnings are composed as the report is assembled, a flag's reasons
    // as it is written: both under the lookup here.
    const MarkedWords translated;
    // Assembled again under the lookup, since warnings are composed at assembly.
    const Report report = eachCpuReport();
    for (std::size_t i = 0; i < english.size(); ++i) {
        const ReportFormat &format = *reportFormats()[i];
        const std::string document = format.document(report);
        // Formats for scripts must match their English documents byte for byte; formats for people
        // must show the mark.
        if (forScripts(format))
            EXPECT_EQ(document, english[i]) << format.name();
        else
            EXPECT_NE(document.find(MarkedWords::Mark), std::string::npos)
                << format.name() << " is for people, in their language";
    }
    ASSERT_FALSE(report.warnings.empty());
    const std::string text = rendered("text", report), markdown = rendered("markdown", report);
    for (const Warning &warning : report.warnings) {
        // Each warning's shown text starts with the mark, so it was composed through the lookup.
        EXPECT_EQ(warning.shown.rfind(MarkedWords::Mark, 0), 0u) << warning.shown;
        EXPECT_NE(text.find("  " + warning.shown + "\n"), std::string::npos) << warning.shown;
        EXPECT_NE(markdown.find("| " + warning.shown + " |"), std::string::npos) << warning.shown;
    }
    // The flag's reason is composed while the report is written, and here too it comes out marked.
    EXPECT_NE(text.find(std::string(MarkedWords::Mark) + "CPU share 90.0 % (below 98 %;"), std::string::npos)
        << "a flag's reasons in the reader's language:\n"
        << text;
}

TEST(ReportFormats, ATranslatedTableKeepsItsColumns)
{
    const MarkedWords translated;
    const std::string text = rendered("text", eachCpuReport());
    // The per-CPU heading is found by its marked words, then the end of its line.
    const std::size_t heading = text.find(":\n", text.find(MarkedWords::Mark + std::string("per CPU")));
    ASSERT_NE(heading, std::string::npos) << text;
    std::vector<std::string> table;
    // The table is the run of lines starting with a space right after that heading.
    for (std::size_t from = heading + 2, end; (end = text.find('\n', from)) != std::string::npos && text[from] == ' ';
         from = end + 1)
        table.push_back(text.substr(from, end - from));
    // A heading row and a row for each of the two CPUs.
    ASSERT_EQ(table.size(), 3u) << "a heading and a row a CPU: " << text;
    for (const std::string &row : table)
        EXPECT_EQ(shownWidth(row), shownWidth(table[0])) << "right-aligned by the characters shown:\n"
                                                         << table[0] << "\n"
                                                         << row;
}

TEST(ReportFormats, TheHtmlPageSaysTheLanguageOfItsWords)
{
    const Report report = assembleReport(header(1), {run(1, 1000)}, false, EndedAt);
    // With no lookup installed the page is marked as English.
    EXPECT_NE(rendered("html", report).find("<html lang=\"en\">"), std::string::npos);
    // The lookup answers ru only for the text en asked with a disambiguation and passes every
    // other word through unchanged.
    installWordsLookup([](const char *, const char *text, const char *disambiguation, int) {
        return std::string(text) == "en" && disambiguation ? std::string("ru") : std::string(text);
    });
    const std::string html = rendered("html", report);
    // Removed right after rendering, so later tests render without it.
    installWordsLookup(nullptr);
    EXPECT_NE(html.find("<html lang=\"ru\">"), std::string::npos) << html.substr(0, 100);
}

TEST(ReportFormats, PeopleReadWordsWhereScriptsReadCodes)
{
    // The warnings' and the flags' codes are for scripts: the reports for
    // people name them in the reader's words.
    const MarkedWords translated;
    const Report report = eachCpuReport();
    const std::string markdown = rendered("markdown", report), html = rendered("html", report);
    ASSERT_FALSE(report.warnings.empty());
    // No warning code may appear as a table cell or as a list item's prefix; each code must have a
    // name, shown beside the warning's text.
    for (const Warning &warning : report.warnings) {
        EXPECT_EQ(markdown.find("| " + warning.code + " |"), std::string::npos) << warning.code << ":\n" << markdown;
        EXPECT_EQ(html.find(">" + warning.code + ": "), std::string::npos) << warning.code;
        const std::optional<std::string> name = warningName(warning.code);
        ASSERT_TRUE(name) << warning.code;
        EXPECT_NE(markdown.find("| " + *name + " | " + warning.shown + " |"), std::string::npos) << *name;
        EXPECT_NE(html.find(element("li", *name + ": " + warning.shown)), std::string::npos) << *name;
    }
    // The flag code cpu_share, of run 5, reaches people as the marked words for low CPU share,
    // while CSV keeps the code.
    const std::string lowShare = std::string(MarkedWords::Mark) + "low CPU share";
    EXPECT_EQ(markdown.find("| cpu_share |"), std::string::npos) << markdown;
    EXPECT_NE(markdown.find("| " + lowShare + " |"), std::string::npos) << markdown;
    EXPECT_EQ(html.find("<td>cpu_share</td>"), std::string::npos);
    EXPECT_NE(html.find("<td>" + lowShare + "</td>"), std::string::npos);
    EXPECT_NE(rendered("csv", report).find(",cpu_share,"), std::string::npos) << "scripts keep the codes";
}

// A script reads a run alone as it reads a run at once; a report without
// --alone keeps the keys it had, none empty.
TEST(ReportFormats, JsonGivesTheRunsAloneAsItGivesTheRunsAtOnce)
{
    // Builds the JSON of two all-at-once runs over CPUs 0 and 1: at once CPU 0 counts 750 and CPU
    // 1 counts 600, alone each counts 750 plus its CPU number.
    const auto allCpus = [](bool alone) {
        MeasurementHeader at = header(2);
        at.plan.allCpus = {0, 1};
        at.plan.alone = alone;
        std::vector<RunRecord> runs, aloneRuns;
        std::vector<AtOnceRun> atOnce;
        for (int number = 1; number <= 2; ++number) {
            std::vector<RunRecord> together;
            for (int cpu : at.plan.allCpus) {
                // Runs at once are numbered 1 to 4 across both all-at-once runs.
                RunRecord counted = run(static_cast<int>(runs.size() + together.size()) + 1, cpu == 1 ? 600 : 750);
                counted.evidence.cpu = cpu;
                counted.atOnceRun = number;
                together.push_back(counted);
                // Runs alone take the number of the all-at-once run they belong to.
                RunRecord single = run(number, 750 + cpu);
                single.evidence.cpu = cpu;
                single.atOnceRun = number;
                single.alone = true;
                aloneRuns.push_back(single);
            }
            atOnce.push_back(atOnceRunOf(number, together));
            runs.insert(runs.end(), together.begin(), together.end());
        }
        // Runs alone are passed only when the plan asks for them.
        return json(assembleReport(at, runs, false, EndedAt, {}, atOnce, alone ? aloneRuns : std::vector<RunRecord>{}));
    };
    const QJsonObject report = allCpus(true);
    const QJsonArray runs = report.value("runs").toArray(), alone = report.value("alone_runs").toArray();
    // Two all-at-once runs times two CPUs.
    ASSERT_EQ(alone.size(), 4);
    const QStringList keys = runs[0].toObject().keys();
    std::vector<std::tuple<int, int, int>> taken;
    for (const QJsonValue &value : alone) {
        const QJsonObject single = value.toObject();
        // Each run alone has the same keys as a run at once.
        EXPECT_EQ(single.keys(), keys);
        taken.emplace_back(single.value("cpu").toInt(), single.value("at_once_run").toInt(),
                           single.value("mhz").toInt());
    }
    EXPECT_EQ(taken, (std::vector<std::tuple<int, int, int>>{{0, 1, 750}, {1, 1, 751}, {0, 2, 750}, {1, 2, 751}}))
        << "in the order taken";
    // The per-CPU figures alone have the same keys as those at once, one entry per CPU.
    const QJsonArray perCpu = report.value("alone_per_cpu").toArray();
    ASSERT_EQ(perCpu.size(), 2);
    EXPECT_EQ(perCpu[1].toObject().keys(), report.value("per_cpu").toArray()[1].toObject().keys());
    EXPECT_EQ(perCpu[1].toObject().value("median_mhz").toInt(), 751) << "of CPU 1 alone, not its 600 at once";
    EXPECT_EQ(report.value("per_cpu").toArray()[1].toObject().value("median_mhz").toInt(), 600);

    // Without runs alone, the keys for them are left out rather than written empty.
    const QJsonObject without = allCpus(false);
    EXPECT_FALSE(without.contains("alone_runs"));
    EXPECT_FALSE(without.contains("alone_per_cpu"));
}
