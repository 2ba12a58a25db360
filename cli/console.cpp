/*
 * Serialises every write to the terminal behind one mutex, so that output, warnings and a
 * transient progress line on stderr never interleave between threads. The progress line is
 * remembered only by its width. Every other write first wipes it with wipeProgress, which expects
 * the mutex to be held already.
 */
#include "cli/console.h"

#include <cstdio>
#include <unistd.h>

void Console::printLine(const std::string &line)
{
    std::lock_guard lock(mutex);
    wipeProgress();
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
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
    std::fprintf(stderr, "%s\n", line.c_str());
}

void Console::showProgress(const std::string &line)
{
    std::lock_guard lock(mutex);
    // The carriage return rewrites the same row, and the spaces cover whatever a longer previous
    // line left behind: a width of 10 followed by "ab" gets 8 spaces.
    std::string text = "\r" + line;
    if (line.size() < progressWidth)
        text.append(progressWidth - line.size(), ' ');
    std::fputs(text.c_str(), stderr);
    progressWidth = line.size();
}

void Console::clearProgress()
{
    std::lock_guard lock(mutex);
    wipeProgress();
}

void Console::exitNow(int code)
{
    // The lock is taken and never released, so no other thread can write after the wipe; _exit
    // skips stdio's own flushing, hence the explicit flush before it.
    mutex.lock();
    wipeProgress();
    std::fflush(stdout);
    _exit(code);
}

bool Console::outputFailed()
{
    std::lock_guard lock(mutex);
    return std::fflush(stdout) != 0 || std::ferror(stdout);
}

void Console::wipeProgress()
{
    if (progressWidth == 0)
        return;
    std::fprintf(stderr, "\r%*s\r", static_cast<int>(progressWidth), "");
    progressWidth = 0;
}
