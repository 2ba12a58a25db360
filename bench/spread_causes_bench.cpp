// Experiments on what could make the program's 10-second run count fewer
// readings than the bare encoded loop (b), each a variant of the program's
// run (c) taken in turns with it in one run of this benchmark, and given as
// the median over the rounds of its count over c's of the same round, and
// per second of its own CPU time, so that time other tasks take does not
// count: c before b and c again right after c; the stop time in a static,
// aligned slot; the day fraction's temporary on its own cache line; the loop
// and its caller in this one translation unit; the run on a stack in a huge
// page; and a fresh process a run, with and without address-space
// randomisation (setarch -R), against one process for all.
//
//     spread_causes_bench [--rounds N] [--cpu N]
//     spread_causes_bench --one   (one run of c, as a child: "count cpu-seconds stack-offset")
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bench/bare_loops.h"
#include "bench/bench_arguments.h"
#include "bench/load_text.h"
#include "bench/timing.h"
#include "cli/machine/clocks.h"
#include "cli/machine/conditions.h"
#include "cli/machine/cpu_affinity.h"
#include "core/day_fraction.h"
#include "core/fpu_control.h"
#include "core/timed_run.h"

namespace {

// A run's count and the CPU time it took.
struct Count {
    double readings = 0;
    double cpuSeconds = 0;
    double wallSeconds = 0;
    unsigned stackOffset = 0;

    double perCpuSecond() const { return cpuSeconds > 0 ? readings / cpuSeconds : 0; }
};

template <class Run> Count timed(Run run)
{
    volatile int here = 0;
    const double cpuFrom = threadCpuSeconds(), wallFrom = monotonicSeconds();
    const auto readings = static_cast<double>(run());
    return {readings, threadCpuSeconds() - cpuFrom, monotonicSeconds() - wallFrom,
            static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(&here) & 0xfff)};
}

std::int64_t programRun()
{
    SystemRunClock clock;
    return performRun(clock).Iterations;
}

alignas(64) Extended StaticStop;

// The program's loop, reading its stop time from a static slot of its own
// cache line instead of the caller's frame.
__attribute__((noinline)) std::int64_t staticStopRun()
{
    SystemTimeOfDay source;
    StaticStop = stopTimeAfter(dayFraction(source.start()));
    std::int64_t iterations = 0;
    while (greaterThan(StaticStop, extendedFromDouble(dayFraction(source.now()))))
        ++iterations;
    return iterations;
}

alignas(64) volatile double Temporary;

// The program's loop with the rounded day fraction stored on a cache line
// of its own, away from the clock's timespec on the stack.
__attribute__((noinline)) std::int64_t ownLineTemporaryRun()
{
    SystemTimeOfDay source;
    const Extended stop = stopTimeAfter(dayFraction(source.start()));
    std::int64_t iterations = 0;
    for (;;) {
        Temporary = dayFraction(source.now());
        if (!greaterThan(stop, extendedFromDouble(Temporary)))
            break;
        ++iterations;
    }
    return iterations;
}

// The start, the stop time and the loop in this one function, with no
// virtual call between them.
__attribute__((noinline)) std::int64_t oneUnitRun()
{
    SystemTimeOfDay source;
    const Extended stop = stopTimeAfter(dayFraction(source.start()));
    return countReadingsBefore(source, stop);
}

// c on a thread whose stack is one transparent huge page; none when the
// page cannot be had.
std::optional<Count> hugePageStackRun(int cpu)
{
    constexpr std::size_t Huge = 2 << 20;
    void *area = mmap(nullptr, 2 * Huge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED)
        return std::nullopt;
    const auto aligned = (reinterpret_cast<std::uintptr_t>(area) + Huge - 1) & ~(Huge - 1);
    void *stack = reinterpret_cast<void *>(aligned);
    madvise(stack, Huge, MADV_HUGEPAGE);
    std::memset(stack, 0, Huge);
    struct Job {
        int cpu;
        Count count;
    } job{cpu, {}};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstack(&attributes, stack, Huge);
    pthread_t thread;
    const bool started = pthread_create(
                             &thread, &attributes,
                             [](void *data) -> void * {
                                 auto *job = static_cast<Job *>(data);
                                 pinCallingThreadTo(job->cpu);
                                 ensureExtendedPrecisionRoundToNearest();
                                 job->count = timed(programRun);
                                 return nullptr;
                             },
                             &job) == 0;
    if (started)
        pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    munmap(area, 2 * Huge);
    if (!started)
        return std::nullopt;
    return job.count;
}

