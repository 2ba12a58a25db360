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
// processes and counters can move during a run. FAKE_HOST, where set, is
// the machine's host name. Arguments go to the program.
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/program/program.h"
#include "cli/machine/run_evidence.h"

namespace {

std::string environment(const char *name, const char *otherwise)
{
    const char *value = std::getenv(name);
    return value ? value : otherwise;
}

double monotonicSeconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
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

class FakeEvidence final : public EvidenceReader {
public:
    FakeEvidence(const SystemFiles &files, bool namesProcesses)
        : EvidenceReader(files, namesProcesses), atTheEnd(SystemFiles(environment("FAKE_ROOT_END", "")), namesProcesses)
    {
    }

    // The start's files from FAKE_ROOT, the end's from FAKE_ROOT_END.
    MachineSample sampleMachine() const override
    {
        const bool end = sampledStart && !environment("FAKE_ROOT_END", "").empty();
        sampledStart = !sampledStart;
        return end ? atTheEnd.sampleMachine() : EvidenceReader::sampleMachine();
    }

    Mark mark() const override
    {
        // The real CPU, where the program pinned the run; the rest is made up.
        Mark mark;
        mark.cpu = EvidenceReader::mark().cpu;
        if (ended) {
            mark.wallSeconds = 10;
            mark.cpuSeconds = 10 * shares.next();
        }
        ended = !ended;
        return mark;
    }

private:
    EvidenceReader atTheEnd;
    mutable FigureList<double> shares{"FAKE_CPU_SHARES", "1"};
    mutable bool ended = false;
    mutable bool sampledStart = false;
};

class FakeRunClock final : public RunClock {
public:
    FakeRunClock() { log = environment("FAKE_RUN_LOG", ""); }

    double startReading() override { return 0.5; }

    std::int64_t countReadingsBefore(Extended) override
    {
        ++runs;
        if (!log.empty())
            std::ofstream(log, std::ios::app) << runs << std::endl;
        const double end = monotonicSeconds() + milliseconds.next() / 1000.0;
        while (monotonicSeconds() < end) {
        }
        return counts.next();
    }

private:
    FigureList<std::int64_t> counts{"FAKE_COUNTS", "9300000"};
    FigureList<int> milliseconds{"FAKE_RUN_MILLISECONDS", "20"};
    std::string log;
    std::size_t runs = 0;
};

}  // namespace

int main(int argc, char **argv)
{
    MeasureEnvironment fake;
    fake.files = SystemFiles(environment("FAKE_ROOT", "/"));
    fake.makeClock = [] { return std::make_unique<FakeRunClock>(); };
    fake.makeEvidence = [](const SystemFiles &files, bool namesProcesses) {
        return std::make_unique<FakeEvidence>(files, namesProcesses);
    };
    if (const char *host = std::getenv("FAKE_HOST"))
        fake.hostName = [name = std::string(host)] { return name; };
    return programMain(argc, argv, fake);
}
