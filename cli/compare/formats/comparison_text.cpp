// The result of compare for people: each OTHER against BASE, the ratio
// with its interval, the test, the verdict in words and the caveats.
#include "cli/compare/compared_pair.h"
#include "cli/compare/formats/comparison_format.h"
#include "cli/report/number_text.h"

namespace {

std::string runsText(const ComparedSide &side)
{
    std::string text = std::to_string(side.mhz.size()) + (side.mhz.size() == 1 ? " run" : " runs");
    if (side.leftOut > 0)
        text += " (" + std::to_string(side.leftOut) + " flagged left out)";
    return text;
}

std::string sideLine(const char *label, const ComparedSide &side)
{
    return std::string(label) + side.report->host + ", " + runsText(side) + ", median " +
           std::to_string(side.medianMhz) + " equivalent MHz (" + side.report->name + ")\n";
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

std::string pairText(const ComparedPair &pair)
{
    const Comparison &c = pair.comparison;
    std::string text = sideLine("base:  ", pair.base) + sideLine("other: ", pair.other);
    text += "ratio: " + fixedText(c.ratioPercent(), 2) + " % (" + signedFixedText(c.changePercent(), 2) + " %), " +
            intervalText(c) + "\n";
    text += "test: " + testText(c) + "\n";
    text += "verdict: " + verdictText(c) + "\n";
    return text + headedList("caveats:", pair.caveats);
}

class ComparisonText final : public ComparisonFormat {
public:
    const char *name() const override { return "text"; }

    // The pairs a blank line apart.
    std::string document(const ComparisonResult &result) const override
    {
        std::string text;
        for (std::size_t i = 0; i < result.pairs.size(); ++i)
            text += (i == 0 ? "" : "\n") + pairText(result.pairs[i]);
        return text;
    }
};

}  // namespace

const ComparisonFormat &comparisonTextFormat()
{
    static const ComparisonText format;
    return format;
}
