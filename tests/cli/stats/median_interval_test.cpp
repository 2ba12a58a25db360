/*
 * Checks the distribution-free confidence interval for a median: the ranks that bound it and their
 * coverage are checked against SciPy fixture cases. It also checks the fewest values that allow an
 * interval at a given level, the interval read from unsorted values, and a quantile that
 * interpolates between sorted values. The fixture path is found from this source file's own path,
 * cut at "/cli/".
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "cli/stats/median_interval.h"
#include "cli/stats/order_statistics.h"

namespace {

// Written by tools/median_interval_fixtures.py from SciPy, beside this folder.
const std::string FixturePath =
    std::string(__FILE__).substr(0, std::string(__FILE__).rfind("/cli/")) + "/fixtures/median_interval/cases.json";

using Tree = boost::property_tree::ptree;

}  // namespace

// The fixture holds 1000 cases, and coverage must match within 1e-12.
TEST(MedianInterval, GivesSciPysRanksAndCoverageForEverySize)
{
    Tree fixture;
    ASSERT_NO_THROW(boost::property_tree::read_json(FixturePath, fixture)) << FixturePath;
    const Tree cases = fixture.get_child("cases", Tree());
    ASSERT_EQ(cases.size(), 1000u);
    for (const auto &[key, c] : cases) {
        const std::size_t n = c.get<std::size_t>("n");
        SCOPED_TRACE("n = " + std::to_string(n));
        const auto ranks = medianIntervalRanks(n, 0.95);
        // A null "lower" is read as the text "null" and means no interval exists at that size.
        ASSERT_EQ(ranks.has_value(), c.get<std::string>("lower") != "null");
        if (!ranks)
            continue;
        EXPECT_EQ(ranks->lower, c.get<std::size_t>("lower"));
        EXPECT_EQ(ranks->upper, c.get<std::size_t>("upper"));
        EXPECT_NEAR(ranks->coverage, c.get<double>("coverage"), 1e-12);
    }
}

TEST(MedianInterval, NeedsSixValuesAtNinetyFivePercent)
{
    // Six values are the fewest that allow an interval at 95 %, and eight at 99 %.
    EXPECT_EQ(fewestValuesForMedianInterval(0.95), 6u);
    EXPECT_EQ(fewestValuesForMedianInterval(0.99), 8u);
}

TEST(MedianInterval, TakesTheOrderStatisticsOfTheValuesSorted)
{
    // Nine values: ranks 2 and 8 (coverage 1 − 2·10/512).
    const auto interval = medianInterval(std::vector<double>{9, 1, 8, 2, 7, 3, 6, 4, 5}, 0.95);
    ASSERT_TRUE(interval);
    // Sorted, the values are 1 to 9, so ranks 2 and 8 are the values 2 and 8.
    EXPECT_EQ(interval->low, 2);
    EXPECT_EQ(interval->high, 8);
    EXPECT_DOUBLE_EQ(interval->coverage, 1 - 20.0 / 512);
    // Five values are below the six that 95 % needs, so there is no interval.
    EXPECT_FALSE(medianInterval(std::vector<double>{1, 2, 3, 4, 5}, 0.95));
}

// The position is p·(n−1) in the sorted values. For {1, 2, 3, 4} at 0.25 it is 0.75, giving 1.75.
// {4, 3, 2, 1} at 0.75 gives 3.25, which shows the values are sorted first.
TEST(Quantile, InterpolatesAsNumpyDoes)
{
    struct Case {
        std::vector<double> values;
        double p, expected;
    };
    // numpy.quantile's figures.
    const Case cases[] = {
        {{7}, 0.25, 7},     {{1, 2, 3, 4}, 0.25, 1.75}, {{4, 3, 2, 1}, 0.75, 3.25},
        {{1, 2, 3, 4}, 0, 1}, {{1, 2, 3, 4}, 1, 4},     {{10, 20, 30, 40, 50}, 0.5, 30},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(quantile(c.values, c.p), c.expected);
}
