// Where the run-to-run spread of the count comes from. One process pinned to
// one CPU takes 10-second runs in turns of: the bare clock reading, the bare
// reading with the day-fraction encoding, the program's own measurement in
// this process, sysbench's cpu test as a peer that reads no clock, and the
// program file itself (`skoroschet-cli -n 1 --cpu N`, a fresh process a run);
// once with the other CPUs idle and once with a spinning process on each.
// Each run is given with what might tell one occasion from another: its CPU
// share, context switches, steal time, page faults, the CPU and its
// frequency, the stack's place in its page, the time since this process
// started and the machine's load, so that a disturbed run can be told from a
// loop that spreads by itself. At the end, the program's median against the
// bare encoded loop's and the CVs, with the goals beside them, and the
// sitting as a row of the table in bench/sittings.md.
//
//     spread_bench [--runs N] [--cpu N] [--program PATH-OF-skoroschet-cli] [--order LETTERS] [--same-order]
// --order takes the loops of a round by their letters, in the order given
// ("cb": c then b, and nothing else); every loop in turn, a to e, without.
// Every other round takes them the other way round (a b c, c b a, a b c, ...),
// because on a host whose speed drifts from one 10-second run to the next a
// loop that always runs in the same place in its round takes that place's
// share of the drift; --same-order keeps one order for every round.
#include <sys/resource.h>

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
#include "bench/load_text.h"
#include "bench/peer_run.h"
#include "cli/machine/clocks.h"
#include "cli/machine/conditions.h"
#include "cli/machine/cpu_affinity.h"
#include "cli/machine/run_evidence.h"
#include "cli/measurement/one_run.h"
#include "cli/measurement/run_statistics.h"
#include "core/day_fraction.h"
#include "core/fpu_control.h"

namespace {

constexpr int RunSeconds = 10;

enum Loop { BareReading, BareEncoded, Program, Peer, ProgramFile, Loops };
const char *const LoopNames[] = {"a. bare reading", "b. bare + day fraction", "c. program (performRun)",
                                 "d. sysbench cpu, events/s", "e. skoroschet-cli -n 1"};
// sysbench gives its rate to two decimals; the spread is taken over whole
// hundredths.
const double FigureScale[] = {1, 1, 1, 100, 1};

// The goals of the program's run against the bare encoded loop.
constexpr double LowestMedianRatio = 0.98;
constexpr double MostExtraCvPoints = 0.5;

const double ProcessStarted = monotonicSeconds();
const int StaticSlot = 0;  // its address shows where the program's data was put

// A run's figure with the evidence the command-line program records, and
// what else might tell one occasion from another.
struct Sample {
    double figure = 0;
    RunEvidence evidence;
    double seconds = 0;
    long minorFaults = 0, majorFaults = 0, voluntarySwitches = 0;
    unsigned stackOffset = 0;  // of this bench's frame in its page
    double sinceStart = 0;     // seconds since the process started
    double load = 0;           // the one-minute load average at the start

    double stealShare() const { return seconds > 0 ? evidence.stealSeconds.value_or(0) / seconds : 0; }
};

rusage threadUsage()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage;
}

std::optional<Sample> inProcessRun(Loop loop)
{
    const EvidenceReader reader;
    if (loop == Program) {
        SystemRunClock clock;
        const RunRecord run = measureOneRun(clock, reader, {});
        return Sample{static_cast<double>(run.result.Iterations), run.evidence, run.seconds};
    }
    const EvidenceReader::MachineSample before = reader.sampleMachine();
    const EvidenceReader::Mark start = reader.mark();
    const std::int64_t count =
        loop == BareReading ? bareReadingCount(RunSeconds * 1'000'000'000LL) : bareEncodedCount(RunLength);
    const EvidenceReader::Mark end = reader.mark();
    const EvidenceReader::MachineSample after = reader.sampleMachine();
    return Sample{static_cast<double>(count), reader.between(start, end, before, after),
                  end.wallSeconds - start.wallSeconds};
}

std::optional<Sample> childRun(Loop loop, int cpu, const std::string &program)
{
    const std::optional<ChildRun> child =
        runPinnedChild(cpu, loop == Peer ? sysbenchCpuArguments(RunSeconds) : programFileArguments(program, cpu));
    if (!child)
        return std::nullopt;
    const std::optional<double> figure =
        loop == Peer ? sysbenchEventsPerSecond(*child) : programFileIterations(*child);
    if (!figure)
        return std::nullopt;
    Sample sample{*figure, child->evidence, child->seconds};
    sample.minorFaults = child->minorFaults;
    sample.majorFaults = child->majorFaults;
    return sample;
}

std::optional<Sample> runOnce(Loop loop, int cpu, const std::string &program, double load)
{
    volatile int here = 0;
    const double since = monotonicSeconds() - ProcessStarted;
    const rusage before = threadUsage();
    std::optional<Sample> sample =
        loop == Peer || loop == ProgramFile ? childRun(loop, cpu, program) : inProcessRun(loop);
    if (!sample)
        return std::nullopt;
    if (loop != Peer && loop != ProgramFile) {
        const rusage after = threadUsage();
        sample->minorFaults = after.ru_minflt - before.ru_minflt;
        sample->majorFaults = after.ru_majflt - before.ru_majflt;
        sample->voluntarySwitches = after.ru_nvcsw - before.ru_nvcsw;
    }
    sample->stackOffset = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(&here) & 0xfff);
    sample->sinceStart = since;
    sample->load = load;
    return sample;
}

