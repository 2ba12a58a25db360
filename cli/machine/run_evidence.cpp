#include "cli/machine/run_evidence.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "cli/machine/clocks.h"
#include "cli/stats/rounding.h"

EvidenceReader::EvidenceReader(SystemFiles files) : files(std::move(files)), ticksPerSecond(sysconf(_SC_CLK_TCK)) {}

EvidenceReader::Mark EvidenceReader::mark() const
{
    Mark mark;
    mark.stealTicks = stealTicks();
    mark.cpu = sched_getcpu();
    rusage usage{};
    if (getrusage(RUSAGE_THREAD, &usage) == 0)
        mark.involuntarySwitches = usage.ru_nivcsw;
    mark.cpuSeconds = threadCpuSeconds();
    mark.wallSeconds = monotonicSeconds();
    return mark;
}

RunEvidence EvidenceReader::between(const Mark &start, const Mark &end) const
{
    RunEvidence evidence;
    const double wall = end.wallSeconds - start.wallSeconds;
    evidence.cpuShare = wall > 0 ? roundedTo((end.cpuSeconds - start.cpuSeconds) / wall, 4) : 1.0;
    evidence.involuntarySwitches = end.involuntarySwitches - start.involuntarySwitches;
    evidence.cpu = end.cpu;

    // A run that moved between CPUs is charged the steal of both.
    std::optional<std::int64_t> ticks;
    for (const int cpu : {start.cpu, end.cpu}) {
        const auto before = start.stealTicks.find(cpu);
        const auto after = end.stealTicks.find(cpu);
        if (before == start.stealTicks.end() || after == end.stealTicks.end())
            continue;
        ticks = ticks.value_or(0) + (after->second - before->second);
        if (start.cpu == end.cpu)
            break;
    }
    if (ticks && ticksPerSecond > 0)
        evidence.stealSeconds = roundedTo(static_cast<double>(*ticks) / static_cast<double>(ticksPerSecond), 2);
    evidence.cpuMhz = cpuMhz(end.cpu);
    return evidence;
}

// "cpu3 user nice system idle iowait irq softirq steal guest guest_nice",
// in clock ticks.
std::map<int, std::int64_t> EvidenceReader::stealTicks() const
{
    std::map<int, std::int64_t> ticks;
    for (const std::string &line : files.lines("proc/stat").value_or(std::vector<std::string>())) {
        if (line.compare(0, 3, "cpu") != 0 || line.size() < 4 || !std::isdigit(static_cast<unsigned char>(line[3])))
            continue;
        std::istringstream fields(line.substr(3));
        int cpu = 0;
        std::int64_t value = 0, steal = 0;
        fields >> cpu;
        for (int field = 0; field < 8 && fields >> value; ++field)
            steal = value;
        if (fields)
            ticks[cpu] = steal;
    }
    return ticks;
}

// The kernel's current frequency of the CPU, or else the one /proc/cpuinfo
// gives for it.
std::optional<double> EvidenceReader::cpuMhz(int cpu) const
{
    if (cpu < 0)
        return std::nullopt;
    const auto kilohertz =
        files.firstLine("sys/devices/system/cpu/cpu" + std::to_string(cpu) + "/cpufreq/scaling_cur_freq");
    if (kilohertz && std::atof(kilohertz->c_str()) > 0)
        return roundedTo(std::atof(kilohertz->c_str()) / 1000.0, 0);
    if (const auto mhz = SystemFiles::cpuinfoValue(files.cpuinfo(), cpu, "cpu MHz"))
        return roundedTo(std::atof(mhz->c_str()), 1);
    return std::nullopt;
}
