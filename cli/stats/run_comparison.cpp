/*
 * Decides whether OTHER's runs are faster or slower than BASE's. compareRuns checks the inputs,
 * then runs the Mann–Whitney test and the geometric-mean ratio interval. It asks canDecide whether
 * the sizes could give a verdict and, when they cannot, asks runsNeeded how many runs would. A
 * verdict is given only when the test and the interval agree. The verdict table maps each Verdict
 * to its report code and words.
 */
#include "cli/stats/run_comparison.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

void requireRuns(const std::vector<double> &mhz, const char *side)
{
    if (mhz.empty())
        throw std::invalid_argument(std::string("no runs in ") + side);
    // The negated comparison also rejects NaN.
    for (double figure : mhz)
        if (!(figure > 0) || !std::isfinite(figure))
            throw std::invalid_argument(std::string("a figure in ") + side + " is not a positive MHz");
}

}  // namespace

Comparison compareRuns(const std::vector<double> &base, const std::vector<double> &other, double alpha)
{
    if (!(alpha > 0 && alpha < 1))
        throw std::invalid_argument("alpha is not between 0 and 1");
    requireRuns(base, "BASE");
    requireRuns(other, "OTHER");

    Comparison comparison;
    comparison.runs = RunsPerSide{base.size(), other.size()};
    comparison.alpha = alpha;
    // OTHER comes first, so U counts pairs where OTHER's MHz is the higher, that is, faster.
    const MannWhitneyResult test = mannWhitneyU(other, base);
    comparison.u = test.u;
    comparison.pValue = test.pValue;
    comparison.method = test.method;
    const GeometricMeanRatio ratio = geometricMeanRatio(base, other, 1 - alpha);
    comparison.ratio = ratio.ratio;
    comparison.interval = ratio.interval;

    // Past this check both sides have 2 or more runs, so the interval dereferenced below is always
    // present.
    if (!canDecide(comparison.runs, alpha)) {
        comparison.verdict = Verdict::TooFewRuns;
        comparison.runsNeeded = runsNeeded(comparison.runs, alpha);
        return comparison;
    }
    const bool testFinds = test.pValue < alpha;
    // U above half of all pairs means OTHER's runs tend to be the higher.
    const bool testSaysFaster = test.u > static_cast<double>(base.size() * other.size()) / 2;
    const bool intervalFaster = ratio.interval->low > 1;
    const bool intervalFinds = intervalFaster || ratio.interval->high < 1;
    // Both must find a difference, and in the same direction.
    if (testFinds && intervalFinds && testSaysFaster == intervalFaster) {
        comparison.verdict = intervalFaster ? Verdict::Faster : Verdict::Slower;
    } else {
        comparison.verdict = Verdict::NoSignificantDifference;
        // Set only when exactly one of the two finds a difference, or both do but point different
        // ways.
        comparison.testAndIntervalDisagree = testFinds || intervalFinds;
    }
    return comparison;
}

namespace {

struct VerdictName {
    Verdict verdict;
    const char *code;
    const char *words;
};

const VerdictName VerdictNames[] = {
    {Verdict::Faster, "faster", "faster"},
    {Verdict::Slower, "slower", "slower"},
    {Verdict::NoSignificantDifference, "no_significant_difference", "no significant difference"},
    {Verdict::TooFewRuns, "too_few_runs", "too few runs to decide"},
};

const VerdictName &nameOf(Verdict verdict)
{
    for (const VerdictName &name : VerdictNames)
        if (name.verdict == verdict)
            return name;
    // Reached only for a Verdict value missing from the table.
    throw std::invalid_argument("not a verdict");
}

}  // namespace

const char *verdictCode(Verdict verdict)
{
    return nameOf(verdict).code;
}

const char *verdictWords(Verdict verdict)
{
    return nameOf(verdict).words;
}
