/*
 * Holds the report's field tables and the functions that turn field values into text. Every entry
 * gives a machine key, a translatable label and a lambda that reads one figure out of a record
 * (conditions, a run, the report, a per-CPU series or an at-once summary) as a FieldValue. Some
 * entries add a unit, a text for a missing value, a flag and a separate function for the text
 * people read. Each table is a function-local static, built on first use and returned by
 * reference. fieldText turns a value into text through the Shown visitor, while missingText and
 * unitText translate the missing and unit words that the tables hold untranslated.
 */
#include "cli/report/report_fields.h"

#include <optional>

#include "cli/measurement/run_flags.h"
#include "cli/report/flag_reasons.h"
#include "cli/output/number_text.h"
#include "cli/words/words.h"

namespace {

// An empty optional becomes std::monostate, the value that stands for missing. Otherwise the value
// is returned as it is, so T must be a type FieldValue accepts.
template <class T> FieldValue optional(const std::optional<T> &value)
{
    if (!value)
        return std::monostate();
    // Chosen at compile time: an int is widened to std::int64_t because Shown has an overload for
    // std::int64_t, not for int. For example, logicalCpus holding 8 yields the int64 8.
    if constexpr (std::is_same_v<T, int>)
        return static_cast<std::int64_t>(*value);
    else
        return *value;
}

// The digits travel with the value in Decimal; Shown later passes them to fixedText, or to
// significantText when they are negative.
FieldValue optionalDecimal(const std::optional<double> &value, int digits)
{
    return value ? FieldValue(Decimal{*value, digits}) : FieldValue(std::monostate());
}

// The three load averages become three Decimals of two digits each, and Shown joins them with
// single spaces into one text. A missing reading makes the whole field missing, not three missing
// entries.
FieldValue loads(const std::optional<std::array<double, 3>> &load)
{
    if (!load)
        return std::monostate();
    return std::vector<Decimal>{{(*load)[0], 2}, {(*load)[1], 2}, {(*load)[2], 2}};
}

// A figure of the statistics, missing when there are none.
template <std::int64_t RunStatistics::*Figure> FieldValue figureOf(const std::optional<RunStatistics> &statistics)
{
    // The template argument is a pointer to an int64 member, so
    // figureOf<&RunStatistics::medianMhz> reads medianMhz. The one template serves every min, max,
    // median and last figure in the tables below.
    return statistics ? FieldValue((*statistics).*Figure) : FieldValue(std::monostate());
}

// The interval of the median of the statistics, missing with too few runs.
FieldValue medianIntervalOf(const std::optional<RunStatistics> &statistics)
{
    // Either absence gives std::monostate: no statistics at all, or statistics whose
    // medianInterval is empty. The summary tables show both with TooFewRunsForAnInterval.
    if (!statistics || !statistics->medianInterval)
        return std::monostate();
    return *statistics->medianInterval;
}

// The codes keep the order of the flags. No flags give an empty list, which Shown joins into empty
// text rather than the missing text.
FieldValue codesOf(const std::vector<RunFlag> &flags)
{
    std::vector<std::string> codes;
    for (RunFlag flag : flags)
        codes.push_back(flagCode(flag));
    return codes;
}

// The flags as words for people, where the codes are for programs.
std::string namesOf(const std::vector<RunFlag> &flags)
{
    // Unlike the codes, which Shown joins with spaces, the names go through listed().
    std::vector<std::string> names;
    for (RunFlag flag : flags)
        names.push_back(flagName(flag));
    return listed(names);
}

// Like " %" and " s", this unit text starts with its own space. The table strings are stored
// untranslated and are translated later by unitText and missingText.
const char *const EquivalentMhz = SKOROSCHET_WORDS("ReportFields", " equivalent MHz");
const char *const None = SKOROSCHET_WORDS("ReportFields", "none");
// What the text gives for a median without an interval; missingText()
// fills in the runs needed.
const char *const TooFewRunsForAnInterval = SKOROSCHET_WORDS("ReportFields", "too few runs (%1 needed)");

}  // namespace

