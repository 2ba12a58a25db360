#pragma once

#include <optional>
#include <vector>

#include "cli/stats/geometric_mean_ratio.h"
#include "cli/stats/mann_whitney.h"
#include "cli/stats/runs_needed.h"

enum class Verdict { Faster, Slower, NoSignificantDifference, TooFewRuns };

// "faster", "slower", "no_significant_difference", "too_few_runs": the
// codes the reports give.
const char *verdictCode(Verdict verdict);
// "faster", "slower", "no significant difference", "too few runs to
// decide": the verdict in words.
const char *verdictWords(Verdict verdict);

// OTHER's runs against BASE's: how large the difference is (the ratio of
// the geometric means with its interval) and whether it is there at all
// (the Mann–Whitney U test); the verdict needs both.
struct Comparison {
    RunsPerSide runs;
    double alpha = 0.05;

    // U of OTHER: the pairs (other run, base run) where the other run is the
    // faster, a tie counting half; out of runs.base × runs.other.
    double u = 0;
    // Two-sided, as SciPy's mannwhitneyu(other, base, method="auto").
    double pValue = 1;
    TestMethod method = TestMethod::Exact;

    // Geometric mean of OTHER over BASE: 1.032 is 3.2 % faster.
    double ratio = 1;
    // At 1 − alpha; none with fewer than 2 runs a side.
    std::optional<RatioInterval> interval;

    Verdict verdict = Verdict::TooFewRuns;
    // The test finds a difference the interval does not (it holds a ratio
    // of 1), or the reverse, or they point different ways: the verdict is
    // then no significant difference.
    bool testAndIntervalDisagree = false;
    // With TooFewRuns: the fewest runs per side, none fewer than now, that
    // could decide.
    std::optional<RunsPerSide> runsNeeded;

    // With one run a side the test is not taken.
    bool tested() const { return runs.base >= 2 || runs.other >= 2; }
    double ratioPercent() const { return 100 * ratio; }
    double changePercent() const { return 100 * (ratio - 1); }
};

// The figures are MHz, one per run, each positive; neither side may be
// empty, and alpha is in (0, 1). Throws std::invalid_argument otherwise.
Comparison compareRuns(const std::vector<double> &base, const std::vector<double> &other, double alpha = 0.05);
