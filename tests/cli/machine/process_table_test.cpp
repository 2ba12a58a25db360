/*
 * Tests how per-process CPU time is read from a fake /proc: parsing one stat line, spotting a proc
 * mount that hides other users' processes, and building a table from the numeric folders. It then
 * turns two tables into the CPU seconds each process used between them. processUseBetween matches
 * entries by pid, and the cases show how reused, new and vanished processes count.
 * processUseOnCpus then keeps only the uses on given CPUs.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "cli/machine/process_table.h"
#include "fake_root.h"
#include "process_stat.h"

TEST(ProcessTable, ParsesTheKernelsLine)
{
    struct Case {
        std::string line;
        std::optional<std::string> command;  // none: not a line of /proc/[pid]/stat
    };
    // The command runs from the first opening to the last closing parenthesis, so commands holding
    // parentheses, a line end or nothing still parse. A line that is too short, lacks parentheses
    // or has a non-numeric pid gives nullopt.
    const Case cases[] = {
        {processStatLine(42, "make", 150, 30, 777, 3), "make"},
        {processStatLine(42, "Web Content", 1, 1), "Web Content"},
        {processStatLine(42, "a) (b", 1, 1), "a) (b"},
        {processStatLine(42, "two\nlines) (", 1, 1), "two\nlines) ("},
        {processStatLine(42, "", 1, 1), ""},
        {"42 (make) R 1 2 3\n", std::nullopt},
        {"42 make R 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n", std::nullopt},
        {"x (make) R 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<ProcessTime> process = parseProcessStat(c.line);
        ASSERT_EQ(process.has_value(), c.command.has_value());
        if (process) {
            EXPECT_EQ(process->command, *c.command);
        }
    }
    const ProcessTime make = *parseProcessStat(processStatLine(42, "make", 150, 30, 777, 3));
    EXPECT_EQ(make.pid, 42);
    // 150 user ticks plus 30 system ticks.
    EXPECT_EQ(make.cpuTicks, 180) << "user and system time";
    EXPECT_EQ(make.startTicks, 777u);
    EXPECT_EQ(make.lastCpu, 3);
}

TEST(ProcessTable, OtherUsersHiddenByTheMountOfProc)
{
    struct Case {
        const char *mounts;
        unsigned user;
        bool hidden;
    };
    // Only hidepid=invisible or hidepid=2 on the mount at /proc hides others, and never from user
    // 0. hidepid=0, no option, the option on another mount point or an empty mounts file do not
    // hide.
    const Case cases[] = {
        {"proc /proc proc rw,nosuid,nodev,noexec,relatime,hidepid=invisible 0 0\n", 1000, true},
        {"proc /proc proc rw,relatime,hidepid=2,gid=4 0 0\n", 1000, true},
        {"proc /proc proc rw,relatime,hidepid=invisible 0 0\n", 0, false},
        {"proc /proc proc rw,relatime,hidepid=0 0 0\n", 1000, false},
        {"proc /proc proc rw,relatime 0 0\n", 1000, false},
        {"proc /mnt/other proc rw,hidepid=2 0 0\nproc /proc proc rw 0 0\n", 1000, false},
        {"", 1000, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mounts);
        const FakeRoot machine(FakeRoot::Files{{"proc/self/mounts", c.mounts}});
        EXPECT_EQ(othersProcessesHidden(machine.files(), c.user), c.hidden);
    }
}

TEST(ProcessTable, VanishedReusedAndUnreadableProcesses)
{
    const FakeRoot before(FakeRoot::Files{
        {"proc/100/stat", processStatLine(100, "ends", 10, 0)},
        {"proc/200/stat", processStatLine(200, "old", 50, 0, 100)},
        {"proc/300/stat", processStatLine(300, "steady", 10, 0)},
    });
    const FakeRoot after(FakeRoot::Files{
        {"proc/200/stat", processStatLine(200, "new", 30, 0, 900)},
        {"proc/300/stat", processStatLine(300, "steady", 40, 0)},
        {"proc/400/stat", processStatLine(400, "started", 20, 0)},
        {"proc/450/stat", processStatLine(450, "with\nline end", 15, 0)},
        {"proc/500/stat", "garbage\n"},
        {"proc/600/status", "a process whose stat is gone\n"},
        {"proc/700/stat", processStatLine(701, "elsewhere", 90, 0)},
        {"proc/self/stat", processStatLine(800, "self link", 90, 0)},
        {"proc/stat", "cpu0 1 2 3 4 5 6 7 8 9 10\n"},
    });
    const ProcessTable table = readProcessTable(after.files());
    // 500's line is garbage, 600 has no stat, 700's line names pid 701, and self and stat are not
    // numeric folders. That leaves 200, 300, 400 and 450.
    ASSERT_EQ(table.size(), 4u) << "only the readable entries of numeric folders whose line names them";

    std::vector<std::pair<std::string, double>> used;
    // At 10 ticks a second, 300 went from 10 to 40 ticks, which is 3.0 s. 200's start changed from
    // 100 to 900, so its 30 ticks count whole rather than against the old 50. 400 and 450 are new
    // and give 2.0 and 1.5 s.
    for (const ProcessUse &use : processUseBetween(readProcessTable(before.files()), table, 10, 0))
        used.emplace_back(use.command, use.cpuSeconds);
    EXPECT_EQ(used, (std::vector<std::pair<std::string, double>>{
                        {"new", 3.0}, {"steady", 3.0}, {"started", 2.0}, {"with\nline end", 1.5}}))
        << "a reused pid and a new process count all their time; the one that ended is not seen";

    for (const ProcessUse &use : processUseBetween(readProcessTable(before.files()), table, 10, 300))
        EXPECT_NE(use.pid, 300) << "the given pid is left out";
    // A tick rate of 0 yields no uses at all.
    EXPECT_TRUE(processUseBetween({}, table, 0, 0).empty()) << "no clock ticks known";
    EXPECT_TRUE(readProcessTable(FakeRoot(FakeRoot::Files{{".keep", ""}}).files()).empty()) << "no /proc";
}

TEST(ProcessTable, ThirtyTwoThousandProcesses)
{
    // Written straight, not through FakeRoot's map, to keep the fixture quick.
    const FakeRoot machine(FakeRoot::Files{{"proc/.keep", ""}});
    constexpr int Processes = 32'768;
    for (int pid = 1; pid <= Processes; ++pid) {
        const std::string folder = machine.root() + "proc/" + std::to_string(pid);
        mkdir(folder.c_str(), 0755);
        std::ofstream(folder + "/stat") << processStatLine(pid, "worker", pid == 31'337 ? 500 : 1, 0);
    }
    const ProcessTable table = readProcessTable(machine.files());
    ASSERT_EQ(table.size(), static_cast<std::size_t>(Processes));
    // The table is ordered by pid, so the last entry is the highest pid.
    EXPECT_EQ(table.back().pid, Processes) << "by pid";
    ProcessTable before = table;
    for (ProcessTime &process : before)
        process.cpuTicks = 1;
    // Every process had 1 tick before and only 31337 has more after (500), so processes with no
    // new ticks are left out.
    const std::vector<ProcessUse> used = processUseBetween(before, table, 100, 0);
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].pid, 31'337);
}

TEST(ProcessTable, OnlyWhatRanOnTheCpusIsTheirs)
{
    // A spinner pinned to CPU 4 while the run counted on CPU 6 (whose core
    // holds CPU 7), and one whose CPU the kernel did not tell.
    const std::vector<ProcessUse> uses = {
        {10, "stress-ng", 9.5, 4}, {11, "make", 2.0, 6}, {12, "cc1plus", 1.0, 7}, {13, "unknown", 3.0, -1}};
    std::vector<std::string> named;
    // A use is kept only when its last CPU is in the list, which may repeat a CPU, so CPU 4 and -1
    // drop out.
    for (const ProcessUse &use : processUseOnCpus(uses, {6, 6, 7}))
        named.push_back(use.command);
    EXPECT_EQ(named, (std::vector<std::string>{"make", "cc1plus"})) << "never another CPU's, never a guess";
    // An empty CPU list keeps nothing.
    EXPECT_TRUE(processUseOnCpus(uses, {}).empty());
}