// Each entry pairs a Field with a ConditionKind, and some also carry a comparison sentence with
// placeholders %1 to %4 and a number. pinned_cpu alone adds the two words for a pinned and an
// unpinned run and uses None as its missing text. The order of the entries is the order
// conditionFields copies.
const std::vector<ConditionField> &conditionTable()
{
    using Kind = ConditionKind;
    // Built once, on the first call; every later call returns the same vector, so references
    // handed out stay valid for the rest of the program.
    static const std::vector<ConditionField> fields = {
        {{"cpu_model", SKOROSCHET_WORDS("ReportFields", "CPU model"),
          [](const Conditions &c) { return optional(c.cpuModel); }},
         Kind::Text},
        {{"logical_cpus", SKOROSCHET_WORDS("ReportFields", "logical CPUs"),
          [](const Conditions &c) { return optional(c.logicalCpus); }},
         Kind::Count},
        {{"pinned_cpu", SKOROSCHET_WORDS("ReportFields", "pinned CPU"),
          [](const Conditions &c) { return optional(c.pinnedCpu); }, "", None},
         Kind::CpuNumber,
         {SKOROSCHET_WORDS("Compare", "pinning differs: %1 in %2, %3 in %4"), 5,
          SKOROSCHET_WORDS("Compare", "pinned to CPU %1"), SKOROSCHET_WORDS("Compare", "not pinned")}},
        {{"load_average_before", SKOROSCHET_WORDS("ReportFields", "load average before"),
          [](const Conditions &c) { return loads(c.loadAverageBefore); }},
         Kind::LoadAverages},
        {{"load_average_after", SKOROSCHET_WORDS("ReportFields", "load average after"),
          [](const Conditions &c) { return loads(c.loadAverageAfter); }},
         Kind::LoadAverages},
        {{"governor", SKOROSCHET_WORDS("ReportFields", "governor"),
          [](const Conditions &c) { return optional(c.governor); }},
         Kind::Text,
         {SKOROSCHET_WORDS("Compare", "governor differs: %1 in %2, %3 in %4"), 3}},
        {{"on_battery", SKOROSCHET_WORDS("ReportFields", "on battery"),
          [](const Conditions &c) { return optional(c.onBattery); }},
         Kind::Truth,
         {SKOROSCHET_WORDS("Compare", "on battery differs: %1 in %2, %3 in %4"), 4}},
        {{"hypervisor", SKOROSCHET_WORDS("ReportFields", "hypervisor"),
          [](const Conditions &c) { return optional(c.hypervisor); }},
         Kind::Text,
         {SKOROSCHET_WORDS("Compare", "hypervisor differs: %1 in %2, %3 in %4"), 2}},
        {{"clocksource", SKOROSCHET_WORDS("ReportFields", "clock source"),
          [](const Conditions &c) { return optional(c.clocksource); }},
         Kind::Text},
        {{"kernel", SKOROSCHET_WORDS("ReportFields", "kernel"), [](const Conditions &c) { return optional(c.kernel); }},
         Kind::Text},
        {{"arch", SKOROSCHET_WORDS("ReportFields", "architecture"),
          [](const Conditions &c) { return optional(c.arch); }},
         Kind::Text},
        {{"arithmetic", SKOROSCHET_WORDS("ReportFields", "arithmetic"),
          [](const Conditions &c) { return FieldValue(c.arithmetic); }},
         Kind::Arithmetic,
         {SKOROSCHET_WORDS("Compare", "arithmetic differs: %1 in %2, %3 in %4"), 1}},
    };
    return fields;
}

const std::vector<Field<Conditions>> &conditionFields()
{
    // Both calls to conditionTable return the same static vector, so begin and end belong to one
    // range, as the iterator constructor needs. Each ConditionField is converted to a
    // Field<Conditions> here.
    static const std::vector<Field<Conditions>> fields(conditionTable().begin(), conditionTable().end());
    return fields;
}

