/*
 * Checks the order, labels and numbering of the runs a series takes, using a clock that answers at
 * once and observers that only record what they hear. takeRuns goes CPU by CPU, with each CPU's
 * warm-ups before its counted runs. takeRunsAtOnce, with alone set, runs all CPUs together and
 * then each CPU alone after every counted run. Both run in a thread of their own and return either
 * a failure text or nothing.
 */
#include <gtest/gtest.h>

#include <array>
#include <thread>

#include "cli/machine/cpu_affinity.h"
#include "cli/measurement/at_once_runs.h"
#include "cli/measurement/run_series.h"

namespace {

// This clock takes no time: every run reads 0.5 at its start and 9,300,000 counts, so the tests
// depend on no real timing.
class CountingClock final : public RunClock {
public:
    double startReading() override { return 0.5; }
    std::int64_t countReadingsBefore(Extended) override { return 9'300'000; }
};

struct Heard {
    std::string label;
    int runsAfter;
};

// Keeps each label with its count of runs to come, plus the numbers of counted and warm-up runs in
// the order they end.
class Recorder final : public RunObserver {
public:
    void runStarting(const std::string &label, int runsAfter) override { heard.push_back({label, runsAfter}); }
    void runFinished() override {}
    void countedRunEnded(RunRecord run) override { numbers.push_back(run.number); }
    void warmupRunEnded(RunRecord run) override { warmups.push_back(run.number); }

    std::vector<Heard> heard;
    std::vector<int> numbers;
    std::vector<int> warmups;
};

}  // namespace

TEST(RunSeries, NumbersACountedRunAmongAllAndAWarmUpAmongItsCpusAndCountsTheRunsToCome)
{
    // On two CPUs where the process has two, else twice on its one.
    std::vector<int> cpus = allowedCpus();
    ASSERT_FALSE(cpus.empty());
    // At most two CPUs are kept. A process with only one is given the same CPU twice, so the plan
    // always has two entries.
    cpus.resize(std::min<std::size_t>(cpus.size(), 2));
    if (cpus.size() == 1)
        cpus.push_back(cpus.front());
    // Two counted runs and one warm-up on each CPU make six runs, four of them counted.
    const RunPlan plan{2, 1, cpus, {}};
    Recorder recorder;
    CountingClock clock;
    const EvidenceReader evidence;
    // In a thread of its own, so that the pinning stays there.
    std::optional<std::string> failure;
    std::thread([&] { failure = takeRuns(plan, clock, evidence, recorder); }).join();
    ASSERT_FALSE(failure) << *failure;

    const std::string a = "CPU " + std::to_string(cpus[0]) + " ", b = "CPU " + std::to_string(cpus[1]) + " ";
    // runsAfter counts every run still to come, warm-ups included, so it falls from 5 to 0.
    // Counted runs are numbered across CPUs, 1 to 4, while the labels number warm-ups within their
    // own CPU.
    const std::vector<std::pair<std::string, int>> expected = {
        {a + "warm-up 1/1", 5}, {a + "run 1/4", 4}, {a + "run 2/4", 3},
        {b + "warm-up 1/1", 2}, {b + "run 3/4", 1}, {b + "run 4/4", 0},
    };
    ASSERT_EQ(recorder.heard.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(recorder.heard[i].label, expected[i].first);
        EXPECT_EQ(recorder.heard[i].runsAfter, expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(recorder.numbers, (std::vector<int>{1, 2, 3, 4}));
    // As the progress names them: a warm-up among its CPU's.
    EXPECT_EQ(recorder.warmups, (std::vector<int>{1, 1}));
}

TEST(RunSeries, EachCpuAloneAfterEachCountedRunAtOnceAndTheRunsToComeCountThem)
{
    std::vector<int> cpus = allowedCpus();
    ASSERT_FALSE(cpus.empty());
    cpus.resize(std::min<std::size_t>(cpus.size(), 2));
    if (cpus.size() == 1)
        cpus.push_back(cpus.front());
    RunPlan plan;
    plan.requestedRuns = 2;
    plan.warmupRuns = 1;
    plan.allCpus = cpus;
    // alone adds a run on each CPU by itself after each counted run at once.
    plan.alone = true;
    class AloneRecorder final : public RunObserver {
    public:
        void runStarting(const std::string &label, int runsAfter) override { heard.push_back({label, runsAfter}); }
        void runFinished() override {}
        void countedRunEnded(RunRecord) override {}
        void warmupRunEnded(RunRecord) override {}
        void atOnceRunEnded(std::vector<RunRecord> runs, const AtOnceRun &) override
        {
            for (const RunRecord &run : runs)
                atOnce.push_back({run.evidence.cpu, run.atOnceRun, run.number});
        }
        void aloneRunEnded(RunRecord run) override { alone.push_back({run.evidence.cpu, run.atOnceRun, run.number}); }

        std::vector<Heard> heard;
        std::vector<std::array<int, 3>> atOnce, alone;
    } recorder;
    CountingClock clock;
    const EvidenceReader first, second;
    // One EvidenceReader for each of the two CPUs.
    const AtOnceMachine machine{clock, {&first, &second}, {}};
    std::optional<std::string> failure;
    std::thread([&] { failure = takeRunsAtOnce(plan, machine, recorder); }).join();
    ASSERT_FALSE(failure) << *failure;

    const std::string a = "CPU " + std::to_string(cpus[0]), b = "CPU " + std::to_string(cpus[1]);
    // There are seven runs: one warm-up at once, then, for each of the two counted runs, one run
    // at once followed by one run alone on each CPU.
    const std::vector<std::pair<std::string, int>> expected = {
        {"warm-up 1/1 on 2 CPUs at once", 6}, {"run 1/2 on 2 CPUs at once", 5}, {a + " alone after run 1/2", 4},
        {b + " alone after run 1/2", 3},      {"run 2/2 on 2 CPUs at once", 2}, {a + " alone after run 2/2", 1},
        {b + " alone after run 2/2", 0},
    };
    ASSERT_EQ(recorder.heard.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(recorder.heard[i].label, expected[i].first);
        EXPECT_EQ(recorder.heard[i].runsAfter, expected[i].second) << expected[i].first;
    }
    // CPU, the run at once each followed, and the number of the same CPU's
    // count in that run at once.
    EXPECT_EQ(recorder.alone,
              (std::vector<std::array<int, 3>>{{cpus[0], 1, 1}, {cpus[1], 1, 2}, {cpus[0], 2, 3}, {cpus[1], 2, 4}}));
    // Each alone run carries its CPU, the run at once it follows and the number of that CPU's
    // count in that run, so its record equals the matching at-once record.
    EXPECT_EQ(recorder.alone, recorder.atOnce);
}