// c in a child of its own, started afresh from this program's file,
// through setarch -R when asked.
std::optional<Count> freshProcessRun(int cpu, bool withoutRandomisation)
{
    int ends[2];
    if (pipe(ends) != 0)
        return std::nullopt;
    // This program's own file: in setarch, /proc/self/exe would be setarch.
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return std::nullopt;
    const double wallFrom = monotonicSeconds();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        close(ends[1]);
        pinCallingThreadTo(cpu);
        if (withoutRandomisation)
            execlp("setarch", "setarch", "-R", self, "--one", static_cast<char *>(nullptr));
        else
            execl(self, "spread_causes_bench", "--one", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(ends[1]);
    char text[256] = {};
    const ssize_t got = read(ends[0], text, sizeof text - 1);
    close(ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    Count count;
    count.wallSeconds = monotonicSeconds() - wallFrom;
    if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(text, "%lf %lf %u", &count.readings, &count.cpuSeconds, &count.stackOffset) != 3)
        return std::nullopt;
    return count;
}

enum Variant {
    ProgramFirst,
    Encoded,
    ProgramAfterEncoded,
    ProgramAgain,
    StaticStopSlot,
    OwnLineTemporary,
    OneUnit,
    HugePageStack,
    FreshProcess,
    FreshWithoutRandomisation,
    Variants
};
const char *const VariantNames[] = {
    "c, before b",
    "b. bare + day fraction",
    "c, right after b",
    "c, right after c",
    "stop time in a static aligned slot",
    "temporary on its own cache line",
    "loop and caller in one unit",
    "stack in a huge page",
    "fresh process a run",
    "fresh process, setarch -R",
};

std::optional<Count> runVariant(Variant variant, int cpu)
{
    switch (variant) {
    case Encoded:
        return timed([] { return bareEncodedCount(RunLength); });
    case StaticStopSlot:
        return timed(staticStopRun);
    case OwnLineTemporary:
        return timed(ownLineTemporaryRun);
    case OneUnit:
        return timed(oneUnitRun);
    case HugePageStack:
        return hugePageStackRun(cpu);
    case FreshProcess:
        return freshProcessRun(cpu, false);
    case FreshWithoutRandomisation:
        return freshProcessRun(cpu, true);
    default:
        return timed(programRun);
    }
}

} // namespace

int main(int argc, char **argv)
{
    ensureExtendedPrecisionRoundToNearest();
    if (argc == 2 && std::strcmp(argv[1], "--one") == 0) {
        const Count count = timed(programRun);
        std::printf("%.0f %.6f %u\n", count.readings, count.cpuSeconds, count.stackOffset);
        return 0;
    }
    const CountAndCpu asked = countAndCpu(argc, argv, "--rounds", 4, 1);
    const int rounds = asked.count, cpu = asked.cpu;
    if (!pinnedOrSaySo(cpu))
        return 1;
    const ConditionsReader machine;
    std::printf("10-second runs on CPU %d, %d rounds of every variant in turns; load average before %s\n", cpu, rounds,
                loadText(machine.loadAverage()).c_str());
    std::vector<std::vector<Count>> counts(Variants);
    for (int round = 1; round <= rounds; ++round)
        for (int v = 0; v < Variants; ++v) {
            const std::optional<Count> count = runVariant(static_cast<Variant>(v), cpu);
            if (!count) {
                std::printf("%d  %-36s did not run\n", round, VariantNames[v]);
                counts[v].push_back({});
                continue;
            }
            counts[v].push_back(*count);
            std::printf("%d  %-36s %12.0f  cpu %5.1f %%  %12.4g per CPU s  stack +0x%03x  load %s\n", round,
                        VariantNames[v], count->readings, 100 * count->cpuSeconds / count->wallSeconds,
                        count->perCpuSecond(), count->stackOffset, loadText(machine.loadAverage()).c_str());
            std::fflush(stdout);
        }
    std::printf("\n%-36s %16s %16s %18s %18s\n", "variant", "median count", "/ c of round", "per CPU s / c's",
                "per CPU s / b's");
    for (int v = 0; v < Variants; ++v) {
        std::vector<double> readings, againstProgram, perCpuAgainstProgram, perCpuAgainstEncoded;
        for (int round = 0; round < rounds; ++round) {
            const Count &count = counts[v][static_cast<std::size_t>(round)];
            const Count &program = counts[ProgramFirst][static_cast<std::size_t>(round)];
            const Count &encoded = counts[Encoded][static_cast<std::size_t>(round)];
            if (count.readings <= 0 || program.readings <= 0 || encoded.readings <= 0)
                continue;
            readings.push_back(count.readings);
            againstProgram.push_back(count.readings / program.readings);
            perCpuAgainstProgram.push_back(count.perCpuSecond() / program.perCpuSecond());
            perCpuAgainstEncoded.push_back(count.perCpuSecond() / encoded.perCpuSecond());
        }
        if (readings.empty())
            continue;
        std::printf("%-36s %16.0f %16.3f %18.3f %18.3f\n", VariantNames[v], median(readings), median(againstProgram),
                    median(perCpuAgainstProgram), median(perCpuAgainstEncoded));
    }
    std::printf("load average after %s\n", loadText(machine.loadAverage()).c_str());
    return 0;
}
