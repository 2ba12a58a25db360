#include "cli/measurement/at_once_runs.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <system_error>
#include <thread>

#include "cli/machine/cpu_affinity.h"
#include "cli/measurement/one_run.h"
#include "cli/measurement/run_flags.h"
#include "cli/measurement/timestamps.h"
#include "cli/stats/rounding.h"
#include "cli/words/words.h"
#include "core/day_fraction.h"
#include "core/score.h"

namespace {

// The barrier of one run at once. The last thread to arrive reads the
// clock's start and sets the one stop time for all; the others spin until
// it does, so that none waits for the scheduler to wake it.
struct Barrier {
    explicit Barrier(int threads) : threads(threads) {}

    const int threads;
    std::atomic<int> arrived{0};
    std::atomic<bool> released{false};
    std::atomic<bool> failed{false};  // a thread could not pin, or not start
    Extended stopTime{};
};

struct ThreadMarks {
    bool pinned = false;
    EvidenceReader::Mark start, end;
};

void countOnCpu(int cpu, RunClock &clock, const EvidenceReader &evidence, Barrier &barrier, RunRecord &record,
                ThreadMarks &marks)
{
    marks.pinned = pinCallingThreadTo(cpu);
    if (!marks.pinned)
        barrier.failed = true;
    record.started = localIsoTimestamp(std::time(nullptr));
    const EvidenceReader::MachineSample before = evidence.sampleMachine();
    if (barrier.arrived.fetch_add(1) + 1 == barrier.threads) {
        if (!barrier.failed)
            barrier.stopTime = stopTimeAfter(clock.startReading());
        barrier.released.store(true, std::memory_order_release);
    } else {
        while (!barrier.released.load(std::memory_order_acquire))
            std::this_thread::yield();
    }
    if (barrier.failed)
        return;
    marks.start = evidence.mark();
    record.result.Iterations = clock.countReadingsBefore(barrier.stopTime);
    marks.end = evidence.mark();
    const EvidenceReader::MachineSample after = evidence.sampleMachine();
    record.result.Mhz = scoreMhz(record.result.Iterations);
    setEvidence(record, evidence, marks.start, marks.end, before, after);
}

// Every thread's record of one run at once, or why it could not be taken.
std::optional<std::string> countAtOnce(const RunPlan &plan, const AtOnceMachine &machine,
                                       std::vector<RunRecord> &records)
{
    const std::size_t count = plan.allCpus.size();
    records.assign(count, RunRecord());
    std::vector<ThreadMarks> marks(count);
    Barrier barrier(static_cast<int>(count));
    std::vector<std::thread> threads;
    std::optional<std::string> failure;
    for (std::size_t i = 0; i < count; ++i) {
        try {
            threads.emplace_back(countOnCpu, plan.allCpus[i], std::ref(machine.clock), std::cref(*machine.evidence[i]),
                                 std::ref(barrier), std::ref(records[i]), std::ref(marks[i]));
        } catch (const std::system_error &) {
            // The threads started wait for one that never comes.
            failure =
                filled(words("Measurement", "cannot start a thread for CPU %1"), {std::to_string(plan.allCpus[i])});
            barrier.failed = true;
            barrier.released = true;
            break;
        }
    }
    for (std::thread &thread : threads)
        thread.join();
    if (failure)
        return failure;
    if (barrier.failed) {
        const auto unpinned =
            std::find_if(marks.begin(), marks.end(), [](const ThreadMarks &one) { return !one.pinned; });
        return filled(words("Measurement", "cannot pin to CPU %1"),
                      {std::to_string(plan.allCpus[static_cast<std::size_t>(unpinned - marks.begin())])});
    }
    double earliest = marks.front().start.wallSeconds;
    for (const ThreadMarks &one : marks)
        earliest = std::min(earliest, one.start.wallSeconds);
    for (std::size_t i = 0; i < count; ++i) {
        records[i].startMark = roundedTo(marks[i].start.wallSeconds - earliest, 6);
        records[i].endMark = roundedTo(marks[i].end.wallSeconds - earliest, 6);
        const auto siblings = machine.siblings.find(plan.allCpus[i]);
        records[i].siblingsCountedToo =
            siblings != machine.siblings.end() && !siblings->second.empty() &&
            std::all_of(siblings->second.begin(), siblings->second.end(), [&](int sibling) {
                return std::find(plan.allCpus.begin(), plan.allCpus.end(), sibling) != plan.allCpus.end();
            });
    }
    return std::nullopt;
}

std::string atOnceLabel(const RunPlan &plan, bool warmup, int number)
{
    const std::string cpus = std::to_string(plan.allCpus.size());
    //: A warm-up run on every CPU at once: "warm-up 1/2 on 8 CPUs at once".
    return warmup ? filled(words("Measurement", "warm-up %1/%2 on %3 CPUs at once"),
                           {std::to_string(number), std::to_string(plan.warmupRuns), cpus})
                  //: A counted run on every CPU at once: "run 2/3 on 8 CPUs at once".
                  : filled(words("Measurement", "run %1/%2 on %3 CPUs at once"),
                           {std::to_string(number), std::to_string(plan.requestedRuns), cpus});
}

// Each CPU alone after the run at once, by the same thread, barrier and
// stop time as at once, so that only the other CPUs' work differs.
// roundsAfter: the runs at once still to come, each with its runs alone.
std::optional<std::string> takeRunsAlone(const RunPlan &plan, const AtOnceMachine &machine, int number, int roundsAfter,
                                         RunObserver &observer)
{
    const int cpus = static_cast<int>(plan.allCpus.size());
    for (std::size_t i = 0; i < plan.allCpus.size(); ++i) {
        RunPlan one = plan;
        one.allCpus = {plan.allCpus[i]};
        const AtOnceMachine alone{machine.clock, {machine.evidence[i]}, {}};
        //: A run of one CPU alone between the runs at once: "CPU 3 alone after run 2/5".
        observer.runStarting(
            filled(words("Measurement", "CPU %1 alone after run %2/%3"),
                   {std::to_string(plan.allCpus[i]), std::to_string(number), std::to_string(plan.requestedRuns)}),
            cpus - static_cast<int>(i) - 1 + roundsAfter * (1 + cpus));
        std::vector<RunRecord> runs;
        if (const auto failure = countAtOnce(one, alone, runs))
            return failure;
        observer.runFinished();
        RunRecord &run = runs.front();
        // The number of the same CPU's count in the run at once, so that
        // the two pair by it.
        run.number = (number - 1) * cpus + static_cast<int>(i) + 1;
        run.atOnceRun = number;
        run.alone = true;
        run.startMark = run.endMark = 0;
        flagDisturbance(run);
        observer.aloneRunEnded(std::move(run));
    }
    return std::nullopt;
}

}  // namespace

