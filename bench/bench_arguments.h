#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cli/machine/cpu_affinity.h"

// What a benchmark that takes its runs on one CPU is asked for:
// "--<count name> N --cpu N".
struct CountAndCpu {
    int count;
    int cpu;
};

// The count, at least the lowest, and the CPU, from the command line. Any
// other argument (--help among them) gets the usage and exit 2 rather than
// a sitting of several minutes that was not asked for.
inline CountAndCpu countAndCpu(int argc, char **argv, const char *countName, int count, int lowest)
{
    CountAndCpu asked{count, 1};
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 < argc && std::strcmp(argv[i], countName) == 0) {
            asked.count = std::max(lowest, std::atoi(argv[i + 1]));
        } else if (i + 1 < argc && std::strcmp(argv[i], "--cpu") == 0) {
            asked.cpu = std::atoi(argv[i + 1]);
        } else {
            std::fprintf(stderr, "usage: %s [%s N] [--cpu N]\n", argv[0], countName);
            std::exit(2);
        }
    }
    return asked;
}

// Pins the calling thread, or says why the benchmark cannot run.
inline bool pinnedOrSaySo(int cpu)
{
    if (pinCallingThreadTo(cpu))
        return true;
    std::printf("cannot pin to CPU %d\n", cpu);
    return false;
}
