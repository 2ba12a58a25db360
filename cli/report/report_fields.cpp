#include "cli/report/report_fields.h"

#include <optional>

#include "cli/measurement/run_flags.h"
#include "cli/report/flag_reasons.h"
#include "cli/report/number_text.h"

namespace {

template <class T> FieldValue optional(const std::optional<T> &value)
{
    if (!value)
        return std::monostate();
    if constexpr (std::is_same_v<T, int>)
        return static_cast<std::int64_t>(*value);
    else
        return *value;
}

FieldValue optionalDecimal(const std::optional<double> &value, int digits)
{
    return value ? FieldValue(Decimal{*value, digits}) : FieldValue(std::monostate());
}

FieldValue loads(const std::optional<std::array<double, 3>> &load)
{
    if (!load)
        return std::monostate();
    return std::vector<Decimal>{{(*load)[0], 2}, {(*load)[1], 2}, {(*load)[2], 2}};
}

// A figure of the statistics, missing when there are none.
template <std::int64_t RunStatistics::*Figure> FieldValue figureOf(const std::optional<RunStatistics> &statistics)
{
    return statistics ? FieldValue((*statistics).*Figure) : FieldValue(std::monostate());
}

// The interval of the median of the statistics, missing with too few runs.
FieldValue medianIntervalOf(const std::optional<RunStatistics> &statistics)
{
    if (!statistics || !statistics->medianInterval)
        return std::monostate();
    const MedianBounds &bounds = *statistics->medianInterval;
    return Bounds{bounds.lowMhz, bounds.highMhz, bounds.coverage};
}

// What the text gives for a median without an interval.
const char *tooFewRunsForAnInterval()
{
    static const std::string text = "too few runs (" + std::to_string(fewestRunsForMedianInterval()) + " needed)";
    return text.c_str();
}

}  // namespace

const std::vector<Field<Conditions>> &conditionFields()
{
    static const std::vector<Field<Conditions>> fields = {
        {"cpu_model", "CPU model", [](const Conditions &c) { return optional(c.cpuModel); }},
        {"logical_cpus", "logical CPUs", [](const Conditions &c) { return optional(c.logicalCpus); }},
        {"pinned_cpu", "pinned CPU", [](const Conditions &c) { return optional(c.pinnedCpu); }, "", "none"},
        {"load_average_before", "load average before", [](const Conditions &c) { return loads(c.loadAverageBefore); }},
        {"load_average_after", "load average after", [](const Conditions &c) { return loads(c.loadAverageAfter); }},
        {"governor", "governor", [](const Conditions &c) { return optional(c.governor); }},
        {"on_battery", "on battery", [](const Conditions &c) { return optional(c.onBattery); }},
        {"hypervisor", "hypervisor", [](const Conditions &c) { return optional(c.hypervisor); }},
        {"clocksource", "clock source", [](const Conditions &c) { return optional(c.clocksource); }},
        {"kernel", "kernel", [](const Conditions &c) { return optional(c.kernel); }},
        {"arch", "architecture", [](const Conditions &c) { return optional(c.arch); }},
        {"arithmetic", "arithmetic", [](const Conditions &c) { return FieldValue(c.arithmetic); }},
    };
    return fields;
}

