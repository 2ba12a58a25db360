// What the spread of the count is made of. Short turns of 100 ms on one CPU,
// each rate per second of the thread's own CPU time, so that time other tasks
// take does not count: the bare clock reading, the reading with the
// day-fraction encoding, the program's loop, the encoding without the clock,
// a latency-bound integer division chain like sysbench's cpu test, and where
// the stop time lives: the program's loop with it in a static slot, and the
// bare loop with it in its caller's frame, as the program's has it. A
// loop that spreads by itself shows against the bare reading of the same
// turn; one that spreads with the machine moves with it. Then the program's
// loop with its stack moved through one page against a fixed place: the
// clock data the loop reads sits at a fixed place in its page, and a stack
// that aliases it would slow every run of a process that starts there.
//
//     spread_sources_bench [--turns N] [--cpu N]
#include <alloca.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "bench/bare_loops.h"
#include "bench/bench_arguments.h"
#include "bench/timing.h"
#include "cli/machine/cpu_affinity.h"
#include "cli/measurement/run_statistics.h"
#include "core/day_fraction.h"
#include "core/fpu_control.h"
#include "core/run_clock.h"

namespace {

const Extended Turn = RunLength / 100;  // 100 ms
constexpr std::int64_t TurnNanoseconds = 100'000'000;

double threadCpuSeconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <class Work>
double ratePerCpuSecond(Work work)
{
    const double from = threadCpuSeconds();
    const double done = static_cast<double>(work());
    return done / (threadCpuSeconds() - from);
}

// The day fraction and the comparison of the program's loop on a counter
// that stands in for the clock.
__attribute__((noinline)) std::int64_t encodingWithoutClock(std::int64_t readings)
{
    volatile std::int64_t start = 43'200'000;
    const std::int64_t base = start;
    const Extended stop = static_cast<Extended>(dayFraction(base)) + RunLength;
    std::int64_t before = 0;
    for (std::int64_t i = 0; i < readings; ++i)
        if (stop > static_cast<Extended>(dayFraction(base + (i >> 20))))
            ++before;
    return before;
}

// Primes below 10,000 by trial division, as sysbench's cpu test finds them:
// each step waits for the division before it.
__attribute__((noinline)) std::int64_t primeRounds(int rounds)
{
    std::int64_t primes = 0;
    for (int round = 0; round < rounds; ++round)
        for (std::uint64_t candidate = 3; candidate < 10'000; ++candidate) {
            const auto limit = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(candidate)));
            std::uint64_t divisor = 2;
            while (divisor <= limit && candidate % divisor != 0)
                ++divisor;
            if (divisor > limit)
                ++primes;
        }
    return primes > 0 ? rounds : 0;
}

alignas(64) Extended StaticStop;

// The program's loop, its stop time read from a static slot on a cache line
// of its own instead of from the caller's frame.
__attribute__((noinline)) std::int64_t staticStopTurn()
{
    SystemTimeOfDay source;
    StaticStop = static_cast<Extended>(dayFraction(source.start())) + Turn;
    std::int64_t iterations = 0;
    while (greaterThan(StaticStop, extendedFromDouble(dayFraction(source.now()))))
        ++iterations;
    return iterations;
}

// The bare encoded loop, its stop time given by the caller on its frame, as
// the program's loop is given it.
__attribute__((noinline)) std::int64_t bareEncodedFromFrame(Extended stop, std::int64_t startMs)
{
    return bareEncodedUntil(stop, startMs);
}

std::int64_t frameStopTurn()
{
    volatile std::int64_t noon = 43'200'000;
    const std::int64_t startMs = noon;
    return bareEncodedFromFrame(static_cast<Extended>(dayFraction(startMs)) + Turn, startMs);
}

std::int64_t programTurn(RunClock &clock)
{
    const double start = clock.startReading();
    return clock.countReadingsBefore(static_cast<Extended>(start) + Turn);
}

enum Loop { BareReading, BareEncoded, Program, EncodingOnly, DivisionChain, StopInStaticSlot, StopInCallersFrame, Loops };
const char *const LoopNames[] = {"a. bare reading",
                                 "b. bare + day fraction",
                                 "c. program loop",
                                 "e. day fraction, no clock",
                                 "p. division chain (sysbench-like)",
                                 "s. c, stop time in a static slot",
                                 "f. b, stop time in the caller's frame"};

double runTurn(Loop loop, RunClock &clock)
{
    switch (loop) {
    case BareReading:
        return ratePerCpuSecond([] { return bareReadingCount(TurnNanoseconds); });
    case BareEncoded:
        return ratePerCpuSecond([] { return bareEncodedCount(Turn); });
    case Program:
        return ratePerCpuSecond([&] { return programTurn(clock); });
    case EncodingOnly:
        return ratePerCpuSecond([] { return encodingWithoutClock(60'000'000); });
    case StopInStaticSlot:
        return ratePerCpuSecond([] { return staticStopTurn(); });
    case StopInCallersFrame:
        return ratePerCpuSecond([] { return frameStopTurn(); });
    default:
        return ratePerCpuSecond([] { return primeRounds(250); });
    }
}