const std::vector<Field<RunRecord>> &runFields()
{
    // The brace form std::int64_t{...} rejects narrowing at compile time, so a source member whose
    // type cannot widen without loss stops the build. Entries after the label pass, in order, a
    // unit, a missing text, a flag and a function for the text people read.
    static const std::vector<Field<RunRecord>> fields = {
        {"run", SKOROSCHET_WORDS("ReportFields", "run"),
         [](const RunRecord &r) { return FieldValue(std::int64_t{r.number}); }},
        {"iterations", SKOROSCHET_WORDS("ReportFields", "iterations"),
         [](const RunRecord &r) { return FieldValue(std::int64_t{r.result.Iterations}); }},
        {"mhz", SKOROSCHET_WORDS("ReportFields", "equivalent MHz"),
         [](const RunRecord &r) { return FieldValue(std::int64_t{r.result.Mhz}); }},
        {"iterations_per_second", SKOROSCHET_WORDS("ReportFields", "per second"),
         [](const RunRecord &r) { return FieldValue(r.iterationsPerSecond); }},
        {"started", SKOROSCHET_WORDS("ReportFields", "started"),
         [](const RunRecord &r) { return FieldValue(r.started); }, "", "unknown", true,
         // The date and the time apart, as RFC 3339 allows, so that a
         // narrow column holds them on two lines.
         [](const RunRecord &r) {
             // Only the first 'T' is replaced. A text without one is shown unchanged, and the
             // machine value keeps the 'T'.
             std::string shown = r.started;
             if (const std::size_t time = shown.find('T'); time != std::string::npos)
                 shown[time] = ' ';
             return shown;
         }},
        {"seconds", SKOROSCHET_WORDS("ReportFields", "seconds"),
         [](const RunRecord &r) {
             // Seconds are kept to three decimal places.
             return FieldValue(Decimal{r.seconds, 3});
         }},
        {"cpu", SKOROSCHET_WORDS("ReportFields", "CPU"),
         [](const RunRecord &r) {
             // A negative CPU number means none was recorded. The default FieldValue is returned,
             // the value the tables give for no value.
             return r.evidence.cpu < 0 ? FieldValue() : FieldValue(std::int64_t{r.evidence.cpu});
         }},
        {"cpu_share", SKOROSCHET_WORDS("ReportFields", "CPU share"),
         [](const RunRecord &r) {
             // The share gets four digits, so a small share still shows something other than zero.
             return FieldValue(Decimal{r.evidence.cpuShare, 4});
         }},
        {"involuntary_switches", SKOROSCHET_WORDS("ReportFields", "involuntary switches"),
         [](const RunRecord &r) { return FieldValue(r.evidence.involuntarySwitches); }},
        {"steal_seconds", SKOROSCHET_WORDS("ReportFields", "steal s"),
         [](const RunRecord &r) { return optionalDecimal(r.evidence.stealSeconds, 2); }},
        {"cpu_mhz", SKOROSCHET_WORDS("ReportFields", "CPU MHz"),
         [](const RunRecord &r) { return optionalDecimal(r.evidence.cpuMhz, 1); }},
        {"flags", SKOROSCHET_WORDS("ReportFields", "flags"), [](const RunRecord &r) { return codesOf(r.flags); }, "",
         "unknown", true, [](const RunRecord &r) { return namesOf(r.flags); }},
        {"flag_reasons", SKOROSCHET_WORDS("ReportFields", "why flagged"),
         [](const RunRecord &r) { return r.flagged() ? FieldValue(flagReasons(r)) : FieldValue(); }, "", "", true},
        {"busiest_processes", SKOROSCHET_WORDS("ReportFields", "busiest other processes"),
         [](const RunRecord &r) { return FieldValue(r.evidence.busiestProcesses); }, "", "unknown", true},
        {"sibling_busy_share", SKOROSCHET_WORDS("ReportFields", "sibling busy"),
         [](const RunRecord &r) { return optionalDecimal(r.evidence.siblingBusyShare, 4); }},
        {"throttle_events", SKOROSCHET_WORDS("ReportFields", "throttled"),
         [](const RunRecord &r) { return optional(r.evidence.throttleEvents); }},
        {"thread_cpu_seconds", SKOROSCHET_WORDS("ReportFields", "CPU seconds"),
         [](const RunRecord &r) {
             // CPU seconds get six digits, finer than the three used for wall-clock seconds.
             return FieldValue(Decimal{r.evidence.threadCpuSeconds, 6});
         }},
        {"cpu_time_mhz", SKOROSCHET_WORDS("ReportFields", "per CPU second, equivalent MHz"),
         [](const RunRecord &r) { return FieldValue(r.cpuTimeMhz); }},
        {"cpu_time_flags", SKOROSCHET_WORDS("ReportFields", "CPU-time figure's flags"),
         [](const RunRecord &r) { return codesOf(r.cpuTimeFlags); }, "", "unknown", true,
         [](const RunRecord &r) { return namesOf(r.cpuTimeFlags); }},
        {"cpu_time_flag_reasons", SKOROSCHET_WORDS("ReportFields", "why its CPU-time figure is flagged"),
         [](const RunRecord &r) {
             // A run not flagged for its CPU-time figure has no reasons. The empty missing text ""
             // then shows nothing instead of a placeholder.
             return r.flaggedFor(RunFigure::CpuTime) ? FieldValue(flagReasons(r, RunFigure::CpuTime)) : FieldValue();
         },
         "", "", true},
    };
    return fields;
}

