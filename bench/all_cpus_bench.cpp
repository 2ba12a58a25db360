// The measurement on all CPUs at once against each CPU alone, by the
// program's own code (takeRunsAtOnce), in one sitting. The CPUs are the
// separate cores among those this process may use: one hardware thread of
// each, by thread_siblings_list. Each round takes its turns ABBA over the
// rounds: all of them at once, then each alone in turn, then the other way
// round; with SMT, a third turn counts on every CPU the process may use.
// At the end:
// - the start and end skew of every run at once against one tick of the
//   coarse monotonic clock, which every count stops by;
// - the total at once over N × the median single CPU alone, per round and
//   over the sitting, and beside it what lines up with a loss: each CPU's
//   figure at once over alone, its CPU share and steal, the clock, the
//   throttle count, the load and the runnable processes.
// Every speed figure is a ratio of runs of the same sitting: the host's
// speed moves by tens of percent between hours.
//
//     all_cpus_bench [--rounds N] [--seconds S]
// --seconds shortens every run to S seconds (1 to 10) for a quick smoke run.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/load_text.h"
#include "bench/timing.h"
#include "cli/machine/clocks.h"
#include "cli/machine/conditions.h"
#include "cli/machine/cpu_affinity.h"
#include "cli/machine/cpu_devices.h"
#include "cli/machine/run_evidence.h"
#include "cli/measurement/at_once_runs.h"
#include "cli/measurement/run_series.h"
#include "cli/measurement/run_statistics.h"
#include "cli/report/at_once.h"
#include "core/fpu_control.h"
#include "core/local_time_source.h"
#include "core/run_clock.h"

namespace {

constexpr int FullRunSeconds = 10;

// The goal of the total, and what counts as a line of its own beside a
// loss: CPU share 2 points lower at once, steal of 1 % of the run more, a
// clock 3 % lower (as the program's warning has it).
constexpr double LowestRatio = 0.95;
constexpr double ShareLoss = 0.02, StealGain = 0.01, LowerClock = 0.97;

// The machine's time of day with the run's start reading set back, so that
// a run whose stop time is 10 seconds after its start ends after the given
// seconds; the readings and the counting loop are the program's own.
class EarlierStart {
public:
    explicit EarlierStart(std::int64_t earlierMs = 0) : earlierMs(earlierMs) {}
    std::int64_t start() { return time.start() - earlierMs; }
    std::int64_t now() const { return time.now(); }

private:
    SystemTimeOfDay time;
    std::int64_t earlierMs;
};

struct Options {
    int rounds = 5;
    int seconds = FullRunSeconds;
};

const char Usage[] = "usage: all_cpus_bench [--rounds N] [--seconds S]\n";

std::optional<Options> parse(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--rounds") == 0 && hasValue)
            options.rounds = std::max(2, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--seconds") == 0 && hasValue)
            options.seconds = std::clamp(std::atoi(argv[++i]), 1, FullRunSeconds);
        else
            return std::nullopt;
    }
    return options;
}

// The 1-minute load average and the runnable tasks, this one among them,
// from /proc/loadavg ("0.52 0.31 0.12 3/208 8474").
struct Load {
    double oneMinute = 0;
    int runnable = 0;
};

std::optional<Load> readLoad()
{
    std::ifstream file("/proc/loadavg");
    double one = 0, five = 0, fifteen = 0;
    int runnable = 0;
    char slash = 0;
    if (!(file >> one >> five >> fifteen >> runnable >> slash) || slash != '/')
        return std::nullopt;
    return Load{one, runnable};
}

std::string cpuListText(const std::vector<int> &cpus)
{
    std::string text;
    for (int cpu : cpus)
        text += (text.empty() ? "" : ",") + std::to_string(cpu);
    return text;
}

// One hardware thread of each core: a CPU is taken unless a sibling of its
// core was taken before it.
std::vector<int> separateCores(const std::vector<int> &cpus, const std::map<int, std::vector<int>> &siblings)
{
    std::vector<int> cores;
    for (int cpu : cpus) {
        const std::vector<int> &others = siblings.at(cpu);
        if (std::none_of(others.begin(), others.end(),
                         [&](int other) { return std::find(cores.begin(), cores.end(), other) != cores.end(); }))
            cores.push_back(cpu);
    }
    return cores;
}

// Keeps what takeRunsAtOnce hands over of its one counted run.
class Collector : public RunObserver {
public:
    std::vector<RunRecord> runs;
    std::optional<AtOnceRun> together;

