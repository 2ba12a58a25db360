// Start-up time to the first painted frame and peak resident memory of the
// program against a minimal Qt window of the same size, started in turns
// under the same X server. Usage: startup_bench <probe.so> <program> <minimal> [runs]
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

// Returns CLOCK_MONOTONIC as nanoseconds; measure subtracts it from the number read from the
// marker file, so both must be on this clock.
long long monotonicNs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Returns VmHWM, the kernel's high-water mark of resident memory in kB, parsed after the
// six-character prefix; -1 when the status file or that line is missing.
long peakRssKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

struct Sample {
    double firstFrameMs;
    long peakKiB;
};

// Forks and execs the program with the probe preloaded and the marker path in its environment. It
// polls the marker up to 10,000 times with 1 ms sleeps, reads peak memory, then terminates and
// reaps the child. Returns false when no nonzero number ever appeared.
bool measure(const char *probe, const char *program, Sample &sample)
{
    const std::string marker = "/tmp/first_frame." + std::to_string(getpid());
    // A stale marker from an earlier run would otherwise be read as this run's frame.
    std::remove(marker.c_str());
    // Taken before fork, so fork and exec time count towards start-up.
    const long long start = monotonicNs();
    const pid_t child = fork();
    if (child == 0) {
        setenv("LD_PRELOAD", probe, 1);
        setenv("FIRST_FRAME_FILE", marker.c_str(), 1);
        execl(program, program, static_cast<char *>(nullptr));
        // Reached only when execl fails; _exit skips the parent's atexit handlers and stdio
        // buffers copied into the child.
        _exit(127);
    }
    long long frame = 0;
    // A missing file or unparsable content leaves frame at 0, which the loop treats as not painted
    // yet.
    for (int tries = 0; tries < 10'000 && frame == 0; ++tries) {
        std::ifstream file(marker);
        if (!(file >> frame))
            frame = 0;
        if (frame == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Let start-up settle before reading the high-water mark.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Read before kill and waitpid, while the child's /proc entry still exists.
    sample.peakKiB = peakRssKiB(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::remove(marker.c_str());
    // Without a frame this value means nothing; main stops on the false return before using it.
    sample.firstFrameMs = static_cast<double>(frame - start) / 1e6;
    return frame != 0;
}

// Sorts a copy; of an even count it returns the upper middle value, e.g. four values give index 2.
template <class T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <probe.so> <program> <minimal> [runs]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 4 ? std::atoi(argv[4]) : 7;
    std::vector<double> programMs, minimalMs;
    std::vector<long> programKiB, minimalKiB;
    for (int run = 0; run < runs; ++run) {
        for (int turn = 0; turn < 2; ++turn) {
            // Alternates the order: run 0 starts the program first, run 1 the minimal window
            // first, so each goes first in about half the runs.
            const bool programTurn = (run + turn) % 2 == 0;
            Sample sample{};
            if (!measure(argv[1], programTurn ? argv[2] : argv[3], sample)) {
                std::fprintf(stderr, "no frame painted by %s\n", programTurn ? argv[2] : argv[3]);
                return 1;
            }
            (programTurn ? programMs : minimalMs).push_back(sample.firstFrameMs);
            (programTurn ? programKiB : minimalKiB).push_back(sample.peakKiB);
        }
    }
    const double pMs = median(programMs), mMs = median(minimalMs);
    const long pKiB = median(programKiB), mKiB = median(minimalKiB);
    std::printf("%-52s %12s %12s %8s\n", ("start-up, median of " + std::to_string(runs) + " runs each").c_str(),
                "program", "minimal", "ratio");
    // Ratios above 1 mean the program is slower; e.g. 230 ms against 200 ms gives 1.15, exactly
    // the goal.
    std::printf("%-52s %12.1f %12.1f %8.2f\n", "ms to first painted frame (goal ratio <= 1.15)", pMs, mMs, pMs / mMs);
    std::printf("%-52s %12ld %12ld %8.2f\n", "peak RSS, KiB (goal ratio <= 1.15)", pKiB, mKiB,
                static_cast<double>(pKiB) / static_cast<double>(mKiB));
    return 0;
}
