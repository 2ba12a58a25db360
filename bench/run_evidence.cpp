/*
 * Takes a run's evidence on one thread: the constructor reads steal time, the thread's resource
 * usage, the wall clock and the thread CPU clock, and finish() reads them again in the reverse
 * order and returns the differences. Steal time comes from /proc/stat in clock ticks, turned into
 * seconds.
 */
#include "bench/run_evidence.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "bench/timing.h"

double stealSecondsOf(int cpu)
{
    // cpuN user nice system idle iowait irq softirq steal ..., in clock ticks
    std::ifstream stat("/proc/stat");
    const std::string name = "cpu" + std::to_string(cpu);
    std::string line;
    while (std::getline(stat, line)) {
        std::istringstream fields(line);
        std::string label;
        fields >> label;
        if (label != name)
            continue;
        long long value = 0, steal = 0;
        // After the label come user, nice, system, idle, iowait, irq, softirq and steal, so field
        // 7 is steal; a shorter line leaves it 0.
        for (int field = 0; field < 8 && fields >> value; ++field)
            if (field == 7)
                steal = value;
        return static_cast<double>(steal) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    // With no line for this CPU both readings are 0, so the run's steal is 0.
    return 0;
}

ThreadEvidence::ThreadEvidence(int cpu) : cpu(cpu)
{
    stealFrom = stealSecondsOf(cpu);
    getrusage(RUSAGE_THREAD, &usageFrom);
    clock_gettime(CLOCK_MONOTONIC, &wallFrom);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuFrom);
}

RunEvidence ThreadEvidence::finish() const
{
    timespec wallTo, cpuTo;
    // Reversing the constructor's order nests the CPU interval inside the wall interval.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuTo);
    clock_gettime(CLOCK_MONOTONIC, &wallTo);
    rusage usageTo;
    getrusage(RUSAGE_THREAD, &usageTo);
    RunEvidence evidence;
    evidence.wallSeconds = seconds(wallFrom, wallTo);
    evidence.cpuSeconds = seconds(cpuFrom, cpuTo);
    evidence.involuntarySwitches = usageTo.ru_nivcsw - usageFrom.ru_nivcsw;
    evidence.stealSeconds = stealSecondsOf(cpu) - stealFrom;
    return evidence;
}
