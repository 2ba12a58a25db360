#include "cli/compare/formats/comparison_words.h"

#include "cli/report/number_text.h"

std::string runsText(const ComparedSide &side)
{
    std::string text = std::to_string(side.mhz.size()) + (side.mhz.size() == 1 ? " run" : " runs");
    if (side.leftOut > 0)
        text += " (" + std::to_string(side.leftOut) + " flagged left out)";
    return text;
}

std::string verdictText(const Comparison &comparison)
{
    std::string text = verdictWords(comparison.verdict);
    if (comparison.verdict == Verdict::NoSignificantDifference && comparison.testAndIntervalDisagree)
        text += " (the test and the interval disagree)";
    if (comparison.verdict == Verdict::TooFewRuns)
        text += " with " + std::to_string(comparison.runs.base) + " and " + std::to_string(comparison.runs.other) +
                " runs: " + std::to_string(comparison.runsNeeded->base) + " and " +
                std::to_string(comparison.runsNeeded->other) + " runs are needed";
    return text;
}

std::string intervalText(const Comparison &c)
{
    if (!c.interval)
        return "no interval with fewer than 2 runs a side";
    return fixedText(100 * (1 - c.alpha), 0) + " % interval " + fixedText(100 * c.interval->low, 2) + " % to " +
           fixedText(100 * c.interval->high, 2) + " %";
}

std::string testText(const Comparison &c)
{
    if (!c.tested())
        return "none with one run a side";
    return "Mann-Whitney U = " + significantText(c.u, 6) + ", p = " + significantText(c.pValue, 3) +
           (c.method == TestMethod::Exact ? " (exact)" : " (normal approximation)");
}