// CV of a series of positive rates, through the program's statistics.
double cvOf(const std::vector<double> &values)
{
    double largest = 0;
    for (double value : values)
        largest = std::max(largest, value);
    // Scaled so that the whole numbers the statistics take keep six digits.
    const double scale = 1e6 / largest;
    std::vector<std::int64_t> scaled;
    for (double value : values)
        scaled.push_back(std::llround(value * scale));
    return *statisticsOf(scaled).cvPercent;
}

void printTurns(int turns)
{
    SystemRunClock clock;
    std::vector<double> rates[Loops];
    for (int turn = 0; turn < turns; ++turn)
        for (int loop = 0; loop < Loops; ++loop)
            rates[loop].push_back(runTurn(static_cast<Loop>(loop), clock));

    std::printf("%-38s %12s %7s %11s %11s %16s %16s\n", "100-ms turns, per CPU second", "median", "CV %",
                "min/median", "max/median", "CV of x/a, turn", "median x/b, turn");
    for (int loop = 0; loop < Loops; ++loop) {
        std::vector<double> againstBare, againstEncoded;
        for (int turn = 0; turn < turns; ++turn) {
            againstBare.push_back(rates[loop][turn] / rates[BareReading][turn]);
            againstEncoded.push_back(rates[loop][turn] / rates[BareEncoded][turn]);
        }
        std::vector<double> sorted = rates[loop];
        std::sort(sorted.begin(), sorted.end());
        const double middle = median(rates[loop]);
        std::printf("%-38s %12.4g %7.2f %11.3f %11.3f", LoopNames[loop], middle, cvOf(rates[loop]),
                    sorted.front() / middle, sorted.back() / middle);
        if (loop == BareReading)
            std::printf(" %16s", "");
        else
            std::printf(" %16.2f", cvOf(againstBare));
        std::printf(" %16.3f\n", median(againstEncoded));
    }
}

__attribute__((noinline)) double programTurnAt(RunClock &clock, unsigned *pageOffset)
{
    *pageOffset = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) & 0xfff);
    const double from = threadCpuSeconds();
    const double start = clock.startReading();
    const auto count = static_cast<double>(clock.countReadingsBefore(static_cast<Extended>(start) + Turn / 2));
    return count / (threadCpuSeconds() - from);
}

// The program's loop with the stack moved down by the given bytes.
__attribute__((noinline)) double programTurnBelow(RunClock &clock, unsigned bytes, unsigned *pageOffset)
{
    volatile char *gap = static_cast<char *>(alloca(bytes + 1));
    gap[0] = 0;
    return programTurnAt(clock, pageOffset);
}

void printStackOffsets()
{
    constexpr unsigned Step = 64, ReferenceGap = 2048;
    constexpr int Pairs = 9;
    SystemRunClock clock;
    double lowest = 1e9, highest = 0;
    unsigned lowestAt = 0, highestAt = 0, reference = 0;
    std::vector<double> ratios;
    for (unsigned gap = 0; gap < 4096; gap += Step) {
        std::vector<double> pairs;
        unsigned offset = 0;
        for (int pair = 0; pair < Pairs; ++pair) {
            const double moved = programTurnBelow(clock, gap, &offset);
            pairs.push_back(moved / programTurnBelow(clock, ReferenceGap, &reference));
        }
        const double ratio = median(pairs);
        ratios.push_back(ratio);
        if (ratio < lowest)
            lowest = ratio, lowestAt = offset;
        if (ratio > highest)
            highest = ratio, highestAt = offset;
    }
    std::printf("program loop with its frame at %zu places in a page (every %u bytes) against offset 0x%03x,\n",
                ratios.size(), Step, reference);
    std::printf("median of %d paired 50-ms turns each: median %.3f, lowest %.3f at 0x%03x, highest %.3f at 0x%03x\n",
                Pairs, median(ratios), lowest, lowestAt, highest, highestAt);
}

} // namespace

int main(int argc, char **argv)
{
    ensureExtendedPrecisionRoundToNearest();
    const CountAndCpu asked = countAndCpu(argc, argv, "--turns", 100, 2);
    const int turns = asked.count, cpu = asked.cpu;
    if (!pinnedOrSaySo(cpu))
        return 1;
    std::printf("on CPU %d, %d turns of each loop in turns\n", cpu, turns);
    printTurns(turns);
    std::printf("\n");
    printStackOffsets();
    return 0;
}
