#include "cli/machine/run_evidence.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

namespace {

double secondsOf(clockid_t clock)
{
    timespec now;
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double rounded(double value, double scale)
{
    return std::round(value * scale) / scale;
}

}  // namespace

EvidenceReader::EvidenceReader(std::string root) : root(std::move(root)), ticksPerSecond(sysconf(_SC_CLK_TCK)) {}

EvidenceReader::Mark EvidenceReader::mark() const
{
    Mark mark;
    mark.stealTicks = stealTicks();
    mark.cpu = sched_getcpu();
    rusage usage{};
    if (getrusage(RUSAGE_THREAD, &usage) == 0)
        mark.involuntarySwitches = usage.ru_nivcsw;
    mark.cpuSeconds = secondsOf(CLOCK_THREAD_CPUTIME_ID);
    mark.wallSeconds = secondsOf(CLOCK_MONOTONIC);
    return mark;
}

RunEvidence EvidenceReader::between(const Mark &start, const Mark &end) const
{
    RunEvidence evidence;
    const double wall = end.wallSeconds - start.wallSeconds;
    evidence.cpuShare = wall > 0 ? rounded((end.cpuSeconds - start.cpuSeconds) / wall, 10'000) : 1.0;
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
        evidence.stealSeconds = rounded(static_cast<double>(*ticks) / static_cast<double>(ticksPerSecond), 100);
    evidence.cpuMhz = cpuMhz(end.cpu);
    return evidence;
}

// "cpu3 user nice system idle iowait irq softirq steal guest guest_nice",
// in clock ticks.
std::map<int, std::int64_t> EvidenceReader::stealTicks() const
{
    std::map<int, std::int64_t> ticks;
    std::ifstream file(root + "proc/stat");
    std::string line;
    while (std::getline(file, line)) {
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
    std::ifstream current(root + "sys/devices/system/cpu/cpu" + std::to_string(cpu) + "/cpufreq/scaling_cur_freq");
    double kilohertz = 0;
    if (current >> kilohertz && kilohertz > 0)
        return rounded(kilohertz / 1000.0, 1);

    std::ifstream cpuinfo(root + "proc/cpuinfo");
    std::string line;
    bool inCpu = false;
    while (std::getline(cpuinfo, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos || colon == 0)
            continue;
        const std::string key = line.substr(0, line.find_last_not_of(" \t", colon - 1) + 1);
        const std::string value = line.substr(colon + 1);
        if (key == "processor")
            inCpu = std::atoi(value.c_str()) == cpu;
        else if (inCpu && key == "cpu MHz")
            return rounded(std::atof(value.c_str()), 10);
    }
    return std::nullopt;
}
