#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "cli/stats/run_comparison.h"

namespace {

// Written by tools/compare_fixtures.py from SciPy, beside this folder.
const std::string FixturePath =
    std::string(__FILE__).substr(0, std::string(__FILE__).rfind("/cli/")) + "/fixtures/compare/cases.json";

constexpr double RelativeTolerance = 1e-9;

using Tree = boost::property_tree::ptree;

std::vector<double> figures(const Tree &array)
{
    std::vector<double> mhz;
    for (const auto &[key, value] : array)
        mhz.push_back(value.get_value<double>());
    return mhz;
}

Tree fixtureCases()
{
    Tree fixture;
    try {
        boost::property_tree::read_json(FixturePath, fixture);
    } catch (const boost::property_tree::json_parser_error &) {
        return {};
    }
    return fixture.get_child("cases", Tree());
}

// JSON's null, which the reader keeps as the text "null".
bool isNull(const Tree &value)
{
    return value.data() == "null";
}

double relativeError(double actual, double expected)
{
    return std::abs(actual - expected) / std::abs(expected);
}

}  // namespace

TEST(RunComparison, GivesSciPysFiguresForEveryFixtureCase)
{
    const Tree cases = fixtureCases();
    ASSERT_FALSE(cases.empty()) << FixturePath;
    double worst = 0;
    const auto expectClose = [&worst](double actual, double expected, const char *what) {
        EXPECT_LE(relativeError(actual, expected), RelativeTolerance)
            << what << ": " << actual << " against " << expected;
        worst = std::max(worst, relativeError(actual, expected));
    };
    for (const auto &[key, c] : cases) {
        SCOPED_TRACE(c.get<std::string>("name"));
        const Comparison comparison = compareRuns(figures(c.get_child("base")), figures(c.get_child("other")));
        EXPECT_EQ(comparison.u, c.get<double>("u"));
        EXPECT_EQ(comparison.method == TestMethod::Exact ? "exact" : "asymptotic", c.get<std::string>("method"));
        expectClose(comparison.pValue, c.get<double>("p"), "p");
        expectClose(comparison.ratio, c.get<double>("ratio"), "ratio");
        const Tree &low = c.get_child("low");
        ASSERT_EQ(comparison.interval.has_value(), !isNull(low));
        if (comparison.interval) {
            expectClose(comparison.interval->low, low.get_value<double>(), "low");
            expectClose(comparison.interval->high, c.get<double>("high"), "high");
        }
    }
    std::printf("worst relative error against SciPy: %.3g\n", worst);
}

