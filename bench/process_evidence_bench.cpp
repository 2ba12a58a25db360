// The cost of the per-run process evidence: reading /proc and /sys for
// 1,000 other processes, as a run does once at its start and once at its
// end, and the program's 10-second run with that evidence against the same
// run without it, in turns in one run, with the 1,000 processes present.
//
//     process_evidence_bench [--rounds N] [--cpu N]
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/bench_arguments.h"
#include "bench/load_text.h"
#include "bench/timing.h"
#include "cli/machine/clocks.h"
#include "cli/machine/conditions.h"
#include "cli/machine/cpu_affinity.h"
#include "cli/machine/run_evidence.h"
#include "cli/measurement/one_run.h"
#include "core/fpu_control.h"
#include "core/timed_run.h"

namespace {

// Sleeping children, stopped by their process ids when this ends.
class SleepingProcesses {
public:
    explicit SleepingProcesses(int count)
    {
        const pid_t parent = getpid();
        for (int i = 0; i < count; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                if (getppid() != parent)
                    _exit(0);
                pause();
                _exit(0);
            }
            if (pid > 0)
                children.push_back(pid);
        }
    }
    ~SleepingProcesses()
    {
        for (pid_t pid : children)
            kill(pid, SIGKILL);
        for (pid_t pid : children)
            waitpid(pid, nullptr, 0);
    }
    std::size_t size() const { return children.size(); }

private:
    std::vector<pid_t> children;
};

// The run with the thread's marks alone, no /proc or /sys.
double runWithoutEvidence()
{
    SystemRunClock clock;
    return static_cast<double>(performRun(clock).Iterations);
}

double runWithEvidence(const EvidenceReader &reader)
{
    SystemRunClock clock;
    return static_cast<double>(measureOneRun(clock, reader, {}).result.Iterations);
}

} // namespace

int main(int argc, char **argv)
{
    ensureExtendedPrecisionRoundToNearest();
    const CountAndCpu asked = countAndCpu(argc, argv, "--rounds", 3, 1);
    const int rounds = asked.count, cpu = asked.cpu;
    if (!pinnedOrSaySo(cpu))
        return 1;
    const SleepingProcesses sleepers(1000);
    const EvidenceReader reader;
    std::vector<double> milliseconds;
    std::size_t seen = 0;
    for (int i = 0; i < 21; ++i) {
        const double from = monotonicSeconds();
        seen = reader.sampleMachine().processes.size();
        milliseconds.push_back(1000 * (monotonicSeconds() - from));
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("reading /proc and /sys for %zu processes (%zu of them sleeping children): median %.2f ms, "
                "fastest %.2f ms, slowest %.2f ms of 21; twice a run, %.3f %% of its 10 s, outside its marks\n",
                seen, sleepers.size(), median(milliseconds), milliseconds.front(), milliseconds.back(),
                100 * 2 * median(milliseconds) / 10'000);

    const ConditionsReader machine;
    std::printf("10-second runs on CPU %d in turns, load average before %s\n", cpu,
                loadText(machine.loadAverage()).c_str());
    std::vector<double> ratios;
    for (int round = 1; round <= rounds; ++round) {
        const double without = runWithoutEvidence();
        const double with = runWithEvidence(reader);
        ratios.push_back(with / without);
        std::printf("%d  without the evidence %12.0f  with it %12.0f  ratio %.4f\n", round, without, with,
                    with / without);
        std::fflush(stdout);
    }
    std::printf("with the process evidence / without, median of %d rounds: %.4f (goal: 1 within the runs' "
                "spread); load average after %s\n",
                rounds, median(ratios), loadText(machine.loadAverage()).c_str());
    return 0;
}
