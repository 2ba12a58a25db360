/*
 * Drives lookUntilReady with a scripted machine whose only clock is a number. Each look takes one
 * second, and each pause moves the clock by the seconds it is given. Every look start and every
 * pause is counted, so each case can state the exact second its looks began.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cli/check/ready_wait.h"

namespace {

// A clock that moves only when paused, and looks of a second each, ready
// from the given look on (never, where it is 0).
struct Scripted {
    double now = 0;
    std::vector<double> lookStarts;
    int pauses = 0;
    int readyFromLook = 0;

    CheckAnswer look()
    {
        lookStarts.push_back(now);
        CheckAnswer answer;
        answer.look.cpu = static_cast<int>(lookStarts.size());  // tells the looks apart
        if (readyFromLook == 0 || static_cast<int>(lookStarts.size()) < readyFromLook)
            answer.findings.push_back({"governor", "powersave", "powersave", true});
        now += 1;
        return answer;
    }

    CheckAnswer wait(double limit)
    {
        const WaitClock clock{[this] { return now; }, [this](double seconds) { now += seconds; }};
        return lookUntilReady([this] { return look(); }, limit, clock, [this] { ++pauses; });
    }
};

struct Case {
    const char *what;
    int readyFromLook;
    double limit;
    std::vector<double> lookStarts;
    bool ready;
};

// The looks start at 0, 6 and 12 because each is one second of looking followed by a five-second
// pause. With a limit of 8, the pause after the look at 6 is cut to 1 s, so the last look starts
// at 8.
const Case Cases[] = {
    {"ready at once", 1, 300, {0}, true},
    {"ready at once, no wait", 1, 0, {0}, true},
    {"ready at the third look", 3, 300, {0, 6, 12}, true},
    {"never ready, no wait", 0, 0, {0}, false},
    {"never ready: the last look at the deadline", 0, 12, {0, 6, 12}, false},
    {"never ready: the pause cut at the deadline", 0, 8, {0, 6, 8}, false},
    {"ready only after the deadline", 4, 12, {0, 6, 12}, false},
};

TEST(LookUntilReady, LooksEveryFiveSecondsUntilReadyOrTheDeadline)
{
    for (const Case &c : Cases) {
        SCOPED_TRACE(c.what);
        Scripted machine;
        machine.readyFromLook = c.readyFromLook;
        const CheckAnswer answer = machine.wait(c.limit);
        EXPECT_EQ(machine.lookStarts, c.lookStarts);
        EXPECT_EQ(answer.findings.empty(), c.ready);
        // The answer returned is the last look's, and each look but the last is followed by
        // exactly one pause.
        EXPECT_EQ(answer.look.cpu, static_cast<int>(machine.lookStarts.size())) << "the last look's answer";
        EXPECT_EQ(machine.pauses, static_cast<int>(machine.lookStarts.size()) - 1);
    }
}

}  // namespace
