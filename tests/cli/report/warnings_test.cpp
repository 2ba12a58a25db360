/*
 * Checks the warnings the report builds from four sources: the machine's conditions, the spread of
 * the runs, the flags and evidence on each run, and each CPU's figure when all CPUs run at once
 * against its figure alone. Each test builds its input by hand, calls one warning function and
 * checks the codes and words that come back. Conditions start from an idle machine, and each case
 * changes one field, so each case should give at most one warning. The tests share no state and
 * need no order.
 */
#include <gtest/gtest.h>

#include "cli/report/warnings.h"

namespace {

// Conditions for which conditionWarnings gives nothing, as the first case expects. The load
// average of 7 on 4 CPUs would look busy, so a case that still passes shows the load average alone
// raises no warning.
Conditions idleMachine()
{
    Conditions conditions;
    conditions.logicalCpus = 4;
    conditions.loadAverageBefore = std::array<double, 3>{7.0, 7.0, 7.0};  // the runs' evidence decides
    conditions.governor = "performance";
    conditions.onBattery = false;
    conditions.hypervisor = "none";
    return conditions;
}

// One changed condition and the text its single warning must contain.
struct WarningCase {
    const char *what;
    void (*spoil)(Conditions &);
    const char *says;  // empty: no warning
};

// Only powersave and conservative warn of the governor, and schedutil does not. "nothing readable"
// resets every field to its default, so a condition that could not be read gives no warning rather
// than a spoiling one.
const WarningCase Cases[] = {
    {"idle bare metal on mains", [](Conditions &) {}, ""},
    {"powersave", [](Conditions &c) { c.governor = "powersave"; }, "governor is \"powersave\""},
    {"conservative", [](Conditions &c) { c.governor = "conservative"; }, "governor is \"conservative\""},
    {"schedutil", [](Conditions &c) { c.governor = "schedutil"; }, ""},
    {"battery", [](Conditions &c) { c.onBattery = true; }, "on battery"},
    {"hypervisor", [](Conditions &c) { c.hypervisor = "KVM"; }, "hypervisor (KVM)"},
    {"nothing readable", [](Conditions &c) { c = Conditions(); }, ""},
};

}  // namespace

TEST(Warnings, NameEachSpoilingConditionInOneLine)
{
    for (const WarningCase &c : Cases) {
        SCOPED_TRACE(c.what);
        Conditions conditions = idleMachine();
        c.spoil(conditions);
        const std::vector<Warning> warnings = conditionWarnings(conditions);
        // An empty expected text means the warning list must be empty.
        if (*c.says == '\0') {
            EXPECT_TRUE(warnings.empty()) << warnings.front().text;
            continue;
        }
        ASSERT_EQ(warnings.size(), 1u);
        const std::string &text = warnings[0].text;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        EXPECT_EQ(text.find('\n'), std::string::npos);
        // The ": " is taken as the point where the text turns from what was seen to what to do
        // about it.
        EXPECT_NE(text.find(": "), std::string::npos) << "says what to do: " << text;
        EXPECT_FALSE(warnings[0].code.empty());
    }
}

// The arguments are the run count, the spread in percent (or none) and whether the runs were
// pinned to one CPU. One run never warns and an unknown spread never warns. A spread of exactly
// 1.0 gives nothing while 1.001 warns, so the limit is strictly above one percent.
TEST(Warnings, SpreadAboveOnePercentFromTwoRuns)
{
    EXPECT_FALSE(spreadWarning(1, 5.0, false));
    EXPECT_FALSE(spreadWarning(3, 1.0, false));
    EXPECT_FALSE(spreadWarning(3, std::nullopt, false));
    const auto two = spreadWarning(2, 22.0, false);
    ASSERT_TRUE(two) << "two runs 22 % apart";
    EXPECT_EQ(two->code, "spread");
    const auto unpinned = spreadWarning(3, 1.001, false);
    ASSERT_TRUE(unpinned);
    // The spread is printed to two decimals, so 1.001 reads "1.00 %".
    EXPECT_NE(unpinned->text.find("vary by 1.00 %"), std::string::npos) << unpinned->text;
    EXPECT_NE(unpinned->text.find("--cpu"), std::string::npos) << unpinned->text;
    const auto pinned = spreadWarning(3, 1.001, true);
    ASSERT_TRUE(pinned);
    // Pinned runs get no hint to pass --cpu.
    EXPECT_EQ(pinned->text.find("--cpu"), std::string::npos) << "already pinned: " << pinned->text;
}

