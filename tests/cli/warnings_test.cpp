/*
 * Checks conditionWarnings and spreadWarning on fixed inputs. Each entry in Cases spoils one field
 * of idleMachine's baseline. It then expects no warning, or exactly one single-line warning naming
 * that condition. spreadWarning is probed at the edges of its rule and for whether it suggests
 * --cpu.
 */
#include <gtest/gtest.h>

#include "cli/warnings.h"

namespace {

Conditions idleMachine()
{
    Conditions conditions;
    conditions.logicalCpus = 4;
    // The busy case raises this first average by only 0.01 and expects a warning, so for four CPUs
    // the bound lies between 1.2 and 1.21.
    conditions.loadAverageBefore = std::array<double, 3>{1.2, 1.0, 1.0};  // 0.3 per CPU: not yet busy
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

// The schedutil governor and an all-default Conditions, where nothing could be read, both expect
// no warning.
const WarningCase Cases[] = {
    {"idle bare metal on mains", [](Conditions &) {}, ""},
    {"busy", [](Conditions &c) { (*c.loadAverageBefore)[0] = 1.21; }, "busy (load average 1.21 over 4"},
    {"powersave", [](Conditions &c) { c.governor = "powersave"; }, "governor is \"powersave\""},
    {"conservative", [](Conditions &c) { c.governor = "conservative"; }, "governor is \"conservative\""},
    {"schedutil", [](Conditions &c) { c.governor = "schedutil"; }, ""},
    {"battery", [](Conditions &c) { c.onBattery = true; }, "on battery"},
    {"hypervisor", [](Conditions &c) { c.hypervisor = "KVM"; }, "hypervisor (KVM)"},
    {"nothing readable", [](Conditions &c) { c = Conditions(); }, ""},
};

} // namespace

TEST(Warnings, NameEachSpoilingConditionInOneLine)
{
    for (const WarningCase &c : Cases) {
        SCOPED_TRACE(c.what);
        Conditions conditions = idleMachine();
        c.spoil(conditions);
        const std::vector<std::string> warnings = conditionWarnings(conditions);
        if (*c.says == '\0') {
            // gtest streams the message only on failure, so front() is reached only when warnings
            // is not empty.
            EXPECT_TRUE(warnings.empty()) << warnings.front();
            continue;
        }
        // A failed ASSERT ends the whole test, skipping the remaining cases.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.says), std::string::npos) << warnings[0];
        EXPECT_EQ(warnings[0].find('\n'), std::string::npos);
        EXPECT_NE(warnings[0].find(": "), std::string::npos) << "says what to do: " << warnings[0];
    }
}

TEST(Warnings, SpreadAboveOnePercentOnlyFromThreeRuns)
{
    EXPECT_FALSE(spreadWarning(2, 5.0, false));
    // Exactly 1 % gives nothing: the spread must be above it.
    EXPECT_FALSE(spreadWarning(3, 1.0, false));
    EXPECT_FALSE(spreadWarning(3, std::nullopt, false));
    const auto unpinned = spreadWarning(3, 1.001, false);
    ASSERT_TRUE(unpinned);
    EXPECT_NE(unpinned->find("vary by 1.00 %"), std::string::npos) << *unpinned;
    EXPECT_NE(unpinned->find("--cpu"), std::string::npos) << *unpinned;
    const auto pinned = spreadWarning(3, 1.001, true);
    ASSERT_TRUE(pinned);
    EXPECT_EQ(pinned->find("--cpu"), std::string::npos) << "already pinned: " << *pinned;
}
