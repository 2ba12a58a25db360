/*
 * Checks ConditionsReader against fake /proc and /sys trees built by FakeRoot, so each reported
 * condition can be traced to the file that feeds it. One full laptop-like tree fixes every field.
 * A tree of missing or garbled files shows that each field is left empty rather than guessed.
 * Table-driven cases pin down how the power supplies decide onBattery and how the hypervisor gets
 * its name.
 */
#include <gtest/gtest.h>

#include "cli/machine/conditions.h"
#include "fake_root.h"

namespace {

using Files = FakeRoot::Files;

// A machine on battery: the AC supply is offline and BAT0 discharges. Only cpu6 and cpu2 have a
// governor file, so the test can tell which CPU's governor was read.
const Files DesktopOnBattery = {
    {"proc/cpuinfo", "processor\t: 0\nmodel name\t: Test CPU @ 2.0GHz\nflags\t\t: fpu sse2\n\n"
                     "processor\t: 1\nmodel name\t: Test CPU @ 2.0GHz\nflags\t\t: fpu sse2\n"},
    {"proc/loadavg", "0.52 0.40 0.31 1/200 4242\n"},
    {"proc/sys/kernel/ostype", "Linux\n"},
    {"proc/sys/kernel/osrelease", "6.1.0-test\n"},
    {"proc/sys/kernel/arch", "x86_64\n"},
    {"sys/devices/system/cpu/online", "0-3,6,8-9\n"},
    {"sys/devices/system/cpu/cpu6/cpufreq/scaling_governor", "powersave\n"},
    {"sys/devices/system/cpu/cpu2/cpufreq/scaling_governor", "performance\n"},
    {"sys/devices/system/clocksource/clocksource0/current_clocksource", "tsc\n"},
    {"sys/class/power_supply/AC/type", "Mains\n"},
    {"sys/class/power_supply/AC/online", "0\n"},
    {"sys/class/power_supply/BAT0/type", "Battery\n"},
    {"sys/class/power_supply/BAT0/status", "Discharging\n"},
};

}  // namespace

TEST(ConditionsReader, ReadsEachConditionFromProcAndSys)
{
    const FakeRoot fake(DesktopOnBattery);
    // The pinned CPU 6 wins over the second argument: cpu0 has no governor file, yet the governor
    // read below is cpu6's.
    const Conditions conditions = ConditionsReader(fake.files()).read(6, 0);
    EXPECT_EQ(conditions.cpuModel, "Test CPU @ 2.0GHz");
    // The count comes from the online list, not from cpuinfo's two processors: 0-3,6,8-9 expands
    // to 0,1,2,3,6,8,9, which is seven CPUs.
    EXPECT_EQ(conditions.logicalCpus, 7);
    EXPECT_EQ(conditions.pinnedCpu, 6);
    ASSERT_TRUE(conditions.loadAverageBefore);
    EXPECT_EQ(*conditions.loadAverageBefore, (std::array<double, 3>{0.52, 0.40, 0.31}));
    EXPECT_EQ(conditions.governor, "powersave") << "the pinned CPU's";
    EXPECT_EQ(conditions.onBattery, true);
    // Without the hypervisor flag in cpuinfo and without sys/hypervisor/type, the reader gives
    // "none", not an empty value.
    EXPECT_EQ(conditions.hypervisor, "none");
    EXPECT_EQ(conditions.clocksource, "tsc");
    // ostype and osrelease are joined by one space, with their line ends dropped.
    EXPECT_EQ(conditions.kernel, "Linux 6.1.0-test");
    EXPECT_EQ(conditions.arch, "x86_64");

    // With nothing pinned, the governor comes from the CPU given as the second argument, here
    // cpu2.
    EXPECT_EQ(ConditionsReader(fake.files()).read(std::nullopt, 2).governor, "performance")
        << "unpinned: the first CPU the process may use";
}

