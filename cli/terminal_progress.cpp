/*
 * Draws the progress line of a run out of a fixed total from a thread of its own. runStarted
 * stores the run's number and a monotonic start time under the mutex, then wakes the thread
 * through an eventfd. The thread redraws through the Console when woken or every half second,
 * until the destructor sets stopping and joins it. A currentRun of 0 stops the drawing.
 */
#include "cli/terminal_progress.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "cli/console.h"

namespace {

constexpr int BarWidth = 10;
constexpr int RunSeconds = 10;
constexpr int RedrawIntervalMilliseconds = 500;

std::int64_t monotonicNanoseconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    // CLOCK_MONOTONIC counts from an unspecified start, so only differences mean anything; steps
    // of the wall clock do not move it.
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace

TerminalProgress::TerminalProgress(Console &console, int totalRuns)
    : console(console), totalRuns(totalRuns), wakeFd(eventfd(0, EFD_CLOEXEC)),
      thread([this] { redrawUntilStopped(); })
{
}

TerminalProgress::~TerminalProgress()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wakeThread();
    thread.join();
    close(wakeFd);
}

void TerminalProgress::runStarted(int number)
{
    {
        std::lock_guard lock(mutex);
        currentRun = number;
        startNanoseconds = monotonicNanoseconds();
    }
    wakeThread();
}

void TerminalProgress::runEnded()
{
    std::lock_guard lock(mutex);
    currentRun = 0;
    // Wiping under the mutex keeps the thread from redrawing between the reset and the wipe.
    console.clearProgress();
}

std::string TerminalProgress::line(int number, int totalRuns, std::int64_t elapsedMilliseconds)
{
    // Whole seconds, clamped to the run's length: 4700 ms shows 4 s and fills 4 * 10 / 10 = 4
    // cells; past 10 s the bar stays full.
    const int seconds = static_cast<int>(std::clamp<std::int64_t>(elapsedMilliseconds / 1000, 0, RunSeconds));
    const int filled = seconds * BarWidth / RunSeconds;
    return "run " + std::to_string(number) + "/" + std::to_string(totalRuns) + " [" + std::string(filled, '#') +
           std::string(BarWidth - filled, '.') + "] " + std::to_string(seconds) + " s";
}

void TerminalProgress::wakeThread()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wakeFd, &one, sizeof one);
}

void TerminalProgress::redrawUntilStopped()
{
    for (;;) {
        {
            std::lock_guard lock(mutex);
            if (stopping)
                return;
            if (currentRun != 0)
                console.showProgress(line(currentRun, totalRuns, (monotonicNanoseconds() - startNanoseconds) / 1'000'000));
        }
        pollfd wake{wakeFd, POLLIN, 0};
        // Woken early, the thread drains the eventfd's counter so that the next poll sleeps again.
        if (poll(&wake, 1, RedrawIntervalMilliseconds) > 0) {
            std::uint64_t count;
            [[maybe_unused]] const ssize_t read = ::read(wakeFd, &count, sizeof count);
        }
    }
}