const std::vector<Field<Report>> &summaryFields()
{
    // Four sets of statistics feed the summary: all runs, the unflagged runs, the CPU-time figures
    // and their unflagged runs. Each figure goes missing on its own when its set is absent;
    // figures show None and intervals show TooFewRunsForAnInterval.
    static const std::vector<Field<Report>> fields = {
        {"last_mhz", SKOROSCHET_WORDS("ReportFields", "last"),
         [](const Report &r) { return figureOf<&RunStatistics::lastMhz>(r.statistics); }, EquivalentMhz, None},
        {"average_mhz", SKOROSCHET_WORDS("ReportFields", "average"),
         [](const Report &r) { return figureOf<&RunStatistics::averageMhz>(r.statistics); }, EquivalentMhz, None},
        {"median_mhz", SKOROSCHET_WORDS("ReportFields", "median"),
         [](const Report &r) { return figureOf<&RunStatistics::medianMhz>(r.statistics); }, EquivalentMhz, None},
        {"median_interval", SKOROSCHET_WORDS("ReportFields", "95 % interval of the median"),
         [](const Report &r) { return medianIntervalOf(r.statistics); }, EquivalentMhz, TooFewRunsForAnInterval},
        {"min_mhz", SKOROSCHET_WORDS("ReportFields", "min"),
         [](const Report &r) { return figureOf<&RunStatistics::minMhz>(r.statistics); }, EquivalentMhz, None},
        {"max_mhz", SKOROSCHET_WORDS("ReportFields", "max"),
         [](const Report &r) { return figureOf<&RunStatistics::maxMhz>(r.statistics); }, EquivalentMhz, None},
        {"cv_percent", SKOROSCHET_WORDS("ReportFields", "cv"),
         [](const Report &r) { return r.statistics ? optionalDecimal(r.statistics->cvPercent, 3) : FieldValue(); },
         " %", None},
        {"runs", SKOROSCHET_WORDS("ReportFields", "runs"),
         [](const Report &r) { return FieldValue(static_cast<std::int64_t>(r.runs.size())); }},
        {"flagged_runs", SKOROSCHET_WORDS("ReportFields", "flagged runs"),
         [](const Report &r) { return FieldValue(static_cast<std::int64_t>(r.flaggedRuns())); }},
        {"median_unflagged_mhz", SKOROSCHET_WORDS("ReportFields", "median of the unflagged runs"),
         [](const Report &r) { return figureOf<&RunStatistics::medianMhz>(r.unflaggedStatistics); }, EquivalentMhz,
         None},
        {"median_unflagged_interval", SKOROSCHET_WORDS("ReportFields", "95 % interval of the unflagged median"),
         [](const Report &r) { return medianIntervalOf(r.unflaggedStatistics); }, EquivalentMhz,
         TooFewRunsForAnInterval},
        {"cpu_time_median_mhz", SKOROSCHET_WORDS("ReportFields", "per CPU second: median"),
         [](const Report &r) { return figureOf<&RunStatistics::medianMhz>(r.cpuTimeStatistics); }, EquivalentMhz, None},
        {"cpu_time_median_interval", SKOROSCHET_WORDS("ReportFields", "per CPU second: 95 % interval of the median"),
         [](const Report &r) { return medianIntervalOf(r.cpuTimeStatistics); }, EquivalentMhz, TooFewRunsForAnInterval},
        {"cpu_time_min_mhz", SKOROSCHET_WORDS("ReportFields", "per CPU second: min"),
         [](const Report &r) { return figureOf<&RunStatistics::minMhz>(r.cpuTimeStatistics); }, EquivalentMhz, None},
        {"cpu_time_max_mhz", SKOROSCHET_WORDS("ReportFields", "per CPU second: max"),
         [](const Report &r) { return figureOf<&RunStatistics::maxMhz>(r.cpuTimeStatistics); }, EquivalentMhz, None},
        {"cpu_time_cv_percent", SKOROSCHET_WORDS("ReportFields", "per CPU second: cv"),
         [](const Report &r) {
             // cvPercent is itself optional, so the field is missing both when the statistics are
             // absent and when they carry no cv.
             return r.cpuTimeStatistics ? optionalDecimal(r.cpuTimeStatistics->cvPercent, 3) : FieldValue();
         },
         " %", None},
        {"cpu_time_flagged_runs", SKOROSCHET_WORDS("ReportFields", "per CPU second: flagged runs"),
         [](const Report &r) { return FieldValue(static_cast<std::int64_t>(r.cpuTimeFlaggedRuns())); }},
        {"cpu_time_median_unflagged_mhz",
         SKOROSCHET_WORDS("ReportFields", "per CPU second: median of the unflagged runs"),
         [](const Report &r) { return figureOf<&RunStatistics::medianMhz>(r.cpuTimeUnflaggedStatistics); },
         EquivalentMhz, None},
        {"cpu_time_median_unflagged_interval",
         SKOROSCHET_WORDS("ReportFields", "per CPU second: 95 % interval of the unflagged median"),
         [](const Report &r) { return medianIntervalOf(r.cpuTimeUnflaggedStatistics); }, EquivalentMhz,
         TooFewRunsForAnInterval},
    };
    return fields;
}

