/*
 * Collects evidence of what disturbed a run. mark records the calling thread's CPU, involuntary
 * switches, CPU time and wall time. sampleMachine records per-CPU ticks, the process table,
 * throttle counts and the current frequency. between combines two marks and the two samples around
 * them into a RunEvidence. The constructor fixes the tick rate, and whether /proc hides other
 * users' processes, once for every later call.
 */
#include "cli/machine/run_evidence.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "cli/machine/clocks.h"
#include "cli/machine/cpu_devices.h"
#include "cli/stats/rounding.h"

namespace {

constexpr std::size_t BusiestShown = 3;
// Less is the noise of daemons, not work that took from the run.
constexpr double LeastSecondsShown = 0.05;

// The sum over the CPUs the run was seen on: a run that moved is charged
// both.
template <class Figure>
std::optional<std::int64_t> changeOnCpus(int startCpu, int endCpu, const std::map<int, Figure> &before,
                                         const std::map<int, Figure> &after, std::int64_t (*value)(const Figure &))
{
    // A CPU missing from either map adds nothing, and none is returned when neither CPU is in both
    // maps. Steal changes of 3 on CPU 2 and 1 on CPU 5 give 4, and a run that stayed on CPU 2
    // counts it once.
    std::optional<std::int64_t> change;
    for (const int cpu : {startCpu, endCpu}) {
        const auto from = before.find(cpu), to = after.find(cpu);
        if (from != before.end() && to != after.end())
            change = change.value_or(0) + value(to->second) - value(from->second);
        if (startCpu == endCpu)
            break;
    }
    return change;
}

}  // namespace

EvidenceReader::EvidenceReader(SystemFiles files, bool namesProcesses)
    : files(std::move(files)), namesProcesses(namesProcesses),
      othersHidden(othersProcessesHidden(this->files, geteuid())), ticksPerSecond(sysconf(_SC_CLK_TCK))
{
}

EvidenceReader::MachineSample EvidenceReader::sampleMachine() const
{
    MachineSample sample;
    sample.cpus = readCpuTicks(files);
    sample.processes = readProcessTable(files);
    const CpuDevices devices(files);
    for (const auto &[cpu, ticks] : sample.cpus)
        if (const auto count = devices.throttleCount(cpu))
            sample.throttleCounts[cpu] = *count;
    sample.cpuMhz = cpuMhz(sched_getcpu());
    return sample;
}

EvidenceReader::Mark EvidenceReader::mark() const
{
    Mark mark;
    mark.cpu = sched_getcpu();
    rusage usage{};
    if (getrusage(RUSAGE_THREAD, &usage) == 0)
        mark.involuntarySwitches = usage.ru_nivcsw;
    mark.cpuSeconds = threadCpuSeconds();
    mark.wallSeconds = monotonicSeconds();
    return mark;
}

