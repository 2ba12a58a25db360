/*
 * Samples the machine twice around a wait and turns the difference into a MachineLook for one CPU.
 * Readings that do not need an interval (conditions, boost, SMT siblings, isolated CPUs, hidden
 * processes) are taken once at the start. Then the evidence reader's sample before, the wait and
 * the sample after bracket the interval, and process use, steal, sibling busyness and throttle
 * events are differences between the two samples. The interval's length comes from the CPUs' tick
 * counters when they moved, else from the monotonic clock. The wait callback sets how long the
 * look lasts; with none, the two samples are taken back to back.
 */
#include "cli/check/machine_look.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>

#include "cli/machine/clocks.h"
#include "cli/machine/cpu_devices.h"
#include "cli/machine/process_table.h"

namespace {

// At most this many busy processes are kept in look.busiest; any further ones are dropped.
constexpr std::size_t BusiestShown = 5;

// No uid gives no user; a uid whose passwd lookup fails or finds no entry gives the uid as a
// decimal string, so a user is shown whenever the uid is known.
std::optional<std::string> userName(std::optional<unsigned> uid)
{
    if (!uid)
        return std::nullopt;
    passwd entry{};
    passwd *found = nullptr;
    // getpwuid_r fills entry with pointers into this buffer, so the name is copied into a
    // std::string before the buffer goes out of scope.
    char buffer[4096];
    if (getpwuid_r(*uid, &entry, buffer, sizeof buffer, &found) == 0 && found)
        return std::string(found->pw_name);
    return std::to_string(*uid);
}

// The ticks that passed on each CPU, on average; none when no CPU is known.
std::optional<double> elapsedTicks(const std::map<int, CpuTicks> &before, const std::map<int, CpuTicks> &after)
{
    // CPUs missing from after, or whose total did not grow, are left out of both sum and count:
    // CPU 0 moving 100 ticks and CPU 1 moving 102 gives 202 over 2, so 101.
    double ticks = 0;
    int cpus = 0;
    for (const auto &[cpu, then] : before)
        if (const auto now = after.find(cpu); now != after.end() && now->second.total > then.total) {
            ticks += static_cast<double>(now->second.total - then.total);
            ++cpus;
        }
    return cpus > 0 ? std::optional<double>(ticks / cpus) : std::nullopt;
}

}  // namespace

MachineLook lookAtMachine(const SystemFiles &files, const EvidenceReader &evidence, int cpu,
                          const std::function<void()> &wait)
{
    const CpuDevices devices(files);
    MachineLook look;
    look.cpu = cpu;
    look.conditions = ConditionsReader(files).read(cpu, cpu);
    look.boost = devices.boost();
    look.siblings = devices.siblingsOf(cpu);
    look.isolatedCpus = devices.isolated();
    look.othersHidden = othersProcessesHidden(files, geteuid());

    const EvidenceReader::MachineSample before = evidence.sampleMachine();
    // The monotonic interval is kept as the fallback for look.seconds when no tick average can be
    // had.
    const double from = monotonicSeconds();
    if (wait)
        wait();
    const double to = monotonicSeconds();
    const EvidenceReader::MachineSample after = evidence.sampleMachine();
    // By the kernel's ticks, the clock the processes' times are counted
    // in, where /proc/stat gives them.
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    look.seconds = to - from;
    // 101 ticks at 100 ticks per second gives 1.01 seconds; the ticks win over the clock because
    // process CPU times are counted in the same ticks, so shares are measured against one clock.
    if (const auto ticks = elapsedTicks(before.cpus, after.cpus); ticks && ticksPerSecond > 0)
        look.seconds = *ticks / static_cast<double>(ticksPerSecond);

    // What is in the way of a count on the CPU: what ran on it, or on its
    // core's other threads.
    std::vector<int> cpus = look.siblings;
    // The CPU itself joins its siblings, so a process that last ran on any thread of the core
    // counts.
    cpus.push_back(cpu);
    const auto busy = [&](const ProcessUse &use) {
        // The share is CPU seconds over look seconds, 0.25 s in a 1.01 s look being about 0.25 of
        // a CPU; a look of zero length gives 0 instead of a division by zero.
        return BusyProcess{use.pid, use.command, userName(processOwner(files, use.pid)),
                           look.seconds > 0 ? use.cpuSeconds / look.seconds : 0};
    };
    // getpid() is passed so that check's own process is left out.
    const std::vector<ProcessUse> used = processUseBetween(before.processes, after.processes, ticksPerSecond, getpid());
    for (const ProcessUse &use : processUseOnCpus(used, cpus)) {
        // The first BusiestShown entries are kept, in the order processUseOnCpus returns them.
        if (look.busiest.size() == BusiestShown)
            break;
        look.busiest.push_back(busy(use));
    }
    // Only the first process in used whose last CPU is unknown is kept, in used's order.
    const auto unknown = std::find_if(used.begin(), used.end(), [](const ProcessUse &use) { return use.lastCpu < 0; });
    if (unknown != used.end())
        look.busiestOfUnknownCpu = busy(*unknown);

    const auto start = before.cpus.find(cpu), end = after.cpus.find(cpu);
    // Steal share is this CPU's steal ticks over all its ticks during the look; if the total did
    // not grow, stealShare stays empty and nothing is divided by zero.
    if (start != before.cpus.end() && end != after.cpus.end() && end->second.total > start->second.total)
        look.stealShare = static_cast<double>(end->second.steal - start->second.steal) /
                          static_cast<double>(end->second.total - start->second.total);
    for (const int sibling : look.siblings)
        if (const auto busy = busyShareBetween(before.cpus, after.cpus, sibling))
            look.siblingBusyShare = std::max(look.siblingBusyShare.value_or(0), *busy);

    for (const auto &[throttled, count] : after.throttleCounts)
        look.throttleCountSinceBoot = look.throttleCountSinceBoot.value_or(0) + count;
    const auto hotBefore = before.throttleCounts.find(cpu), hotAfter = after.throttleCounts.find(cpu);
    if (hotBefore != before.throttleCounts.end() && hotAfter != after.throttleCounts.end())
        look.throttleEvents = hotAfter->second - hotBefore->second;
    return look;
}
