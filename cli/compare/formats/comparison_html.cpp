// The result of compare as one HTML file that stands alone: each OTHER's
// change against BASE with its interval on a percentage axis, both sides'
// runs side by side, and the test, verdict and caveats in words.
#include <algorithm>
#include <cmath>

#include "cli/compare/compared_pair.h"
#include "cli/compare/formats/comparison_format.h"
#include "cli/compare/formats/comparison_markup.h"
#include "cli/compare/formats/comparison_words.h"
#include "cli/measurement/run_flags.h"
#include "cli/output/html/distribution_chart.h"
#include "cli/output/html/html_page.h"
#include "cli/output/html/html_text.h"
#include "cli/output/html/svg_chart.h"
#include "cli/output/number_text.h"
#include "cli/stats/median_interval.h"
#include "cli/words/words.h"

namespace {

// Width is the chart's width and RowHeight the vertical space each pair's row takes, both in the
// SVG's units.
constexpr double Width = 720, RowHeight = 30;

// The change in percent, where a ratio is given.
double percentOf(double ratio)
{
    // Worked through: a ratio of 1.05 gives +5 and a ratio of 0.97 gives -3, so 0 means no change.
    return 100 * (ratio - 1);
}

// Draws every pair as one row on a shared percentage axis: its change as a mark, its interval as a
// line, and its verdict to the right. The same figures follow in a table.
std::string ratioFigure(const ComparisonResult &result)
{
    const double band = PromisedSpreadPercent;
    double low = -band, high = band;
    // The axis spans at least the promised band on both sides of zero. It widens to take every
    // change and every interval end, so no pair's mark or interval falls outside the plot.
    for (const ComparedPair &pair : result.pairs) {
        const Comparison &c = pair.comparison;
        low = std::min(low, c.changePercent());
        high = std::max(high, c.changePercent());
        if (c.interval) {
            low = std::min(low, percentOf(c.interval->low));
            high = std::max(high, percentOf(c.interval->high));
        }
    }
    const std::string description =
        filled(words("Compare", "Each OTHER's geometric mean against BASE's, as a change in percent with its 95 % "
                                "interval; the line marks no change, the band ±%1 %, the spread the program promises."),
               {fixedText(band, 0)});
    // The height grows by one row for each pair. For example, three pairs give 12 + 3 × 30 + 44 =
    // 146.
    const double height = 12 + RowHeight * static_cast<double>(result.pairs.size()) + 44;
    SvgChart chart("ratio-chart", Width, height, {72, 12, 190, 44}, words("Compare", "The change against BASE"),
                   description);
    // The scale maps the ticks' own range, which can reach past low and high, onto the plot less
    // an inset of 8 at each end. This keeps marks at the extremes off the frame.
    const Ticks ticks = roundTicks(low, high, 7);
    const double inset = 8;
    const Scale x{ticks.first, ticks.last(), chart.plotLeft() + inset, chart.plotRight() - inset};
    chart.add(
        svgRect(x.at(-band), chart.plotTop(), x.at(band) - x.at(-band), chart.plotBottom() - chart.plotTop(), "band"));
    TickMarks marks;
    // Only values above half a step get a plus sign, so a zero tick with a tiny rounding error
    // stays unsigned.
    for (const auto &[value, label] : tickMarks(ticks))
        marks.emplace_back(value, (value > ticks.step / 2 ? "+" : "") + label + " %");
    chart.bottomAxis(x, marks, words("Compare", "change of OTHER against BASE"));
    chart.add(svgLine(x.at(0), chart.plotTop(), x.at(0), chart.plotBottom(), "zero"));
    for (std::size_t i = 0; i < result.pairs.size(); ++i) {
        const Comparison &c = result.pairs[i].comparison;
        // Row i's centre lies half a row below its top edge. The labels at either side are placed
        // 4 lower, on that centre line.
        const double middle = chart.plotTop() + RowHeight * (static_cast<double>(i) + 0.5);
        chart.text(chart.plotLeft() - 8, middle + 4, otherNumber(i + 1), "end", "label");
        if (c.interval)
            chart.add(svgLine(x.at(percentOf(c.interval->low)), middle, x.at(percentOf(c.interval->high)), middle,
                              "interval"));
        const std::string tip = result.pairs[i].other.report->name + ": " + signedFixedText(c.changePercent(), 2) +
                                " %, " + intervalText(c) + ", " + shownVerdict(c.verdict);
        // A slower verdict is drawn as a diamond and every other verdict as a circle. The tip
        // repeats the name, signed change, interval and verdict for hovering.
        chart.add(c.verdict == Verdict::Slower ? diamondMark(x.at(c.changePercent()), middle, 4.5, "ratio slower", tip)
                                               : circleMark(x.at(c.changePercent()), middle, 4.5, "ratio", tip));
        chart.text(chart.plotRight() + 8, middle + 4, shownVerdict(c.verdict), "start", "label");
    }

    MarkupTable table = changesTable(result);
    table.caption = words("Compare", "The same figures");
    return "<figure>" + chart.svg() + "<div class=\"numbers wide scroll\">" + htmlTable(table) + "</div>" +
           element("figcaption", description) + "</figure>\n";
}

// Gives one side's runs to the distribution chart, each with a tooltip of its MHz rounded to a
// whole number. The median interval is attached only when medianInterval at 95 % yields one.
LabelledSample sampleOf(const std::string &label, const ComparedSide &side)
{
    LabelledSample sample;
    sample.label = label;
    sample.figures = side.mhz;
    for (const double mhz : side.mhz)
        sample.tooltips.push_back(mhzText(std::llround(mhz)));
    if (const auto interval = medianInterval(side.mhz, 0.95))
        sample.medianInterval = std::pair(interval->low, interval->high);
    return sample;
}

// Builds one pair's section in this order: its heading, the verdict, the pair's table, the caveats
// (or a line saying there are none), then both sides' runs as a distribution chart.
std::string pairSection(const ComparedPair &pair, std::size_t number)
{
    const Comparison &c = pair.comparison;
    std::string html = element("h2", filled(words("Compare", "OTHER %1: %2 against %3"),
                                            {std::to_string(number), pair.other.report->name, pair.base.report->name}));
    // The words escaped, then the verdict put in with its markup.
    html += "<p class=\"verdict\">" +
            filled(escapedHtml(words("Compare", "Verdict: %1.")),
                   {"<strong>" + escapedHtml(verdictText(c)) + "</strong>"}) +
            "</p>\n";
    html += htmlTable(pairTable(pair));
    html += element("h3", words("Compare", "Caveats")) +
            itemList(caveatsOf(pair), words("Compare", "None: the conditions that change the figure agree."));
    html += distributionFigure(
        {sampleOf(baseLabel(pair.base), pair.base), sampleOf(otherLabel(pair.other), pair.other)},
        words("Compare", "Both sides' runs"),
        words("Compare", "The runs that take part on each side as points, with a box of their quartiles, the median "
                         "across it, whiskers to the lowest and highest run, and the median's 95 % interval as a bar "
                         "inside the box."));
    return html;
}

class ComparisonHtml final : public ComparisonFormat {
public:
    const char *name() const override { return "html"; }
    const char *extension() const override { return ".html"; }

    std::string document(const ComparisonResult &result) const override
    {
        // The heading names the first pair's BASE side and its host. Reading front() needs the
        // result to hold at least one pair.
        const ComparedSide &base = result.pairs.front().base;
        std::string body =
            element("h1", filled(words("Compare", "Compared with %1 (%2)"), {base.report->name, base.report->host}));
        body += element("p",
                        result.allRuns ? words("Compare", "Every run takes part, the flagged ones too.")
                                       : words("Compare", "Flagged runs are left out; --all-runs takes them too."),
                        "lead");
        body += ratioFigure(result);
        for (std::size_t i = 0; i < result.pairs.size(); ++i)
            body += pairSection(result.pairs[i], i + 1);
        // The number of pairs fills %n, which also picks the plural form. For example, two pairs
        // read as "compare: base.json and 2 more".
        const int more = static_cast<int>(result.pairs.size());
        return htmlPage(filled(words("Compare", "compare: %1 and %n more", nullptr, more), {base.report->name}), body);
    }
};

}  // namespace

const ComparisonFormat &comparisonHtmlFormat()
{
    static const ComparisonHtml format;
    return format;
}
