// The command-line program on a machine of the test's making: /proc and /sys
// from the folder in FAKE_ROOT, and a clock whose runs take
// FAKE_RUN_MILLISECONDS (default 20) of busy work and count the iterations
// in FAKE_COUNTS ("1000,1200": one a run, the last one repeated; so are the
// milliseconds, "20,20,60000" for a third run that lasts a minute). Every run
// lasts 10 seconds by the evidence, with the CPU share in FAKE_CPU_SHARES
// (default 1). Each run's number is appended to the file
// FAKE_RUN_LOG as it starts, so a test can wait for a run instead of for
// time. FAKE_ROOT_END, where set, is the folder the /proc and /sys of each
// run's end (and of the end of check's look) are read from, so that
// processes and counters can move during a run. FAKE_ROOT_AT_ONCE, where
// set, is that folder for the runs on all CPUs at once, their clock read
// from it too, while the runs alone end on FAKE_ROOT_END or FAKE_ROOT: so
// that the CPUs meet other conditions at once than alone. FAKE_HOST, where
// set, is the machine's host name. FAKE_CPUS, where set ("0,1", "0-3"), are
// the CPUs the process may use, whatever it may really use, so that a
// report names the same CPUs on every machine the test runs on. Arguments
// go to the program.
// On all CPUs at once, each CPU's thread counts FAKE_COUNTS_CPU<K> where
// set ("FAKE_COUNTS_CPU1=8000000"), else FAKE_COUNTS, and its marks lie
// FAKE_LAG_CPU<K> seconds later than the others'. FAKE_START_LOG, where
// set, gets a line as each count starts, "cpu K pinned P": P is how many
// threads had been pinned by then, so that a test sees the barrier hold
// every count until all are. FAKE_PIN_MILLISECONDS, where set, makes
// pinning the I-th of the fake CPUs take I times as long, so that a count
// that did not wait for the others would start before they are pinned.
// The coarse clock's tick is FAKE_TICK_SECONDS (default 0.004).
#include <dlfcn.h>
#include <sched.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/program/program.h"
#include "cli/machine/clocks.h"
#include "cli/machine/run_evidence.h"

namespace {

std::string environment(const char *name, const char *otherwise)
{
    const char *value = std::getenv(name);
    return value ? value : otherwise;
}

// One figure a run from a list in the environment, the last one repeated.
template <class T> class FigureList {
public:
    FigureList(const char *name, const char *otherwise)
    {
        std::istringstream list(environment(name, otherwise));
        for (std::string figure; std::getline(list, figure, ',');)
            figures.push_back(static_cast<T>(std::stod(figure)));
    }
    T next() { return figures[std::min(taken++, figures.size() - 1)]; }

private:
    std::vector<T> figures;
    std::size_t taken = 0;
};

// The figure of a CPU's own variable where it is set, else the common one.
std::string ofCpu(const char *name, int cpu, const char *otherwise)
{
    const std::string own = std::string(name) + "_CPU" + std::to_string(cpu);
    return environment(own.c_str(), environment(name, otherwise).c_str());
}

std::atomic<int> pinnedThreads{0};
// The threads of the run under way: all of them are pinned before its clock
// starts, and none of the next run's until they have all ended.
std::atomic<int> threadsOfTheRun{0};
int pinnedBeforeTheRun = 0;  // by the one thread that starts a run's clock

class FakeEvidence final : public EvidenceReader {
public:
    FakeEvidence(const SystemFiles &files, bool namesProcesses)
        : EvidenceReader(files, namesProcesses),
          atTheEnd(SystemFiles(environment("FAKE_ROOT_END", "")), namesProcesses),
          atOnce(SystemFiles(environment("FAKE_ROOT_AT_ONCE", "")), namesProcesses)
    {
    }

    // The start's files from FAKE_ROOT, the end's from FAKE_ROOT_AT_ONCE or
    // FAKE_ROOT_END.
    MachineSample sampleMachine() const override
    {
        const bool end = sampledStart;
        sampledStart = !sampledStart;
        if (end && endsAtOnce())
            return atOnce.sampleMachine();
        if (end && !environment("FAKE_ROOT_END", "").empty())
            return atTheEnd.sampleMachine();
        return EvidenceReader::sampleMachine();
    }

    RunEvidence between(const Mark &start, const Mark &end, const MachineSample &before,
                        const MachineSample &after) const override
    {
        return endsAtOnce() ? atOnce.between(start, end, before, after)
                            : EvidenceReader::between(start, end, before, after);
    }

    Mark mark() const override
    {
        // The CPU the program pinned the run to; the rest is made up.
        Mark mark;
        mark.cpu = EvidenceReader::mark().cpu;
        mark.wallSeconds = std::stod(ofCpu("FAKE_LAG", mark.cpu, "0"));
        if (ended) {
            mark.wallSeconds += 10;
            mark.cpuSeconds = 10 * shares.next();
        }
        ended = !ended;
        return mark;
    }

private:
    static bool endsAtOnce() { return threadsOfTheRun > 1 && !environment("FAKE_ROOT_AT_ONCE", "").empty(); }

    EvidenceReader atTheEnd, atOnce;
    mutable FigureList<double> shares{"FAKE_CPU_SHARES", "1"};
    mutable bool ended = false;
    mutable bool sampledStart = false;
};

// Its loop may run in several threads at once, a CPU each.
class FakeRunClock final : public RunClock {
public:
    FakeRunClock() : log(environment("FAKE_RUN_LOG", "")), startLog(environment("FAKE_START_LOG", "")) {}

