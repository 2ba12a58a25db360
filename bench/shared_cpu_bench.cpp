// The two figures of a run when its CPU is shared. One process pinned to the
// first CPU it may use takes runs in turns, ABBA: undisturbed, then with a
// spinning process pinned to the same CPU (the run gets about half of it),
// then with the spinner again, then undisturbed, and so on. In each turn it
// runs the bare encoded loop (b) and the program's run (c, measureOneRun),
// b c or c b by turns as well. At the end, per condition: the medians and
// CVs of c's 10-second figure and of its CPU-time figure (iterations × 10 ÷
// the counting thread's CPU seconds), the bare loop's CV per CPU second
// beside them, the ratios of the disturbed medians to the undisturbed, and
// the goals, all of one sitting.
//
//     shared_cpu_bench [--rounds N] [--seconds S] [--cpu N]
// --seconds shortens every run to S seconds (1 to 10) for a quick smoke run:
// the CPU-time figure does not depend on the run's length, the 10-second
// figure then is of S seconds.
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/bare_loops.h"
#include "bench/busy_cpus.h"
#include "bench/load_text.h"
#include "cli/machine/conditions.h"
#include "cli/machine/cpu_affinity.h"
#include "cli/machine/run_evidence.h"
#include "cli/measurement/cpu_time_figure.h"
#include "cli/measurement/one_run.h"
#include "cli/measurement/run_flags.h"
#include "cli/measurement/run_statistics.h"
#include "core/fpu_control.h"
#include "core/local_time_source.h"
#include "core/score.h"

