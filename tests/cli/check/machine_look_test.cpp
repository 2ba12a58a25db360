/*
 * Checks that when a busy process's uid has no password-database entry, the look shows its owner
 * by number. The test uses a fake root whose stat files change between the look's two samples.
 */
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <fstream>

#include "../machine/fake_root.h"
#include "../machine/process_stat.h"
#include "cli/check/machine_look.h"
#include "cli/machine/run_evidence.h"

namespace {

std::string cpuTicks(long busy)
{
    // Gives a busy tick count and 1000 idle ticks, for both the total line and CPU 0.
    const std::string line = std::to_string(busy) + " 0 0 1000 0 0 0 0 0 0\n";
    return "cpu  " + line + "cpu0 " + line;
}

}  // namespace

TEST(MachineLook, AProcessOfAUidThatNamesNoOneIsShownByTheNumber)
{
    // A container's process, or a deleted user's: no name in the password
    // database.
    constexpr uid_t NoOne = 3'999'999;
    if (geteuid() != 0 || getpwuid(NoOne))
        GTEST_SKIP() << "needs root to own a process by a uid that names no one";
    // Any process but this one, which a look leaves out.
    const int pid = getpid() == 4242 ? 4243 : 4242;
    const std::string stat = "proc/" + std::to_string(pid) + "/stat";
    const FakeRoot root({{"proc/stat", cpuTicks(0)}, {stat, processStatLine(pid, "spinner", 0, 0)}});
    // Only root can hand the fake proc directory to another uid.
    ASSERT_EQ(chown((root.root() + "proc/" + std::to_string(pid)).c_str(), NoOne, NoOne), 0);
    // The callback rewrites both stat files between the samples, so the process shows 100 busy
    // ticks over the interval.
    const MachineLook look = lookAtMachine(root.files(), EvidenceReader(root.files()), 0, [&] {
        std::ofstream(root.root() + "proc/stat") << cpuTicks(100);
        std::ofstream(root.root() + stat) << processStatLine(pid, "spinner", 100, 0);
    });
    ASSERT_EQ(look.busiest.size(), 1u);
    EXPECT_EQ(look.busiest[0].command, "spinner");
    EXPECT_EQ(look.busiest[0].user, std::to_string(NoOne));
}
