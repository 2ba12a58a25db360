// Preloaded into the desktop program: holds each run's count at its first
// reading until the test lets it go, so that the test sees the window as it
// stays for the whole count; the run then ends at once.
//
// COUNT_GATE names a folder with a FIFO "go" in it. When the Nth count
// begins, the file "counting.N" appears there, and the count waits for a
// line written to "go". Runs are told apart on the thread that reads the
// clocks: a run's start reads the wall clock and then the coarse monotonic
// clock, and its count reads the coarse monotonic clock next.
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using ClockGetTime = int (*)(clockid_t, timespec *);

ClockGetTime realClockGetTime()
{
    static const auto real = reinterpret_cast<ClockGetTime>(dlsym(RTLD_NEXT, "clock_gettime"));
    return real;
}

enum class Step { Other, WallClockRead, RunStarted };

thread_local Step step = Step::Other;
// Seconds added to the coarse clock: each count that is let go ends as if
// a minute had passed, and the clock never goes back.
time_t skipped = 0;
int counts = 0;

void holdCount()
{
    const char *folder = std::getenv("COUNT_GATE");
    if (!folder)
        return;
    ++counts;
    const std::string marker = std::string(folder) + "/counting." + std::to_string(counts);
    if (FILE *file = std::fopen(marker.c_str(), "w"))
        std::fclose(file);
    // Opening blocks until the test opens the FIFO to write; the count goes
    // on when the test closes it.
    const int go = open((std::string(folder) + "/go").c_str(), O_RDONLY);
    if (go < 0)
        return;
    char buffer[64];
    while (read(go, buffer, sizeof buffer) > 0) {
    }
    close(go);
    skipped += 60;
}

}  // namespace

extern "C" int clock_gettime(clockid_t clock, timespec *time)
{
    const int result = realClockGetTime()(clock, time);
    if (result != 0)
        return result;
    if (clock == CLOCK_REALTIME) {
        step = Step::WallClockRead;
    } else if (clock == CLOCK_MONOTONIC_COARSE) {
        if (step == Step::RunStarted) {
            holdCount();
            step = Step::Other;
        } else {
            step = step == Step::WallClockRead ? Step::RunStarted : Step::Other;
        }
        time->tv_sec += skipped;
    }
    return result;
}
