// Where the run-to-run spread of the count comes from. One process pinned to
// one CPU takes 10-second runs in turns of: the bare clock reading, the bare
// reading with the day-fraction encoding, the program's own measurement, and
// sysbench's cpu test as a peer that reads no clock; once with the other CPUs
// idle and once with a spinning process on each. Each run is given with its
// share of the CPU, its involuntary context switches and the CPU's steal
// time, so that a disturbed run can be told from a loop that spreads by itself.
//
//     spread_bench [--runs N] [--cpu N]
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bench/bare_loops.h"
#include "bench/busy_cpus.h"
#include "bench/peer_run.h"
#include "bench/load_text.h"
#include "cli/machine/conditions.h"
#include "cli/machine/cpu_affinity.h"
#include "cli/measurement/one_run.h"
#include "cli/machine/run_evidence.h"
#include "cli/measurement/run_statistics.h"
#include "core/day_fraction.h"
#include "core/fpu_control.h"

namespace {

constexpr int RunSeconds = 10;

enum Loop { BareReading, BareEncoded, Program, Peer, Loops };
const char *const LoopNames[] = {"a. bare reading", "b. bare + day fraction", "c. program (performRun)",
                                 "d. sysbench cpu, events/s"};
// sysbench gives its rate to two decimals; the spread is taken over whole
// hundredths.
const double FigureScale[] = {1, 1, 1, 100};

// A run's figure with the evidence the command-line program records.
struct Sample {
    double figure = 0;
    RunEvidence evidence;
    double seconds = 0;

    double stealShare() const { return seconds > 0 ? evidence.stealSeconds.value_or(0) / seconds : 0; }
};

std::optional<Sample> runOnce(Loop loop, int cpu)
{
    if (loop == Peer) {
        const std::optional<PeerRun> peer = runSysbenchCpu(cpu, RunSeconds);
        if (!peer)
            return std::nullopt;
        return Sample{peer->eventsPerSecond, peer->evidence, peer->seconds};
    }
    const EvidenceReader reader;
    if (loop == Program) {
        SystemRunClock clock;
        const RunRecord run = measureOneRun(clock, reader, {});
        return Sample{static_cast<double>(run.result.Iterations), run.evidence, run.seconds};
    }
    const EvidenceReader::Mark start = reader.mark();
    const std::int64_t count =
        loop == BareReading ? bareReadingCount(RunSeconds * 1'000'000'000LL) : bareEncodedCount(RunLength);
    const EvidenceReader::Mark end = reader.mark();
    return Sample{static_cast<double>(count), reader.between(start, end), end.wallSeconds - start.wallSeconds};
}

struct Options {
    int runs = 7;
    std::optional<int> cpu;
};

Options parse(int argc, char **argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0)
            options.runs = std::max(2, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--cpu") == 0)
            options.cpu = std::atoi(argv[i + 1]);
    }
    return options;
}

struct Summary {
    RunStatistics stats;
    // Of each figure over its run's CPU share: the spread left when the time
    // other tasks took from the run is put back.
    RunStatistics perCpuSecond;
    double minCpuShare = 1, maxStealShare = 0;
    std::int64_t maxSwitches = 0;
};

Summary summaryOf(Loop loop, const std::vector<Sample> &samples)
{
    std::vector<std::int64_t> figures, perCpu;
    Summary summary;
    for (const Sample &sample : samples) {
        figures.push_back(std::llround(sample.figure * FigureScale[loop]));
        perCpu.push_back(std::llround(sample.figure * FigureScale[loop] / sample.evidence.cpuShare));
        summary.minCpuShare = std::min(summary.minCpuShare, sample.evidence.cpuShare);
        summary.maxStealShare = std::max(summary.maxStealShare, sample.stealShare());
        summary.maxSwitches = std::max(summary.maxSwitches, sample.evidence.involuntarySwitches);
    }
    summary.stats = statisticsOf(figures);
    summary.perCpuSecond = statisticsOf(perCpu);
    return summary;
}

struct Condition {
    const char *name;
    bool busy;
};

// One condition's runs in turns, a, b, c, d, a, b, ...; the runs of each
// loop, or none where a loop could not run.
std::vector<std::vector<Sample>> runCondition(const Condition &condition, const Options &options, int cpu,
                                              const std::vector<int> &others)
{
    std::optional<BusyCpus> busy;
    if (condition.busy)
        busy.emplace(others);
    std::vector<std::vector<Sample>> samples(Loops);
    for (int round = 1; round <= options.runs; ++round) {
        for (int loop = 0; loop < Loops; ++loop) {
            const std::optional<Sample> sample = runOnce(static_cast<Loop>(loop), cpu);
            if (!sample) {
                std::printf("%-5s %2d  %-26s did not run\n", condition.name, round, LoopNames[loop]);
                continue;
            }
            samples[loop].push_back(*sample);
            const RunEvidence &e = sample->evidence;
            std::printf("%-5s %2d  %-26s %14.*f  cpu %5.1f %%  nivcsw %5lld  steal %5.2f %%\n", condition.name, round,
                        LoopNames[loop], loop == Peer ? 2 : 0, sample->figure, 100 * e.cpuShare,
                        static_cast<long long>(e.involuntarySwitches), 100 * sample->stealShare());
            std::fflush(stdout);
        }
    }
    return samples;
}

// The program's count over the bare reading's count of the same round: a
// slow round of the machine slows both, a loop that spreads by itself shows.
std::optional<RunStatistics> perRoundRatio(const std::vector<Sample> &program, const std::vector<Sample> &bare)
{
    if (program.size() != bare.size() || program.size() < 2)
        return std::nullopt;
    std::vector<std::int64_t> ratios;
    for (std::size_t round = 0; round < program.size(); ++round)
        ratios.push_back(std::llround(1e6 * program[round].figure / bare[round].figure));
    return statisticsOf(ratios);
}

void printTable(const Condition &condition, const std::vector<std::vector<Sample>> &samples)
{
    std::vector<std::optional<Summary>> summaries(Loops);
    for (int loop = 0; loop < Loops; ++loop) {
        if (samples[loop].size() < 2)
            continue;
        summaries[loop] = summaryOf(static_cast<Loop>(loop), samples[loop]);
        const Summary &s = *summaries[loop];
        const double scale = FigureScale[loop];
        const int decimals = loop == Peer ? 2 : 0;
        std::printf("%-5s %-26s %7.3f %15.*f %15.*f %15.*f %8.1f %%   %7ld %8.2f %%  %8.3f\n", condition.name,
                    LoopNames[loop], *s.stats.cvPercent, decimals, s.stats.medianMhz / scale, decimals,
                    s.stats.minMhz / scale, decimals, s.stats.maxMhz / scale, 100 * s.minCpuShare, s.maxSwitches,
                    100 * s.maxStealShare, *s.perCpuSecond.cvPercent);
    }
    const auto cv = [&](Loop loop) { return summaries[loop] ? *summaries[loop]->stats.cvPercent : NAN; };
    std::printf("%-5s   program CV - bare reading CV    %+7.3f pp  (goal <= +0.5)\n", condition.name,
                cv(Program) - cv(BareReading));
    std::printf("%-5s   program CV / sysbench CV        %7.3f     (goal <= 1.5)\n", condition.name,
                cv(Program) / cv(Peer));
    std::printf("%-5s   day-fraction CV - bare reading CV %+5.3f pp\n", condition.name,
                cv(BareEncoded) - cv(BareReading));
    if (const auto ratio = perRoundRatio(samples[Program], samples[BareReading]))
        std::printf("%-5s   program / bare reading, same round: median %.4f, CV %.3f %%\n", condition.name,
                    ratio->medianMhz / 1e6, *ratio->cvPercent);
}

} // namespace