    void runStarting(const std::string &, int) override {}
    void runFinished() override {}
    void countedRunEnded(RunRecord run) override { runs.push_back(std::move(run)); }
    void warmupRunEnded(RunRecord) override {}
    void atOnceRunEnded(std::vector<RunRecord> cpuRuns, const AtOnceRun &run) override
    {
        runs = std::move(cpuRuns);
        together = run;
    }
};

enum TurnKind { AtOnce, Alone, EveryThread };
const char *const TurnNames[] = {"at once", "alone", "every thread at once"};

// One turn of a round: a run at once of its CPUs, or a run of each alone.
struct Turn {
    TurnKind kind = AtOnce;
    std::vector<int> cpus;
    std::vector<RunRecord> runs;  // one a CPU, in the order of cpus
    std::optional<AtOnceRun> together;
    std::optional<Load> before, after;
    // Read halfway through each run, by the waiting main thread.
    std::vector<int> runnableDuring;
};

struct Machine {
    RunClock &clock;
    std::map<int, std::unique_ptr<EvidenceReader>> evidence;
    std::map<int, std::vector<int>> siblings;
};

// One call of takeRunsAtOnce with the main thread waiting beside it; the
// runnable count halfway through shows what else wanted the CPUs.
std::optional<std::string> takeOne(const std::vector<int> &cpus, const Machine &machine, int seconds, Turn &turn)
{
    RunPlan plan;
    plan.requestedRuns = 1;
    plan.allCpus = cpus;
    AtOnceMachine atOnce{machine.clock, {}, {}};
    for (int cpu : cpus) {
        atOnce.evidence.push_back(machine.evidence.at(cpu).get());
        // Alone, as with --alone, a CPU's siblings did not count with it.
        if (cpus.size() > 1)
            atOnce.siblings[cpu] = machine.siblings.at(cpu);
    }
    Collector collector;
    std::optional<std::string> failure;
    std::thread counting([&] { failure = takeRunsAtOnce(plan, atOnce, collector); });
    std::this_thread::sleep_for(std::chrono::milliseconds(seconds * 500));
    if (const std::optional<Load> load = readLoad())
        turn.runnableDuring.push_back(load->runnable);
    counting.join();
    if (failure)
        return failure;
    if (collector.runs.size() != cpus.size())
        return "the runs at once did not come back whole";
    for (RunRecord &run : collector.runs)
        turn.runs.push_back(std::move(run));
    if (cpus.size() > 1)
        turn.together = collector.together;
    return std::nullopt;
}

std::optional<std::string> takeTurn(TurnKind kind, const std::vector<int> &cpus, const Machine &machine, int seconds,
                                    Turn &turn)
{
    turn.kind = kind;
    turn.cpus = cpus;
    turn.before = readLoad();
    if (kind == Alone) {
        for (int cpu : cpus)
            if (const auto failure = takeOne({cpu}, machine, seconds, turn))
                return failure;
    } else if (const auto failure = takeOne(cpus, machine, seconds, turn)) {
        return failure;
    }
    turn.after = readLoad();
    return std::nullopt;
}

std::optional<double> medianOf(std::vector<double> values)
{
    if (values.empty())
        return std::nullopt;
    return median(std::move(values));
}

std::int64_t medianMhz(const std::vector<std::int64_t> &figures)
{
    return statisticsOf(figures).medianMhz;
}

double ratio(double of, double to)
{
    return to > 0 ? of / to : NAN;
}

const char *metText(bool met)
{
    return met ? "met" : "NOT MET";
}

std::string optionalText(const std::optional<double> &value, const char *format)
{
    if (!value)
        return "n/a";
    char text[32];
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

// The runs' figures beside a loss at once, as medians over runs at once
// and alone.
struct Beside {
    double ratio = 0, cpuTimeRatio = 0;
    double shareAtOnce = 0, minShareAtOnce = 1, shareAlone = 0;
    double stealAtOnce = 0, stealAlone = 0;  // seconds a CPU's run
    std::optional<double> clockAtOnce, clockAlone;
    std::optional<std::int64_t> throttleAtOnce;
    bool siblingsCountedToo = false;
};

Beside besideOf(const std::vector<const RunRecord *> &atOnce, const std::vector<const RunRecord *> &alone)
{
    struct Figures {
        std::vector<std::int64_t> mhz, cpuTimeMhz;
        std::vector<double> share, steal, clock;
        std::optional<std::int64_t> throttle;
        bool siblings = false;
    };
    auto figuresOf = [](const std::vector<const RunRecord *> &runs) {
        Figures figures;
        for (const RunRecord *run : runs) {
            figures.mhz.push_back(run->result.Mhz);
            figures.cpuTimeMhz.push_back(run->cpuTimeMhz);
            figures.share.push_back(run->evidence.cpuShare);
            figures.steal.push_back(run->evidence.stealSeconds.value_or(0));
            if (run->evidence.cpuMhz)
                figures.clock.push_back(*run->evidence.cpuMhz);
            if (run->evidence.throttleEvents)
                figures.throttle = figures.throttle.value_or(0) + *run->evidence.throttleEvents;
            figures.siblings = figures.siblings || run->siblingsCountedToo;
        }
        return figures;
    };
    const Figures together = figuresOf(atOnce), single = figuresOf(alone);
    Beside beside;
    beside.ratio = ratio(medianMhz(together.mhz), medianMhz(single.mhz));
    beside.cpuTimeRatio = ratio(medianMhz(together.cpuTimeMhz), medianMhz(single.cpuTimeMhz));
    beside.shareAtOnce = *medianOf(together.share);
    beside.minShareAtOnce = *std::min_element(together.share.begin(), together.share.end());
    beside.shareAlone = *medianOf(single.share);
    beside.stealAtOnce = *medianOf(together.steal);
    beside.stealAlone = *medianOf(single.steal);
    beside.clockAtOnce = medianOf(together.clock);
    beside.clockAlone = medianOf(single.clock);
    beside.throttleAtOnce = together.throttle;
    beside.siblingsCountedToo = together.siblings;
    return beside;
}

// Which of the figures beside a loss (the figure at once over alone that
// the goal is of) line up with it. The CPU share accounts for the loss
// where the figure per second of CPU time held.
std::string causeOf(double loss, const Beside &b, int seconds)
{
    if (loss >= LowestRatio)
        return "no loss";
    std::vector<std::string> causes;
    if (b.shareAtOnce < b.shareAlone - ShareLoss)
        causes.push_back(b.cpuTimeRatio >= LowestRatio ? "CPU share" : "CPU share, in part");
    if (b.stealAtOnce > b.stealAlone + StealGain * seconds)
        causes.push_back("steal");
    if (b.clockAtOnce && b.clockAlone && *b.clockAtOnce < LowerClock * *b.clockAlone)
        causes.push_back("lower clock");
    if (b.throttleAtOnce.value_or(0) > 0)
        causes.push_back("throttling");
    if (b.siblingsCountedToo)
        causes.push_back("SMT siblings");
    if (causes.empty())
        return b.cpuTimeRatio < LowestRatio ? "unexplained (the CPU-time figure lost as much)" : "unexplained";
    std::string text;
    for (const std::string &cause : causes)
        text += (text.empty() ? "" : " + ") + cause;
    return text;
}

std::string besideText(const Beside &b)
{
    char text[256];
    std::snprintf(text, sizeof text, "%.3f | %.3f | %.1f %% (%.1f %%) | %.1f %% | %.2f s | %.2f s | %s / %s | %s",
                  b.ratio, b.cpuTimeRatio, 100 * b.shareAtOnce, 100 * b.minShareAtOnce, 100 * b.shareAlone,
                  b.stealAtOnce, b.stealAlone, optionalText(b.clockAlone, "%.0f").c_str(),
                  optionalText(b.clockAtOnce, "%.0f").c_str(),
                  b.throttleAtOnce ? std::to_string(*b.throttleAtOnce).c_str() : "n/a");
    return text;
}

std::string loadNowText(const std::optional<Load> &load)
{
    if (!load)
        return "unknown";
    char text[48];
    std::snprintf(text, sizeof text, "%.2f, %d runnable", load->oneMinute, load->runnable);
    return text;
}

void printTurn(int round, const Turn &turn)
{
    std::printf("%2d  %-20s  on %s; load before %s, after %s; runnable halfway:", round + 1, TurnNames[turn.kind],
                cpuListText(turn.cpus).c_str(), loadNowText(turn.before).c_str(), loadNowText(turn.after).c_str());
    for (int runnable : turn.runnableDuring)
        std::printf(" %d", runnable);
    std::printf(" (%zu of them this bench's)\n", turn.kind == Alone ? std::size_t{2} : turn.cpus.size() + 1);
    if (turn.together)
        std::printf("    total %lld MHz, start skew %.6f s, end skew %.6f s\n",
                    static_cast<long long>(turn.together->mhz), turn.together->startSkewSeconds,
                    turn.together->endSkewSeconds);
    for (std::size_t i = 0; i < turn.runs.size(); ++i) {
        const RunRecord &run = turn.runs[i];
        std::string others;
        for (const ProcessSeconds &process : run.evidence.busiestProcesses) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, " %.2f s", process.cpuSeconds);
            others += (others.empty() ? "" : ", ") + process.command.value_or("?") + seconds;
        }
        std::printf("    CPU %2d  %7lld MHz  CPU time %7lld MHz  share %5.1f %%  steal %.2f s  clock %s MHz  "
                    "throttle %s  others on the CPU: %s\n",
                    turn.cpus[i], static_cast<long long>(run.result.Mhz), static_cast<long long>(run.cpuTimeMhz),
                    100 * run.evidence.cpuShare, run.evidence.stealSeconds.value_or(0),
                    optionalText(run.evidence.cpuMhz, "%.0f").c_str(),
                    run.evidence.throttleEvents ? std::to_string(*run.evidence.throttleEvents).c_str() : "n/a",
                    others.empty() ? "none" : others.c_str());
    }
    std::fflush(stdout);
}