namespace {

struct VerdictCase {
    const char *name;
    std::vector<double> base, other;
    double alpha;
    Verdict verdict;
    bool disagree;
    std::optional<RunsPerSide> runsNeeded;
};

const std::vector<double> Ten{2400, 2401, 2402, 2403, 2404, 2405, 2406, 2407, 2408, 2409};
const std::vector<double> TenFaster{2450, 2451, 2452, 2453, 2454, 2455, 2456, 2457, 2458, 2459};

// 2400 to 2429; 2440 to 2463 and six runs of 1000.
const std::vector<double> Thirty = [] {
    std::vector<double> runs;
    for (int i = 0; i < 30; ++i)
        runs.push_back(2400 + i);
    return runs;
}();
const std::vector<double> ThirtyMostlyFaster = [] {
    std::vector<double> runs(6, 1000);
    for (int i = 0; i < 24; ++i)
        runs.push_back(2440 + i);
    return runs;
}();

// The figures of the disagreeing pairs are SciPy's (see each comment), but
// those of the pair that points different ways, which are this program's.
const VerdictCase VerdictCases[] = {
    {"faster", Ten, TenFaster, 0.05, Verdict::Faster, false, std::nullopt},
    {"slower", TenFaster, Ten, 0.05, Verdict::Slower, false, std::nullopt},
    {"no difference", Ten, Ten, 0.05, Verdict::NoSignificantDifference, false, std::nullopt},
    // Most runs faster, one far slower: p = 0.017, the interval 0.927–1.033.
    {"the test alone finds it",
     Ten,
     {2406, 2407, 2408, 2409, 2410, 2411, 2412, 2413, 2414, 1900},
     0.05,
     Verdict::NoSignificantDifference,
     true,
     std::nullopt},
    // The same pair the other way round: the test finds it slower, the
    // interval holds 1.
    {"the test alone finds it slower",
     {2406, 2407, 2408, 2409, 2410, 2411, 2412, 2413, 2414, 1900},
     Ten,
     0.05,
     Verdict::NoSignificantDifference,
     true,
     std::nullopt},
    // p = 0.056 exact, the interval 1.0003–1.0047.
    {"the interval alone finds it",
     {2405, 2406, 2408, 2409, 2415},
     {2411, 2412, 2414, 2417, 2419},
     0.05,
     Verdict::NoSignificantDifference,
     true,
     std::nullopt},
    // Both find it, in opposite directions: most runs faster by rank (U =
    // 720 of 900), a fifth far slower, so that the geometric mean is 15 %
    // lower, the interval about 0.74-0.97.
    {"the test and the interval point different ways", Thirty, ThirtyMostlyFaster, 0.05,
     Verdict::NoSignificantDifference, true, std::nullopt},
    // Exact: 3 against 3 cannot pass p = 0.1, 4 against 4 reaches 0.029.
    {"three a side wholly apart",
     {2400, 2401, 2402},
     {2450, 2451, 2452},
     0.05,
     Verdict::TooFewRuns,
     false,
     RunsPerSide{4, 4}},
    {"one a side", {2400}, {2450}, 0.05, Verdict::TooFewRuns, false, RunsPerSide{4, 4}},
    // 2 against 10 reaches 2/66; a side of one has no interval.
    {"one against ten",
     {2400},
     {2450, 2451, 2452, 2453, 2454, 2455, 2456, 2457, 2458, 2459},
     0.05,
     Verdict::TooFewRuns,
     false,
     RunsPerSide{2, 10}},
    // 3 against 5 reaches 2/56, 2 against 6 only 2/28.
    {"two against five",
     {2400, 2401},
     {2450, 2451, 2452, 2453, 2454},
     0.05,
     Verdict::TooFewRuns,
     false,
     RunsPerSide{3, 5}},
    // At 0.01, 4 against 6 (2/210) and 5 against 5 (2/252) both pass: the
    // more even.
    {"four a side at 0.01",
     {2400, 2401, 2402, 2403},
     {2450, 2451, 2452, 2453},
     0.01,
     Verdict::TooFewRuns,
     false,
     RunsPerSide{5, 5}},
    // With ties the normal approximation is taken; each side all one value
    // narrows it most: 2 a side reach only 0.19, 3 a side 0.047.
    {"two a side, tied", {2400, 2400}, {2450, 2450}, 0.05, Verdict::TooFewRuns, false, RunsPerSide{4, 4}},
    // Ties give the normal approximation p = 0.047, but three a side is too
    // few for the exact test, the only sound one at that size.
    {"three a side, tied", {2400, 2400, 2400}, {2450, 2450, 2450}, 0.05, Verdict::TooFewRuns, false, RunsPerSide{4, 4}},
};

}  // namespace

TEST(RunComparison, VerdictNeedsTheTestAndTheIntervalAndEnoughRuns)
{
    for (const VerdictCase &c : VerdictCases) {
        SCOPED_TRACE(c.name);
        const Comparison comparison = compareRuns(c.base, c.other, c.alpha);
        EXPECT_EQ(comparison.verdict, c.verdict);
        EXPECT_EQ(comparison.testAndIntervalDisagree, c.disagree);
        ASSERT_EQ(comparison.runsNeeded.has_value(), c.runsNeeded.has_value());
        if (c.runsNeeded) {
            EXPECT_EQ(comparison.runsNeeded->base, c.runsNeeded->base);
            EXPECT_EQ(comparison.runsNeeded->other, c.runsNeeded->other);
        }
    }
}

TEST(RunComparison, KeepsTheFiguresOfADisagreement)
{
    const Comparison comparison = compareRuns(Ten, {2406, 2407, 2408, 2409, 2410, 2411, 2412, 2413, 2414, 1900});
    EXPECT_LT(comparison.pValue, 0.05);
    ASSERT_TRUE(comparison.interval);
    EXPECT_LT(comparison.interval->low, 1);
    EXPECT_GT(comparison.interval->high, 1);
}

TEST(RunComparison, GivesTheRatioAndThePercentChange)
{
    const Comparison comparison = compareRuns({2500, 2500}, {2580, 2580});
    EXPECT_DOUBLE_EQ(comparison.ratioPercent(), 103.2);
    EXPECT_NEAR(comparison.changePercent(), 3.2, 1e-12);
}

TEST(RunComparison, RefusesWhatAreNotRuns)
{
    EXPECT_THROW(compareRuns({}, {2400}), std::invalid_argument);
    EXPECT_THROW(compareRuns({2400}, {}), std::invalid_argument);
    EXPECT_THROW(compareRuns({2400, 0}, {2400}), std::invalid_argument);
    EXPECT_THROW(compareRuns({2400}, {-1}), std::invalid_argument);
    EXPECT_THROW(compareRuns({2400}, {NAN}), std::invalid_argument);
    EXPECT_THROW(compareRuns({2400}, {2400}, 0), std::invalid_argument);
    EXPECT_THROW(compareRuns({2400}, {2400}, 1), std::invalid_argument);
}
