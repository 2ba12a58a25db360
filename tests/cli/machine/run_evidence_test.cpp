/*
 * Checks how EvidenceReader turns files under a fake root into the evidence of a run. Samples
 * taken with sampleMachine before and after the run, together with the Marks of its start and end,
 * go into between, which returns a RunEvidence. Each test builds FakeRoots holding only the files
 * it needs, so every figure comes from text written here. A root holding just proc/.keep stands
 * for a machine that tells nothing. The tests cover steal time, CPU share, the per-thread CPU
 * clock, the CPU's frequency, the busiest other processes, a busy SMT sibling, thermal throttling,
 * and processes whose CPU the kernel does not give.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <thread>

#include "cli/machine/clocks.h"
#include "cli/machine/run_evidence.h"
#include "fake_root.h"
#include "process_stat.h"

namespace {

// Each %d sits in the eighth number of its line, the steal field of /proc/stat. The first line is
// the total line, which stat() fills with the sum of the two CPUs' steal.
const char *const Stat = "cpu  100 0 50 1000 0 0 0 %d 0 0\n"
                         "cpu0 50 0 25 500 0 0 0 %d 0 0\n"
                         "cpu1 50 0 25 500 0 0 0 %d 0 0\n"
                         "intr 12345\n";

std::string stat(int steal0, int steal1)
{
    char text[256];
    // The arguments follow the order of the %d fields: the total first, then CPU 0, then CPU 1.
    // The resulting text is far shorter than the buffer.
    std::snprintf(text, sizeof text, Stat, steal0 + steal1, steal0, steal1);
    return text;
}

}  // namespace

TEST(RunEvidence, StealOfTheCpusTheRunWasSeenOn)
{
    // Ticks are the unit of /proc/stat, so the steal deltas below are whole or half seconds at
    // this machine's clock rate.
    const long ticks = sysconf(_SC_CLK_TCK);
    const FakeRoot before(FakeRoot::Files{{"proc/stat", stat(10, 20)}});
    // CPU 0 gains ticks/2 of steal, which is half a second, and CPU 1 gains ticks, which is one
    // second.
    const FakeRoot after(FakeRoot::Files{{"proc/stat", stat(10 + ticks / 2, 20 + ticks)}});
    const EvidenceReader::MachineSample first = EvidenceReader(before.files()).sampleMachine();
    const EvidenceReader::MachineSample last = EvidenceReader(after.files()).sampleMachine();
    ASSERT_EQ(first.cpus.size(), 2u) << "the total line is not a CPU";
    EXPECT_EQ(first.cpus.at(1).steal, 20);

    EvidenceReader::Mark start, end;
    start.cpu = end.cpu = 1;
    // between takes its machine figures from the two samples passed to it, not from the reader's
    // own root.
    const EvidenceReader reader(after.files());
    // With start and end both on CPU 1, only that CPU's one second of steal counts.
    EXPECT_DOUBLE_EQ(*reader.between(start, end, first, last).stealSeconds, 1.0);
    start.cpu = 0;
    // Started on CPU 0 and ended on CPU 1, the run is charged with both CPUs' steal: 0.5 s plus 1
    // s.
    EXPECT_DOUBLE_EQ(*reader.between(start, end, first, last).stealSeconds, 1.5) << "moved: both CPUs";

    // Without proc/stat the samples are empty, and the steal figure is left unset rather than set
    // to zero.
    const FakeRoot none(FakeRoot::Files{{"proc/.keep", ""}});
    const EvidenceReader unknown(none.files());
    EXPECT_FALSE(
        unknown.between(unknown.mark(), unknown.mark(), unknown.sampleMachine(), unknown.sampleMachine()).stealSeconds);
}

TEST(RunEvidence, ShareOfTheWallTime)
{
    EvidenceReader::Mark start, end;
    start.wallSeconds = 100;
    end.wallSeconds = 110;
    start.cpuSeconds = 5;
    end.cpuSeconds = 14.5;
    start.involuntarySwitches = 3;
    end.involuntarySwitches = 45;
    const FakeRoot none(FakeRoot::Files{{"proc/.keep", ""}});
    // CPU share is the CPU-time delta over the wall-time delta: (14.5 - 5) / (110 - 100) = 0.95.
    // The involuntary switches come to 45 - 3 = 42.
    const RunEvidence evidence = EvidenceReader(none.files()).between(start, end, {}, {});
    EXPECT_DOUBLE_EQ(evidence.cpuShare, 0.95);
    EXPECT_EQ(evidence.involuntarySwitches, 42);
}

TEST(RunEvidence, CpuTimeOfTheCountingThreadAlone)
{
    // The progress and signal threads' time is not the run's: another thread
    // of the process works for 0.2 s of its own CPU time while this one
    // waits for it.
    const FakeRoot none(FakeRoot::Files{{"proc/.keep", ""}});
    const EvidenceReader reader(none.files());
    const EvidenceReader::Mark start = reader.mark();
    // The other thread spins until its own thread CPU clock has advanced 0.2 s, and join makes
    // this thread wait for it. If mark counted the whole process, the difference would be at least
    // 0.2 s.
    std::thread([] {
        const double from = threadCpuSeconds();
        while (threadCpuSeconds() - from < 0.2) {
        }
    }).join();
    const EvidenceReader::Mark end = reader.mark();
    EXPECT_LT(end.cpuSeconds - start.cpuSeconds, 0.1);
}

TEST(RunEvidence, FrequencyFromCpufreqOrElseCpuinfo)
{
    // CPU 0 has both sources, and CPU 1 has only a cpuinfo entry. The frequency is read for
    // end.cpu.
    const FakeRoot machine(FakeRoot::Files{
        {"proc/cpuinfo", "processor\t: 0\ncpu MHz\t\t: 2600.000\n\nprocessor\t: 1\ncpu MHz\t\t: 1200.125\n"},
        {"sys/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq", "3400000\n"},
    });
    const EvidenceReader reader(machine.files());
    EvidenceReader::Mark start, end;
    end.cpu = 0;
    // scaling_cur_freq is in kHz, so 3,400,000 kHz is 3400 MHz, and it is taken over cpuinfo's
    // 2600.
    EXPECT_EQ(reader.between(start, end, {}, {}).cpuMhz, 3400.0) << "the kernel's current frequency";
    end.cpu = 1;
    // cpuinfo's 1200.125 is kept to a tenth, 1200.1, which is why the comparison can be exact.
    EXPECT_EQ(reader.between(start, end, {}, {}).cpuMhz, 1200.1) << "no cpufreq: /proc/cpuinfo's";
    end.cpu = 2;
    // CPU 2 appears in neither file, so the figure is unset.
    EXPECT_FALSE(reader.between(start, end, {}, {}).cpuMhz);
}

namespace {

// Pids above any machine's pid_max, so that none is the test's own.
constexpr int Make = 5'000'001, Compiler = 5'000'002, OtherCompiler = 5'000'003, Editor = 5'000'004, Idle = 5'000'005,
              Elsewhere = 5'000'006;

// Two CPUs on one core, with the given busy and total ticks of CPU 1 and
// throttle counts of CPU 0, and the processes' user ticks; the busiest of
// all runs on another core, CPU 4.
FakeRoot::Files machineAt(long siblingBusy, long siblingTotal, int throttled, long make, long compilers, long editor)
{
    // /proc/stat gives idle ticks, so the idle field is the total less the busy ticks. CPU 0's
    // line is the same in every sample.
    const long siblingIdle = siblingTotal - siblingBusy;
    // thread_siblings_list makes CPU 1 the sibling of CPU 0. The package throttle count stays at 2
    // in every sample, so only the core count changes.
    return {
        {"proc/stat", "cpu0 1000 0 0 1000 0 0 0 0 0 0\ncpu1 " + std::to_string(siblingBusy) + " 0 0 " +
                          std::to_string(siblingIdle) + " 0 0 0 0 0 0\n"},
        {"sys/devices/system/cpu/cpu0/topology/thread_siblings_list", "0-1\n"},
        {"sys/devices/system/cpu/cpu0/thermal_throttle/core_throttle_count", std::to_string(throttled) + "\n"},
        {"sys/devices/system/cpu/cpu0/thermal_throttle/package_throttle_count", "2\n"},
        {"proc/" + std::to_string(Make) + "/stat", processStatLine(Make, "make", make, 0)},
        {"proc/" + std::to_string(Compiler) + "/stat", processStatLine(Compiler, "cc1plus", compilers, 0)},
        {"proc/" + std::to_string(OtherCompiler) + "/stat", processStatLine(OtherCompiler, "cc1plus", compilers, 0)},
        {"proc/" + std::to_string(Editor) + "/stat", processStatLine(Editor, "my editor (x)", editor, 0)},
        {"proc/" + std::to_string(Idle) + "/stat", processStatLine(Idle, "sleeper", 5, 5)},
        {"proc/" + std::to_string(Elsewhere) + "/stat", processStatLine(Elsewhere, "stress-ng", 3 * make, 0, 100, 4)},
    };
}

}  // namespace

TEST(RunEvidence, BusiestOtherProcessesSiblingAndHeat)
{
    const long ticks = sysconf(_SC_CLK_TCK);
    const FakeRoot before(machineAt(100, 1000, 7, 0, 0, 0));
    // Between the two samples, CPU 1 is busy for 60 of 100 ticks and the core throttle count goes
    // from 7 to 9. Make gains two seconds of user time, each compiler half a second and the editor
    // a tenth. The process on CPU 4 gains six seconds but sits on another core.
    const FakeRoot after(machineAt(100 + 60, 1000 + 100, 9, 2 * ticks, ticks / 2, ticks / 10));
    const EvidenceReader reader(after.files());
    EvidenceReader::Mark start, end;
    start.cpu = end.cpu = 0;
    const RunEvidence evidence =
        reader.between(start, end, EvidenceReader(before.files()).sampleMachine(), reader.sampleMachine());

    // Processes are ranked by the CPU time they gained between the samples. The two cc1plus are
    // joined by their command: 0.5 s + 0.5 s = 1.0 s.
    ASSERT_EQ(evidence.busiestProcesses.size(), 3u)
        << "three at most; the idle process is not among them, nor the one on another core";
    EXPECT_EQ(evidence.busiestProcesses[0].command, "make");
    EXPECT_DOUBLE_EQ(evidence.busiestProcesses[0].cpuSeconds, 2.0);
    EXPECT_EQ(evidence.busiestProcesses[1].command, "cc1plus") << "the two compilers add up";
    EXPECT_DOUBLE_EQ(evidence.busiestProcesses[1].cpuSeconds, 1.0);
    EXPECT_EQ(evidence.busiestProcesses[2].command, "my editor (x)") << "parentheses in the name";
    // 60 busy of 100 total ticks on CPU 1 gives 0.6.
    EXPECT_DOUBLE_EQ(*evidence.siblingBusyShare, 0.6);
    EXPECT_EQ(evidence.throttleEvents, 2);

    // A reader built with false keeps each entry's CPU time but leaves its command unset.
    const RunEvidence unnamed =
        EvidenceReader(after.files(), false)
            .between(start, end, EvidenceReader(before.files()).sampleMachine(), reader.sampleMachine());
    ASSERT_EQ(unnamed.busiestProcesses.size(), 3u);
    EXPECT_FALSE(unnamed.busiestProcesses[0].command) << "--no-process-names";
    EXPECT_DOUBLE_EQ(unnamed.busiestProcesses[0].cpuSeconds, 2.0);

    const FakeRoot none(FakeRoot::Files{{"proc/.keep", ""}});
    const EvidenceReader unknown(none.files());
    // With no files there is no process, sibling list or throttle count, so each of these figures
    // is empty rather than zero.
    const RunEvidence bare = unknown.between(start, end, unknown.sampleMachine(), unknown.sampleMachine());
    EXPECT_TRUE(bare.busiestProcesses.empty());
    EXPECT_FALSE(bare.siblingBusyShare) << "no SMT known";
    EXPECT_FALSE(bare.throttleEvents) << "no count kept";
}

TEST(RunEvidence, SaysWhereTheKernelDidNotTellAProcesssCpu)
{
    // A stat line of a kernel that gives no CPU: the fields up to the 38th.
    const auto withoutCpu = [](const std::string &line) {
        // rfind finds the last ') ', so a command holding parentheses does not cut the line short.
        // The scan then starts at field 3.
        std::size_t end = line.rfind(") ") + 2;
        // Each pass moves end to the space after field number field. After field 38, the substring
        // drops field 39, the CPU the process last ran on in /proc/[pid]/stat, and every field
        // after it.
        for (int field = 3; field <= 38; ++field)
            end = line.find(' ', end + 1);
        return line.substr(0, end) + "\n";
    };
    const long ticks = sysconf(_SC_CLK_TCK);
    const struct {
        const char *what;
        std::string before, after;
        bool unknown;
    } cases[] = {
        {"no CPU given, a second of CPU time", withoutCpu(processStatLine(Make, "make", 0, 0)),
         withoutCpu(processStatLine(Make, "make", ticks, 0)), true},
        {"no CPU given, started during the run", "", withoutCpu(processStatLine(Make, "make", ticks, 0)), true},
        {"no CPU given, a daemon's tick", withoutCpu(processStatLine(Make, "make", 0, 0)),
         withoutCpu(processStatLine(Make, "make", 0, 1)), false},
        {"another CPU's", processStatLine(Make, "make", 0, 0, 100, 4), processStatLine(Make, "make", ticks, 0, 100, 4),
         false},
        {"the run's CPU", processStatLine(Make, "make", 0, 0), processStatLine(Make, "make", ticks, 0), false},
    };
    // A process without a CPU field is reported when it gained a second of CPU time or appeared
    // during the run. A one-tick change in its other figure is not reported, and neither is a
    // process whose CPU is given.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = "proc/" + std::to_string(Make) + "/stat";
        // An empty before text stands for a process that did not exist at the first sample, so
        // that root has no stat file for it.
        const FakeRoot before(c.before.empty() ? FakeRoot::Files{{"proc/.keep", ""}}
                                               : FakeRoot::Files{{path, c.before}});
        const FakeRoot after(FakeRoot::Files{{path, c.after}});
        const EvidenceReader reader(after.files());
        EvidenceReader::Mark start, end;
        start.cpu = end.cpu = 0;
        const RunEvidence evidence =
            reader.between(start, end, EvidenceReader(before.files()).sampleMachine(), reader.sampleMachine());
        EXPECT_EQ(evidence.processesOfUnknownCpu, c.unknown);
        if (c.unknown) {
            EXPECT_TRUE(evidence.busiestProcesses.empty()) << "named for no run: where it ran is not known";
        }
    }
}
