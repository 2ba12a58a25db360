// The result of compare for people: each OTHER against BASE, the ratio
// with its interval, the test, the verdict in words and the caveats.
#include <algorithm>

#include "cli/compare/compared_pair.h"
#include "cli/compare/formats/comparison_format.h"
#include "cli/compare/formats/comparison_words.h"
#include "cli/output/number_text.h"
#include "cli/output/outside_text.h"
#include "cli/words/shown_width.h"
#include "cli/words/words.h"

namespace {

// The caller pads the label. Host and report name go through terminalText, but the figures, which
// this code formats itself, do not.
std::string sideLine(const std::string &label, const ComparedSide &side)
{
    return label +
           filled(words("Compare", "%1, %2, median %3 (%4)"),
                  {terminalText(side.report->host), runsText(side), mhzText(side.medianMhz),
                   terminalText(side.report->name)}) +
           "\n";
}

std::string pairText(const ComparedPair &pair)
{
    const Comparison &c = pair.comparison;
    // The two sides' labels padded alike, by the characters shown.
    std::string base = words("Compare", "base:"), other = words("Compare", "other:");
    // The widths are measured with shownWidth rather than bytes, so translated labels line up. The
    // + 1 leaves at least one space after the longer label: "base:" (5) and "other:" (6) give
    // width 7, so base gets two spaces and other one, and both values start in one column.
    const std::size_t width = std::max(shownWidth(base), shownWidth(other)) + 1;
    base += std::string(width - shownWidth(base), ' ');
    other += std::string(width - shownWidth(other), ' ');
    std::string text = sideLine(base, pair.base) + sideLine(other, pair.other);
    text += filled(words("Compare", "ratio: %1 % (%2 %), %3"),
                   {fixedText(c.ratioPercent(), 2), signedFixedText(c.changePercent(), 2), intervalText(c)}) +
            "\n";
    text += filled(words("Compare", "test: %1"), {testText(c)}) + "\n";
    text += filled(words("Compare", "verdict: %1"), {verdictText(c)}) + "\n";
    // With no caveats the pair ends on a single "caveats: none" line; otherwise each caveat goes
    // on its own line, indented two spaces.
    const std::vector<std::string> caveats = caveatsOf(pair);
    if (caveats.empty())
        return text + words("Compare", "caveats: none") + "\n";
    text += words("Compare", "caveats:") + "\n";
    for (const std::string &caveat : caveats)
        text += "  " + terminalText(caveat) + "\n";
    return text;
}

// The plain-text format, named "text", written to ".txt".
class ComparisonText final : public ComparisonFormat {
public:
    const char *name() const override { return "text"; }
    bool isText() const override { return true; }
    const char *extension() const override { return ".txt"; }

    // The pairs a blank line apart.
    std::string document(const ComparisonResult &result) const override
    {
        // The line naming the figure comes first, then each pair after a blank line.
        std::string text = filled(words("Compare", "figure: %1"), {figureText(result)}) + "\n";
        for (const ComparedPair &pair : result.pairs)
            text += "\n" + pairText(pair);
        return text;
    }
};

}  // namespace

const ComparisonFormat &comparisonTextFormat()
{
    // A function-local static: one instance is built on the first call, and the returned reference
    // stays valid afterwards.
    static const ComparisonText format;
    return format;
}
