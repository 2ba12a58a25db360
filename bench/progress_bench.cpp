// The cost of the progress line on the count: one-second runs of the real
// counting loop on core 1, in turns without progress, with the progress
// thread on the other cores (as the command-line program runs it) and with
// it on the counting core itself. One process; the progress goes to
// /dev/null, so the figure is the cost of the thread's wake-ups and writes,
// not of a terminal drawing them. Each rate is given per second of wall time
// (what the count gets) and per second of the counting thread's own CPU time
// (which other programs on a shared machine change less); and the CPU time
// the progress thread itself takes, the most it can take from the count.
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

#include "bench/timing.h"
#include "cli/terminal/console.h"
#include "cli/machine/cpu_affinity.h"
#include "cli/terminal/terminal_progress.h"
#include "core/day_fraction.h"
#include "core/fpu_control.h"
#include "core/run_clock.h"

namespace {

constexpr int Rounds = 9;
constexpr int CountingCpu = 1;
const Extended OneSecond = RunLength / 10;

enum Variant { NoProgress, ProgressElsewhere, ProgressOnCountingCore, Variants };
const char *const VariantNames[] = {"no progress", "progress thread on the other cores",
                                    "progress thread on the counting core"};

void allowEveryCpu(const std::vector<int> &cpus)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu : cpus)
        CPU_SET(cpu, &set);
    sched_setaffinity(0, sizeof set, &set);
}

struct Rates {
    double perWallSecond;
    double perCpuSecond;
    double helperShare;  // CPU time of the other threads over the wall time
};

// Readings per second of the program's loop over one second on the counting
// core, with the progress thread as the variant has it.
Rates countingRate(Variant variant, Console &console, const std::vector<int> &cpus)
{
    allowEveryCpu(cpus);
    std::optional<TerminalProgress> progress;
    if (variant == ProgressElsewhere)
        progress.emplace(console);
    pinCallingThreadTo(CountingCpu);
    if (variant == ProgressOnCountingCore)
        progress.emplace(console);  // started after the pinning: it inherits the core

    SystemRunClock clock;
    timespec from, to, cpuFrom, cpuTo, processFrom, processTo;
    clock_gettime(CLOCK_MONOTONIC, &from);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &processFrom);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuFrom);
    const double start = clock.startReading();
    if (progress)
        progress->runStarted("run 1/1", 0);
    const std::int64_t count = clock.countReadingsBefore(static_cast<Extended>(start) + OneSecond);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuTo);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &processTo);
    clock_gettime(CLOCK_MONOTONIC, &to);
    if (progress)
        progress->runEnded();
    const double wall = seconds(from, to);
    const double counting = seconds(cpuFrom, cpuTo);
    return {static_cast<double>(count) / wall, static_cast<double>(count) / counting,
            (seconds(processFrom, processTo) - counting) / wall};
}

} // namespace

int main()
{
    ensureExtendedPrecisionRoundToNearest();
    const std::vector<int> cpus = allowedCpus();
    if (std::find(cpus.begin(), cpus.end(), CountingCpu) == cpus.end()) {
        std::printf("needs CPU %d\n", CountingCpu);
        return 1;
    }
    const int savedStderr = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDERR_FILENO);

    Console console;
    std::vector<Rates> rates[Variants];
    for (int round = 0; round < Rounds; ++round) {
        // A different variant goes first each round.
        for (int step = 0; step < Variants; ++step) {
            const auto variant = static_cast<Variant>((round + step) % Variants);
            rates[variant].push_back(countingRate(variant, console, cpus));
        }
    }
    dup2(savedStderr, STDERR_FILENO);

    // The ratio of each round's pair, so that a slow round counts against
    // both variants alike.
    const auto ratio = [&](Variant variant, double Rates::*rate) {
        std::vector<double> ratios;
        for (int round = 0; round < Rounds; ++round)
            ratios.push_back(rates[variant][round].*rate / rates[NoProgress][round].*rate);
        return 100.0 * median(ratios);
    };
    const auto rate = [&](int variant, double Rates::*rate) {
        std::vector<double> values;
        for (const Rates &r : rates[variant])
            values.push_back(r.*rate);
        return median(values);
    };
    std::printf("one-second runs on core %d, %d rounds in turns, one process; medians\n", CountingCpu, Rounds);
    std::printf("%-38s %18s %18s\n", "readings per second", "of wall time", "of CPU time");
    for (int variant = 0; variant < Variants; ++variant)
        std::printf("%-38s %18.0f %18.0f\n", VariantNames[variant], rate(variant, &Rates::perWallSecond),
                    rate(variant, &Rates::perCpuSecond));
    std::printf("%-38s %17.2f%% %17.2f%%\n", "progress elsewhere / none (>= 99.5 %)",
                ratio(ProgressElsewhere, &Rates::perWallSecond), ratio(ProgressElsewhere, &Rates::perCpuSecond));
    std::printf("%-38s %17.2f%% %17.2f%%\n", "progress on the counting core / none",
                ratio(ProgressOnCountingCore, &Rates::perWallSecond),
                ratio(ProgressOnCountingCore, &Rates::perCpuSecond));
    std::printf("%-38s %17.4f%% %18s\n", "CPU time of the progress thread", 100.0 * rate(ProgressElsewhere, &Rates::helperShare),
                "of one core");
    return 0;
}