    double startReading() override
    {
        const int pinned = pinnedThreads;
        threadsOfTheRun = pinned - pinnedBeforeTheRun;
        pinnedBeforeTheRun = pinned;
        return 0.5;
    }

    std::int64_t countReadingsBefore(Extended) override
    {
        const int cpu = sched_getcpu();
        int milliseconds = 0;
        std::int64_t count = 0;
        {
            std::lock_guard lock(mutex);
            ++runs;
            if (!log.empty())
                std::ofstream(log, std::ios::app) << runs << std::endl;
            if (!startLog.empty())
                std::ofstream(startLog, std::ios::app) << "cpu " << cpu << " pinned " << pinnedThreads << std::endl;
            count = countsOf(cpu).next();
            milliseconds = this->milliseconds.next();
        }
        const double end = monotonicSeconds() + milliseconds / 1000.0;
        while (monotonicSeconds() < end) {
        }
        return count;
    }

private:
    // A CPU without a list of its own takes the next of the common one.
    FigureList<std::int64_t> &countsOf(int cpu)
    {
        const std::string own = "FAKE_COUNTS_CPU" + std::to_string(cpu);
        const bool ofItsOwn = std::getenv(own.c_str()) != nullptr;
        const int key = ofItsOwn ? cpu : -1;
        auto known = counts.find(key);
        if (known == counts.end())
            known =
                counts.emplace(key, FigureList<std::int64_t>(ofItsOwn ? own.c_str() : "FAKE_COUNTS", "9300000")).first;
        return known->second;
    }

    std::mutex mutex;
    std::map<int, FigureList<std::int64_t>> counts;
    FigureList<int> milliseconds{"FAKE_RUN_MILLISECONDS", "20"};
    const std::string log, startLog;
    std::size_t runs = 0;
};

// The CPUs of FAKE_CPUS, or none where it is not set.
const std::optional<std::vector<int>> &fakeCpus()
{
    static const std::optional<std::vector<int>> cpus = []() -> std::optional<std::vector<int>> {
        const char *listed = std::getenv("FAKE_CPUS");
        if (!listed)
            return std::nullopt;
        std::vector<int> cpus;
        std::istringstream list(listed);
        for (std::string range; std::getline(list, range, ',');) {
            const std::size_t dash = range.find('-');
            const int first = std::stoi(range.substr(0, dash));
            const int last = dash == std::string::npos ? first : std::stoi(range.substr(dash + 1));
            for (int cpu = first; cpu <= last && cpu < CPU_SETSIZE; ++cpu)
                cpus.push_back(cpu);
        }
        return cpus;
    }();
    return cpus;
}

// The fake CPUs a thread may run on: all of them until it is pinned.
std::vector<int> &threadCpus()
{
    thread_local std::vector<int> cpus = *fakeCpus();
    return cpus;
}

template <class Function> Function *libraryFunction(const char *name)
{
    return reinterpret_cast<Function *>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// The program asks the C library which CPUs it may use, pins a run with it
// and asks it where the run ended: with FAKE_CPUS, the fake machine answers.
// Only the fake CPUs are pinned to, so the runs go on where the process may
// really run.
extern "C" int sched_getaffinity(pid_t pid, size_t size, cpu_set_t *set) __THROW
{
    if (!fakeCpus())
        return libraryFunction<int(pid_t, size_t, cpu_set_t *)>("sched_getaffinity")(pid, size, set);
    CPU_ZERO_S(size, set);
    for (const int cpu : threadCpus())
        CPU_SET_S(cpu, size, set);
    return 0;
}

extern "C" int sched_setaffinity(pid_t pid, size_t size, const cpu_set_t *set) __THROW
{
    if (!fakeCpus())
        return libraryFunction<int(pid_t, size_t, const cpu_set_t *)>("sched_setaffinity")(pid, size, set);
    std::vector<int> allowed;
    std::size_t place = 0;
    for (std::size_t i = 0; i < fakeCpus()->size(); ++i)
        if (CPU_ISSET_S((*fakeCpus())[i], size, set)) {
            allowed.push_back((*fakeCpus())[i]);
            place = i;
        }
    if (allowed.empty()) {
        errno = EINVAL;
        return -1;
    }
    // Slow on purpose: the later a CPU comes in the list, the later its
    // thread is pinned.
    const double end = monotonicSeconds() + std::stod(environment("FAKE_PIN_MILLISECONDS", "0")) * place / 1000.0;
    while (monotonicSeconds() < end) {
    }
    threadCpus() = allowed;
    ++pinnedThreads;
    return 0;
}

extern "C" int sched_getcpu() __THROW
{
    if (!fakeCpus())
        return libraryFunction<int()>("sched_getcpu")();
    return threadCpus().empty() ? -1 : threadCpus().front();
}

int main(int argc, char **argv)
{
    MeasureEnvironment fake;
    fake.files = SystemFiles(environment("FAKE_ROOT", "/"));
    fake.makeClock = [] { return std::make_unique<FakeRunClock>(); };
    fake.makeEvidence = [](const SystemFiles &files, bool namesProcesses) {
        return std::make_unique<FakeEvidence>(files, namesProcesses);
    };
    fake.coarseTickSeconds = [] { return std::stod(environment("FAKE_TICK_SECONDS", "0.004")); };
    if (const char *host = std::getenv("FAKE_HOST"))
        fake.hostName = [name = std::string(host)] { return name; };
    return programMain(argc, argv, fake);
}