// Only LowCpuShare or StolenTime make a run count as busy, and Outlier does not. Here runs 2 and 3
// qualify, giving "2 of 4".
TEST(Warnings, BusyFromTheRunsEvidenceNotTheLoadAverage)
{
    std::vector<RunRecord> runs(4);
    EXPECT_TRUE(disturbedRunsWarnings(runs).empty()) << "no run lost time";
    runs[1].flags = {RunFlag::Outlier};
    EXPECT_TRUE(disturbedRunsWarnings(runs).empty()) << "an outlier alone says nothing of other work";
    runs[2].flags = {RunFlag::LowCpuShare};
    runs[2].evidence.busiestProcesses = {{"cc1plus", 0.4}, {"make", 0.2}};
    runs[3].flags = {RunFlag::StolenTime, RunFlag::Outlier, RunFlag::LowCpuShare};
    // Process shares are summed over the runs, so make (0.2 + 0.3 = 0.5) comes before cc1plus
    // (0.4). The entry with no name is left out of the list although its share of 5.0 is the
    // largest.
    runs[3].evidence.busiestProcesses = {{"make", 0.3}, {std::nullopt, 5.0}};
    const std::vector<Warning> busy = disturbedRunsWarnings(runs);
    ASSERT_EQ(busy.size(), 1u);
    EXPECT_EQ(busy[0].code, "busy");
    EXPECT_NE(busy[0].text.find("2 of 4 runs"), std::string::npos) << busy[0].text;
    EXPECT_NE(busy[0].text.find("stop other work (make, cc1plus) or wait"), std::string::npos)
        << "the commands, busiest over the runs first: " << busy[0].text;
}

// BusySibling and Throttled each give their own warning, in this order, with their own counts. No
// "busy" warning appears, since no run lost CPU share or had time stolen.
TEST(Warnings, BusySiblingAndHeatEachHaveTheirOwn)
{
    std::vector<RunRecord> runs(3);
    runs[0].flags = {RunFlag::BusySibling};
    runs[1].flags = {RunFlag::BusySibling, RunFlag::Throttled};
    std::vector<std::string> codes;
    for (const Warning &warning : disturbedRunsWarnings(runs))
        codes.push_back(warning.code + ": " + warning.text.substr(0, warning.text.find(':')));
    EXPECT_EQ(codes, (std::vector<std::string>{
                         "busy_sibling: the other hardware thread of the counting core was busy (2 of 3 runs)",
                         "throttled: the CPU was throttled for heat (1 of 3 runs)"}));
}

// Unknown-CPU processes count only on runs that lost time. Run 1 is the only run with both, so it
// gives "1 of 3". Run 3 has unknown-CPU processes but lost nothing, and run 2 lost time with none.
// Busy counts runs 1 and 2.
TEST(Warnings, ProcessesOfNoKnownCpuWhereRunsLostTime)
{
    std::vector<RunRecord> runs(3);
    runs[0].flags = {RunFlag::LowCpuShare};
    runs[0].evidence.processesOfUnknownCpu = true;
    runs[1].flags = {RunFlag::LowCpuShare};
    runs[2].evidence.processesOfUnknownCpu = true;
    std::vector<std::string> codes;
    for (const Warning &warning : disturbedRunsWarnings(runs))
        codes.push_back(warning.code + ": " + warning.text.substr(0, warning.text.find(':')));
    EXPECT_EQ(codes,
              (std::vector<std::string>{
                  "busy: the machine is busy (2 of 3 runs lost CPU time to other work or the hypervisor)",
                  "unknown_process_cpu: the kernel did not tell on which CPU some other processes ran during 1 "
                  "of 3 runs that lost CPU time (/proc hides other users' processes, or gives no CPU for them)"}))
        << "a run that lost no time needs no one named";
}

