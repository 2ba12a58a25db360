/*
 * Draws a run's progress line from a thread of its own. runStarted stores the label, the runs
 * still to come and the start time under the mutex, then wakes the thread through an eventfd. The
 * thread redraws through the Console when woken or every RedrawIntervalMilliseconds, until the
 * destructor sets stopping. runEnded empties the label so that nothing more is drawn. The static
 * line() fits the text to the terminal's width.
 */
#include "cli/terminal/terminal_progress.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "cli/machine/clocks.h"
#include "cli/terminal/console.h"
#include "cli/words/shown_width.h"
#include "cli/words/words.h"

namespace {

constexpr int BarWidth = 10;
constexpr int RunSeconds = 10;
constexpr int RedrawIntervalMilliseconds = 500;

// The columns of the terminal on standard error, or 0 when the query fails, which line() takes as
// no limit.
int terminalWidth()
{
    winsize size{};
    return ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

}  // namespace

TerminalProgress::TerminalProgress(Console &console)
    : console(console), wakeFd(eventfd(0, EFD_CLOEXEC)), thread([this] { redrawUntilStopped(); })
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

void TerminalProgress::runStarted(const std::string &runLabel, int followingRuns)
{
    {
        std::lock_guard lock(mutex);
        label = runLabel;
        runsAfter = followingRuns;
        startSeconds = monotonicSeconds();
    }
    wakeThread();
}

void TerminalProgress::runEnded()
{
    // Holding the mutex while wiping keeps the thread from drawing the line again between emptying
    // the label and the wipe.
    std::lock_guard lock(mutex);
    label.clear();
    console.clearProgress();
}

void TerminalProgress::redrawNow()
{
    wakeThread();
}

std::string TerminalProgress::duration(std::int64_t seconds)
{
    if (seconds < 60)
        return filled(words("Progress", "%1 s"), {std::to_string(seconds)});
    if (seconds < 3600)
        return filled(words("Progress", "%1 min %2 s"), {std::to_string(seconds / 60), std::to_string(seconds % 60)});
    // Above an hour the minutes are rounded to the nearest: 7199 s gives (7199 + 30) / 60 = 120
    // minutes, "2 h 0 min".
    const std::int64_t minutes = (seconds + 30) / 60;
    return filled(words("Progress", "%1 h %2 min"), {std::to_string(minutes / 60), std::to_string(minutes % 60)});
}

std::string TerminalProgress::line(const std::string &label, int runsAfter, std::int64_t elapsedMilliseconds, int width)
{
    const std::int64_t elapsed = std::clamp<std::int64_t>(elapsedMilliseconds, 0, RunSeconds * 1000);
    const int seconds = static_cast<int>(elapsed / 1000);
    // The rest of this run rounded up, plus whole runs after it: 4300 ms with 3 runs after gives
    // (10000 - 4300 + 999) / 1000 = 6, plus 30, so 36 s.
    const std::int64_t left = (RunSeconds * 1000 - elapsed + 999) / 1000 + std::int64_t{runsAfter} * RunSeconds;
    const std::string timeLeft = filled(words("Progress", "%1 left"), {duration(left)});
    const std::string elapsedText = duration(seconds) + ", ";
    const auto bar = [&](int barWidth) {
        const int done = seconds * barWidth / RunSeconds;
        return " [" + std::string(done, '#') + std::string(barWidth - done, '.') + "] ";
    };
    // Short of the last column: a line that fills it wraps on some terminals.
    // A narrow terminal gets a shorter bar, then none, then no time taken so
    // far; the time left goes last. Measured in characters, not bytes: a
    // label in Cyrillic takes two bytes a column.
    const std::size_t room = width > 0 ? static_cast<std::size_t>(width - 1) : std::string::npos;
    std::string text = label + bar(BarWidth) + elapsedText + timeLeft;
    if (shownWidth(text) > room) {
        const std::size_t over = shownWidth(text) - room;
        // Three columns over gives a bar of 7 cells; BarWidth or more over drops the bar.
        text = over < static_cast<std::size_t>(BarWidth)
                   ? label + bar(BarWidth - static_cast<int>(over)) + elapsedText + timeLeft
                   : label + " " + elapsedText + timeLeft;
    }
    if (shownWidth(text) > room)
        text = label + " " + timeLeft;
    return cutToWidth(text, room);
}

void TerminalProgress::wakeThread()
{
    const std::uint64_t one = 1;
    // Each write adds 1 to the eventfd's counter, so several wakes before the thread reads it come
    // to one.
    [[maybe_unused]] const ssize_t written = write(wakeFd, &one, sizeof one);
}

void TerminalProgress::redrawUntilStopped()
{
    for (;;) {
        {
            std::lock_guard lock(mutex);
            if (stopping)
                return;
            if (!label.empty())
                console.showProgress(
                    line(label, runsAfter, std::llround((monotonicSeconds() - startSeconds) * 1000), terminalWidth()));
        }
        pollfd wake{wakeFd, POLLIN, 0};
        if (poll(&wake, 1, RedrawIntervalMilliseconds) > 0) {
            std::uint64_t count;
            // Reading resets the counter to zero, so the next poll sleeps again instead of
            // returning at once.
            [[maybe_unused]] const ssize_t read = ::read(wakeFd, &count, sizeof count);
        }
    }
}