namespace {

// std::visit needs this visitor to be callable for every alternative of FieldValue, so a new
// alternative needs a new overload here or fieldText stops compiling.
struct Shown {
    // Returned as it is for a missing value. It is neither translated nor filled here, unlike what
    // missingText does with the same strings.
    const char *whenMissing;
    TruthWords truth;
    std::string operator()(std::monostate) const { return whenMissing; }
    std::string operator()(const std::string &text) const { return text; }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(const Decimal &decimal) const
    {
        // A negative digit count selects significantText with three significant digits, as the
        // p_value field asks with -1. Any other count prints that many digits after the point.
        return decimal.digits < 0 ? significantText(decimal.value, 3) : fixedText(decimal.value, decimal.digits);
    }
    std::string operator()(bool yes) const
    {
        // TrueFalse gives the fixed words true and false, which do not change with the language.
        // Otherwise yes or no are translated.
        if (truth == TruthWords::TrueFalse)
            return yes ? "true" : "false";
        return yes ? words("ReportFields", "yes") : words("ReportFields", "no");
    }
    // All three list types are handled the same way: each item through its own overload, joined
    // with single spaces.
    std::string operator()(const std::vector<Decimal> &list) const { return joined(list); }
    std::string operator()(const std::vector<std::string> &list) const { return joined(list); }
    // Process lists have their own formatter instead of being joined.
    std::string operator()(const std::vector<ProcessSeconds> &list) const { return processSecondsText(list); }
    std::string operator()(const MedianInterval<std::int64_t> &bounds) const
    {
        // Both bounds are whole numbers of equivalent MHz, placed into the translated "%1 to %2".
        return filled(words("ReportFields", "%1 to %2"), {std::to_string(bounds.low), std::to_string(bounds.high)});
    }

    // Recursing through (*this) lets each item use the overload of its own type, for example
    // Decimal for load averages. A space goes before every item but the first, so items x and y
    // give "x y", and an empty list gives an empty text.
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
    // Missing when there is no comparison with the fastest CPU, or when that comparison has no
    // interval. The column then shows "-".
    if (!series.againstFastest || !series.againstFastest->interval)
        return std::monostate();
    // A ratio bound becomes a percent change with two digits: a bound of 0.95 gives -5.00 and a
    // bound of 1.02 gives 2.00.
    return Decimal{100 * ((*series.againstFastest->interval).*Bound - 1), 2};
}

}  // namespace

