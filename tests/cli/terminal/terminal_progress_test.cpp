#include <gtest/gtest.h>

#include "cli/terminal/terminal_progress.h"

TEST(TerminalProgress, LineWithTheTimeLeft)
{
    struct Case {
        const char *label;
        int runsAfter;
        std::int64_t elapsedMilliseconds;
        int width;
        const char *line;
    };
    const Case cases[] = {
        {"run 1/1", 0, 0, 0, "run 1/1 [..........] 0 s, 10 s left"},
        {"run 2/5", 3, 5'400, 80, "run 2/5 [#####.....] 5 s, 35 s left"},
        {"warm-up 1/2", 6, 1'000, 80, "warm-up 1/2 [#.........] 1 s, 1 min 9 s left"},
        {"run 1/1000", 999, 0, 80, "run 1/1000 [..........] 0 s, 2 h 47 min left"},
        {"run 2/5", 3, 99'000, 0, "run 2/5 [##########] 10 s, 30 s left"},
        // One column short of the width, so a narrow terminal never wraps
        // it: the bar gives way first, the time left last.
        {"run 1/1", 0, 0, 30, "run 1/1 [....] 0 s, 10 s left"},
        {"run 2/5", 3, 5'400, 30, "run 2/5 [##..] 5 s, 35 s left"},
        {"run 2/5", 3, 5'400, 24, "run 2/5 5 s, 35 s left"},
        {"run 2/5", 3, 5'400, 20, "run 2/5 35 s left"},
        {"run 2/5", 3, 5'400, 8, "run 2/5"},
        // A label in Cyrillic takes two bytes a character: the width is
        // counted in characters, and a cut never splits one.
        {"прогон 2/5", 3, 5'400, 30, "прогон 2/5 [.] 5 s, 35 s left"},
        {"прогон 2/5", 3, 5'400, 24, "прогон 2/5 35 s left"},
        {"прогон 2/5", 3, 5'400, 5, "прог"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(TerminalProgress::line(c.label, c.runsAfter, c.elapsedMilliseconds, c.width), c.line);
    }
}
