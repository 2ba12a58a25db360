/*
 * Reads the process's CPU affinity and pins the calling thread to one CPU, through
 * sched_getaffinity and sched_setaffinity with pid 0.
 */
#include "cli/machine/cpu_affinity.h"

#include <sched.h>

std::vector<int> allowedCpus()
{
    std::vector<int> cpus;
    cpu_set_t set;
    CPU_ZERO(&set);
    // On failure the list is simply empty.
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set))
            cpus.push_back(cpu);
    return cpus;
}

bool pinCallingThreadTo(int cpu)
{
    // CPU_SET is not defined outside the set's size, so such numbers are refused.
    if (cpu < 0 || cpu >= CPU_SETSIZE)
        return false;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    return sched_setaffinity(0, sizeof one, &one) == 0;
}