RunEvidence EvidenceReader::between(const Mark &start, const Mark &end, const MachineSample &before,
                                    const MachineSample &after) const
{
    RunEvidence evidence;
    const double wall = end.wallSeconds - start.wallSeconds;
    // Thread CPU time over wall time: 1.8 s over 2.0 s gives 0.9, and no elapsed wall time counts
    // as a full share.
    evidence.cpuShare = wall > 0 ? roundedTo((end.cpuSeconds - start.cpuSeconds) / wall, 4) : 1.0;
    evidence.threadCpuSeconds = std::max(0.0, roundedTo(end.cpuSeconds - start.cpuSeconds, 6));
    evidence.involuntarySwitches = end.involuntarySwitches - start.involuntarySwitches;
    evidence.cpu = end.cpu;

    const auto steal = changeOnCpus<CpuTicks>(start.cpu, end.cpu, before.cpus, after.cpus,
                                              [](const CpuTicks &ticks) { return ticks.steal; });
    // Steal ticks become seconds: 4 ticks at 100 per second give 0.04.
    if (steal && ticksPerSecond > 0)
        evidence.stealSeconds = roundedTo(static_cast<double>(*steal) / static_cast<double>(ticksPerSecond), 2);
    evidence.cpuMhz = cpuMhz(end.cpu);
    evidence.cpuMhzAtStart = before.cpuMhz;
    // What ran where the count did, or on its core's other threads.
    std::vector<int> cpus = {start.cpu, end.cpu};
    // When the thread's CPU is unknown (negative), no siblings are looked up.
    const std::vector<int> siblings = end.cpu >= 0 ? CpuDevices(files).siblingsOf(end.cpu) : std::vector<int>();
    cpus.insert(cpus.end(), siblings.begin(), siblings.end());
    // The measuring process itself is left out of the busiest processes.
    const std::vector<ProcessUse> used = processUseBetween(before.processes, after.processes, ticksPerSecond, getpid());
    evidence.busiestProcesses = busiestProcesses(used, cpus);
    // Marks that the busiest list may miss processes, either because /proc hides others' processes
    // or because one that used at least LeastSecondsShown has no known last CPU.
    evidence.processesOfUnknownCpu = othersHidden || std::any_of(used.begin(), used.end(), [](const ProcessUse &use) {
                                         return use.lastCpu < 0 && use.cpuSeconds >= LeastSecondsShown;
                                     });
    if (end.cpu >= 0) {
        // The busiest sibling decides the value; the field stays empty without siblings or their
        // ticks.
        for (const int sibling : siblings)
            if (const auto busy = busyShareBetween(before.cpus, after.cpus, sibling))
                evidence.siblingBusyShare = std::max(evidence.siblingBusyShare.value_or(0), roundedTo(*busy, 4));
    }
    evidence.throttleEvents =
        changeOnCpus<std::int64_t>(start.cpu, end.cpu, before.throttleCounts, after.throttleCounts,
                                   [](const std::int64_t &count) { return count; });
    return evidence;
}

// By command, so that the compilers of a build add up; without names, by
// process.
std::vector<ProcessSeconds> EvidenceReader::busiestProcesses(const std::vector<ProcessUse> &used,
                                                             const std::vector<int> &cpus) const
{
    std::vector<ProcessSeconds> busiest;
    for (const ProcessUse &use : processUseOnCpus(used, cpus)) {
        const auto same = std::find_if(busiest.begin(), busiest.end(),
                                       [&](const ProcessSeconds &known) { return known.command == use.command; });
        // Without names, every process stays its own entry and its command is withheld. With
        // names, two "cc" at 0.4 and 0.3 and an "sh" at 0.02 give cc at 0.7, and sh is later
        // dropped for falling below 0.05.
        if (namesProcesses && same != busiest.end())
            same->cpuSeconds += use.cpuSeconds;
        else
            busiest.push_back(
                {namesProcesses ? std::optional<std::string>(use.command) : std::nullopt, use.cpuSeconds});
    }
    std::stable_sort(busiest.begin(), busiest.end(),
                     [](const ProcessSeconds &a, const ProcessSeconds &b) { return a.cpuSeconds > b.cpuSeconds; });
    // After sorting, the small entries sit at the back; once they are gone, at most three are
    // kept.
    while (!busiest.empty() && busiest.back().cpuSeconds < LeastSecondsShown)
        busiest.pop_back();
    if (busiest.size() > BusiestShown)
        busiest.resize(BusiestShown);
    for (ProcessSeconds &process : busiest)
        process.cpuSeconds = roundedTo(process.cpuSeconds, 2);
    return busiest;
}

// The kernel's current frequency of the CPU, or else the one /proc/cpuinfo
// gives for it.
std::optional<double> EvidenceReader::cpuMhz(int cpu) const
{
    if (cpu < 0)
        return std::nullopt;
    const auto kilohertz =
        files.firstLine("sys/devices/system/cpu/cpu" + std::to_string(cpu) + "/cpufreq/scaling_cur_freq");
    // scaling_cur_freq is in kHz, so 2400000 gives 2400 MHz. A zero or unreadable value falls back
    // to /proc/cpuinfo's line for that CPU.
    if (kilohertz && std::atof(kilohertz->c_str()) > 0)
        return roundedTo(std::atof(kilohertz->c_str()) / 1000.0, 0);
    if (const auto mhz = SystemFiles::cpuinfoValue(files.cpuinfo(), cpu, "cpu MHz"))
        return roundedTo(std::atof(mhz->c_str()), 1);
    return std::nullopt;
}
