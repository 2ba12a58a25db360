/*
 * Tests the CPU list parser on text in the kernel's list format, and CpuDevices' readings of
 * topology, isolation, thermal throttling and boost from a fake sys tree, including what absent
 * files give.
 */
#include <gtest/gtest.h>

#include "cli/machine/cpu_devices.h"
#include "fake_root.h"

TEST(CpuDevices, CpuListsAsTheKernelWritesThem)
{
    using List = std::optional<std::vector<int>>;
    // Results come sorted, as "1,0" gives 0,1, and an empty text is an empty list. A reversed
    // range, a letter, a negative number or a range too large rejects the whole text.
    const std::pair<const char *, List> cases[] = {
        {"0-3,6,8-9\n", std::vector<int>{0, 1, 2, 3, 6, 8, 9}},
        {"5", std::vector<int>{5}},
        {"1,0", std::vector<int>{0, 1}},
        {"", std::vector<int>{}},
        {"3-1", std::nullopt},
        {"a", std::nullopt},
        {"-1", std::nullopt},
        {"0-99999999", std::nullopt},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(parseCpuList(text), expected) << "'" << text << "'";
}

TEST(CpuDevices, SiblingsIsolationThrottlingAndBoost)
{
    const FakeRoot machine(FakeRoot::Files{
        {"sys/devices/system/cpu/cpu1/topology/thread_siblings_list", "1,5\n"},
        {"sys/devices/system/cpu/cpu2/topology/thread_siblings_list", "2\n"},
        {"sys/devices/system/cpu/isolated", "\n"},
        {"sys/devices/system/cpu/cpu1/thermal_throttle/core_throttle_count", "4\n"},
        {"sys/devices/system/cpu/cpu1/thermal_throttle/package_throttle_count", "3\n"},
        {"sys/devices/system/cpu/intel_pstate/no_turbo", "0\n"},
    });
    const CpuDevices devices(machine.files());
    // The CPU itself is left out of its sibling list "1,5".
    EXPECT_EQ(devices.siblingsOf(1), std::vector<int>{5});
    EXPECT_TRUE(devices.siblingsOf(2).empty()) << "a core of one thread";
    EXPECT_TRUE(devices.siblingsOf(3).empty()) << "nothing known";
    EXPECT_EQ(devices.isolated(), std::vector<int>{}) << "the kernel's empty line";
    // 4 core throttles plus 3 package throttles sum to 7.
    EXPECT_EQ(devices.throttleCount(1), 7) << "core and package";
    EXPECT_FALSE(devices.throttleCount(2));
    EXPECT_EQ(devices.boost(), true) << "turbo not forbidden";

    const FakeRoot amd(FakeRoot::Files{{"sys/devices/system/cpu/cpufreq/boost", "0\n"},
                                       {"sys/devices/system/cpu/isolated", "2-3\n"}});
    // cpufreq/boost at 0 means no boost, whereas intel_pstate's no_turbo at 0 above means boost.
    EXPECT_EQ(CpuDevices(amd.files()).boost(), false);
    EXPECT_EQ(CpuDevices(amd.files()).isolated(), (std::vector<int>{2, 3}));
    const FakeRoot none(FakeRoot::Files{{".keep", ""}});
    EXPECT_FALSE(CpuDevices(none.files()).boost());
    EXPECT_FALSE(CpuDevices(none.files()).isolated());
}
