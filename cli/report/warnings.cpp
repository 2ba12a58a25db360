/*
 * Turns what was seen during a measurement into warnings: a code, named values, and a sentence
 * worded from them. The functions that look at conditions, runs, spreads, CPUs and skew each
 * gather the values of a finding and pass them to warningFrom. warningFrom words them through the
 * Kinds table, which holds each code's name and its sentence. warningSentence can word a warning
 * again from its code and values alone, as JSON gives them, so each sentence checks every value it
 * needs and gives nothing when one is missing or of another type.
 */
#include "cli/report/warnings.h"

#include <algorithm>
#include <map>

#include "cli/output/number_text.h"

namespace {

// A linear search of the run's flags; a flag that appears twice counts once.
bool flaggedFor(const RunRecord &run, RunFlag flag)
{
    return std::find(run.flags.begin(), run.flags.end(), flag) != run.flags.end();
}

// A run lost CPU time when its share was low or time was stolen from it; the busy count and
// spreadCauseWarning both take this meaning.
bool lostCpuTime(const RunRecord &run)
{
    return flaggedFor(run, RunFlag::LowCpuShare) || flaggedFor(run, RunFlag::StolenTime);
}

// The commands that took the most CPU time in the runs that lost some,
// busiest first, three at most.
std::vector<std::string> busiestCommands(const std::vector<RunRecord> &runs)
{
    // Only runs with a low CPU share add seconds; runs with stolen time alone add none. Processes
    // without a command are left out. The map keeps the commands in order of name.
    std::map<std::string, double> seconds;
    for (const RunRecord &run : runs)
        if (flaggedFor(run, RunFlag::LowCpuShare))
            for (const ProcessSeconds &process : run.evidence.busiestProcesses)
                if (process.command)
                    seconds[*process.command] += process.cpuSeconds;
    std::vector<std::pair<std::string, double>> busiest(seconds.begin(), seconds.end());
    // The stable sort keeps ties in order of name: make 4.0 s and cc1plus 4.0 s give cc1plus
    // before make.
    std::stable_sort(busiest.begin(), busiest.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    std::vector<std::string> commands;
    for (std::size_t i = 0; i < busiest.size() && i < 3; ++i)
        commands.push_back(busiest[i].first);
    return commands;
}

// The first entry of the name decides: when its value is of another type than T, the result is
// null, even if a later entry of that name has the right type.
template <class T> const T *valueOf(const WarningValues &values, const char *name)
{
    for (const auto &[key, value] : values)
        if (key == name)
            return std::get_if<T>(&value);
    return nullptr;
}

// A decimal, or a whole number as JSON may give one ("1" for 1.0).
std::optional<double> decimalOf(const WarningValues &values, const char *name)
{
    // A decimal is tried first; a whole number is converted only when there is no decimal.
    if (const double *decimal = valueOf<double>(values, name))
        return *decimal;
    if (const std::int64_t *whole = valueOf<std::int64_t>(values, name))
        return static_cast<double>(*whole);
    return std::nullopt;
}

// A count of runs out of all of them, as the sentences give them: both
// there, and the one no more than the other.
bool runsOf(const WarningValues &values, const char *name, std::string &some, int &all)
{
    // A count below 0 or above the runs gives no sentence: runs_lost 5 of runs 3 is rejected. some
    // fills %1, and all fills %n.
    const std::int64_t *part = valueOf<std::int64_t>(values, name), *runs = valueOf<std::int64_t>(values, "runs");
    if (!part || !runs || *part < 0 || *part > *runs)
        return false;
    some = std::to_string(*part);
    all = wordsCount(*runs);
    return true;
}

using Sentence = std::optional<std::string> (*)(const WarningValues &);

// The code is what reports keep; the name is looked up only when shown; the sentence builds the
// text from the values.
struct WarningKind {
    const char *code;
    const char *name;  // in context "Warnings"
    Sentence sentence;
};

// warningCodes gives the codes in this order. A sentence returns nothing when a value it needs is
// missing or of another type, so a report whose values do not match shows no sentence rather than
// a wrong one.
const WarningKind Kinds[] = {
    {"governor", SKOROSCHET_WORDS("Warnings", "frequency governor"),
     [](const WarningValues &values) -> std::optional<std::string> {
         const std::string *governor = valueOf<std::string>(values, "governor");
         if (!governor)
             return std::nullopt;
         return filled(words("Warnings", "the CPU frequency governor is \"%1\": switch to \"performance\" "
                                         "(cpupower frequency-set -g performance) for the measurement"),
                       {*governor});
     }},
    {"on_battery", SKOROSCHET_WORDS("Warnings", "on battery"),
     [](const WarningValues &) -> std::optional<std::string> {
         // This kind needs no values.
         return words("Warnings", "running on battery: plug in the mains supply, then measure again");
     }},
    {"hypervisor", SKOROSCHET_WORDS("Warnings", "hypervisor"),
     [](const WarningValues &values) -> std::optional<std::string> {
         const std::string *hypervisor = valueOf<std::string>(values, "hypervisor");
         if (!hypervisor)
             return std::nullopt;
         return filled(words("Warnings", "running under a hypervisor (%1): other guests share the processor; compare "
                                         "machines on bare metal"),
                       {*hypervisor});
     }},
    {"busy", SKOROSCHET_WORDS("Warnings", "busy machine"),
     [](const WarningValues &values) -> std::optional<std::string> {
         std::string lost;
         int all = 0;
         const auto *commands = valueOf<std::vector<std::string>>(values, "busiest_commands");
         // The command list must be there, but it may be empty; %2 is then nothing.
         if (!runsOf(values, "runs_lost", lost, all) || !commands)
             return std::nullopt;
         //: %2 is the busiest other commands in brackets, " (make, cc1plus)", or nothing.
         return filled(words("Warnings",
                             "the machine is busy (%1 of %n runs lost CPU time to other work or the hypervisor): "
                             "stop other work%2 or wait until the machine is idle, then measure again",
                             nullptr, all),
                       {lost, commands->empty() ? "" : " (" + listed(*commands) + ")"});
     }},
    {"busy_sibling", SKOROSCHET_WORDS("Warnings", "busy sibling thread"),
     [](const WarningValues &values) -> std::optional<std::string> {
         std::string sibling;
         int all = 0;
         if (!runsOf(values, "runs_affected", sibling, all))
             return std::nullopt;
         return filled(words("Warnings",
                             "the other hardware thread of the counting core was busy (%1 of %n runs): pin with "
                             "--cpu to a CPU whose sibling is idle (skoroschet-cli check --cpu K tells)",
                             nullptr, all),
                       {sibling});
     }},
    {"throttled", SKOROSCHET_WORDS("Warnings", "throttled for heat"),
     [](const WarningValues &values) -> std::optional<std::string> {
         std::string hot;
         int all = 0;
         if (!runsOf(values, "runs_affected", hot, all))
             return std::nullopt;
         return filled(words("Warnings",
                             "the CPU was throttled for heat (%1 of %n runs): let the machine cool and clear its "
                             "vents, then measure again",
                             nullptr, all),
                       {hot});
     }},
    {"unknown_process_cpu", SKOROSCHET_WORDS("Warnings", "processes of unknown CPU"),
     [](const WarningValues &values) -> std::optional<std::string> {
         std::string unknown;
         int all = 0;
         if (!runsOf(values, "runs_affected", unknown, all))
             return std::nullopt;
         return filled(words("Warnings",
                             "the kernel did not tell on which CPU some other processes ran during %1 of %n runs "
                             "that lost CPU time (/proc hides other users' processes, or gives no CPU for them): "
                             "they are named for no run, though they may have taken its time; measure as root, or "
                             "see with top what ran",
                             nullptr, all),
                       {unknown});
     }},
    {"spread", SKOROSCHET_WORDS("Warnings", "spread"),
     [](const WarningValues &values) -> std::optional<std::string> {
         // Both figures may come as whole numbers from JSON. pinned picks the advice: a pinned run
         // is told to stop other work, an unpinned one to pin with --cpu. A cv of 3.456 and a
         // limit of 2 read as "3.46 %" and "more than 2 %".
         const std::optional<double> cv = decimalOf(values, "cv_percent"), limit = decimalOf(values, "limit_percent");
         const bool *pinned = valueOf<bool>(values, "pinned");
         if (!cv || !limit || !pinned)
             return std::nullopt;
         return filled(*pinned ? words("Warnings", "the runs vary by %1 % (more than %2 %): stop other work on the "
                                                   "machine and measure again")
                               : words("Warnings", "the runs vary by %1 % (more than %2 %): pin to one idle CPU with "
                                                   "--cpu and measure again"),
                       {fixedText(*cv, 2), fixedText(*limit, 0)});
     }},
    {"slower_cpus", SKOROSCHET_WORDS("Warnings", "slower CPUs"),
     [](const WarningValues &values) -> std::optional<std::string> {
         const auto *slower = valueOf<std::vector<std::int64_t>>(values, "slower_cpus");
         const std::int64_t *fastest = valueOf<std::int64_t>(values, "fastest_cpu");
         // An empty list of CPUs gives no sentence, as a missing one does.
         if (!slower || slower->empty() || !fastest)
             return std::nullopt;
         std::vector<std::string> numbers;
         for (std::int64_t cpu : *slower)
             numbers.push_back(std::to_string(cpu));
         //: %1 is one CPU's number or a list of them, "1, 3".
         return filled(words("Warnings", "CPU %1 significantly slower than CPU %2: an efficiency core, a throttled "
                                         "core or a busy sibling thread; compare machines on the same kind of CPU"),
                       {listed(numbers), std::to_string(*fastest)});
     }},
    {"lost_at_once", SKOROSCHET_WORDS("Warnings", "CPUs slower at once"),
     [](const WarningValues &values) -> std::optional<std::string> {
         const auto *cpus = valueOf<std::vector<std::int64_t>>(values, "cpus");
         const std::string *cause = valueOf<std::string>(values, "cause");
         const std::optional<double> ratio = decimalOf(values, "lowest_ratio");
         if (!cpus || cpus->empty() || !cause || !ratio)
             return std::nullopt;
         std::vector<std::string> numbers;
         for (std::int64_t cpu : *cpus)
             numbers.push_back(std::to_string(cpu));
         // The loss is that of the worst CPU: a lowest ratio of 0.874 reads as a loss of 12.6 %.
         const std::string cpuList = listed(numbers), loss = fixedText((1 - *ratio) * 100, 1);
         // The cause picks the sentence; a cause not named below gives no sentence.
         if (*cause == "smt_siblings")
             //: %1 is one CPU's number or a list of them, "1, 3"; %2 the largest loss in percent.
             return filled(words("Warnings", "CPU %1 counted up to %2 % less at once than alone, while its SMT "
                                             "siblings counted too: they share one core's units"),
                           {cpuList, loss});
         if (*cause == "lower_clock") {
             const std::optional<double> atOnce = decimalOf(values, "at_once_clock_mhz"),
                                         alone = decimalOf(values, "alone_clock_mhz");
             // The sentence of a lower clock needs the two clocks as well, and gives nothing
             // without them.
             if (!atOnce || !alone)
                 return std::nullopt;
             return filled(words("Warnings", "CPU %1 counted up to %2 % less at once than alone, at a lower clock "
                                             "(%3 MHz at once, %4 MHz alone): the processor slows down with every "
                                             "core busy"),
                           {cpuList, loss, fixedText(*atOnce, 0), fixedText(*alone, 0)});
         }
         if (*cause == "throttling")
             return filled(words("Warnings", "CPU %1 counted up to %2 % less at once than alone and was throttled "
                                             "at once: too hot, or over its power limit"),
                           {cpuList, loss});
         if (*cause == "steal")
             return filled(words("Warnings", "CPU %1 counted up to %2 % less at once than alone, with time stolen "
                                             "at once: the host gave the physical cores to other guests"),
                           {cpuList, loss});
         if (*cause == "unexplained")
             return filled(words("Warnings", "CPU %1 counted up to %2 % less at once than alone with no busy "
                                             "sibling, lower clock, throttling or steal seen: shared caches or "
                                             "memory"),
                           {cpuList, loss});
         return std::nullopt;
     }},
    {"slower_cpu", SKOROSCHET_WORDS("Warnings", "slower CPU"),
     [](const WarningValues &values) -> std::optional<std::string> {
         const std::optional<double> cv = decimalOf(values, "cpu_time_cv_percent"),
                                     limit = decimalOf(values, "limit_percent"),
                                     share = decimalOf(values, "lowest_cpu_share");
         const bool *lost = valueOf<bool>(values, "lost_cpu_time");
         if (!cv || !limit || !share || !lost)
             return std::nullopt;
         const std::string cvText = fixedText(*cv, 2), limitText = fixedText(*limit, 0),
                           shareText = percentText(*share, 1);
         // Whether the runs also lost CPU time picks the sentence; the share reads as a percentage
         // with one decimal.
         return *lost ? filled(words("Warnings",
                                     "the CPU-time figures vary by %1 % (more than %2 %) as well: beside the CPU "
                                     "time the runs lost (share down to %3), the CPU itself ran slower at times "
                                     "while the count had it, which nothing on this machine can take out"),
                               {cvText, limitText, shareText})
                      : filled(words("Warnings",
                                     "the CPU-time figures vary by %1 % (more than %2 %) while the count kept its "
                                     "CPU (share at least %3): the CPU itself ran slower at times (the host, its "
                                     "frequency or its other thread), which nothing on this machine can take out; "
                                     "measure again later or on another machine"),
                               {cvText, limitText, shareText});
     }},
    {"lost_cpu_time", SKOROSCHET_WORDS("Warnings", "lost CPU time"),
     [](const WarningValues &values) -> std::optional<std::string> {
         const std::optional<double> cv = decimalOf(values, "cv_percent"),
                                     share = decimalOf(values, "lowest_cpu_share"),
                                     cpuTimeCv = decimalOf(values, "cpu_time_cv_percent");
         if (!cv || !share || !cpuTimeCv)
             return std::nullopt;
         return filled(words("Warnings", "the runs vary by %1 % because they lost CPU time (share down to %2); "
                                         "their CPU-time figures, which take that out, vary by %3 %: read those"),
                       {fixedText(*cv, 2), percentText(*share, 1), fixedText(*cpuTimeCv, 2)});
     }},
    {"skew", SKOROSCHET_WORDS("Warnings", "CPUs out of step"),
     [](const WarningValues &values) -> std::optional<std::string> {
         const std::optional<double> skew = decimalOf(values, "largest_skew_seconds"),
                                     tick = decimalOf(values, "tick_seconds");
         std::string apart;
         int all = 0;
         if (!skew || !tick || !runsOf(values, "runs_affected", apart, all))
             return std::nullopt;
         // Seconds read as milliseconds with three decimals: a skew of 0.0042 s reads "4.200 ms".
         return filled(words("Warnings",
                             "the CPUs' threads started or stopped up to %1 ms apart (%2 of %n runs at once), more "
                             "than the clock's tick of %3 ms: they did not count the same 10 seconds; stop other "
                             "work and measure again",
                             nullptr, all),
                       {fixedText(*skew * 1000, 3), apart, fixedText(*tick * 1000, 3)});
     }},
};

// A linear lookup by code; an unknown code gives null.
const WarningKind *kindOf(const std::string &code)
{
    for (const WarningKind &kind : Kinds)
        if (code == kind.code)
            return &kind;
    return nullptr;
}

// The warning of the code and values, worded twice: in the reader's
// language and in English.
Warning warningFrom(std::string code, WarningValues values)
{
    // The shown sentence is worded before forScripts exists, and text while it lives; the order of
    // these lines matters. An unknown code, or values its kind rejects, give both sentences empty.
    const std::string shown = warningSentence(code, values).value_or("");
    const WordsInEnglish forScripts;
    std::string text = warningSentence(code, values).value_or("");
    return {std::move(code), std::move(text), shown, std::move(values)};
}

}  // namespace

// Nothing for a code not in Kinds, or for values its kind's sentence rejects.
std::optional<std::string> warningSentence(const std::string &code, const WarningValues &values)
{
    const WarningKind *kind = kindOf(code);
    return kind ? kind->sentence(values) : std::nullopt;
}

std::vector<std::string> warningCodes()
{
    std::vector<std::string> codes;
    for (const WarningKind &kind : Kinds)
        codes.emplace_back(kind.code);
    return codes;
}

std::optional<std::string> warningName(const std::string &code)
{
    const WarningKind *kind = kindOf(code);
    return kind ? std::optional(words("Warnings", kind->name)) : std::nullopt;
}

std::vector<Warning> conditionWarnings(const Conditions &conditions)
{
    std::vector<Warning> warnings;
    // Only these two governors warn; a missing governor compares unequal and gives no warning.
    if (conditions.governor == "powersave" || conditions.governor == "conservative")
        warnings.push_back(warningFrom("governor", {{"governor", *conditions.governor}}));
    if (conditions.onBattery == true)
        warnings.push_back(warningFrom("on_battery", {}));
    // "none" means no hypervisor was found, so it gives no warning, and neither does a missing
    // value.
    if (conditions.hypervisor && *conditions.hypervisor != "none")
        warnings.push_back(warningFrom("hypervisor", {{"hypervisor", *conditions.hypervisor}}));
    return warnings;
}

std::vector<Warning> disturbedRunsWarnings(const std::vector<RunRecord> &runs)
{
    std::vector<Warning> warnings;
    // Counts the runs each test holds for. A count of zero makes the if false, so an undisturbed
    // series gives no warning of that kind.
    const auto count = [&](auto disturbed) {
        return static_cast<std::int64_t>(std::count_if(runs.begin(), runs.end(), disturbed));
    };
    const auto all = static_cast<std::int64_t>(runs.size());
    // The runs lost count low share and stolen time alike, while busiestCommands looks only at the
    // runs with a low share.
    if (const std::int64_t lost = count(lostCpuTime))
        warnings.push_back(
            warningFrom("busy", {{"runs_lost", lost}, {"runs", all}, {"busiest_commands", busiestCommands(runs)}}));
    if (const std::int64_t sibling = count([](const RunRecord &run) { return flaggedFor(run, RunFlag::BusySibling); }))
        warnings.push_back(warningFrom("busy_sibling", {{"runs_affected", sibling}, {"runs", all}}));
    if (const std::int64_t hot = count([](const RunRecord &run) { return flaggedFor(run, RunFlag::Throttled); }))
        warnings.push_back(warningFrom("throttled", {{"runs_affected", hot}, {"runs", all}}));
    // The processes named for these runs are those the kernel placed on
    // their CPU; the others it did not place may have taken the time too.
    if (const std::int64_t unknown = count([](const RunRecord &run) {
            return flaggedFor(run, RunFlag::LowCpuShare) && run.evidence.processesOfUnknownCpu;
        }))
        warnings.push_back(warningFrom("unknown_process_cpu", {{"runs_affected", unknown}, {"runs", all}}));
    return warnings;
}

std::optional<Warning> spreadWarning(std::size_t runs, std::optional<double> cvPercent, bool pinned)
{
    // A spread needs at least two runs and must be above the promised limit: a CV equal to the
    // limit gives none.
    if (runs < 2 || !cvPercent || *cvPercent <= PromisedSpreadPercent)
        return std::nullopt;
    return warningFrom("spread",
                       {{"cv_percent", *cvPercent}, {"limit_percent", PromisedSpreadPercent}, {"pinned", pinned}});
}

std::optional<Warning> spreadCauseWarning(const std::vector<RunRecord> &runs, const std::optional<RunStatistics> &wall,
                                          const std::optional<RunStatistics> &cpuTime)
{
    const auto spread = [](const std::optional<RunStatistics> &statistics) {
        return statistics && statistics->cvPercent && *statistics->cvPercent > PromisedSpreadPercent;
    };
    // Both CVs are needed to tell the causes apart; without either, no cause is given.
    if (runs.size() < 2 || !wall || !wall->cvPercent || !cpuTime || !cpuTime->cvPercent)
        return std::nullopt;
    // The share starts at 1, so it stays 1 unless a run's share was lower: shares of 0.93 and 0.71
    // give 0.71.
    double lowestShare = 1;
    for (const RunRecord &run : runs)
        lowestShare = std::min(lowestShare, run.evidence.cpuShare);
    const bool lost = std::any_of(runs.begin(), runs.end(), lostCpuTime);
    // At most one warning comes back. A spread of the CPU-time figures wins whatever the
    // wall-clock figures did; lost_cpu_time is given only when the wall-clock figures spread, the
    // CPU-time ones do not, and some run lost time.
    if (spread(cpuTime))
        return warningFrom("slower_cpu", {{"cpu_time_cv_percent", *cpuTime->cvPercent},
                                          {"limit_percent", PromisedSpreadPercent},
                                          {"lowest_cpu_share", lowestShare},
                                          {"lost_cpu_time", lost}});
    if (spread(wall) && lost)
        return warningFrom("lost_cpu_time", {{"cv_percent", *wall->cvPercent},
                                             {"lowest_cpu_share", lowestShare},
                                             {"cpu_time_cv_percent", *cpuTime->cvPercent}});
    return std::nullopt;
}

std::optional<Warning> slowerCpusWarning(const std::vector<CpuSeries> &perCpu)
{
    std::vector<std::int64_t> slower;
    // -1 when no series is marked fastest; when several are, the last one wins.
    std::int64_t fastest = -1;
    for (const CpuSeries &series : perCpu) {
        if (series.fastest)
            fastest = series.cpu;
        if (series.significantlySlower())
            slower.push_back(series.cpu);
    }
    if (slower.empty())
        return std::nullopt;
    return warningFrom("slower_cpus", {{"slower_cpus", slower}, {"fastest_cpu", fastest}});
}

std::vector<Warning> lostAtOnceWarnings(const std::vector<CpuAtOnceAndAlone> &cpus)
{
    // A clock 3 % lower is a cause.
    constexpr double LowerClock = 0.97;
    struct Cause {
        const char *code;
        std::vector<std::int64_t> cpus;
        const CpuAtOnceAndAlone *worst = nullptr;
    };
    // The first four causes follow the order of seen; the fifth, unexplained, is taken only when
    // none of the four was seen. A CPU can fall under several causes at once.
    Cause causes[] = {
        {"smt_siblings", {}}, {"lower_clock", {}}, {"throttling", {}}, {"steal", {}}, {"unexplained", {}}};
    for (const CpuAtOnceAndAlone &cpu : cpus) {
        if (!cpu.lost())
            continue;
        // The clock is lower when it was below 97 % of the clock alone: alone at 3100 MHz the
        // bound is 3007, so 2900 at once counts and 3050 does not. A missing clock never counts.
        const bool lowerClock =
            cpu.aloneClockMhz && cpu.atOnceClockMhz && *cpu.atOnceClockMhz < LowerClock * *cpu.aloneClockMhz;
        const bool seen[] = {cpu.siblingsCountedToo, lowerClock, cpu.throttleEventsAtOnce > 0,
                             cpu.stealSecondsAtOnce > 0};
        const bool any = std::find(std::begin(seen), std::end(seen), true) != std::end(seen);
        for (std::size_t i = 0; i < std::size(causes); ++i)
            if (i < std::size(seen) ? seen[i] : !any) {
                causes[i].cpus.push_back(cpu.cpu);
                // The worst CPU is the one of the lowest ratio; its ratio, and for a lower clock
                // its clocks, go into the warning.
                if (!causes[i].worst || cpu.ratio < causes[i].worst->ratio)
                    causes[i].worst = &cpu;
            }
    }
    std::vector<Warning> warnings;
    // One warning per cause that has any CPU, in the order of causes.
    for (const Cause &cause : causes) {
        if (cause.cpus.empty())
            continue;
        WarningValues values = {
            {"cause", std::string(cause.code)}, {"cpus", cause.cpus}, {"lowest_ratio", cause.worst->ratio}};
        // Both clocks are there, since the CPU was put under lower_clock only when both were
        // known.
        if (std::string(cause.code) == "lower_clock")
            values.insert(values.end(), {{"at_once_clock_mhz", *cause.worst->atOnceClockMhz},
                                         {"alone_clock_mhz", *cause.worst->aloneClockMhz}});
        warnings.push_back(warningFrom("lost_at_once", values));
    }
    return warnings;
}

std::optional<Warning> skewWarning(const std::vector<AtOnceRun> &runs, double tickSeconds)
{
    // Without a positive tick no run can be judged, so no warning is given.
    if (tickSeconds <= 0)
        return std::nullopt;
    std::int64_t apart = 0;
    double largest = 0;
    for (const AtOnceRun &run : runs) {
        // Runs within the tick are left out; the largest skew is taken only over the runs out of
        // step, from their start and their end alike.
        if (withinTick(run, tickSeconds))
            continue;
        ++apart;
        largest = std::max({largest, run.startSkewSeconds, run.endSkewSeconds});
    }
    if (apart == 0)
        return std::nullopt;
    return warningFrom("skew", {{"largest_skew_seconds", largest},
                                {"tick_seconds", tickSeconds},
                                {"runs_affected", apart},
                                {"runs", static_cast<std::int64_t>(runs.size())}});
}
