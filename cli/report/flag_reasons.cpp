/*
 * Turns a run's flags into text for reports. flagName gives each flag a short label, flagReason
 * gives a sentence with the figures behind one flag, and flagReasons joins a figure's reasons with
 * semicolons. Every text passes through words() in the FlagReasons context, and filled() puts the
 * figures into its %1, %2 and %3 slots. processSecondsText lists the busiest other processes;
 * shareText appends that list to the reasons for CPU share and for a busy sibling.
 */
#include "cli/report/flag_reasons.h"

#include <cmath>

#include "cli/measurement/run_flags.h"
#include "cli/output/number_text.h"
#include "cli/words/words.h"

// Named processes are listed in the order given. Seconds without a command are summed into one
// trailing "other processes" item, shown only when above 0. For example, make 1.8 s, then unnamed
// 0.7 s and 0.5 s, gives "make 1.8 s, other processes 1.2 s".
std::string processSecondsText(const std::vector<ProcessSeconds> &processes)
{
    std::string named;
    double unnamed = 0;
    for (const ProcessSeconds &process : processes) {
        if (process.command)
            //: A command and the CPU seconds it took: "make 1.8 s".
            named += (named.empty() ? "" : ", ") +
                     filled(words("FlagReasons", "%1 %2 s"), {*process.command, fixedText(process.cpuSeconds, 1)});
        else
            unnamed += process.cpuSeconds;
    }
    if (unnamed > 0)
        named +=
            (named.empty() ? "" : ", ") + filled(words("FlagReasons", "other processes %1 s"), {fixedText(unnamed, 1)});
    return named;
}

namespace {

// The share against its bound, and who was busy meanwhile where that is
// known: "CPU share 91.2 % (below 98 %; make 1.8 s)".
std::string shareText(const std::string &alone, const std::string &withProcesses, double share, double bound,
                      const RunRecord &run)
{
    // The text with the third slot is chosen only when some process was busy, so the parentheses
    // never end in an empty list.
    const std::string processes = processSecondsText(run.evidence.busiestProcesses);
    return processes.empty() ? filled(alone, {percentText(share, 1), percentText(bound, 0)})
                             : filled(withProcesses, {percentText(share, 1), percentText(bound, 0), processes});
}

}  // namespace

std::string flagName(RunFlag flag)
{
    // Every RunFlag has a translated label here. A value outside the listed cases falls back to
    // the flag's code.
    switch (flag) {
    case RunFlag::LowCpuShare:
        return words("FlagReasons", "low CPU share");
    case RunFlag::StolenTime:
        return words("FlagReasons", "stolen time");
    case RunFlag::Outlier:
        return words("FlagReasons", "outlier");
    case RunFlag::BusySibling:
        return words("FlagReasons", "busy sibling thread");
    case RunFlag::Throttled:
        return words("FlagReasons", "throttled");
    case RunFlag::ZeroMhz:
        return words("FlagReasons", "0 equivalent MHz");
    case RunFlag::ShortCpuTime:
        return words("FlagReasons", "short CPU time");
    case RunFlag::FrequencyChange:
        return words("FlagReasons", "frequency change");
    }
    return flagCode(flag);
}

std::string flagReason(const RunRecord &run, RunFlag flag, RunFigure figure)
{
    switch (flag) {
    case RunFlag::LowCpuShare:
        // Compares the run's CPU share with LowestTrustedCpuShare, its lowest trusted bound.
        return shareText(words("FlagReasons", "CPU share %1 (below %2)"),
                         words("FlagReasons", "CPU share %1 (below %2; %3)"), run.evidence.cpuShare,
                         LowestTrustedCpuShare, run);
    case RunFlag::StolenTime: {
        // A missing steal figure counts as 0. The second figure is steal over the run's length:
        // 0.3 s of a 10 s run is a share of 0.03.
        const double steal = run.evidence.stealSeconds.value_or(0);
        return filled(words("FlagReasons", "steal %1 s (%2 of the run)"),
                      {fixedText(steal, 2), percentText(steal / run.seconds, 1)});
    }
    case RunFlag::Outlier: {
        // The wall figure uses offMedian and any other figure uses cpuTimeOffMedian. The sign
        // picks "below" or "above" and only the magnitude is shown. A missing value counts as 0
        // and so reads "above".
        const double off = (figure == RunFigure::Wall ? run.offMedian : run.cpuTimeOffMedian).value_or(0);
        return filled(off < 0 ? words("FlagReasons", "outlier (%1 below the median)")
                              : words("FlagReasons", "outlier (%1 above the median)"),
                      {percentText(std::fabs(off), 1)});
    }
    case RunFlag::BusySibling:
        // A missing sibling share counts as 0, checked against HighestTrustedSiblingShare.
        return shareText(words("FlagReasons", "sibling thread busy %1 (above %2)"),
                         words("FlagReasons", "sibling thread busy %1 (above %2; %3)"),
                         run.evidence.siblingBusyShare.value_or(0), HighestTrustedSiblingShare, run);
    case RunFlag::Throttled: {
        const std::int64_t events = run.evidence.throttleEvents.value_or(0);
        // Exactly one event takes the singular text. Any other count, 0 included, takes the plural
        // text, with the count passed so a translation can pick its plural form.
        const std::string times =
            events == 1 ? words("FlagReasons", "throttled for heat %1 time", nullptr, 1)
                        : words("FlagReasons", "throttled for heat %1 times", nullptr, wordsCount(events));
        return filled(times, {std::to_string(events)});
    }
    case RunFlag::ZeroMhz:
        // The iteration count is passed both as the plural count and as the figure shown.
        return filled(words("FlagReasons", "0 equivalent MHz (%1 iterations are too few for a figure)", nullptr,
                            wordsCount(run.result.Iterations)),
                      {std::to_string(run.result.Iterations)});
    case RunFlag::ShortCpuTime:
        return filled(words("FlagReasons", "%1 s of CPU time (below %2 s)"),
                      {fixedText(run.evidence.threadCpuSeconds, 3), fixedText(FewestCpuSecondsForAFigure, 0)});
    case RunFlag::FrequencyChange:
        // A missing frequency reading shows as 0 MHz.
        return filled(
            words("FlagReasons", "frequency %1 MHz at the start, %2 MHz at the end"),
            {fixedText(run.evidence.cpuMhzAtStart.value_or(0), 0), fixedText(run.evidence.cpuMhz.value_or(0), 0)});
    }
    // Reached only for a value outside the listed flags, which has no reason text.
    return "";
}

std::string flagReasons(const RunRecord &run, RunFigure figure)
{
    std::string text;
    // Reasons follow the order flagsOf gives. A run without flags for the figure gives an empty
    // string.
    for (RunFlag flag : run.flagsOf(figure))
        text += (text.empty() ? "" : "; ") + flagReason(run, flag, figure);
    return text;
}
