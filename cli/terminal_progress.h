#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

class Console;

// The progress line of a run, "run 2/5 [#####.....] 5 s", redrawn about
// twice a second by a thread of its own that sleeps in between, so that the
// counting loop does no work for it. The thread sleeps in poll(): a relative
// timeout on the kernel's monotonic clock, which a step of the wall clock
// cannot stretch.
class TerminalProgress {
public:
    TerminalProgress(Console &console, int totalRuns);
    ~TerminalProgress();

    void runStarted(int number);
    void runEnded();

    static std::string line(int number, int totalRuns, std::int64_t elapsedMilliseconds);

private:
    void redrawUntilStopped();
    void wakeThread();

    Console &console;
    const int totalRuns;
    const int wakeFd;
    std::mutex mutex;
    int currentRun = 0;  // 0 between runs
    std::int64_t startNanoseconds = 0;
    bool stopping = false;
    std::thread thread;
};