const std::vector<Field<RunRecord>> &runFields()
{
    static const std::vector<Field<RunRecord>> fields = {
        {"run", "run", [](const RunRecord &r) { return FieldValue(std::int64_t{r.number}); }},
        {"iterations", "iterations", [](const RunRecord &r) { return FieldValue(std::int64_t{r.result.Iterations}); }},
        {"mhz", "equivalent MHz", [](const RunRecord &r) { return FieldValue(std::int64_t{r.result.Mhz}); }},
        {"iterations_per_second", "per second", [](const RunRecord &r) { return FieldValue(r.iterationsPerSecond); }},
        {"started", "started", [](const RunRecord &r) { return FieldValue(r.started); }, "", "unknown", true},
        {"seconds", "seconds",
         [](const RunRecord &r) {
             return FieldValue(Decimal{r.seconds, 3});
         }},
        {"cpu", "CPU",
         [](const RunRecord &r) {
             return r.evidence.cpu < 0 ? FieldValue() : FieldValue(std::int64_t{r.evidence.cpu});
         }},
        {"cpu_share", "CPU share",
         [](const RunRecord &r) {
             return FieldValue(Decimal{r.evidence.cpuShare, 4});
         }},
        {"involuntary_switches", "involuntary switches",
         [](const RunRecord &r) { return FieldValue(r.evidence.involuntarySwitches); }},
        {"steal_seconds", "steal s", [](const RunRecord &r) { return optionalDecimal(r.evidence.stealSeconds, 2); }},
        {"cpu_mhz", "CPU MHz", [](const RunRecord &r) { return optionalDecimal(r.evidence.cpuMhz, 1); }},
        {"flags", "flags",
         [](const RunRecord &r) {
             std::vector<std::string> codes;
             for (RunFlag flag : r.flags)
                 codes.push_back(flagCode(flag));
             return FieldValue(codes);
         },
         "", "unknown", true},
        {"flag_reasons", "why flagged",
         [](const RunRecord &r) { return r.flagged() ? FieldValue(flagReasons(r)) : FieldValue(); }, "", "", true},
        {"busiest_processes", "busiest other processes",
         [](const RunRecord &r) { return FieldValue(r.evidence.busiestProcesses); }, "", "unknown", true},
        {"sibling_busy_share", "sibling busy",
         [](const RunRecord &r) { return optionalDecimal(r.evidence.siblingBusyShare, 4); }},
        {"throttle_events", "throttled",
         [](const RunRecord &r) { return optional(r.evidence.throttleEvents); }},
    };
    return fields;
}

const std::vector<Field<Report>> &summaryFields()
{
    static const std::vector<Field<Report>> fields = {
        {"last_mhz", "last", [](const Report &r) { return figureOf<&RunStatistics::lastMhz>(r.statistics); },
         " equivalent MHz", "none"},
        {"average_mhz", "average", [](const Report &r) { return figureOf<&RunStatistics::averageMhz>(r.statistics); },
         " equivalent MHz", "none"},
        {"median_mhz", "median", [](const Report &r) { return figureOf<&RunStatistics::medianMhz>(r.statistics); },
         " equivalent MHz", "none"},
        {"median_interval", "95 % interval of the median",
         [](const Report &r) { return medianIntervalOf(r.statistics); }, " equivalent MHz",
         tooFewRunsForAnInterval()},
        {"min_mhz", "min", [](const Report &r) { return figureOf<&RunStatistics::minMhz>(r.statistics); },
         " equivalent MHz", "none"},
        {"max_mhz", "max", [](const Report &r) { return figureOf<&RunStatistics::maxMhz>(r.statistics); },
         " equivalent MHz", "none"},
        {"cv_percent", "cv",
         [](const Report &r) { return r.statistics ? optionalDecimal(r.statistics->cvPercent, 3) : FieldValue(); },
         " %", "none"},
        {"runs", "runs", [](const Report &r) { return FieldValue(static_cast<std::int64_t>(r.runs.size())); }},
        {"flagged_runs", "flagged runs",
         [](const Report &r) { return FieldValue(static_cast<std::int64_t>(r.flaggedRuns())); }},
        {"median_unflagged_mhz", "median of the unflagged runs",
         [](const Report &r) { return figureOf<&RunStatistics::medianMhz>(r.unflaggedStatistics); }, " equivalent MHz",
         "none"},
        {"median_unflagged_interval", "95 % interval of the unflagged median",
         [](const Report &r) { return medianIntervalOf(r.unflaggedStatistics); }, " equivalent MHz",
         tooFewRunsForAnInterval()},
    };
    return fields;
}