// None of these columns has a unit; missing values show None for the figures and "-" for the
// comparison with the fastest CPU.
const std::vector<Field<CpuSeries>> &cpuSeriesFields()
{
    using Series = CpuSeries;
    static const std::vector<Field<CpuSeries>> fields = {
        {"cpu", SKOROSCHET_WORDS("ReportFields", "CPU"),
         [](const Series &s) { return FieldValue(std::int64_t{s.cpu}); }},
        {"runs", SKOROSCHET_WORDS("ReportFields", "runs"),
         [](const Series &s) { return FieldValue(static_cast<std::int64_t>(s.runs)); }},
        {"flagged_runs", SKOROSCHET_WORDS("ReportFields", "flagged"),
         [](const Series &s) { return FieldValue(static_cast<std::int64_t>(s.flaggedRuns)); }},
        {"median_mhz", SKOROSCHET_WORDS("ReportFields", "median"),
         [](const Series &s) { return figureOf<&RunStatistics::medianMhz>(s.statistics); }, "", None},
        {"median_interval", SKOROSCHET_WORDS("ReportFields", "95 % interval"),
         [](const Series &s) { return medianIntervalOf(s.statistics); }, "", "-"},
        {"median_unflagged_mhz", SKOROSCHET_WORDS("ReportFields", "unflagged median"),
         [](const Series &s) { return optional(s.medianUnflaggedMhz); }, "", None},
        {"min_mhz", SKOROSCHET_WORDS("ReportFields", "min"),
         [](const Series &s) { return figureOf<&RunStatistics::minMhz>(s.statistics); }, "", None},
        {"max_mhz", SKOROSCHET_WORDS("ReportFields", "max"),
         [](const Series &s) { return figureOf<&RunStatistics::maxMhz>(s.statistics); }, "", None},
        {"cv_percent", SKOROSCHET_WORDS("ReportFields", "cv %"),
         [](const Series &s) { return s.statistics ? optionalDecimal(s.statistics->cvPercent, 3) : FieldValue(); }, "",
         None},
        {"cpu_time_median_mhz", SKOROSCHET_WORDS("ReportFields", "per CPU second median"),
         [](const Series &s) { return figureOf<&RunStatistics::medianMhz>(s.cpuTimeStatistics); }, "", None},
        {"cpu_time_cv_percent", SKOROSCHET_WORDS("ReportFields", "per CPU second cv %"),
         [](const Series &s) {
             return s.cpuTimeStatistics ? optionalDecimal(s.cpuTimeStatistics->cvPercent, 3) : FieldValue();
         },
         "", None},
        {"fastest", SKOROSCHET_WORDS("ReportFields", "fastest"), [](const Series &s) { return FieldValue(s.fastest); }},
        {"change_percent", SKOROSCHET_WORDS("ReportFields", "against the fastest %"),
         [](const Series &s) {
             // Missing when the series has no comparison with the fastest CPU.
             return s.againstFastest ? FieldValue(Decimal{s.againstFastest->changePercent(), 2}) : FieldValue();
         },
         "", "-"},
        {"change_low_percent", SKOROSCHET_WORDS("ReportFields", "interval from %"), changeBound<&RatioInterval::low>,
         "", "-"},
        {"change_high_percent", SKOROSCHET_WORDS("ReportFields", "to %"), changeBound<&RatioInterval::high>, "", "-"},
        {"p_value", SKOROSCHET_WORDS("ReportFields", "p"),
         [](const Series &s) {
             // The digit count -1 sends the p value to significantText, so a very small p keeps
             // three significant digits instead of rounding to zero.
             return s.againstFastest ? FieldValue(Decimal{s.againstFastest->pValue, -1}) : FieldValue();
         },
         "", "-"},
        {"verdict", SKOROSCHET_WORDS("ReportFields", "verdict"),
         [](const Series &s) {
             // The machine value is the code from verdictCode, and the function below gives the
             // translated words for people. The trailing return type turns both the literal "-"
             // and the translated words into std::string.
             return s.againstFastest ? FieldValue(std::string(verdictCode(s.againstFastest->verdict))) : FieldValue();
         },
         "", "-", false,
         [](const Series &s) -> std::string {
             if (!s.againstFastest)
                 return "-";
             switch (s.againstFastest->verdict) {
             case Verdict::Faster:
                 return words("ReportFields", "faster");
             case Verdict::Slower:
                 return words("ReportFields", "slower");
             case Verdict::NoSignificantDifference:
                 return words("ReportFields", "no significant difference");
             case Verdict::TooFewRuns:
                 return words("ReportFields", "too few runs");
             }
             // Reached only when the verdict holds a value none of the cases names; the code is
             // then shown untranslated.
             return verdictCode(s.againstFastest->verdict);
         }},
        {"significantly_slower", SKOROSCHET_WORDS("ReportFields", "slower"),
         [](const Series &s) { return FieldValue(s.significantlySlower()); }},
    };
    return fields;
}

namespace {

const char *const Seconds = SKOROSCHET_WORDS("ReportFields", " s");

// total selects the statistics of the summed figure across the CPUs; false selects those among the
// individual CPUs. The field is missing when there was no at-once measurement or when the chosen
// statistics are absent.
template <std::int64_t RunStatistics::*Figure> FieldValue atOnceFigure(const Report &report, bool total)
{
    if (!report.atOnce)
        return std::monostate();
    return figureOf<Figure>(total ? report.atOnce->total : report.atOnce->amongCpus);
}

// Three absences each give a missing value: no at-once summary, no chosen statistics, or no cv in
// them.
FieldValue atOnceCv(const Report &report, bool total)
{
    if (!report.atOnce)
        return std::monostate();
    const std::optional<RunStatistics> &statistics = total ? report.atOnce->total : report.atOnce->amongCpus;
    return statistics ? optionalDecimal(statistics->cvPercent, 3) : FieldValue();
}

}  // namespace

