/*
 * Tests the Prometheus exposition of a report. Reports are assembled by report() from runs made by
 * run(), rendered through the format named prometheus or through prometheusExposition directly,
 * and read back by samples() into a map from name and labels to value. The tests check each figure
 * in base units, that a missing figure has no sample rather than NaN or an empty label, the
 * escaping of label values, that series labels come first and each metric's lines stay together,
 * the median's bounds from six runs, and the count of CPUs that lost speed when all ran at once.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <tuple>

#include "cli/measurement/cpu_time_figure.h"
#include "cli/report/formats/prometheus_exposition.h"
#include "cli/report/formats/report_formats.h"
#include "cli/report/report_assembly.h"

namespace {

// 2026-12-16T02:50:13Z
constexpr std::time_t EndedAt = 1797389413;

// The whole document of the report in the named format.
std::string rendered(const char *format, const Report &report)
{
    return reportFormatNamed(format)->document(report);
}

RunRecord run(int number, std::int32_t mhz, double cpuShare = 0.999)
{
    RunRecord record;
    record.number = number;
    // Each run counts 12,400 iterations per equivalent MHz, so 1020 MHz gives the 12,648,000
    // iterations expected as the last run's count.
    record.result = {mhz * 12'400, mhz};
    record.seconds = 10.004;
    record.evidence.cpuShare = cpuShare;
    // Thread CPU time is the wall time at the given share, so the CPU-time figure comes out as mhz
    // over the share: 1000 at 0.999 gives 1001.
    setThreadCpuSeconds(record, record.seconds * cpuShare);
    return record;
}

// The report is never interrupted and always ends at EndedAt; requestedRuns is what the plan asked
// for, whatever number of runs is passed.
Report report(std::vector<RunRecord> runs, int requestedRuns = 3)
{
    MeasurementHeader header;
    header.version = "1.0.0";
    header.host = "bench";
    header.plan.requestedRuns = requestedRuns;
    header.conditions.cpuModel = "Model";
    header.conditions.hypervisor = "none";
    header.conditions.governor = "performance";
    header.conditions.arithmetic = "x87";
    Report assembled = assembleReport(header, std::move(runs), false, EndedAt);
    return assembled;
}

// The samples by their name and labels as written, to their value.
std::map<std::string, std::string> samples(const std::string &exposition)
{
    std::map<std::string, std::string> found;
    std::istringstream lines(exposition);
    // Lines starting with # are the HELP and TYPE lines and are skipped; a sample's key is all
    // before its last space, so its labels stay part of the key, and a key written twice keeps its
    // last value.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#')
            found[line.substr(0, line.rfind(' '))] = line.substr(line.rfind(' ') + 1);
    return found;
}

std::string infoLine(const std::string &exposition)
{
    // The leading line break and the brace match only the sample line, never its HELP or TYPE
    // line, and the whole sample line up to its line break is returned.
    const std::size_t at = exposition.find("\nskoroschet_measurement_info{");
    return exposition.substr(at + 1, exposition.find('\n', at + 1) - at - 1);
}

}  // namespace

TEST(PrometheusReport, FiguresInBaseUnits)
{
    // Runs of 1000, 1010 and 1020 MHz: median and average 1010, last 1020 from the third run. None
    // is flagged, so the unflagged medians equal the medians. The CPU-time spread of 0.00989
    // matches a deviation of 10 over the mean of 1001, 1011 and 1021, which is 1011, where the
    // wall-clock one is 10 over 1010.
    const std::map<std::string, std::string> written =
        samples(rendered("prometheus", report({run(1, 1000), run(2, 1010), run(3, 1020)})));
    const std::map<std::string, std::string> expected = {
        {"skoroschet_equivalent_mhz{statistic=\"median\"}", "1010"},
        {"skoroschet_equivalent_mhz{statistic=\"min\"}", "1000"},
        {"skoroschet_equivalent_mhz{statistic=\"max\"}", "1020"},
        {"skoroschet_equivalent_mhz{statistic=\"last\"}", "1020"},
        {"skoroschet_equivalent_mhz{statistic=\"average\"}", "1010"},
        {"skoroschet_equivalent_mhz{statistic=\"median_unflagged\"}", "1010"},
        // 0.990 %, the sample deviation of 1000, 1010, 1020 over their mean.
        {"skoroschet_spread_ratio", "0.0099"},
        // Per CPU second: each count over 10.004 s at a share of 0.999.
        {"skoroschet_cpu_time_equivalent_mhz{statistic=\"median\"}", "1011"},
        {"skoroschet_cpu_time_equivalent_mhz{statistic=\"min\"}", "1001"},
        {"skoroschet_cpu_time_equivalent_mhz{statistic=\"max\"}", "1021"},
        {"skoroschet_cpu_time_equivalent_mhz{statistic=\"last\"}", "1021"},
        {"skoroschet_cpu_time_equivalent_mhz{statistic=\"average\"}", "1011"},
        {"skoroschet_cpu_time_equivalent_mhz{statistic=\"median_unflagged\"}", "1011"},
        {"skoroschet_cpu_time_spread_ratio", "0.00989"},
        {"skoroschet_cpu_time_flagged_runs", "0"},
        {"skoroschet_last_run_iterations", "12648000"},
        {"skoroschet_last_run_duration_seconds", "10.004"},
        {"skoroschet_runs", "3"},
        {"skoroschet_requested_runs", "3"},
        {"skoroschet_flagged_runs", "0"},
        {"skoroschet_warnings", "0"},
        {"skoroschet_interrupted", "0"},
        {"skoroschet_measurement_end_timestamp_seconds", "1797389413"},
        {"skoroschet_measurement_info{host=\"bench\",cpu_model=\"Model\",hypervisor=\"none\",governor=\"performance\","
         "arithmetic=\"x87\",version=\"1.0.0\"}",
         "1"},
    };
    // Comparing whole maps fails on any extra sample too, not only on a wrong value.
    EXPECT_EQ(written, expected);
}

TEST(PrometheusReport, MissingFiguresHaveNoSample)
{
    // what names the case in failure messages; absent lists the keys that must have no sample,
    // present those that must have exactly one.
    struct Case {
        const char *what;
        Report report;
        std::vector<std::string> absent;
        std::vector<std::string> present;
    };
    // One run with the governor unread and an end time of 0, which must give no end timestamp
    // sample.
    Report unreadable = report({run(1, 1000)}, 1);
    unreadable.conditions.governor.reset();
    unreadable.endedAt = 0;
    // No runs leaves out every figure and last-run sample but keeps the counts of runs; a single
    // run has no spread; runs at share 0.5 are all flagged, so only the unflagged median goes
    // while the median and spread from all runs stay.
    const Case cases[] = {
        {"no run ended",
         report({}),
         {"skoroschet_equivalent_mhz{statistic=\"median\"}", "skoroschet_spread_ratio",
          "skoroschet_last_run_iterations", "skoroschet_last_run_duration_seconds"},
         {"skoroschet_runs", "skoroschet_requested_runs"}},
        {"a single run",
         report({run(1, 1000)}, 1),
         {"skoroschet_spread_ratio"},
         {"skoroschet_equivalent_mhz{statistic=\"median\"}"}},
        {"every run flagged",
         report({run(1, 1000, 0.5), run(2, 1000, 0.5)}, 2),
         {"skoroschet_equivalent_mhz{statistic=\"median_unflagged\"}"},
         {"skoroschet_equivalent_mhz{statistic=\"median\"}", "skoroschet_spread_ratio"}},
        {"no governor and no end time", unreadable, {"skoroschet_measurement_end_timestamp_seconds"}, {}},
    };
    for (const Case &c : cases) {
        const std::string exposition = rendered("prometheus", c.report);
        const std::map<std::string, std::string> written = samples(exposition);
        for (const std::string &name : c.absent)
            EXPECT_EQ(written.count(name), 0u) << c.what << ": " << name;
        for (const std::string &name : c.present)
            EXPECT_EQ(written.count(name), 1u) << c.what << ": " << name;
        // A missing figure must be left out, never written as NaN.
        EXPECT_EQ(exposition.find("NaN"), std::string::npos) << c.what;
        EXPECT_EQ(exposition.find("=\"\""), std::string::npos) << c.what << ": an empty label";
    }
    // The info sample is still written, only without the governor label.
    EXPECT_EQ(infoLine(rendered("prometheus", unreadable)).find("governor"), std::string::npos)
        << "an unreadable condition leaves its label out";
    // Both runs at share 0.5 are flagged, so the count is 2.
    EXPECT_EQ(
        samples(rendered("prometheus", report({run(1, 1000, 0.5), run(2, 1000, 0.5)}, 2)))["skoroschet_flagged_runs"],
        "2");
}

TEST(PrometheusReport, LabelValuesAreEscaped)
{
    // Each pair is a CPU model and how it must appear inside the label: backslash, quote and line
    // feed get backslash escapes; control characters, bytes that are not UTF-8, and the bytes of
    // the sixth model's last character, though that is valid UTF-8, become a hex escape per byte
    // whose own backslash is escaped again; the Cyrillic model stays as it is.
    const std::pair<std::string, std::string> models[] = {
        {"back\\slash", "back\\\\slash"},
        {"a \"quoted\" model", "a \\\"quoted\\\" model"},
        {"two\nlines", "two\\nlines"},
        {"\\\"\n", "\\\\\\\"\\n"},
        {"not UTF-8 \xff", "not UTF-8 \\\\xFF"},
        {"\x1b]0;PWN\a\u202e", "\\\\x1B]0;PWN\\\\x07\\\\xE2\\\\x80\\\\xAE"},
        {"Процессор", "Процессор"},
    };
    for (const auto &[model, written] : models) {
        Report machine = report({run(1, 1000)}, 1);
        machine.conditions.cpuModel = model;
        const std::string line = infoLine(rendered("prometheus", machine));
        // The commas on both sides pin the value between the labels before and after it, so a
        // value cut short or running on fails.
        EXPECT_NE(line.find(",cpu_model=\"" + written + "\","), std::string::npos) << line;
    }
}

TEST(PrometheusReport, SeriesLabelsComeFirstAndEachMetricStaysTogether)
{
    const Report first = report({run(1, 1000)}, 1);
    const Report second = report({run(1, 2000)}, 1);
    // Two series told apart by a cpu label, passed straight to prometheusExposition.
    const std::string exposition = prometheusExposition({{first, {{"cpu", "0"}}}, {second, {{"cpu", "1"}}}});
    std::map<std::string, std::string> written = samples(exposition);
    // The series label cpu is written before the metric's own statistic label.
    EXPECT_EQ(written["skoroschet_equivalent_mhz{cpu=\"0\",statistic=\"median\"}"], "1000");
    EXPECT_EQ(written["skoroschet_equivalent_mhz{cpu=\"1\",statistic=\"median\"}"], "2000");
    EXPECT_EQ(written["skoroschet_runs{cpu=\"1\"}"], "1");

    // A parser takes a second HELP or TYPE of a name, or a metric's samples
    // after another's, for a broken file.
    std::istringstream lines(exposition);
    std::vector<std::string> order;
    for (std::string line; std::getline(lines, line);) {
        // A HELP or TYPE line gives its name after its seven-character prefix; a sample line's
        // name ends at its brace or space.
        const std::string name =
            line.rfind("# ", 0) == 0 ? line.substr(7, line.find(' ', 7) - 7) : line.substr(0, line.find_first_of("{ "));
        // Lines in a row with one name collapse into one entry, so meeting a name already passed
        // earlier means that metric was split.
        if (order.empty() || order.back() != name) {
            EXPECT_EQ(std::find(order.begin(), order.end(), name), order.end()) << name << " comes twice apart";
            order.push_back(name);
        }
    }
    // Even with two series, the info metric forms a single group.
    EXPECT_EQ(std::count(order.begin(), order.end(), "skoroschet_measurement_info"), 1);
}

TEST(PrometheusReport, BoundsTheMediansFromSixRuns)
{
    // Sorted, the six run from 990 to 1006; with six runs the bounds are the lowest and the
    // highest, run 4, flagged at share 0.5, included.
    std::vector<RunRecord> six = {run(1, 1003),     run(2, 1000), run(3, 1006),
                                  run(4, 990, 0.5), run(5, 1001), run(6, 1004)};
    const auto found = samples(rendered("prometheus", report(six, 6)));
    EXPECT_EQ(found.at("skoroschet_equivalent_mhz{statistic=\"median_low\"}"), "990");
    EXPECT_EQ(found.at("skoroschet_equivalent_mhz{statistic=\"median_high\"}"), "1006");
    // Five unflagged runs are too few for theirs.
    EXPECT_EQ(found.count("skoroschet_equivalent_mhz{statistic=\"median_unflagged_low\"}"), 0u);
}

TEST(PrometheusReport, ACpuLostAtOnceFromFivePercentLessThanAlone)
{
    // A report with no runs, holding only the all-at-once summary.
    Report measured = report({});
    measured.atOnce = AtOnceSummary{};
    // CPU 0 keeps 0.95 of its figure alone, right at the line, and CPU 1 keeps 0.949, below it, so
    // only CPU 1 counts as lost; CPU 2, with no figure alone, has neither a ratio sample nor a
    // place in the count.
    for (const auto &[cpu, aloneMhz, ratio] : {std::tuple{0, 1000, 0.95}, {1, 1000, 0.949}, {2, 0, 0.0}}) {
        CpuAtOnceAndAlone row;
        row.cpu = cpu;
        row.aloneMhz = aloneMhz;
        row.ratio = ratio;
        measured.atOnce->alone.push_back(row);
    }
    // With aloneMetrics() the exposition holds only these samples, as the exact map shows.
    const std::map<std::string, std::string> written = samples(prometheusExposition({{measured, {}}}, aloneMetrics()));
    EXPECT_EQ(written, (std::map<std::string, std::string>{{"skoroschet_all_cpus_at_once_ratio{cpu=\"0\"}", "0.95"},
                                                           {"skoroschet_all_cpus_at_once_ratio{cpu=\"1\"}", "0.949"},
                                                           {"skoroschet_all_cpus_lost_at_once_cpus", "1"}}))
        << "a CPU of no figure alone has no ratio and lost nothing";
    // Stopped before any CPU counted alone: nothing to count them by.
    measured.atOnce->alone.clear();
    // With no CPU counted alone there is not even a count of 0.
    EXPECT_TRUE(samples(prometheusExposition({{measured, {}}}, aloneMetrics())).empty());
}
