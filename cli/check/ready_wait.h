#pragma once

#include <functional>

#include "cli/check/formats/check_format.h"

// The time check --wait keeps: the monotonic clock in seconds and a pause,
// or a test's stand-ins for them.
struct WaitClock {
    std::function<double()> now;
    std::function<void(double seconds)> pause;
};

WaitClock systemWaitClock();

// The pause between two looks: a process in the way or a load average
// takes seconds to go, and a look costs a second of the machine.
constexpr double LookInterval = 5;
// The longest --wait, in seconds: a day.
constexpr int MaxWaitSeconds = 86400;

// Looks at the machine until a look finds it ready or `limit` seconds have
// passed, with a last look at the deadline; the last look's answer.
// beforePause is called before each pause.
CheckAnswer lookUntilReady(const std::function<CheckAnswer()> &look, double limit, const WaitClock &clock,
                           const std::function<void()> &beforePause);