namespace {

struct Shown {
    const char *whenMissing;
    TruthWords truth;
    std::string operator()(std::monostate) const { return whenMissing; }
    std::string operator()(const std::string &text) const { return text; }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(const Decimal &decimal) const
    {
        return decimal.digits < 0 ? significantText(decimal.value, 3) : fixedText(decimal.value, decimal.digits);
    }
    std::string operator()(bool yes) const
    {
        if (truth == TruthWords::TrueFalse)
            return yes ? "true" : "false";
        return yes ? "yes" : "no";
    }
    std::string operator()(const std::vector<Decimal> &list) const { return joined(list); }
    std::string operator()(const std::vector<std::string> &list) const { return joined(list); }
    std::string operator()(const std::vector<ProcessSeconds> &list) const { return processSecondsText(list); }
    std::string operator()(const Bounds &bounds) const
    {
        return std::to_string(bounds.low) + " to " + std::to_string(bounds.high);
    }

    template <class T> std::string joined(const std::vector<T> &list) const
    {
        std::string text;
        for (const T &item : list)
            text += (text.empty() ? "" : " ") + (*this)(item);
        return text;
    }
};

}  // namespace

namespace {

// A bound of the interval of the change against the fastest CPU, in
// percent.
template <double RatioInterval::*Bound> FieldValue changeBound(const CpuSeries &series)
{
    if (!series.againstFastest || !series.againstFastest->interval)
        return std::monostate();
    return Decimal{100 * ((*series.againstFastest->interval).*Bound - 1), 2};
}

}  // namespace

const std::vector<Field<CpuSeries>> &cpuSeriesFields()
{
    using Series = CpuSeries;
    static const std::vector<Field<CpuSeries>> fields = {
        {"cpu", "CPU", [](const Series &s) { return FieldValue(std::int64_t{s.cpu}); }},
        {"runs", "runs", [](const Series &s) { return FieldValue(static_cast<std::int64_t>(s.runs)); }},
        {"flagged_runs", "flagged",
         [](const Series &s) { return FieldValue(static_cast<std::int64_t>(s.flaggedRuns)); }},
        {"median_mhz", "median", [](const Series &s) { return figureOf<&RunStatistics::medianMhz>(s.statistics); }, "",
         "none"},
        {"median_interval", "95 % interval", [](const Series &s) { return medianIntervalOf(s.statistics); }, "", "-"},
        {"median_unflagged_mhz", "unflagged median", [](const Series &s) { return optional(s.medianUnflaggedMhz); }, "",
         "none"},
        {"min_mhz", "min", [](const Series &s) { return figureOf<&RunStatistics::minMhz>(s.statistics); }, "", "none"},
        {"max_mhz", "max", [](const Series &s) { return figureOf<&RunStatistics::maxMhz>(s.statistics); }, "", "none"},
        {"cv_percent", "cv %",
         [](const Series &s) { return s.statistics ? optionalDecimal(s.statistics->cvPercent, 3) : FieldValue(); }, "",
         "none"},
        {"fastest", "fastest", [](const Series &s) { return FieldValue(s.fastest); }},
        {"change_percent", "against the fastest %",
         [](const Series &s) {
             return s.againstFastest ? FieldValue(Decimal{s.againstFastest->changePercent(), 2}) : FieldValue();
         },
         "", "-"},
        {"change_low_percent", "interval from %", changeBound<&RatioInterval::low>, "", "-"},
        {"change_high_percent", "to %", changeBound<&RatioInterval::high>, "", "-"},
        {"p_value", "p",
         [](const Series &s) {
             return s.againstFastest ? FieldValue(Decimal{s.againstFastest->pValue, -1}) : FieldValue();
         },
         "", "-"},
        {"verdict", "verdict",
         [](const Series &s) {
             return s.againstFastest ? FieldValue(std::string(verdictCode(s.againstFastest->verdict))) : FieldValue();
         },
         "", "-"},
        {"significantly_slower", "slower", [](const Series &s) { return FieldValue(s.significantlySlower()); }},
    };
    return fields;
}

const Field<Report> &interruptedField()
{
    static const Field<Report> field = {"interrupted", "interrupted",
                                        [](const Report &r) { return FieldValue(r.interrupted); }};
    return field;
}

std::string fieldText(const FieldValue &value, const char *whenMissing, TruthWords truth)
{
    return std::visit(Shown{whenMissing, truth}, value);
}
