// Runs the real clock while the wall clock is stepped an hour back or forward
// in the middle of the run. Meant to run under libfaketime with only the wall
// clock faked, through the offset it reads from WALL_CLOCK_OFFSET_FILE
// (FAKETIME_TIMESTAMP_FILE, re-read every second).
#include <gtest/gtest.h>

#include <chrono>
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

double wallClockSeconds()
{
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

TEST(WallClockStep, ARunLastsTenSecondsWhenTheClockIsSteppedAnHourMidway)
{
    for (const int step : {-3600, +3600}) {
        setWallClockOffset("+0");
        std::this_thread::sleep_for(1500ms);  // the offset is re-read every second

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
