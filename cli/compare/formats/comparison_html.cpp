// The result of compare as one HTML file that stands alone: each OTHER's
// change against BASE with its interval on a percentage axis, both sides'
// runs side by side, and the test, verdict and caveats in words.
#include <algorithm>
#include <cmath>

#include "cli/compare/compared_pair.h"
#include "cli/compare/formats/comparison_format.h"
#include "cli/compare/formats/comparison_words.h"
#include "cli/measurement/run_flags.h"
#include "cli/report/formats/html/distribution_chart.h"
#include "cli/report/formats/html/html_page.h"
#include "cli/report/formats/html/html_text.h"
#include "cli/report/formats/html/svg_chart.h"
#include "cli/report/number_text.h"
#include "cli/stats/median_interval.h"

namespace {

constexpr double Width = 720, RowHeight = 30;

std::string sideLabel(const char *which, const ComparedSide &side)
{
    return std::string(which) + ": " + side.report->host + " (" + side.report->name + ")";
}

// The change in percent, where a ratio is given.
double percentOf(double ratio)
{
    return 100 * (ratio - 1);
}

std::string ratioFigure(const ComparisonResult &result)
{
    const double band = PromisedSpreadPercent;
    double low = -band, high = band;
    for (const ComparedPair &pair : result.pairs) {
        const Comparison &c = pair.comparison;
        low = std::min(low, c.changePercent());
        high = std::max(high, c.changePercent());
        if (c.interval) {
            low = std::min(low, percentOf(c.interval->low));
            high = std::max(high, percentOf(c.interval->high));
        }
    }
    const std::string description = "Each OTHER's geometric mean against BASE's, as a change in percent with its "
                                    "95 % interval; the line marks no change, the band ±" +
                                    fixedText(band, 0) + " %, the spread the program promises.";
    const double height = 12 + RowHeight * static_cast<double>(result.pairs.size()) + 44;
    SvgChart chart("ratio-chart", Width, height, {72, 12, 190, 44}, "The change against BASE", description);
    const Ticks ticks = roundTicks(low, high, 7);
    const double inset = 8;
    const Scale x{ticks.first, ticks.last(), chart.plotLeft() + inset, chart.plotRight() - inset};
    chart.add(svgRect(x.at(-band), chart.plotTop(), x.at(band) - x.at(-band), chart.plotBottom() - chart.plotTop(),
                      "band"));
    TickMarks marks;
    for (const auto &[value, label] : tickMarks(ticks))
        marks.emplace_back(value, (value > ticks.step / 2 ? "+" : "") + label + " %");
    chart.bottomAxis(x, marks, "change of OTHER against BASE");
    chart.add(svgLine(x.at(0), chart.plotTop(), x.at(0), chart.plotBottom(), "zero"));
    for (std::size_t i = 0; i < result.pairs.size(); ++i) {
        const Comparison &c = result.pairs[i].comparison;
        const double middle = chart.plotTop() + RowHeight * (static_cast<double>(i) + 0.5);
        chart.text(chart.plotLeft() - 8, middle + 4, "OTHER " + std::to_string(i + 1), "end", "label");
        if (c.interval)
            chart.add(svgLine(x.at(percentOf(c.interval->low)), middle, x.at(percentOf(c.interval->high)), middle,
                              "interval"));
        const std::string tip = result.pairs[i].other.report->name + ": " + signedFixedText(c.changePercent(), 2) +
                                " %, " + intervalText(c) + ", " + verdictWords(c.verdict);
        chart.add(c.verdict == Verdict::Slower ? diamondMark(x.at(c.changePercent()), middle, 4.5, "ratio slower", tip)
                                               : circleMark(x.at(c.changePercent()), middle, 4.5, "ratio", tip));
        chart.text(chart.plotRight() + 8, middle + 4, verdictWords(c.verdict), "start", "label");
    }

    HtmlTable table;
    table.caption = "The same figures";
    table.headings = {"", "file", "change", "95 % interval", "p", "verdict"};
    table.numeric = {false, false, true, true, true, false};
    for (std::size_t i = 0; i < result.pairs.size(); ++i) {
        const Comparison &c = result.pairs[i].comparison;
        const std::string interval = c.interval ? signedFixedText(percentOf(c.interval->low), 2) + " % to " +
                                                      signedFixedText(percentOf(c.interval->high), 2) + " %"
                                                : "none";
        table.rows.push_back({"OTHER " + std::to_string(i + 1), result.pairs[i].other.report->name,
                              signedFixedText(c.changePercent(), 2) + " %", interval,
                              c.tested() ? significantText(c.pValue, 3) : "-", verdictWords(c.verdict)});
    }
    return "<figure>" + chart.svg() + "<div class=\"numbers wide scroll\">" + htmlTable(table) + "</div>" +
           element("figcaption", description) + "</figure>\n";
}

LabelledSample sampleOf(const char *which, const ComparedSide &side)
{
    LabelledSample sample;
    sample.label = sideLabel(which, side);
    sample.figures = side.mhz;
    for (std::size_t i = 0; i < side.mhz.size(); ++i)
        sample.tooltips.push_back(fixedText(side.mhz[i], 0) + " equivalent MHz");
    if (const auto interval = medianInterval(side.mhz, 0.95))
        sample.medianInterval = std::pair(interval->low, interval->high);
    return sample;
}

std::string pairSection(const ComparedPair &pair, std::size_t number)
{
    const Comparison &c = pair.comparison;
    std::string html = element("h2", "OTHER " + std::to_string(number) + ": " + pair.other.report->name +
                                         " against " + pair.base.report->name);
    html += "<p class=\"verdict\">Verdict: <strong>" + escapedHtml(verdictText(c)) + "</strong>.</p>\n";
    html += namedValuesTable("The comparison",
                             {{"base", sideLabel("BASE", pair.base) + ", " + runsText(pair.base) + ", median " +
                                           std::to_string(pair.base.medianMhz) + " equivalent MHz"},
                              {"other", sideLabel("OTHER", pair.other) + ", " + runsText(pair.other) + ", median " +
                                            std::to_string(pair.other.medianMhz) + " equivalent MHz"},
                              {"ratio of the geometric means",
                               fixedText(c.ratioPercent(), 2) + " % (" + signedFixedText(c.changePercent(), 2) + " %)"},
                              {"interval", intervalText(c)},
                              {"test", testText(c)}});
    html += element("h3", "Caveats") + itemList(pair.caveats, "None: the conditions that change the figure agree.");
    html += distributionFigure({sampleOf("BASE", pair.base), sampleOf("OTHER", pair.other)},
                               "Both sides' runs",
                               "The runs that take part on each side as points, with a box of their quartiles, the "
                               "median across it, whiskers to the lowest and highest run, and the median's 95 % "
                               "interval as a bar inside the box.");
    return html;
}

class ComparisonHtml final : public ComparisonFormat {
public:
    const char *name() const override { return "html"; }
    const char *extension() const override { return ".html"; }

    std::string document(const ComparisonResult &result) const override
    {
        const ComparedSide &base = result.pairs.front().base;
        std::string body = element("h1", "Compared with " + base.report->name + " (" + base.report->host + ")");
        body += element("p",
                        result.allRuns ? "Every run takes part, the flagged ones too."
                                       : "Flagged runs are left out; --all-runs takes them too.",
                        "lead");
        body += ratioFigure(result);
        for (std::size_t i = 0; i < result.pairs.size(); ++i)
            body += pairSection(result.pairs[i], i + 1);
        return htmlPage("compare: " + base.report->name + " and " + std::to_string(result.pairs.size()) + " more",
                        body);
    }
};

}  // namespace

const ComparisonFormat &comparisonHtmlFormat()
{
    static const ComparisonHtml format;
    return format;
}