const std::vector<Field<Report>> &atOnceFields()
{
    static const std::vector<Field<Report>> fields = {
        {"cpus", SKOROSCHET_WORDS("ReportFields", "CPUs counting at once"),
         [](const Report &r) { return FieldValue(static_cast<std::int64_t>(r.atOnce ? r.atOnce->cpus.size() : 0)); }},
        {"total_median_mhz", SKOROSCHET_WORDS("ReportFields", "total: median"),
         [](const Report &r) { return atOnceFigure<&RunStatistics::medianMhz>(r, true); }, EquivalentMhz, None},
        {"total_min_mhz", SKOROSCHET_WORDS("ReportFields", "total: min"),
         [](const Report &r) { return atOnceFigure<&RunStatistics::minMhz>(r, true); }, EquivalentMhz, None},
        {"total_max_mhz", SKOROSCHET_WORDS("ReportFields", "total: max"),
         [](const Report &r) { return atOnceFigure<&RunStatistics::maxMhz>(r, true); }, EquivalentMhz, None},
        {"total_cv_percent", SKOROSCHET_WORDS("ReportFields", "total: cv"),
         [](const Report &r) { return atOnceCv(r, true); }, " %", None},
        {"single_cpu_mhz",
         SKOROSCHET_WORDS("ReportFields", "single-CPU figure (the median of the CPUs alone, else at once)"),
         [](const Report &r) { return r.atOnce ? optional(r.atOnce->singleCpuMhz) : FieldValue(); }, EquivalentMhz,
         None},
        {"multiple", SKOROSCHET_WORDS("ReportFields", "total over the single-CPU figure"),
         [](const Report &r) { return r.atOnce ? optionalDecimal(r.atOnce->multiple, 3) : FieldValue(); }, "", None},
        {"cpus_min_mhz", SKOROSCHET_WORDS("ReportFields", "among the CPUs: min"),
         [](const Report &r) { return atOnceFigure<&RunStatistics::minMhz>(r, false); }, EquivalentMhz, None},
        {"cpus_max_mhz", SKOROSCHET_WORDS("ReportFields", "among the CPUs: max"),
         [](const Report &r) { return atOnceFigure<&RunStatistics::maxMhz>(r, false); }, EquivalentMhz, None},
        {"cpus_cv_percent", SKOROSCHET_WORDS("ReportFields", "among the CPUs: cv"),
         [](const Report &r) { return atOnceCv(r, false); }, " %", None},
        {"coarse_tick_seconds", SKOROSCHET_WORDS("ReportFields", "the clock's tick"),
         [](const Report &r) {
             // A tick of zero or less counts as unknown and is shown as missing; a known tick gets
             // six digits.
             return r.atOnce && r.atOnce->coarseTickSeconds > 0 ? FieldValue(Decimal{r.atOnce->coarseTickSeconds, 6})
                                                                : FieldValue();
         },
         Seconds},
        {"largest_start_skew_seconds", SKOROSCHET_WORDS("ReportFields", "starts apart, at most"),
         [](const Report &r) {
             // Skews are differences across CPUs, often well under a millisecond, hence six
             // digits.
             return r.atOnce ? FieldValue(Decimal{r.atOnce->largestStartSkewSeconds, 6}) : FieldValue();
         },
         Seconds},
        {"largest_end_skew_seconds", SKOROSCHET_WORDS("ReportFields", "ends apart, at most"),
         [](const Report &r) {
             return r.atOnce ? FieldValue(Decimal{r.atOnce->largestEndSkewSeconds, 6}) : FieldValue();
         },
         Seconds},
        {"within_tick", SKOROSCHET_WORDS("ReportFields", "within one tick"),
         [](const Report &r) { return r.atOnce ? optional(r.atOnce->withinTick) : FieldValue(); }},
    };
    return fields;
}

const std::vector<Field<AtOnceRun>> &atOnceRunFields()
{
    // One row per run at once: the total iterations and MHz, and how far apart the CPUs started
    // and ended.
    static const std::vector<Field<AtOnceRun>> fields = {
        {"run", SKOROSCHET_WORDS("ReportFields", "run"),
         [](const AtOnceRun &r) { return FieldValue(std::int64_t{r.number}); }},
        {"iterations", SKOROSCHET_WORDS("ReportFields", "iterations"),
         [](const AtOnceRun &r) { return FieldValue(r.iterations); }},
        {"mhz", SKOROSCHET_WORDS("ReportFields", "total, equivalent MHz"),
         [](const AtOnceRun &r) { return FieldValue(r.mhz); }},
        {"start_skew_seconds", SKOROSCHET_WORDS("ReportFields", "starts apart, s"),
         [](const AtOnceRun &r) {
             return FieldValue(Decimal{r.startSkewSeconds, 6});
         }},
        {"end_skew_seconds", SKOROSCHET_WORDS("ReportFields", "ends apart, s"),
         [](const AtOnceRun &r) {
             return FieldValue(Decimal{r.endSkewSeconds, 6});
         }},
    };
    return fields;
}