// The CPU whose mark came last in a run at once, and its CPU share: a
// thread the scheduler kept waiting starts or stops late.
std::string latestText(const Turn &turn, double RunRecord::*mark)
{
    const auto latest = std::max_element(turn.runs.begin(), turn.runs.end(),
                                         [&](const RunRecord &a, const RunRecord &b) { return a.*mark < b.*mark; });
    char text[48];
    std::snprintf(text, sizeof text, "%d (%.1f %%)", turn.cpus[static_cast<std::size_t>(latest - turn.runs.begin())],
                  100 * latest->evidence.cpuShare);
    return text;
}

std::vector<const RunRecord *> runsOf(const Turn &turn)
{
    std::vector<const RunRecord *> runs;
    for (const RunRecord &run : turn.runs)
        runs.push_back(&run);
    return runs;
}

// The runs of one CPU in turns of one kind.
std::vector<const RunRecord *> runsOf(const std::vector<const Turn *> &turns, int cpu)
{
    std::vector<const RunRecord *> runs;
    for (const Turn *turn : turns)
        for (std::size_t i = 0; i < turn->cpus.size(); ++i)
            if (turn->cpus[i] == cpu)
                runs.push_back(&turn->runs[i]);
    return runs;
}

std::vector<std::int64_t> mhzOf(const std::vector<const RunRecord *> &runs)
{
    std::vector<std::int64_t> figures;
    for (const RunRecord *run : runs)
        figures.push_back(run->result.Mhz);
    return figures;
}

