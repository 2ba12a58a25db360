#include <gtest/gtest.h>

#include "cli/report/warnings.h"

namespace {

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

struct WarningCase {
    const char *what;
    void (*spoil)(Conditions &);
    const char *says;  // empty: no warning
};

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
        if (*c.says == '\0') {
            EXPECT_TRUE(warnings.empty()) << warnings.front().text;
            continue;
        }
        ASSERT_EQ(warnings.size(), 1u);
        const std::string &text = warnings[0].text;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_NE(text.find(": "), std::string::npos) << "says what to do: " << text;
        EXPECT_FALSE(warnings[0].code.empty());
    }
}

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
    EXPECT_NE(unpinned->text.find("vary by 1.00 %"), std::string::npos) << unpinned->text;
    EXPECT_NE(unpinned->text.find("--cpu"), std::string::npos) << unpinned->text;
    const auto pinned = spreadWarning(3, 1.001, true);
    ASSERT_TRUE(pinned);
    EXPECT_EQ(pinned->text.find("--cpu"), std::string::npos) << "already pinned: " << pinned->text;
}

TEST(Warnings, BusyFromTheRunsEvidenceNotTheLoadAverage)
{
    std::vector<RunRecord> runs(4);
    EXPECT_FALSE(disturbedRunsWarning(runs)) << "no run lost time";
    runs[1].flags = {RunFlag::Outlier};
    EXPECT_FALSE(disturbedRunsWarning(runs)) << "an outlier alone says nothing of other work";
    runs[2].flags = {RunFlag::LowCpuShare};
    runs[3].flags = {RunFlag::StolenTime, RunFlag::Outlier};
    const auto busy = disturbedRunsWarning(runs);
    ASSERT_TRUE(busy);
    EXPECT_EQ(busy->code, "busy");
    EXPECT_NE(busy->text.find("2 of 4 runs"), std::string::npos) << busy->text;
}
