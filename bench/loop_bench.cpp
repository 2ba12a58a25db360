// The counting loop against a bare loop of the same reading and encoding,
// the cost of one reading on the clocks in question, and the 10-second count
// and MHz this machine would show. Runs each loop for one second at a time,
// in turns, and reports the median.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "bench/bare_loops.h"
#include "bench/timing.h"
#include "core/day_fraction.h"
#include "core/fpu_control.h"
#include "core/run_clock.h"
#include "core/score.h"
#include "core/soft_extended.h"

namespace {

constexpr int Rounds = 7;
// A tenth of RunLength is taken as one second, which matches the projection below that multiplies
// a one-second rate by 10.
const Extended OneSecond = RunLength / 10;

// Readings per second of the program's loop, through the run clock.
double programLoopRate()
{
    SystemRunClock clock;
    timespec from, to;
    // The monotonic clock brackets the whole loop, so the rate divides by the wall time actually
    // spent, not by the nominal second the loop compares against.
    clock_gettime(CLOCK_MONOTONIC, &from);
    const double start = clock.startReading();
    const std::int64_t count = clock.countReadingsBefore(static_cast<Extended>(start) + OneSecond);
    clock_gettime(CLOCK_MONOTONIC, &to);
    return static_cast<double>(count) / seconds(from, to);
}

// The same reading and encoding written out by hand, nothing around it.
double bareLoopRate()
{
    timespec from, to;
    clock_gettime(CLOCK_MONOTONIC, &from);
    // Starts from a fixed noon rather than the real time of day, so every figure in the loop is a
    // constant.
    const std::int64_t count = bareEncodedCount(OneSecond);
    clock_gettime(CLOCK_MONOTONIC, &to);
    return static_cast<double>(count) / seconds(from, to);
}

// The same loop on the software model, as it runs where there is no x87 unit.
double modelLoopRate()
{
    SystemTimeOfDay source;
    timespec from, to;
    clock_gettime(CLOCK_MONOTONIC, &from);
    // Each step reads the time of day, makes a double day fraction and widens it in software
    // before comparing, so the model rate includes those conversions for every reading.
    const double start = softDayFraction(source.start());
    // The stop is the start plus a tenth of the run length, with every step done in software
    // arithmetic.
    const SoftExtended stop = softAdd(softFromDouble(start), softDiv(softRunLength(), softFromInt64(10)));
    std::int64_t count = 0;
    while (softGreater(stop, softFromDouble(softDayFraction(source.now()))))
        ++count;
    clock_gettime(CLOCK_MONOTONIC, &to);
    return static_cast<double>(count) / seconds(from, to);
}

void useTimeZone(const char *zone)
{
    // tzset makes the C library reread TZ at once, so the next local-time conversion uses the new
    // zone.
    setenv("TZ", zone, 1);
    tzset();
}

template <class Read>
double nanosecondsPerCall(Read read)
{
    // Twenty million calls spread the loop and the two bracketing reads thin; for example, 0.5 s
    // in total gives 0.5 × 1e9 / 2e7 = 25 ns per call.
    constexpr int Calls = 20'000'000;
    timespec from, to;
    clock_gettime(CLOCK_MONOTONIC, &from);
    for (int i = 0; i < Calls; ++i)
        read();
    clock_gettime(CLOCK_MONOTONIC, &to);
    return seconds(from, to) * 1e9 / Calls;
}

// Each timed read stores here, and the volatile store keeps the compiler from dropping the read.
volatile std::int64_t sink;

} // namespace