struct Options {
    int runs = 7;
    std::optional<int> cpu;
    std::string program = "skoroschet-cli";
    std::string order = "abcde";
    bool alternate = true;
};

const char Usage[] = "usage: spread_bench [--runs N] [--cpu N] [--program PATH] [--order LETTERS] [--same-order]\n";

// The options, or none for an argument it does not know (--help among them),
// so that a mistyped option starts no half-hour sitting.
std::optional<Options> parse(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--same-order") == 0)
            options.alternate = false;
        else if (std::strcmp(argv[i], "--runs") == 0 && hasValue)
            options.runs = std::max(2, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--cpu") == 0 && hasValue)
            options.cpu = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--program") == 0 && hasValue)
            options.program = argv[++i];
        else if (std::strcmp(argv[i], "--order") == 0 && hasValue)
            options.order = argv[++i];
        else
            return std::nullopt;
    }
    // Only the loops' own letters, each once.
    std::string order;
    for (char letter : options.order)
        if (letter >= 'a' && letter < 'a' + Loops && order.find(letter) == std::string::npos)
            order += letter;
    options.order = order.empty() ? "abcde" : order;
    return options;
}

struct Summary {
    RunStatistics stats;
    // How closely the figures follow the runs' CPU shares (Pearson's r):
    // near 1, the spread is the time other tasks took.
    double followsCpuShare = NAN;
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
        perCpu.push_back(std::llround(sample.figure * FigureScale[loop] / std::max(sample.evidence.cpuShare, 1e-3)));
        summary.minCpuShare = std::min(summary.minCpuShare, sample.evidence.cpuShare);
        summary.maxStealShare = std::max(summary.maxStealShare, sample.stealShare());
        summary.maxSwitches = std::max(summary.maxSwitches, sample.evidence.involuntarySwitches);
    }
    summary.stats = statisticsOf(figures);
    summary.perCpuSecond = statisticsOf(perCpu);
    double meanFigure = 0, meanShare = 0;
    for (const Sample &sample : samples)
        meanFigure += sample.figure / samples.size(), meanShare += sample.evidence.cpuShare / samples.size();
    double both = 0, figureSquares = 0, shareSquares = 0;
    for (const Sample &sample : samples) {
        both += (sample.figure - meanFigure) * (sample.evidence.cpuShare - meanShare);
        figureSquares += (sample.figure - meanFigure) * (sample.figure - meanFigure);
        shareSquares += (sample.evidence.cpuShare - meanShare) * (sample.evidence.cpuShare - meanShare);
    }
    if (figureSquares > 0 && shareSquares > 0)
        summary.followsCpuShare = both / std::sqrt(figureSquares * shareSquares);
    return summary;
}

struct Condition {
    const char *name;
    bool busy;
};