// The total at once over N × the median CPU alone, of one turn at once
// against the alone runs given.
double totalRatio(const Turn &atOnce, const std::vector<const RunRecord *> &alone)
{
    return ratio(static_cast<double>(atOnce.together->mhz),
                 static_cast<double>(atOnce.cpus.size()) * static_cast<double>(medianMhz(mhzOf(alone))));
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
    const std::vector<int> allowed = allowedCpus();
    if (allowed.empty()) {
        std::printf("cannot tell which CPUs this process may use\n");
        return 1;
    }
    const SystemFiles files;
    const CpuDevices devices(files);
    std::unique_ptr<RunClock> clock;
    if (options.seconds == FullRunSeconds)
        clock = std::make_unique<SystemRunClock>();
    else
        clock = std::make_unique<RunClockOver<EarlierStart>>(EarlierStart((FullRunSeconds - options.seconds) * 1000LL));
    Machine machine{*clock, {}, {}};
    bool anySiblings = false;
    for (int cpu : allowed) {
        machine.evidence[cpu] = std::make_unique<EvidenceReader>(files);
        machine.siblings[cpu] = devices.siblingsOf(cpu);
        anySiblings = anySiblings || !machine.siblings[cpu].empty();
    }
    const std::vector<int> cores = separateCores(allowed, machine.siblings);
    const bool smt = cores.size() < allowed.size();
    const double tick = coarseClockTickSeconds();
    const ConditionsReader conditions(files);
    const std::optional<Load> loadBefore = readLoad();
    std::printf("%d-second runs, %d rounds; CPUs this process may use: %s; separate cores: %s (%zu); %s; "
                "coarse clock tick %.6f s; hypervisor %s; load average before %s, %s\n",
                options.seconds, options.rounds, cpuListText(allowed).c_str(), cpuListText(cores).c_str(), cores.size(),
                smt           ? "SMT: a third turn counts on every CPU the process may use"
                : anySiblings ? "no SMT among the CPUs this process may use (one thread of each core)"
                              : "no SMT",
                tick, conditions.read(std::nullopt, cores.front()).hypervisor.value_or("unknown").c_str(),
                loadText(conditions.loadAverage()).c_str(), loadNowText(loadBefore).c_str());
    std::printf("rounds in turns ABBA: at once, alone%s; then the other way round\n\n",
                smt ? ", every thread at once" : "");
    std::fflush(stdout);

    // turns[round], in the order taken.
    std::vector<std::vector<Turn>> turns(static_cast<std::size_t>(options.rounds));
    for (int round = 0; round < options.rounds; ++round) {
        std::vector<TurnKind> order = {AtOnce, Alone};
        if (smt)
            order.push_back(EveryThread);
        if (round % 2 == 1)
            std::reverse(order.begin(), order.end());
        for (TurnKind kind : order) {
            Turn turn;
            if (const auto failure =
                    takeTurn(kind, kind == EveryThread ? allowed : cores, machine, options.seconds, turn)) {
                std::printf("%s\n", failure->c_str());
                return 1;
            }
            printTurn(round, turn);
            turns[static_cast<std::size_t>(round)].push_back(std::move(turn));
        }
    }
    const std::optional<Load> loadAfter = readLoad();
    std::printf("load average after %s, %s\n\n", loadText(conditions.loadAverage()).c_str(),
                loadNowText(loadAfter).c_str());

    auto turnOf = [](const std::vector<Turn> &round, TurnKind kind) -> const Turn & {
        return *std::find_if(round.begin(), round.end(), [&](const Turn &turn) { return turn.kind == kind; });
    };
    std::vector<const Turn *> atOnceTurns, aloneTurns, everyThreadTurns;
    for (const std::vector<Turn> &round : turns) {
        atOnceTurns.push_back(&turnOf(round, AtOnce));
        aloneTurns.push_back(&turnOf(round, Alone));
        if (smt)
            everyThreadTurns.push_back(&turnOf(round, EveryThread));
    }

    // 1. Skew.
    std::printf("1. skew of every run at once against one tick (%.6f s):\n", tick);
    std::printf(
        "| round | CPUs | start skew | end skew | within one tick | latest start: CPU (share) | latest end: CPU "
        "(share) | runnable halfway (ours: its CPUs + 1) |\n|---|---|---|---|---|---|---|---|\n");
    double largestStart = 0, largestEnd = 0;
    int apart = 0, runsAtOnce = 0;
    for (std::size_t round = 0; round < turns.size(); ++round)
        for (const Turn &turn : turns[round]) {
            if (!turn.together)
                continue;
            const AtOnceRun &run = *turn.together;
            const bool within = tick > 0 && withinTick(run, tick);
            ++runsAtOnce;
            apart += within ? 0 : 1;
            largestStart = std::max(largestStart, run.startSkewSeconds);
            largestEnd = std::max(largestEnd, run.endSkewSeconds);
            std::printf("| %zu | %zu | %.6f s | %.6f s | %s | %s | %s | %d |\n", round + 1, turn.cpus.size(),
                        run.startSkewSeconds, run.endSkewSeconds, within ? "yes" : "no",
                        latestText(turn, &RunRecord::startMark).c_str(), latestText(turn, &RunRecord::endMark).c_str(),
                        turn.runnableDuring.empty() ? -1 : turn.runnableDuring.front());
        }
    std::printf("largest start skew %.6f s, largest end skew %.6f s, tick %.6f s; %d of %d runs beyond the tick\n",
                largestStart, largestEnd, tick, apart, runsAtOnce);
    std::printf("goal: within one tick in every run: %s\n\n", metText(tick > 0 && apart == 0));

    // 2. The total against N × single, by round.
    const std::size_t n = cores.size();
    std::printf("2. the total at once over %zu x the median single CPU alone (%zu separate cores), by round:\n", n, n);
    std::printf(
        "| round | order | total at once, MHz | %zu x median alone, MHz | total / (N x alone) | at once / alone "
        "| the same, CPU time | CPU share at once, median (min) | alone | steal at once, s a CPU | alone | clock "
        "alone / at once, MHz | throttle at once | runnable halfway at once (ours %zu) | load before -> after "
        "| cause |\n",
        n, n + 1);
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    std::vector<double> roundRatios;
    int roundsMet = 0;
    for (std::size_t round = 0; round < turns.size(); ++round) {
        const Turn &atOnce = *atOnceTurns[round], &alone = *aloneTurns[round];
        const double total = totalRatio(atOnce, runsOf(alone));
        roundRatios.push_back(total);
        roundsMet += total >= LowestRatio ? 1 : 0;
        const Beside beside = besideOf(runsOf(atOnce), runsOf(alone));
        std::printf("| %zu | %s | %lld | %lld | %.3f | %s | %d | %s -> %s | %s |\n", round + 1,
                    round % 2 == 0 ? "at once first" : "alone first", static_cast<long long>(atOnce.together->mhz),
                    static_cast<long long>(n * static_cast<std::size_t>(medianMhz(mhzOf(runsOf(alone))))), total,
                    besideText(beside).c_str(), atOnce.runnableDuring.empty() ? -1 : atOnce.runnableDuring.front(),
                    atOnce.before ? optionalText(atOnce.before->oneMinute, "%.2f").c_str() : "n/a",
                    alone.after ? optionalText(alone.after->oneMinute, "%.2f").c_str() : "n/a",
                    causeOf(total, beside, options.seconds).c_str());
    }

    // Over the sitting: the median total over N × the median of every run alone.
    std::vector<std::int64_t> totals;
    std::vector<const RunRecord *> everyAlone, everyAtOnce;
    for (const Turn *turn : atOnceTurns) {
        totals.push_back(turn->together->mhz);
        for (const RunRecord *run : runsOf(*turn))
            everyAtOnce.push_back(run);
    }
    for (const Turn *turn : aloneTurns)
        for (const RunRecord *run : runsOf(*turn))
            everyAlone.push_back(run);
    const std::int64_t singleMhz = medianMhz(mhzOf(everyAlone));
    const RunStatistics totalStatistics = statisticsOf(totals);
    const RunStatistics aloneStatistics = statisticsOf(mhzOf(everyAlone));
    const double sittingRatio =
        ratio(static_cast<double>(totalStatistics.medianMhz), static_cast<double>(n) * static_cast<double>(singleMhz));
    std::vector<double> sortedRatios = roundRatios;
    std::sort(sortedRatios.begin(), sortedRatios.end());
    const Beside sitting = besideOf(everyAtOnce, everyAlone);
    std::printf("over the sitting: median total %lld MHz (CV %.2f %%) / (%zu x median alone %lld MHz, CV %.2f %%) = "
                "%.3f; by round median %.3f (%.3f-%.3f), %d of %zu rounds at least %.2f\n",
                static_cast<long long>(totalStatistics.medianMhz), totalStatistics.cvPercent.value_or(0), n,
                static_cast<long long>(singleMhz), aloneStatistics.cvPercent.value_or(0), sittingRatio,
                median(roundRatios), sortedRatios.front(), sortedRatios.back(), roundsMet, roundRatios.size(),
                LowestRatio);
    std::printf("goal: total / (N x single alone) at least %.2f over the sitting: %s (%.3f); cause: %s\n\n",
                LowestRatio, metText(sittingRatio >= LowestRatio), sittingRatio,
                causeOf(sittingRatio, sitting, options.seconds).c_str());

    std::printf("each CPU over the sitting (medians of its runs):\n");
    std::printf("| CPU | alone, MHz | at once, MHz | at once / alone | the same, CPU time | CPU share at once, median "
                "(min) | alone | steal at once, s | alone | clock alone / at once, MHz | throttle at once | cause |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (int cpu : cores) {
        const std::vector<const RunRecord *> atOnce = runsOf(atOnceTurns, cpu), alone = runsOf(aloneTurns, cpu);
        const Beside beside = besideOf(atOnce, alone);
        std::printf("| %d | %lld | %lld | %s | %s |\n", cpu, static_cast<long long>(medianMhz(mhzOf(alone))),
                    static_cast<long long>(medianMhz(mhzOf(atOnce))), besideText(beside).c_str(),
                    causeOf(beside.ratio, beside, options.seconds).c_str());
    }

    if (smt) {
        std::vector<std::int64_t> everyThreadTotals;
        std::vector<double> everyThreadRounds;
        for (std::size_t round = 0; round < turns.size(); ++round) {
            everyThreadTotals.push_back(everyThreadTurns[round]->together->mhz);
            everyThreadRounds.push_back(totalRatio(*everyThreadTurns[round], runsOf(*aloneTurns[round])));
        }
        std::printf("\nwith SMT siblings: the total on all %zu CPUs at once, median %lld MHz, over %zu x the median "
                    "single core alone = %.3f; by round median %.3f\n",
                    allowed.size(), static_cast<long long>(medianMhz(everyThreadTotals)), allowed.size(),
                    ratio(static_cast<double>(medianMhz(everyThreadTotals)),
                          static_cast<double>(allowed.size()) * static_cast<double>(singleMhz)),
                    median(everyThreadRounds));
    } else {
        std::printf("\nwith SMT siblings: no SMT\n");
    }
    return 0;
}
