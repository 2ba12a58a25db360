// Runs the real clock while the wall clock is stepped an hour back or forward
// in the middle of the run. Meant to run under libfaketime with only the wall
// clock faked, by the offset it re-reads every second from
// FAKETIME_TIMESTAMP_FILE, which holds "+0" when the test starts.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include "core/timed_run.h"

namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

void setWallClockOffset(const std::string &offset)
{
    const char *file = std::getenv("FAKETIME_TIMESTAMP_FILE");
    ASSERT_NE(file, nullptr) << "not started under libfaketime";
    std::ofstream(file, std::ios::trunc) << offset << '\n';
}

double secondsOf(clockid_t clock)
{
    timespec now;
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

double wallClockSeconds()
{
    return secondsOf(CLOCK_REALTIME);
}

// The faked wall clock's lead over the real one, up to a constant: the
// monotonic clock is left alone.
double wallClockLead()
{
    return secondsOf(CLOCK_REALTIME) - secondsOf(CLOCK_MONOTONIC);
}

// Waits until the library has read the offset the file now holds.
bool offsetTakesEffect(double unfakedLead, int offset)
{
    const auto limit = std::chrono::steady_clock::now() + 5s;
    while (std::abs(wallClockLead() - unfakedLead - offset) > 0.5) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

TEST(WallClockStep, ARunLastsTenSecondsWhenTheClockIsSteppedAnHourMidway)
{
    const double unfakedLead = wallClockLead();
    for (const int step : {-3600, +3600}) {
        setWallClockOffset("+0");
        ASSERT_TRUE(offsetTakesEffect(unfakedLead, 0)) << "the wall clock is not faked from the file";

        // A run that the step stalled would otherwise hold the test for an hour.
        std::promise<void> finished;
        std::thread watchdog([ended = finished.get_future()] {
            if (ended.wait_for(30s) == std::future_status::timeout) {
                std::fprintf(stderr, "the run did not end 30 s after it started\n");
                std::_Exit(1);
            }
        });
        std::thread stepper([step] {
            std::this_thread::sleep_for(3s);
            setWallClockOffset((step > 0 ? "+" : "") + std::to_string(step));
        });

        const double wallBefore = wallClockSeconds();
        const auto before = std::chrono::steady_clock::now();
        SystemRunClock clock;
        const TRunResult run = performRun(clock);
        const double lasted = Seconds(std::chrono::steady_clock::now() - before).count();
        const double wallMoved = wallClockSeconds() - wallBefore;
        finished.set_value();
        stepper.join();
        watchdog.join();

        // The step really happened, and the run did not notice it.
        EXPECT_NEAR(wallMoved, lasted + step, 2.0) << "step " << step;
        EXPECT_NEAR(lasted, 10.0, 0.3) << "step " << step;
        EXPECT_GT(run.Iterations, 0);
    }
}

} // namespace