// One condition's runs in turns, a to e and back, e to a (or in the order
// asked for); the runs of each loop, or none where a loop could not run.
std::vector<std::vector<Sample>> runCondition(const Condition &condition, const Options &options, int cpu,
                                              const std::vector<int> &others, const ConditionsReader &machine)
{
    std::optional<BusyCpus> busy;
    if (condition.busy)
        busy.emplace(others);
    std::vector<std::vector<Sample>> samples(Loops);
    for (int round = 1; round <= options.runs; ++round) {
        std::string order = options.order;
        if (options.alternate && round % 2 == 0)
            std::reverse(order.begin(), order.end());
        for (const char letter : order) {
            const int loop = letter - 'a';
            const double load = machine.loadAverage().value_or(std::array<double, 3>{})[0];
            const std::optional<Sample> sample = runOnce(static_cast<Loop>(loop), cpu, options.program, load);
            if (!sample) {
                std::printf("%-5s %2d  %-26s did not run\n", condition.name, round, LoopNames[loop]);
                continue;
            }
            samples[loop].push_back(*sample);
            const Sample &s = *sample;
            const RunEvidence &e = s.evidence;
            std::printf("%-5s %2d  %-26s %14.*f  cpu %5.1f %%  nivcsw %5lld  nvcsw %4ld  steal %5.2f %%  "
                        "CPU %d %6.0f MHz  faults %ld/%ld  stack +0x%03x  at %5.0f s  load %.2f\n",
                        condition.name, round, LoopNames[loop], loop == Peer ? 2 : 0, s.figure, 100 * e.cpuShare,
                        static_cast<long long>(e.involuntarySwitches), s.voluntarySwitches, 100 * s.stealShare(),
                        e.cpu, e.cpuMhz.value_or(0), s.minorFaults, s.majorFaults, s.stackOffset, s.sinceStart,
                        s.load);
            std::fflush(stdout);
        }
    }
    return samples;
}

// A loop's count over the bare reading's count of the same round: a slow
// round of the machine slows both, a loop that spreads by itself shows.
std::optional<RunStatistics> perRoundRatio(const std::vector<Sample> &loop, const std::vector<Sample> &bare)
{
    if (loop.size() != bare.size() || loop.size() < 2)
        return std::nullopt;
    std::vector<std::int64_t> ratios;
    for (std::size_t round = 0; round < loop.size(); ++round)
        ratios.push_back(std::llround(1e6 * loop[round].figure / bare[round].figure));
    return statisticsOf(ratios);
}

// How one loop fares against the bare encoded loop: its median over b's
// and its CV against b's, with the goals.
struct AgainstEncoded {
    double medianRatio = NAN, cv = NAN, encodedCv = NAN;
    // The same of each figure over its run's CPU share: what is left when
    // the time other tasks took is put back.
    double perCpuMedianRatio = NAN, perCpuCv = NAN, encodedPerCpuCv = NAN;
    bool met() const { return medianRatio >= LowestMedianRatio && cv <= encodedCv + MostExtraCvPoints; }
};

AgainstEncoded againstEncoded(const std::vector<std::optional<Summary>> &summaries, Loop loop)
{
    AgainstEncoded result;
    if (!summaries[loop] || !summaries[BareEncoded])
        return result;
    result.medianRatio = static_cast<double>(summaries[loop]->stats.medianMhz) /
                         static_cast<double>(summaries[BareEncoded]->stats.medianMhz);
    result.cv = *summaries[loop]->stats.cvPercent;
    result.encodedCv = *summaries[BareEncoded]->stats.cvPercent;
    result.perCpuMedianRatio = static_cast<double>(summaries[loop]->perCpuSecond.medianMhz) /
                               static_cast<double>(summaries[BareEncoded]->perCpuSecond.medianMhz);
    result.perCpuCv = *summaries[loop]->perCpuSecond.cvPercent;
    result.encodedPerCpuCv = *summaries[BareEncoded]->perCpuSecond.cvPercent;
    return result;
}

struct ConditionResult {
    AgainstEncoded program, programFile;
    double peerCv = NAN;
};