namespace {

constexpr int FullRunSeconds = 10;

// The goals, of the disturbed condition against the undisturbed and of the
// CPU-time figure against the 10-second figure and the bare loop.
constexpr double MostCpuTimeMedianChange = 0.02;
constexpr double LowestHalfRatio = 0.40, HighestHalfRatio = 0.60;
constexpr double MostCvShare = 1.0 / 3.0;
constexpr double MostExtraCvPoints = 0.5;

// The machine's time of day with the run's start reading set back, so
// that a run whose stop time is 10 seconds after its start ends after the
// given seconds; the readings and the counting loop are the program's own.
class EarlierStart {
public:
    explicit EarlierStart(std::int64_t earlierMs = 0) : earlierMs(earlierMs) {}
    std::int64_t start() { return time.start() - earlierMs; }
    std::int64_t now() const { return time.now(); }

private:
    SystemTimeOfDay time;
    std::int64_t earlierMs;
};
using ShortRunClock = RunClockOver<EarlierStart>;

enum Loop { Bare, Program, Loops };
const char *const LoopNames[] = {"b. bare + day fraction", "c. program (measureOneRun)"};
enum Condition { Undisturbed, Disturbed, ConditionCount };
const char *const ConditionNames[] = {"alone", "shared"};

// A run's two figures, scored alike, with its CPU share and steal.
struct Sample {
    std::int64_t wallMhz = 0;
    std::int64_t cpuTimeMhz = 0;
    double cpuShare = 0, stealShare = 0, cpuSeconds = 0;
    // What else ran on the CPU meanwhile, as the program's evidence names it.
    std::vector<ProcessSeconds> busiest;
};

struct Options {
    int rounds = 7;
    int seconds = FullRunSeconds;
    std::optional<int> cpu;
};

const char Usage[] = "usage: shared_cpu_bench [--rounds N] [--seconds S] [--cpu N]\n";

std::optional<Options> parse(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--rounds") == 0 && hasValue)
            options.rounds = std::max(2, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--seconds") == 0 && hasValue)
            options.seconds = std::clamp(std::atoi(argv[++i]), 1, FullRunSeconds);
        else if (std::strcmp(argv[i], "--cpu") == 0 && hasValue)
            options.cpu = std::atoi(argv[++i]);
        else
            return std::nullopt;
    }
    return options;
}

Sample sampleOf(std::int64_t iterations, const RunEvidence &evidence, double seconds)
{
    return {scoreMhz(iterations),      cpuTimeMhz(iterations, evidence.threadCpuSeconds),
            evidence.cpuShare,         seconds > 0 ? evidence.stealSeconds.value_or(0) / seconds : 0,
            evidence.threadCpuSeconds, evidence.busiestProcesses};
}

Sample runOnce(Loop loop, int seconds)
{
    const EvidenceReader reader;
    if (loop == Program) {
        std::unique_ptr<RunClock> clock;
        if (seconds == FullRunSeconds)
            clock = std::make_unique<SystemRunClock>();
        else
            clock = std::make_unique<ShortRunClock>(EarlierStart((FullRunSeconds - seconds) * 1000LL));
        const RunRecord run = measureOneRun(*clock, reader, {});
        return sampleOf(run.result.Iterations, run.evidence, run.seconds);
    }
    // From noon as bareEncodedCount counts; a shorter run's stop time is
    // that of a run that started earlier.
    constexpr std::int64_t NoonMs = 43'200'000;
    const Extended shortStop = stopTimeAfter(dayFraction(NoonMs - (FullRunSeconds - seconds) * 1000LL));
    const EvidenceReader::MachineSample before = reader.sampleMachine();
    const EvidenceReader::Mark start = reader.mark();
    const std::int64_t count =
        seconds == FullRunSeconds ? bareEncodedCount(RunLength) : bareEncodedUntil(shortStop, NoonMs);
    const EvidenceReader::Mark end = reader.mark();
    const EvidenceReader::MachineSample after = reader.sampleMachine();
    return sampleOf(count, reader.between(start, end, before, after), end.wallSeconds - start.wallSeconds);
}

struct Summary {
    RunStatistics wall, cpuTime;
    double medianShare = 0, minShare = 1, maxSteal = 0;
};

Summary summaryOf(const std::vector<Sample> &samples)
{
    std::vector<std::int64_t> wall, cpuTime;
    std::vector<double> shares;
    Summary summary;
    for (const Sample &sample : samples) {
        wall.push_back(sample.wallMhz);
        cpuTime.push_back(sample.cpuTimeMhz);
        shares.push_back(sample.cpuShare);
        summary.minShare = std::min(summary.minShare, sample.cpuShare);
        summary.maxSteal = std::max(summary.maxSteal, sample.stealShare);
    }
    summary.wall = statisticsOf(wall);
    summary.cpuTime = statisticsOf(cpuTime);
    std::sort(shares.begin(), shares.end());
    summary.medianShare = shares[shares.size() / 2];
    return summary;
}

double ratio(std::int64_t of, std::int64_t to)
{
    return to > 0 ? static_cast<double>(of) / static_cast<double>(to) : NAN;
}

const char *metText(bool met)
{
    return met ? "met" : "NOT MET";
}

}  // namespace