TEST(Warnings, ALossAtOnceLinesUpWithWhatTheRunsAtOnceShow)
{
    // 1000 alone; each CPU's figure at once and what its runs at once show.
    const auto cpu = [](int number, double ratio) {
        CpuAtOnceAndAlone row;
        row.cpu = number;
        row.aloneMhz = 1000;
        row.atOnceMhz = static_cast<std::int64_t>(ratio * 1000);
        row.ratio = ratio;
        return row;
    };
    struct Case {
        const char *what;
        CpuAtOnceAndAlone row;
        const char *cause;  // none: no warning
        const char *says;
    };
    // The loss is 1 − ratio, so 0.62 gives 38.0 %. A loss of 4 % (ratio 0.96) or 1 % stays within
    // 5 % and gives no warning. Each row carries one piece of evidence, and a row with no evidence
    // is reported as unexplained.
    CpuAtOnceAndAlone siblings = cpu(1, 0.62), slowerClock = cpu(2, 0.8), throttled = cpu(3, 0.9), stolen = cpu(4, 0.7),
                      nothing = cpu(5, 0.9), slightly = cpu(6, 0.96), clockOnly = cpu(7, 0.99);
    siblings.siblingsCountedToo = true;
    slowerClock.aloneClockMhz = 3500;
    slowerClock.atOnceClockMhz = 2800;
    throttled.throttleEventsAtOnce = 12;
    stolen.stealSecondsAtOnce = 2.5;
    clockOnly.aloneClockMhz = 3500;
    clockOnly.atOnceClockMhz = 2800;
    const Case cases[] = {
        {"SMT siblings", siblings, "smt_siblings", "CPU 1 counted up to 38.0 % less at once than alone, while its SMT"},
        {"a lower clock", slowerClock, "lower_clock", "(2800 MHz at once, 3500 MHz alone)"},
        {"throttling", throttled, "throttling", "was throttled at once"},
        {"steal", stolen, "steal", "with time stolen at once"},
        {"nothing seen", nothing, "unexplained", "no busy sibling, lower clock, throttling or steal seen"},
        {"within 5 %", slightly, nullptr, ""},
        {"a lower clock without a loss", clockOnly, nullptr, ""},
    };
    for (const Case &c : cases) {
        const std::vector<Warning> warnings = lostAtOnceWarnings({c.row});
        if (!c.cause) {
            EXPECT_TRUE(warnings.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(warnings.size(), 1u) << c.what;
        EXPECT_EQ(warnings[0].code, "lost_at_once");
        EXPECT_NE(warnings[0].text.find(c.says), std::string::npos) << c.what << ": " << warnings[0].text;
        // The first value pair holds the cause as text.
        const auto *cause = std::get_if<std::string>(&warnings[0].values.front().second);
        ASSERT_NE(cause, nullptr) << c.what;
        EXPECT_EQ(*cause, c.cause) << c.what;
        // Worded afresh from its code and values, as compare words it.
        EXPECT_EQ(warningSentence(warnings[0].code, warnings[0].values), warnings[0].text) << c.what;
    }
    // Two causes of one CPU, and CPUs of one cause, each in one warning,
    // which gives the largest loss of its CPUs.
    CpuAtOnceAndAlone both = siblings;
    both.cpu = 8;
    both.stealSecondsAtOnce = 1;
    // CPU 8 has both a busy sibling and steal, so it joins CPU 1 under smt_siblings and CPU 4
    // under steal. The steal warning gives the larger loss of its CPUs: 38.0 % from CPU 8, not 30
    // % from CPU 4.
    const std::vector<Warning> grouped = lostAtOnceWarnings({siblings, stolen, both});
    ASSERT_EQ(grouped.size(), 2u);
    EXPECT_NE(grouped[0].text.find("CPU 1, 8 counted"), std::string::npos) << grouped[0].text;
    EXPECT_NE(grouped[1].text.find("CPU 4, 8 counted up to 38.0 %"), std::string::npos) << grouped[1].text;
}
