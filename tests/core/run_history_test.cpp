/*
 * Checks RunHistory. startWith drops all earlier entries, and entries are numbered from 1. append
 * returns the new entry's number, or 0 once RunCapacity entries are stored. averageMhz goes on
 * counting runs past that capacity.
 */
#include <gtest/gtest.h>

#include "core/run_history.h"

namespace {

TEST(RunHistory, StartsWithTheFirstRunAlone)
{
    RunHistory history;
    history.startWith({9'300'000, 750});
    history.append({9'312'400, 751});
    // This second startWith discards both earlier entries, so the count and the average reflect
    // only this run.
    history.startWith({12'400, 1});
    EXPECT_EQ(history.count(), 1);
    EXPECT_EQ(history.entry(1).Iterations, 12'400);
    EXPECT_EQ(history.averageMhz(), 1);
}

TEST(RunHistory, AveragesEveryEntryIncludingTheFirst)
{
    RunHistory history;
    history.startWith({0, 750});
    EXPECT_EQ(history.append({0, 751}), 2);
    EXPECT_EQ(history.averageMhz(), 750);  // 750.5 goes to even
    EXPECT_EQ(history.append({0, 754}), 3);
    EXPECT_EQ(history.averageMhz(), 752);  // 751.67
}

TEST(RunHistory, StoresFiftyEntriesAndThenOnlyCounts)
{
    RunHistory history;
    history.startWith({1, 100});
    for (int entry = 2; entry <= RunCapacity; ++entry)
        EXPECT_EQ(history.append({entry, 100}), entry);
    EXPECT_EQ(history.count(), RunCapacity);
    EXPECT_EQ(history.entry(RunCapacity).Iterations, RunCapacity);

    // Well past the capacity, and past what an 8-bit count could hold.
    for (int run = 0; run < 300; ++run)
        EXPECT_EQ(history.append({0, 400}), 0);
    EXPECT_EQ(history.count(), RunCapacity);
    // Appends past capacity leave the stored entries untouched.
    EXPECT_EQ(history.entry(1).Mhz, 100);
    // (50 * 100 + 300 * 400) / 350 = 357.14
    EXPECT_EQ(history.averageMhz(), 357);
}

} // namespace
