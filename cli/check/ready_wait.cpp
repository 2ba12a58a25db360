/*
 * Repeats a look at the machine until it is ready or the limit runs out, with the clock passed in
 * so tests can replace the steady clock and sleep.
 */
#include "cli/check/ready_wait.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "cli/check/readiness.h"

WaitClock systemWaitClock()
{
    return {[] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); },
            [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }};
}

CheckAnswer lookUntilReady(const std::function<CheckAnswer()> &look, double limit, const WaitClock &clock,
                           const std::function<void()> &beforePause)
{
    // The deadline is fixed before the first look, so the looks' own time counts against the
    // limit.
    const double deadline = clock.now() + limit;
    for (;;) {
        CheckAnswer answer = look();
        const double left = deadline - clock.now();
        // A limit of 0 still gives one look; a look ending past the deadline is returned as it is.
        if (readyFor(answer.findings) || left <= 0)
            return answer;
        beforePause();
        // The last pause is cut to what is left, so the final look falls at the deadline.
        clock.pause(std::min(LookInterval, left));
    }
}