int main(int argc, char **argv)
{
    ensureExtendedPrecisionRoundToNearest();
    const std::optional<Options> parsed = parse(argc, argv);
    if (!parsed) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const Options &options = *parsed;
    const std::vector<int> cpus = allowedCpus();
    if (cpus.empty())
        return 1;
    const int cpu = options.cpu.value_or(cpus.front());
    if (!pinCallingThreadTo(cpu)) {
        std::printf("cannot pin to CPU %d\n", cpu);
        return 1;
    }
    const ConditionsReader machine;
    const std::string loadBefore = loadText(machine.loadAverage());
    std::printf("%d-second runs pinned to CPU %d of %zu, %d rounds, ABBA: alone, shared (a spinner pinned to CPU %d), "
                "shared, alone, ...; b and c by turns; hypervisor %s; load average before %s\n",
                options.seconds, cpu, cpus.size(), options.rounds, cpu,
                machine.read(cpu, cpu).hypervisor.value_or("unknown").c_str(), loadBefore.c_str());

    // samples[condition][loop]
    std::array<std::array<std::vector<Sample>, Loops>, ConditionCount> samples;
    for (int round = 0; round < options.rounds; ++round) {
        const std::array<Condition, 2> order =
            round % 2 == 0 ? std::array{Undisturbed, Disturbed} : std::array{Disturbed, Undisturbed};
        for (int turn = 0; turn < 2; ++turn) {
            const Condition condition = order[static_cast<std::size_t>(turn)];
            std::optional<BusyCpus> spinner;
            if (condition == Disturbed)
                spinner.emplace(std::vector<int>{cpu});
            const std::array<Loop, 2> loops = turn == 0 ? std::array{Bare, Program} : std::array{Program, Bare};
            for (const Loop loop : loops) {
                const Sample s = runOnce(loop, options.seconds);
                samples[condition][loop].push_back(s);
                std::string busiest;
                for (const ProcessSeconds &process : s.busiest) {
                    char seconds[32];
                    std::snprintf(seconds, sizeof seconds, " %.2f s", process.cpuSeconds);
                    busiest += (busiest.empty() ? "" : ", ") + process.command.value_or("?") + seconds;
                }
                std::printf("%2d  %-6s  %-26s  10 s %7lld MHz  CPU time %7lld MHz  CPU %6.3f s  share %5.1f %%  "
                            "steal %5.2f %%  others on the CPU: %s\n",
                            round + 1, ConditionNames[condition], LoopNames[loop], static_cast<long long>(s.wallMhz),
                            static_cast<long long>(s.cpuTimeMhz), s.cpuSeconds, 100 * s.cpuShare, 100 * s.stealShare,
                            busiest.empty() ? "none" : busiest.c_str());
                std::fflush(stdout);
            }
        }
    }
    const std::string loadAfter = loadText(machine.loadAverage());
    std::printf("load average after %s\n\n", loadAfter.c_str());

    std::array<std::array<Summary, Loops>, ConditionCount> summaries;
    std::printf("%-6s  %-26s  %12s %8s  %12s %8s  %10s %10s %9s\n", "cond", "loop", "10-s median", "CV %",
                "CPU-t median", "CV %", "share med", "share min", "steal max");
    for (int condition = 0; condition < ConditionCount; ++condition)
        for (int loop = 0; loop < Loops; ++loop) {
            const Summary s = summaries[condition][loop] = summaryOf(samples[condition][loop]);
            std::printf("%-6s  %-26s  %12lld %8.3f  %12lld %8.3f  %8.1f %% %8.1f %% %7.2f %%\n",
                        ConditionNames[condition], LoopNames[loop], static_cast<long long>(s.wall.medianMhz),
                        *s.wall.cvPercent, static_cast<long long>(s.cpuTime.medianMhz), *s.cpuTime.cvPercent,
                        100 * s.medianShare, 100 * s.minShare, 100 * s.maxSteal);
        }
    std::printf("(b's CV of the CPU-time figure is its CV per CPU second, spread_bench's \"CV/cpu %%\")\n\n");

    const Summary &alone = summaries[Undisturbed][Program], &sharing = summaries[Disturbed][Program];
    const double cpuTimeRatio = ratio(sharing.cpuTime.medianMhz, alone.cpuTime.medianMhz);
    const double wallRatio = ratio(sharing.wall.medianMhz, alone.wall.medianMhz);
    const bool cpuTimeHeld = std::fabs(cpuTimeRatio - 1) <= MostCpuTimeMedianChange;
    const bool wallHalved = wallRatio >= LowestHalfRatio && wallRatio <= HighestHalfRatio;
    std::printf("c, shared / alone: CPU-time median %.4f (goal within %.0f %% of 1): %s; 10-second median %.4f "
                "(goal about half, %.2f-%.2f; median CPU share %.3f / %.3f): %s\n",
                cpuTimeRatio, 100 * MostCpuTimeMedianChange, metText(cpuTimeHeld), wallRatio, LowestHalfRatio,
                HighestHalfRatio, sharing.medianShare, alone.medianShare, metText(wallHalved));
    // The two turns of a round follow each other: where the host's speed
    // drifts from round to round, the ratio within each round shows what
    // the spinner did apart from the drift.
    std::vector<double> cpuTimeRounds, wallRounds;
    for (int round = 0; round < options.rounds; ++round) {
        const Sample &a = samples[Undisturbed][Program][round], &d = samples[Disturbed][Program][round];
        cpuTimeRounds.push_back(ratio(d.cpuTimeMhz, a.cpuTimeMhz));
        wallRounds.push_back(ratio(d.wallMhz, a.wallMhz));
    }
    std::sort(cpuTimeRounds.begin(), cpuTimeRounds.end());
    std::sort(wallRounds.begin(), wallRounds.end());
    std::printf("c, shared / alone in the same round: median CPU-time %.4f (%.3f-%.3f), 10-second %.4f (%.3f-%.3f)\n",
                cpuTimeRounds[cpuTimeRounds.size() / 2], cpuTimeRounds.front(), cpuTimeRounds.back(),
                wallRounds[wallRounds.size() / 2], wallRounds.front(), wallRounds.back());

    std::string steadiness[ConditionCount], againstBare[ConditionCount];
    for (int condition = 0; condition < ConditionCount; ++condition) {
        const Summary &c = summaries[condition][Program], &b = summaries[condition][Bare];
        const double cpuTimeCv = *c.cpuTime.cvPercent, wallCv = *c.wall.cvPercent;
        const double bareCv = *b.cpuTime.cvPercent;
        // The runs lost CPU time where their median share is one the
        // program flags.
        const bool lost = c.medianShare < LowestTrustedCpuShare;
        char text[160];
        if (lost)
            std::snprintf(text, sizeof text, "%.3f %% <= %.3f %% / 3 = %.3f %%: %s", cpuTimeCv, wallCv,
                          wallCv * MostCvShare, metText(cpuTimeCv <= wallCv * MostCvShare));
        else
            std::snprintf(text, sizeof text, "n/a (median share %.1f %%: the runs kept their CPU)",
                          100 * c.medianShare);
        steadiness[condition] = text;
        std::snprintf(text, sizeof text, "%.3f %% <= %.3f %% + %.1f pp: %s", cpuTimeCv, bareCv, MostExtraCvPoints,
                      metText(cpuTimeCv <= bareCv + MostExtraCvPoints));
        againstBare[condition] = text;
        std::printf("%-6s  c's CPU-time CV against its 10-second CV: %s\n", ConditionNames[condition],
                    steadiness[condition].c_str());
        std::printf("%-6s  c's CPU-time CV against b's CV per CPU second: %s\n", ConditionNames[condition],
                    againstBare[condition].c_str());
    }

    std::printf("\nthe sitting as rows of bench/sittings.md (| condition | CPU share, median (min) | c 10-s median | "
                "c 10-s CV | c CPU-time median | c CPU-time CV | b CV per CPU s | shared / alone, 10-s | shared / "
                "alone, CPU time | the same, in the same round |):\n");
    for (int condition = 0; condition < ConditionCount; ++condition) {
        const Summary &c = summaries[condition][Program], &b = summaries[condition][Bare];
        const bool shared = condition == Disturbed;
        std::printf(
            "| %s | %.1f %% (%.1f %%) | %lld | %.2f %% | %lld | %.2f %% | %.2f %% | %.3f | %.3f | %.3f, %.3f |\n",
            ConditionNames[condition], 100 * c.medianShare, 100 * c.minShare, static_cast<long long>(c.wall.medianMhz),
            *c.wall.cvPercent, static_cast<long long>(c.cpuTime.medianMhz), *c.cpuTime.cvPercent, *b.cpuTime.cvPercent,
            shared ? wallRatio : 1.0, shared ? cpuTimeRatio : 1.0, shared ? wallRounds[wallRounds.size() / 2] : 1.0,
            shared ? cpuTimeRounds[cpuTimeRounds.size() / 2] : 1.0);
    }
    return 0;
}
