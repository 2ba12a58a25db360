#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

class Console;

// The progress line of a run, "run 2/5 [#####.....] 5 s, 35 s left",
// redrawn about twice a second by a thread of its own that sleeps in
// between, so that the counting loop does no work for it, and at once when
// the terminal is resized. The thread sleeps in poll(): a relative timeout
// on the kernel's monotonic clock, which a step of the wall clock cannot
// stretch.
class TerminalProgress {
public:
    explicit TerminalProgress(Console &console);
    ~TerminalProgress();

    // label: "run 2/5"; runsAfter: how many runs follow this one.
    void runStarted(const std::string &label, int runsAfter);
    void runEnded();
    void redrawNow();

    // The line, cut to the terminal's width (0: unknown, nothing cut).
    static std::string line(const std::string &label, int runsAfter, std::int64_t elapsedMilliseconds, int width = 0);
    // "35 s", "4 min 10 s", "2 h 47 min", in the reader's language.
    static std::string duration(std::int64_t seconds);

private:
    void redrawUntilStopped();
    void wakeThread();

    Console &console;
    const int wakeFd;
    std::mutex mutex;
    std::string label;  // empty between runs
    int runsAfter = 0;
    double startSeconds = 0;
    bool stopping = false;
    std::thread thread;
};