AtOnceRun atOnceRunOf(int number, const std::vector<RunRecord> &runs)
{
    AtOnceRun run;
    run.number = number;
    double firstStart = runs.front().startMark, lastStart = firstStart;
    double firstEnd = runs.front().endMark, lastEnd = firstEnd;
    for (const RunRecord &one : runs) {
        run.iterations += one.result.Iterations;
        firstStart = std::min(firstStart, one.startMark);
        lastStart = std::max(lastStart, one.startMark);
        firstEnd = std::min(firstEnd, one.endMark);
        lastEnd = std::max(lastEnd, one.endMark);
    }
    run.mhz = scoreMhz(run.iterations);
    run.startSkewSeconds = roundedTo(lastStart - firstStart, 6);
    run.endSkewSeconds = roundedTo(lastEnd - firstEnd, 6);
    return run;
}

std::optional<std::string> takeRunsAtOnce(const RunPlan &plan, const AtOnceMachine &machine, RunObserver &observer)
{
    const int rounds = plan.warmupRuns + plan.requestedRuns;
    int counted = 0;
    for (int index = 0; index < rounds; ++index) {
        const bool warmup = index < plan.warmupRuns;
        const int number = warmup ? index + 1 : counted + 1;
        // Each counted run at once from this one on is followed by one a CPU alone.
        const int aloneAfter =
            plan.alone ? (rounds - std::max(index, plan.warmupRuns)) * static_cast<int>(plan.allCpus.size()) : 0;
        observer.runStarting(atOnceLabel(plan, warmup, number), rounds - index - 1 + aloneAfter);
        std::vector<RunRecord> runs;
        if (const auto failure = countAtOnce(plan, machine, runs))
            return failure;
        observer.runFinished();
        if (warmup) {
            for (RunRecord &run : runs) {
                run.number = number;
                run.atOnceRun = number;
                observer.warmupRunEnded(std::move(run));
            }
            continue;
        }
        ++counted;
        const int before = (counted - 1) * static_cast<int>(runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            runs[i].number = before + static_cast<int>(i) + 1;
            runs[i].atOnceRun = counted;
            flagDisturbance(runs[i]);
        }
        const AtOnceRun together = atOnceRunOf(counted, runs);
        observer.atOnceRunEnded(std::move(runs), together);
        if (plan.alone)
            if (const auto failure = takeRunsAlone(plan, machine, counted, rounds - index - 1, observer))
                return failure;
    }
    return std::nullopt;
}
