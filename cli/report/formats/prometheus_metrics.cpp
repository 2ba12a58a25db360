/*
 * Defines the metric lists that prometheusExposition writes: prometheusMetrics for every report,
 * atOnceMetrics and aloneMetrics for a measurement on all CPUs at once. Each metric is a name, a
 * help text and a function from a Report to its samples, and each list is a function-local static
 * built on the first call and shared afterwards. Where a figure can be missing, the metric mostly
 * gives no sample rather than a zero, so the exposition carries only its HELP and TYPE lines. Two
 * tables, Statistics and InfoLabels, decide which statistic label values and which info labels
 * appear.
 */
#include "cli/report/formats/prometheus_metrics.h"

#include <algorithm>
#include <optional>

namespace {

// A single sample with no labels of its own; sampleLine puts the series' labels before any sample
// labels when the line is written.
std::vector<MetricSample> one(double value)
{
    return {{{}, value}};
}

// An absent value gives an empty list, not a zero sample.
std::vector<MetricSample> oneIfKnown(const std::optional<double> &value)
{
    return value ? one(*value) : std::vector<MetricSample>{};
}

// The figures of the statistics under the "statistic" label.
struct StatisticLabel {
    const char *value;
    // A pointer to the RunStatistics member to read, so one table serves every RunStatistics
    // object.
    std::int64_t RunStatistics::*figure;
    // When set, the figure is read from the statistics of the unflagged runs instead of all runs.
    bool ofUnflaggedRuns = false;
};

// Six statistic labels; median_unflagged reads the same medianMhz member as median, but from the
// other statistics.
const StatisticLabel Statistics[] = {
    {"median", &RunStatistics::medianMhz},   {"min", &RunStatistics::minMhz},
    {"max", &RunStatistics::maxMhz},         {"last", &RunStatistics::lastMhz},
    {"average", &RunStatistics::averageMhz}, {"median_unflagged", &RunStatistics::medianMhz, true},
};

// The samples of one figure's statistics, of all its runs and of those its
// own flags leave.
std::vector<MetricSample> statisticSamples(const std::optional<RunStatistics> &all,
                                           const std::optional<RunStatistics> &unflagged)
{
    std::vector<MetricSample> samples;
    for (const StatisticLabel &statistic : Statistics) {
        // A label is written only when its statistics exist: with all runs' statistics but no
        // unflagged ones, five samples come out and median_unflagged is left out.
        const std::optional<RunStatistics> &of = statistic.ofUnflaggedRuns ? unflagged : all;
        if (of)
            samples.push_back({{{"statistic", statistic.value}}, static_cast<double>((*of).*statistic.figure)});
    }
    // The bounds of the medians' intervals, where there are enough runs.
    const std::pair<const char *, const std::optional<RunStatistics> *> medians[] = {{"median", &all},
                                                                                     {"median_unflagged", &unflagged}};
    // Each median with an interval adds two samples named after it with _low and _high, e.g.
    // statistic="median_low" and statistic="median_high"; missing statistics or a missing interval
    // add none.
    for (const auto &[median, of] : medians) {
        if (!*of || !(*of)->medianInterval)
            continue;
        const MedianInterval<std::int64_t> &bounds = *(*of)->medianInterval;
        samples.push_back({{{"statistic", std::string(median) + "_low"}}, static_cast<double>(bounds.low)});
        samples.push_back({{{"statistic", std::string(median) + "_high"}}, static_cast<double>(bounds.high)});
    }
    return samples;
}

// The samples of the statistics of all the runs only, each after the
// labels given.
std::vector<MetricSample> allRunsSamples(const RunStatistics &statistics, const MetricLabels &labels = {})
{
    // Only the five statistics of all runs, without interval bounds; each sample starts from the
    // given labels and gets statistic last, so a cpu label of 3 gives cpu="3",statistic="median".
    std::vector<MetricSample> samples;
    for (const StatisticLabel &statistic : Statistics)
        if (!statistic.ofUnflaggedRuns) {
            MetricSample sample{labels, static_cast<double>(statistics.*statistic.figure)};
            sample.labels.emplace_back("statistic", statistic.value);
            samples.push_back(sample);
        }
    return samples;
}

std::optional<double> spreadRatio(const std::optional<RunStatistics> &statistics)
{
    // The percent becomes a ratio: a coefficient of variation of 2.5 % is written as 0.025; no
    // statistics or no cvPercent gives none.
    return statistics && statistics->cvPercent ? std::optional(*statistics->cvPercent / 100) : std::nullopt;
}

// The labels that describe the machine and the program; one that could not
// be read is left out, as Prometheus takes an empty label for none.
struct InfoLabel {
    const char *name;
    // A plain function pointer, to which the captureless lambdas in InfoLabels convert.
    std::optional<std::string> (*value)(const Report &report);
};

std::optional<std::string> unlessEmpty(const std::string &text)
{
    // An empty string counts as unread, so the label is left out instead of written empty.
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// The order here is the order of the labels on the sample; the condition fields are already
// optional and pass through, the others go through unlessEmpty.
const InfoLabel InfoLabels[] = {
    {"host", [](const Report &r) { return unlessEmpty(r.host); }},
    {"cpu_model", [](const Report &r) { return r.conditions.cpuModel; }},
    {"hypervisor", [](const Report &r) { return r.conditions.hypervisor; }},
    {"governor", [](const Report &r) { return r.conditions.governor; }},
    {"arithmetic", [](const Report &r) { return unlessEmpty(r.conditions.arithmetic); }},
    {"version", [](const Report &r) { return unlessEmpty(r.version); }},
};

std::vector<MetricSample> measurementInfo(const Report &report)
{
    // The value is always 1; the information is in the labels, and a label whose value is absent
    // is left out.
    MetricSample sample{{}, 1};
    for (const InfoLabel &label : InfoLabels)
        if (const auto value = label.value(report))
            sample.labels.emplace_back(label.name, *value);
    return {sample};
}

std::optional<double> endedUnixTime(const Report &report)
{
    // An end time at or before the Unix epoch is taken as not known, and the metric gives no
    // sample.
    if (report.endedAt <= 0)
        return std::nullopt;
    return static_cast<double>(report.endedAt);
}

}  // namespace

const std::vector<PrometheusMetric> &prometheusMetrics()
{
    // Built once; the order of this list is the order of the metrics in the exposition, since
    // prometheusExposition walks it from the front.
    static const std::vector<PrometheusMetric> metrics = {
        {"skoroschet_equivalent_mhz",
         "Equivalent MHz of the 10-second runs (9300000 iterations = 750 MHz), by statistic over the runs; "
         "median_unflagged leaves the flagged runs out; median_low and median_high (and those of median_unflagged) "
         "bound the median's distribution-free 95 % interval, given from 6 runs.",
         [](const Report &r) { return statisticSamples(r.statistics, r.unflaggedStatistics); }},
        {"skoroschet_cpu_time_equivalent_mhz",
         "Equivalent MHz of the count each run would reach in 10 seconds of the counting thread's CPU time, which "
         "time lost to other work or the hypervisor does not lower; the statistics as skoroschet_equivalent_mhz's, "
         "median_unflagged leaving out the runs this figure's own flags mark.",
         [](const Report &r) { return statisticSamples(r.cpuTimeStatistics, r.cpuTimeUnflaggedStatistics); }},
        {"skoroschet_spread_ratio",
         "Coefficient of variation of the runs' equivalent MHz: sample standard deviation over the mean.",
         [](const Report &r) { return oneIfKnown(spreadRatio(r.statistics)); }},
        {"skoroschet_cpu_time_spread_ratio",
         "Coefficient of variation of the runs' CPU-time equivalent MHz: sample standard deviation over the mean.",
         [](const Report &r) { return oneIfKnown(spreadRatio(r.cpuTimeStatistics)); }},
        {"skoroschet_last_run_iterations", "Iterations counted in the last run.",
         [](const Report &r) {
             // With no runs there is no last run, so this metric and the duration below give no
             // sample rather than zero.
             return r.runs.empty() ? std::vector<MetricSample>{}
                                   : one(static_cast<double>(r.runs.back().result.Iterations));
         }},
        {"skoroschet_last_run_duration_seconds", "Duration of the last run by the monotonic clock.",
         [](const Report &r) { return r.runs.empty() ? std::vector<MetricSample>{} : one(r.runs.back().seconds); }},
        {"skoroschet_runs", "Counted runs that ended.",
         [](const Report &r) { return one(static_cast<double>(r.runs.size())); }},
        {"skoroschet_requested_runs", "Counted runs asked for.",
         [](const Report &r) { return one(r.plan.requestedRuns); }},
        {"skoroschet_flagged_runs", "Runs flagged as disturbed or as outliers.",
         [](const Report &r) { return one(static_cast<double>(r.flaggedRuns())); }},
        {"skoroschet_cpu_time_flagged_runs", "Runs whose CPU-time figure is flagged as disturbed or as an outlier.",
         [](const Report &r) { return one(static_cast<double>(r.cpuTimeFlaggedRuns())); }},
        {"skoroschet_warnings", "Warnings of conditions or runs that spoil the measurement.",
         [](const Report &r) { return one(static_cast<double>(r.warnings.size())); }},
        {"skoroschet_interrupted", "1 when a signal ended the measurement before every requested run, else 0.",
         [](const Report &r) { return one(r.interrupted ? 1 : 0); }},
        {"skoroschet_measurement_end_timestamp_seconds", "When the measurement ended, as Unix time.",
         [](const Report &r) { return oneIfKnown(endedUnixTime(r)); }},
        {"skoroschet_measurement_info", "The machine and the program that took the measurement, in labels; always 1.",
         measurementInfo},
    };
    return metrics;
}

const std::vector<PrometheusMetric> &atOnceMetrics()
{
    // Each metric here returns no samples when the report has no at-once part, except the count of
    // CPUs, which gives 0.
    static const std::vector<PrometheusMetric> metrics = {
        {"skoroschet_all_cpus_equivalent_mhz",
         "Equivalent MHz of every CPU's count of a run on all CPUs at once, summed and scored as one run's count, by "
         "statistic over the runs at once.",
         [](const Report &r) {
             // The total's five statistics over the runs at once, with no label but statistic.
             return r.atOnce && r.atOnce->total ? allRunsSamples(*r.atOnce->total) : std::vector<MetricSample>{};
         }},
        {"skoroschet_all_cpus_multiple",
         "The median total over the single-CPU figure, which is the median of the CPUs' figures at once.",
         [](const Report &r) { return oneIfKnown(r.atOnce ? r.atOnce->multiple : std::nullopt); }},
        {"skoroschet_all_cpus_cpus", "CPUs that counted at once.",
         [](const Report &r) { return one(r.atOnce ? static_cast<double>(r.atOnce->cpus.size()) : 0); }},
        {"skoroschet_all_cpus_spread_ratio",
         "Coefficient of variation of the CPUs' median equivalent MHz at once: how far the CPUs differ.",
         [](const Report &r) { return oneIfKnown(spreadRatio(r.atOnce ? r.atOnce->amongCpus : std::nullopt)); }},
        {"skoroschet_all_cpus_skew_seconds",
         "The most the threads' start marks (mark=\"start\") or end marks (mark=\"end\") of a run at once lay "
         "apart.",
         [](const Report &r) {
             // Without runs at once the skews are not written, even when report.atOnce is set.
             if (!r.atOnce || r.atOnceRuns.empty())
                 return std::vector<MetricSample>{};
             return std::vector<MetricSample>{{{{"mark", "start"}}, r.atOnce->largestStartSkewSeconds},
                                              {{{"mark", "end"}}, r.atOnce->largestEndSkewSeconds}};
         }},
        {"skoroschet_all_cpus_within_tick",
         "1 when every run at once started and stopped within one tick of the coarse clock, else 0.",
         [](const Report &r) {
             // withinTick may be unknown, and then there is no sample; when known, it is 1 for
             // true and 0 for false.
             return r.atOnce && r.atOnce->withinTick ? one(*r.atOnce->withinTick ? 1 : 0) : std::vector<MetricSample>{};
         }},
    };
    return metrics;
}

const std::vector<PrometheusMetric> &aloneMetrics()
{
    static const std::vector<PrometheusMetric> metrics = {
        {"skoroschet_all_cpus_alone_equivalent_mhz",
         "Equivalent MHz of each CPU's runs alone, each after a run on all CPUs at once, by statistic over its runs "
         "alone.",
         [](const Report &r) {
             std::vector<MetricSample> samples;
             // A CPU without statistics alone is skipped; every other CPU adds five samples, each
             // labelled with its cpu before statistic.
             for (const CpuSeries &cpu : r.alonePerCpu)
                 if (cpu.statistics)
                     for (MetricSample &sample : allRunsSamples(*cpu.statistics, {{"cpu", std::to_string(cpu.cpu)}}))
                         samples.push_back(std::move(sample));
             return samples;
         }},
        {"skoroschet_all_cpus_at_once_ratio",
         "Each CPU's median equivalent MHz at once over its median alone; below 0.95 it lost at once.",
         [](const Report &r) {
             std::vector<MetricSample> samples;
             // A CPU whose alone figure is not above zero gets no ratio sample.
             if (r.atOnce)
                 for (const CpuAtOnceAndAlone &cpu : r.atOnce->alone)
                     if (cpu.aloneMhz > 0)
                         samples.push_back({{{"cpu", std::to_string(cpu.cpu)}}, cpu.ratio});
             return samples;
         }},
        {"skoroschet_all_cpus_lost_at_once_cpus",
         "CPUs that counted at least 5 % less at once than alone, each named by a lost_at_once warning.",
         [](const Report &r) {
             // With no rows alone there is no count at all, which tells a missing comparison apart
             // from zero CPUs lost.
             if (!r.atOnce || r.atOnce->alone.empty())
                 return std::vector<MetricSample>{};
             return one(static_cast<double>(std::count_if(r.atOnce->alone.begin(), r.atOnce->alone.end(),
                                                          [](const CpuAtOnceAndAlone &cpu) { return cpu.lost(); })));
         }},
    };
    return metrics;
}
