/*
 * Runs a program as a child pinned to one CPU and captures its standard output through a pipe.
 * Machine samples and marks taken in this thread bracket the run, and the child's resource usage
 * then replaces the CPU share and switch count. The sysbench and program helpers build argument
 * lists for such runs and take a single figure back out of the captured text.
 */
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
    // Seconds and microseconds are summed apart; for example, 1 s 600000 µs of user time plus 0 s
    // 700000 µs of system time gives 1 + 1.3 = 2.3 s.
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

} // namespace

std::optional<ChildRun> runPinnedChild(int cpu, const std::vector<std::string> &arguments)
{
    int pipeEnds[2];
    if (arguments.empty() || pipe(pipeEnds) != 0)
        return std::nullopt;
    // The entries point into the strings of arguments, which outlive execvp; the trailing nullptr
    // ends the list as exec requires.
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    // Marked from this thread, on the same CPU: the steal time is the CPU's.
    const EvidenceReader reader;
    const EvidenceReader::MachineSample before = reader.sampleMachine();
    // Taken before the fork, so the child's whole life falls between the two marks.
    const EvidenceReader::Mark start = reader.mark();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        pinCallingThreadTo(cpu);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails; the nonzero status makes the parent return empty.
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    // The read loop ends only when every write end is closed; the parent closed its own just
    // above, or this loop would never see end of file.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    // This check comes after the read: when the fork failed, no write end is open, so the read
    // ends at once.
    if (pid < 0)
        return std::nullopt;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const EvidenceReader::Mark end = reader.mark();
    const EvidenceReader::MachineSample after = reader.sampleMachine();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;

    ChildRun run;
    run.output = output;
    run.seconds = end.wallSeconds - start.wallSeconds;
    run.evidence = reader.between(start, end, before, after);
    // The child's own time, not this thread's, which only waited.
    run.evidence.cpuShare = run.seconds > 0 ? cpuSecondsOf(usage) / run.seconds : 0;
    run.evidence.involuntarySwitches = usage.ru_nivcsw;
    run.minorFaults = usage.ru_minflt;
    run.majorFaults = usage.ru_majflt;
    return run;
}

std::vector<std::string> sysbenchCpuArguments(int runSeconds)
{
    return {"sysbench", "cpu", "--time=" + std::to_string(runSeconds), "--threads=1", "run"};
}

std::optional<double> sysbenchEventsPerSecond(const ChildRun &run)
{
    const std::string label = "events per second:";
    const auto at = run.output.find(label);
    if (at == std::string::npos)
        return std::nullopt;
    // strtod skips the spaces after the label, and a missing number reads as 0.
    return std::strtod(run.output.c_str() + at + label.size(), nullptr);
}

std::vector<std::string> programFileArguments(const std::string &program, int cpu)
{
    return {program, "-n", "1", "--cpu", std::to_string(cpu), "--format", "csv", "-q"};
}

// The second line's second cell: the run's iterations.
std::optional<double> programFileIterations(const ChildRun &run)
{
    const auto line = run.output.find('\n');
    if (line == std::string::npos)
        return std::nullopt;
    // The search starts at the first newline, so it finds the first separator after the header
    // line.
    const auto comma = run.output.find(',', line);
    if (comma == std::string::npos)
        return std::nullopt;
    const double count = std::strtod(run.output.c_str() + comma + 1, nullptr);
    // A zero count or an unparsable cell reads as 0 and gives empty.
    return count > 0 ? std::optional<double>(count) : std::nullopt;
}