int main(int argc, char **argv)
{
    ensureExtendedPrecisionRoundToNearest();
    const Options options = parse(argc, argv);
    const std::vector<int> cpus = allowedCpus();
    if (cpus.empty())
        return 1;
    const int cpu = options.cpu.value_or(cpus.size() > 1 ? cpus[1] : cpus[0]);
    std::vector<int> others;
    for (int other : cpus)
        if (other != cpu)
            others.push_back(other);
    if (!pinCallingThreadTo(cpu)) {
        std::printf("cannot pin to CPU %d\n", cpu);
        return 1;
    }

    const ConditionsReader reader;
    const Conditions machine = reader.read(cpu, cpu);
    std::printf("%d-second runs pinned to CPU %d of %zu, %d of each loop a condition, in turns; hypervisor %s\n",
                RunSeconds, cpu, cpus.size(), options.runs, machine.hypervisor.value_or("unknown").c_str());

    const Condition conditions[] = {{"idle", false}, {"busy", true}};
    std::vector<std::vector<std::vector<Sample>>> results;
    for (const Condition &condition : conditions) {
        std::printf("%s: %s; load average before %s\n", condition.name,
                    condition.busy ? "a spinning process on every other CPU" : "the other CPUs left idle",
                    loadText(reader.loadAverage()).c_str());
        results.push_back(runCondition(condition, options, cpu, others));
        std::printf("%s: load average after %s\n", condition.name, loadText(reader.loadAverage()).c_str());
    }

    std::printf("\n%-5s %-26s %7s %15s %15s %15s %10s   %7s %10s  %8s\n", "cond", "loop (figure per 10-s run)", "CV %",
                "median", "min", "max", "cpu min", "nivcsw", "steal max", "CV/cpu %");
    for (std::size_t i = 0; i < results.size(); ++i)
        printTable(conditions[i], results[i]);
    std::printf("cpu min: the lowest CPU share of a run; nivcsw: the most involuntary context switches; steal\n"
                "max: the most steal time; CV/cpu: of each figure over its run's CPU share.\n");
    return 0;
}
