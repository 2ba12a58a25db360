// The result of compare for people: each OTHER against BASE, the ratio
// with its interval, the test, the verdict in words and the caveats.
#include "cli/compare/compared_pair.h"
#include "cli/compare/formats/comparison_format.h"
#include "cli/compare/formats/comparison_words.h"
#include "cli/report/number_text.h"

namespace {

std::string sideLine(const char *label, const ComparedSide &side)
{
    return std::string(label) + side.report->host + ", " + runsText(side) + ", median " +
           std::to_string(side.medianMhz) + " equivalent MHz (" + side.report->name + ")\n";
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
    const char *extension() const override { return ".txt"; }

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
