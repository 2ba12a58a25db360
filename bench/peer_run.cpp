#include "bench/peer_run.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/machine/cpu_affinity.h"
#include "cli/machine/run_evidence.h"

namespace {

double cpuSecondsOf(const rusage &usage)
{
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

std::optional<double> eventsPerSecondIn(const std::string &output)
{
    const std::string label = "events per second:";
    const auto at = output.find(label);
    if (at == std::string::npos)
        return std::nullopt;
    return std::strtod(output.c_str() + at + label.size(), nullptr);
}

} // namespace

std::optional<PeerRun> runSysbenchCpu(int cpu, int runSeconds)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::nullopt;
    const std::string time = "--time=" + std::to_string(runSeconds);
    // Marked from this thread, on the same CPU: the steal time is the CPU's.
    const EvidenceReader reader;
    const EvidenceReader::Mark start = reader.mark();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        pinCallingThreadTo(cpu);
        execlp("sysbench", "sysbench", "cpu", time.c_str(), "--threads=1", "run", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    if (pid < 0)
        return std::nullopt;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const EvidenceReader::Mark end = reader.mark();

    const std::optional<double> rate = eventsPerSecondIn(output);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !rate)
        return std::nullopt;
    PeerRun run;
    run.eventsPerSecond = *rate;
    run.seconds = end.wallSeconds - start.wallSeconds;
    run.evidence = reader.between(start, end);
    // The child's own time, not this thread's, which only waited.
    run.evidence.cpuShare = run.seconds > 0 ? cpuSecondsOf(usage) / run.seconds : 0;
    run.evidence.involuntarySwitches = usage.ru_nivcsw;
    return run;
}