int main()
{
    // Called before any timed loop, so every Extended comparison below runs under the same
    // floating-point settings.
    ensureExtendedPrecisionRoundToNearest();
    std::vector<double> program, bare;
    for (int round = 0; round < Rounds; ++round) {
        // Alternate which goes first, so neither always gets the warmer core.
        if (round % 2 == 0) {
            program.push_back(programLoopRate());
            bare.push_back(bareLoopRate());
        } else {
            bare.push_back(bareLoopRate());
            program.push_back(programLoopRate());
        }
    }
    const double programRate = median(program);
    const double bareRate = median(bare);

    std::vector<double> utc, moscow, model;
    // The zone switches inside each round, so both zones see the same machine conditions; the
    // model loop runs last in each round, with TZ still set to Moscow.
    for (int round = 0; round < Rounds; ++round) {
        useTimeZone("UTC");
        utc.push_back(programLoopRate());
        useTimeZone("Europe/Moscow");
        moscow.push_back(programLoopRate());
        model.push_back(modelLoopRate());
    }
    // One object is read under each zone in turn, so the two figures differ only by the zone set.
    SystemClocks zoneClocks;
    useTimeZone("UTC");
    const double localUtc = nanosecondsPerCall([&] { sink = zoneClocks.localMillisecondsSinceMidnight(); });
    useTimeZone("Europe/Moscow");
    const double localMoscow = nanosecondsPerCall([&] { sink = zoneClocks.localMillisecondsSinceMidnight(); });
    // TZ is removed and reread, so the reads that follow use the system's own zone.
    unsetenv("TZ");
    tzset();

    const double coarse = nanosecondsPerCall([] {
        timespec t;
        clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
        sink = t.tv_nsec;
    });
    const double precise = nanosecondsPerCall([] {
        timespec t;
        clock_gettime(CLOCK_MONOTONIC, &t);
        sink = t.tv_nsec;
    });
    SystemClocks clocks;
    const double wallAndLocal = nanosecondsPerCall([&] { sink = clocks.localMillisecondsSinceMidnight(); });

    // Ten times the per-second median is the count a 10-second run would show; for example,
    // 40,000,000 readings per second projects to 400,000,000.
    const auto tenSecondCount = static_cast<std::int64_t>(programRate * 10);
    std::printf("%-52s %16s\n", "measure", "value");
    std::printf("%-52s %16.0f\n", "program loop, readings per second (median of 7)", programRate);
    std::printf("%-52s %16.0f\n", "bare loop, readings per second (median of 7)", bareRate);
    // For example, 49,000,000 against 50,000,000 prints 98.0 %, just meeting the goal.
    std::printf("%-52s %15.1f%%\n", "program loop against bare loop (goal >= 98 %)", 100.0 * programRate / bareRate);
    std::printf("%-52s %16.2f\n", "ns per CLOCK_MONOTONIC_COARSE read (the loop's)", coarse);
    std::printf("%-52s %16.2f\n", "ns per CLOCK_MONOTONIC read", precise);
    std::printf("%-52s %16.2f\n", "ns per CLOCK_REALTIME + localtime_r read", wallAndLocal);
    std::printf("%-52s %16.2f\n", "ns per loop iteration (program)", 1e9 / programRate);
    std::printf("%-52s %16.0f\n", "program loop, TZ=UTC (median of 7)", median(utc));
    std::printf("%-52s %16.0f\n", "program loop, TZ=Europe/Moscow (median of 7)", median(moscow));
    std::printf("%-52s %16.3f\n", "UTC rate / Moscow rate (goal 1.00)", median(utc) / median(moscow));
    std::printf("%-52s %16.2f\n", "ns per local-time read, TZ=UTC (not in the loop)", localUtc);
    std::printf("%-52s %16.2f\n", "ns per local-time read, TZ=Europe/Moscow", localMoscow);
    std::printf("%-52s %16.0f\n", "model loop (software extended), readings per second", median(model));
    std::printf("%-52s %15.1f%%\n", "model loop against program loop", 100.0 * median(model) / programRate);
    std::printf("%-52s %16lld\n", "projected 10-second count", static_cast<long long>(tenSecondCount));
    std::printf("%-52s %16lld\n", "projected MHz figure", static_cast<long long>(scoreMhz(tenSecondCount)));
    return 0;
}