ConditionResult printTable(const Condition &condition, const std::vector<std::vector<Sample>> &samples)
{
    std::vector<std::optional<Summary>> summaries(Loops);
    for (int loop = 0; loop < Loops; ++loop) {
        if (samples[loop].size() < 2)
            continue;
        summaries[loop] = summaryOf(static_cast<Loop>(loop), samples[loop]);
        const Summary &s = *summaries[loop];
        const double scale = FigureScale[loop];
        const int decimals = loop == Peer ? 2 : 0;
        std::printf("%-5s %-26s %7.3f %15.*f %15.*f %15.*f %8.1f %%   %7ld %8.2f %%  %8.3f  %+6.2f\n", condition.name,
                    LoopNames[loop], *s.stats.cvPercent, decimals, s.stats.medianMhz / scale, decimals,
                    s.stats.minMhz / scale, decimals, s.stats.maxMhz / scale, 100 * s.minCpuShare, s.maxSwitches,
                    100 * s.maxStealShare, *s.perCpuSecond.cvPercent, s.followsCpuShare);
    }
    ConditionResult result;
    result.program = againstEncoded(summaries, Program);
    result.programFile = againstEncoded(summaries, ProgramFile);
    result.peerCv = summaries[Peer] ? *summaries[Peer]->stats.cvPercent : NAN;
    for (const auto &[loop, against] : {std::pair{Program, result.program}, std::pair{ProgramFile, result.programFile}})
        std::printf("%-5s   %-26s median / b's %6.3f (goal >= %.2f), CV - b's %+6.3f pp (goal <= +%.1f): %s\n",
                    condition.name, LoopNames[loop], against.medianRatio, LowestMedianRatio,
                    against.cv - against.encodedCv, MostExtraCvPoints, against.met() ? "met" : "NOT MET");
    if (const auto ratio = perRoundRatio(samples[Program], samples[BareEncoded]))
        std::printf("%-5s   program / bare + day fraction, same round: median %.4f, CV %.3f %%\n", condition.name,
                    ratio->medianMhz / 1e6, *ratio->cvPercent);
    return result;
}

} // namespace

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
    std::printf("%d-second runs pinned to CPU %d of %zu, %d of each loop a condition, in turns %s%s; hypervisor %s\n",
                RunSeconds, cpu, cpus.size(), options.runs, options.order.c_str(),
                options.alternate ? " and back" : "", machine.hypervisor.value_or("unknown").c_str());
    std::printf("this process: data at %p, stack near %p\n", static_cast<const void *>(&StaticSlot),
                static_cast<void *>(__builtin_frame_address(0)));

    const Condition conditions[] = {{"idle", false}, {"busy", true}};
    std::vector<std::vector<std::vector<Sample>>> results;
    std::vector<std::string> loads;
    for (const Condition &condition : conditions) {
        const std::string before = loadText(reader.loadAverage());
        std::printf("%s: %s; load average before %s\n", condition.name,
                    condition.busy ? "a spinning process on every other CPU" : "the other CPUs left idle",
                    before.c_str());
        results.push_back(runCondition(condition, options, cpu, others, reader));
        const std::string after = loadText(reader.loadAverage());
        std::printf("%s: load average after %s\n", condition.name, after.c_str());
        loads.push_back(before.substr(0, before.find(' ')) + " → " + after.substr(0, after.find(' ')));
    }

    std::printf("\n%-5s %-26s %7s %15s %15s %15s %10s   %7s %10s  %8s  %6s\n", "cond", "loop (figure per 10-s run)", "CV %",
                "median", "min", "max", "cpu min", "nivcsw", "steal max", "CV/cpu %", "r(cpu)");
    std::vector<ConditionResult> summary;
    for (std::size_t i = 0; i < results.size(); ++i)
        summary.push_back(printTable(conditions[i], results[i]));
    std::printf("cpu min: the lowest CPU share of a run; nivcsw: the most involuntary context switches; steal\n"
                "max: the most steal time; CV/cpu: of each figure over its run's CPU share; r(cpu): how\n"
                "closely the figures follow the CPU shares (Pearson's r; near 1: the spread is other tasks' time).\n\n");

    std::printf("the sitting as rows of bench/sittings.md (| other CPUs | b CV | c CV | c/b | e CV | e/b | d CV | "
                "per CPU second: b CV, c CV, c/b, e CV, e/b | 1-min load | goals |):\n");
    for (std::size_t i = 0; i < summary.size(); ++i) {
        const ConditionResult &r = summary[i];
        std::printf("| %s | %.2f %% | %.2f %% | %.3f | %.2f %% | %.3f | %.2f %% | %.2f %%, %.2f %%, %.3f, %.2f %%, "
                    "%.3f | %s | c %s, e %s |\n",
                    conditions[i].name, r.program.encodedCv, r.program.cv, r.program.medianRatio, r.programFile.cv,
                    r.programFile.medianRatio, r.peerCv, r.program.encodedPerCpuCv, r.program.perCpuCv,
                    r.program.perCpuMedianRatio, r.programFile.perCpuCv, r.programFile.perCpuMedianRatio,
                    loads[i].c_str(), r.program.met() ? "met" : "not met", r.programFile.met() ? "met" : "not met");
    }
    return 0;
}
