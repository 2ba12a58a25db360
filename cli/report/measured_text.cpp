/*
 * Builds the one sentence that the reports for people open with: when the measurement ran, and how
 * many runs ended out of how many planned. It picks one of six sentences by three traits of the
 * plan: runs on all CPUs at once, warm-up runs, and CPUs taken in turn. The branch for runs at
 * once never mentions CPUs taken in turn. Whole sentences, not joined pieces, let each translation
 * order its words, and %n in each takes the planned count for the plural.
 */
#include "cli/report/measured_text.h"

#include "cli/measurement/timestamps.h"
#include "cli/report/report.h"
#include "cli/words/words.h"

std::string measuredText(const Report &report)
{
    // The planned count fills %n, while the runs that ended fill %3, so an interrupted measurement
    // reads, for example, "3 of 5 runs".
    const int counted = report.plan.countedRuns();
    const std::string from = utcIsoTimestamp(report.startedAt), to = utcIsoTimestamp(report.endedAt);
    const std::string runs = std::to_string(report.runs.size()), cpus = std::to_string(report.plan.eachCpu.size());
    const bool warmup = report.plan.warmupRuns > 0, eachCpu = !report.plan.eachCpu.empty();
    // This stays empty without warm-up runs, and then no sentence uses it.
    const std::string warmupRuns =
        warmup ? words("Report", "%n warm-up runs not counted", nullptr, report.plan.warmupRuns) : "";
    if (report.plan.atOnce()) {
        // Counted as runs at once, each a run of every CPU.
        const int atOnce = report.plan.requestedRuns;
        const std::string together = std::to_string(report.atOnceRuns.size()),
                          all = std::to_string(report.plan.allCpus.size());
        if (warmup)
            return filled(words("Report",
                                "Measured from %1 to %2: %3 of %n runs of 10 s, after %4, each on all %5 CPUs at once.",
                                nullptr, atOnce),
                          {from, to, together, warmupRuns, all});
        return filled(words("Report", "Measured from %1 to %2: %3 of %n runs of 10 s, each on all %4 CPUs at once.",
                            nullptr, atOnce),
                      {from, to, together, all});
    }
    // The sentences with warm-up runs put them before the CPUs taken in turn, so that both
    // conditions are tested first.
    if (warmup && eachCpu)
        return filled(words("Report",
                            "Measured from %1 to %2: %3 of %n runs of 10 s, after %4, on each of %5 CPUs in turn.",
                            nullptr, counted),
                      {from, to, runs, warmupRuns, cpus});
    if (warmup)
        return filled(words("Report", "Measured from %1 to %2: %3 of %n runs of 10 s, after %4.", nullptr, counted),
                      {from, to, runs, warmupRuns});
    if (eachCpu)
        return filled(words("Report", "Measured from %1 to %2: %3 of %n runs of 10 s, on each of %4 CPUs in turn.",
                            nullptr, counted),
                      {from, to, runs, cpus});
    return filled(words("Report", "Measured from %1 to %2: %3 of %n runs of 10 s.", nullptr, counted),
                  {from, to, runs});
}