TEST(ConditionsReader, WhatCannotBeReadIsEmpty)
{
    // Every other file is absent. loadavg has no numbers and the online list has a non-numeric
    // range end, so both must fail whole.
    const FakeRoot fake(Files{{"proc/loadavg", "garbage\n"}, {"sys/devices/system/cpu/online", "0-x\n"}});
    const Conditions conditions = ConditionsReader(fake.files()).read(std::nullopt, 0);
    EXPECT_FALSE(conditions.cpuModel);
    EXPECT_FALSE(conditions.logicalCpus);
    EXPECT_FALSE(conditions.pinnedCpu);
    EXPECT_FALSE(conditions.loadAverageBefore);
    EXPECT_FALSE(conditions.governor);
    EXPECT_FALSE(conditions.onBattery);
    // With cpuinfo missing, the hypervisor is empty rather than the "none" reported when cpuinfo
    // merely lacks the flag.
    EXPECT_FALSE(conditions.hypervisor);
    EXPECT_FALSE(conditions.clocksource);
    EXPECT_FALSE(conditions.kernel);
    EXPECT_FALSE(conditions.arch);
    // arithmetic is the one field expected to hold something even when every file is missing or
    // unreadable.
    EXPECT_FALSE(conditions.arithmetic.empty());
}

TEST(ConditionsReader, PowerSupplies)
{
    struct Case {
        const char *what;
        Files files;
        std::optional<bool> onBattery;
    };
    // The cases show several rules. An online Mains or USB supply means not on battery, whatever
    // the battery says. An offline supply with a Full battery still counts as on battery. A
    // battery with Device scope is ignored. An empty power_supply folder means no battery, while a
    // missing one leaves the answer unknown.
    const Case cases[] = {
        {"no supply listed: a desktop or server", {{"sys/class/power_supply/.keep", ""}}, false},
        {"battery charging on mains",
         {{"sys/class/power_supply/AC/type", "Mains"},
          {"sys/class/power_supply/AC/online", "1"},
          {"sys/class/power_supply/BAT0/type", "Battery"},
          {"sys/class/power_supply/BAT0/status", "Charging"}},
         false},
        {"battery full, mains unplugged",
         {{"sys/class/power_supply/AC/type", "Mains"},
          {"sys/class/power_supply/AC/online", "0"},
          {"sys/class/power_supply/BAT0/type", "Battery"},
          {"sys/class/power_supply/BAT0/status", "Full"}},
         true},
        {"a wireless mouse's battery discharging is not the machine's",
         {{"sys/class/power_supply/AC/type", "Mains"},
          {"sys/class/power_supply/AC/online", "1"},
          {"sys/class/power_supply/hidpp_battery_0/type", "Battery"},
          {"sys/class/power_supply/hidpp_battery_0/scope", "Device"},
          {"sys/class/power_supply/hidpp_battery_0/status", "Discharging"}},
         false},
        {"battery charging from USB-C, no mains entry",
         {{"sys/class/power_supply/ucsi-source-psy-USBC000:001/type", "USB"},
          {"sys/class/power_supply/ucsi-source-psy-USBC000:001/online", "1"},
          {"sys/class/power_supply/BAT0/type", "Battery"},
          {"sys/class/power_supply/BAT0/status", "Charging"}},
         false},
        {"battery full on a USB supply",
         {{"sys/class/power_supply/USB0/type", "USB"},
          {"sys/class/power_supply/USB0/online", "1"},
          {"sys/class/power_supply/BAT0/type", "Battery"},
          {"sys/class/power_supply/BAT0/status", "Full"}},
         false},
        {"USB supply unplugged, battery full",
         {{"sys/class/power_supply/USB0/type", "USB"},
          {"sys/class/power_supply/USB0/online", "0"},
          {"sys/class/power_supply/BAT0/type", "Battery"},
          {"sys/class/power_supply/BAT0/status", "Full"}},
         true},
        {"no power_supply folder", {{"sys/.keep", ""}}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const FakeRoot fake(c.files);
        EXPECT_EQ(ConditionsReader(fake.files()).read(std::nullopt, 0).onBattery, c.onBattery);
    }
}

TEST(ConditionsReader, HypervisorFromTheProcessorFlags)
{
    // The flag alone yields some name other than "none"; the test does not fix which one.
    const FakeRoot guest(Files{{"proc/cpuinfo", "flags\t\t: fpu sse2 hypervisor\n"}});
    const auto name = ConditionsReader(guest.files()).read(std::nullopt, 0).hypervisor;
    ASSERT_TRUE(name);
    EXPECT_NE(*name, "none");
    // When sys/hypervisor/type exists, its text without the line end is the name.
    const FakeRoot xen(Files{{"sys/hypervisor/type", "xen\n"}});
    EXPECT_EQ(ConditionsReader(xen.files()).read(std::nullopt, 0).hypervisor, "xen");
}
