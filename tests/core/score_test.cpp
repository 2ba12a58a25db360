/*
 * Checks the hardware scoreMhz and averageMhz against the tables in known_figures.h, which the
 * soft model's tests must also meet.
 */
#include <gtest/gtest.h>

#include "core/score.h"
#include "known_figures.h"

namespace {

TEST(Score, FollowsTheExtendedSequenceWithTiesToEven)
{
    for (const ScoreCase &c : KnownScores)
        EXPECT_EQ(scoreMhz(c.iterations), c.mhz) << "iterations " << c.iterations;
}

TEST(Average, RoundsTiesToEven)
{
    for (const AverageCase &c : KnownAverages)
        EXPECT_EQ(averageMhz(c.sum, c.count), c.average) << c.sum << " / " << c.count;
}

} // namespace
