#include "cli/terminal/console.h"

#include <cstdio>
#include <limits>
#include <sys/ioctl.h>
#include <unistd.h>

#include "cli/output/wrapped_text.h"
#include "cli/words/shown_width.h"

std::size_t textWidthOf(int descriptor)
{
    winsize size{};
    // Off a terminal a line stays whole: scripts read the messages a line
    // each.
    if (!isatty(descriptor))
        return std::numeric_limits<std::size_t>::max();
    if (ioctl(descriptor, TIOCGWINSZ, &size) != 0 || size.ws_col == 0)
        return DefaultTextWidth;
    return size.ws_col;
}

void Console::printLine(const std::string &line)
{
    std::lock_guard lock(mutex);
    wipeProgress();
    std::fputs(wrappedText(line, textWidthOf(STDOUT_FILENO)).c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Console::printText(const std::string &text)
{
    printDocument(wrappedText(text, textWidthOf(STDOUT_FILENO)));
}

void Console::printDocument(const std::string &text)
{
    std::lock_guard lock(mutex);
    wipeProgress();
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void Console::warn(const std::string &line)
{
    std::lock_guard lock(mutex);
    wipeProgress();
    std::fprintf(stderr, "%s\n", wrappedText(line, textWidthOf(STDERR_FILENO)).c_str());
}

void Console::showProgress(const std::string &line)
{
    std::lock_guard lock(mutex);
    // Back over the columns of the line before, never to the line's start:
    // what another program left on the line (`| head -c1`, a prompt) stays.
    // Erasing to the end of the line rather than padding it: padding to the
    // old width would wrap on a terminal that was just made narrower.
    std::fputs((std::string(progressColumns, '\b') + line + "\033[K").c_str(), stderr);
    progressColumns = shownWidth(line);
}

void Console::clearProgress()
{
    std::lock_guard lock(mutex);
    wipeProgress();
}

void Console::exitNow(int code)
{
    // Held to the end: nothing else is written after it.
    if (mutex.try_lock_for(WriteGrace)) {
        wipeProgress();
        std::fflush(stdout);
    }
    _exit(code);
}

void Console::outputClosedAtStart()
{
    std::lock_guard lock(mutex);
    outputClosed = true;
}

bool Console::outputFailed()
{
    std::lock_guard lock(mutex);
    return std::fflush(stdout) != 0 || std::ferror(stdout) || outputClosed;
}

void Console::wipeProgress()
{
    if (progressColumns == 0)
        return;
    std::fputs((std::string(progressColumns, '\b') + "\033[K").c_str(), stderr);
    progressColumns = 0;
}
