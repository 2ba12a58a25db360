#include <gtest/gtest.h>

#include <unistd.h>

#include <thread>

#include "cli/machine/clocks.h"
#include "cli/machine/run_evidence.h"
#include "fake_root.h"

namespace {

const char *const Stat = "cpu  100 0 50 1000 0 0 0 %d 0 0\n"
                         "cpu0 50 0 25 500 0 0 0 %d 0 0\n"
                         "cpu1 50 0 25 500 0 0 0 %d 0 0\n"
                         "intr 12345\n";

std::string stat(int steal0, int steal1)
{
    char text[256];
    std::snprintf(text, sizeof text, Stat, steal0 + steal1, steal0, steal1);
    return text;
}

}  // namespace

TEST(RunEvidence, StealOfTheCpusTheRunWasSeenOn)
{
    const long ticks = sysconf(_SC_CLK_TCK);
    const FakeRoot before(FakeRoot::Files{{"proc/stat", stat(10, 20)}});
    const FakeRoot after(FakeRoot::Files{{"proc/stat", stat(10 + ticks / 2, 20 + ticks)}});
    EvidenceReader::Mark start = EvidenceReader(before.files()).mark();
    EvidenceReader::Mark end = EvidenceReader(after.files()).mark();
    ASSERT_EQ(start.stealTicks.size(), 2u) << "the total line is not a CPU";
    EXPECT_EQ(start.stealTicks.at(1), 20);

    start.cpu = end.cpu = 1;
    EXPECT_DOUBLE_EQ(*EvidenceReader(after.files()).between(start, end).stealSeconds, 1.0);
    start.cpu = 0;
    EXPECT_DOUBLE_EQ(*EvidenceReader(after.files()).between(start, end).stealSeconds, 1.5) << "moved: both CPUs";

    const FakeRoot none(FakeRoot::Files{{"proc/.keep", ""}});
    const EvidenceReader unknown(none.files());
    EXPECT_FALSE(unknown.between(unknown.mark(), unknown.mark()).stealSeconds);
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
    const RunEvidence evidence = EvidenceReader(none.files()).between(start, end);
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
    const FakeRoot machine(FakeRoot::Files{
        {"proc/cpuinfo", "processor\t: 0\ncpu MHz\t\t: 2600.000\n\nprocessor\t: 1\ncpu MHz\t\t: 1200.125\n"},
        {"sys/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq", "3400000\n"},
    });
    const EvidenceReader reader(machine.files());
    EvidenceReader::Mark start, end;
    end.cpu = 0;
    EXPECT_EQ(reader.between(start, end).cpuMhz, 3400.0) << "the kernel's current frequency";
    end.cpu = 1;
    EXPECT_EQ(reader.between(start, end).cpuMhz, 1200.1) << "no cpufreq: /proc/cpuinfo's";
    end.cpu = 2;
    EXPECT_FALSE(reader.between(start, end).cpuMhz);
}