const std::vector<Field<CpuAtOnceAndAlone>> &atOnceAndAloneFields()
{
    // One row per CPU, setting its median alone against its median while all CPUs count at once.
    // The clock readings may be missing, but the throttling count and the steal seconds are always
    // present.
    static const std::vector<Field<CpuAtOnceAndAlone>> fields = {
        {"cpu", SKOROSCHET_WORDS("ReportFields", "CPU"),
         [](const CpuAtOnceAndAlone &r) { return FieldValue(std::int64_t{r.cpu}); }},
        {"alone_mhz", SKOROSCHET_WORDS("ReportFields", "alone: median"),
         [](const CpuAtOnceAndAlone &r) { return FieldValue(r.aloneMhz); }, EquivalentMhz},
        {"at_once_mhz", SKOROSCHET_WORDS("ReportFields", "at once: median"),
         [](const CpuAtOnceAndAlone &r) { return FieldValue(r.atOnceMhz); }, EquivalentMhz},
        {"ratio", SKOROSCHET_WORDS("ReportFields", "at once over alone"),
         [](const CpuAtOnceAndAlone &r) {
             // The ratio of the medians at once over alone, with three digits.
             return FieldValue(Decimal{r.ratio, 3});
         }},
        {"siblings_counted_too", SKOROSCHET_WORDS("ReportFields", "SMT siblings counting too"),
         [](const CpuAtOnceAndAlone &r) { return FieldValue(r.siblingsCountedToo); }},
        {"alone_clock_mhz", SKOROSCHET_WORDS("ReportFields", "clock alone, MHz"),
         [](const CpuAtOnceAndAlone &r) { return optionalDecimal(r.aloneClockMhz, 1); }},
        {"at_once_clock_mhz", SKOROSCHET_WORDS("ReportFields", "clock at once, MHz"),
         [](const CpuAtOnceAndAlone &r) { return optionalDecimal(r.atOnceClockMhz, 1); }},
        {"throttle_events_at_once", SKOROSCHET_WORDS("ReportFields", "throttling at once"),
         [](const CpuAtOnceAndAlone &r) { return FieldValue(r.throttleEventsAtOnce); }},
        {"steal_seconds_at_once", SKOROSCHET_WORDS("ReportFields", "steal at once, s"),
         [](const CpuAtOnceAndAlone &r) {
             return FieldValue(Decimal{r.stealSecondsAtOnce, 2});
         }},
    };
    return fields;
}

const std::vector<Field<RunRecord>> &atOnceMarkFields()
{
    // Marks recorded in each run, with six digits, and the number of the run at once it belonged
    // to.
    static const std::vector<Field<RunRecord>> fields = {
        {"at_once_run", SKOROSCHET_WORDS("ReportFields", "run at once"),
         [](const RunRecord &r) { return FieldValue(std::int64_t{r.atOnceRun}); }},
        {"start_mark_seconds", SKOROSCHET_WORDS("ReportFields", "start mark s"),
         [](const RunRecord &r) {
             return FieldValue(Decimal{r.startMark, 6});
         }},
        {"end_mark_seconds", SKOROSCHET_WORDS("ReportFields", "end mark s"),
         [](const RunRecord &r) {
             return FieldValue(Decimal{r.endMark, 6});
         }},
    };
    return fields;
}

const char *measurementMode(const RunPlan &plan)
{
    // The at-once case is tested first, so a plan that runs at once gives "all_cpus" even if
    // eachCpu holds entries. Otherwise an empty eachCpu gives "one_cpu" and any other gives
    // "each_cpu".
    return plan.atOnce() ? "all_cpus" : plan.eachCpu.empty() ? "one_cpu" : "each_cpu";
}

const Field<Report> &interruptedField()
{
    // Kept apart from the tables as one static field with no unit or missing text; it reads the
    // report's interrupted value.
    static const Field<Report> field = {"interrupted", SKOROSCHET_WORDS("ReportFields", "interrupted"),
                                        [](const Report &r) { return FieldValue(r.interrupted); }};
    return field;
}

// Calls the Shown overload for the value's type with the given missing text and word choice for
// truth values.
std::string fieldText(const FieldValue &value, const char *whenMissing, TruthWords truth)
{
    return std::visit(Shown{whenMissing, truth}, value);
}

std::string missingText(const char *whenMissing)
{
    // The one figure a missing value's text holds: the runs an interval needs.
    return *whenMissing ? filled(words("ReportFields", whenMissing), {std::to_string(fewestRunsForMedianInterval())})
                        : "";
}

std::string unitText(const char *unit)
{
    // An empty unit gives an empty text; any other is looked up under "ReportFields", where the
    // tables registered it, and translated.
    return *unit ? words("ReportFields", unit) : "";
}
