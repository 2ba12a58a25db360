/*
 * Forks one child per listed CPU that pins itself there and spins forever; the parent keeps the
 * ids of the forks that succeeded and, on destruction, kills and reaps each.
 */
#include "bench/busy_cpus.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cli/machine/cpu_affinity.h"

BusyCpus::BusyCpus(const std::vector<int> &cpus)
{
    const pid_t parent = getpid();
    for (int cpu : cpus) {
        const pid_t pid = fork();
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // If the parent died before the death signal was set, the child has been reparented
            // and exits instead of spinning unwatched.
            if (getppid() != parent)
                _exit(0);
            // A name of its own, so that a run's evidence tells it from the
            // benchmark.
            prctl(PR_SET_NAME, "bench-spinner");
            pinCallingThreadTo(cpu);
            for (volatile unsigned long spin = 0;; spin = spin + 1) {
            }
        }
        if (pid > 0)
            spinners.push_back(pid);
    }
}

BusyCpus::~BusyCpus()
{
    for (pid_t pid : spinners)
        kill(pid, SIGKILL);
    for (pid_t pid : spinners)
        waitpid(pid, nullptr, 0);
}
