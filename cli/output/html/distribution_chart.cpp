/*
 * Draws each labelled sample as one row of an SVG chart: its runs as points spread over a strip,
 * flagged runs as diamonds, and under them a box and whiskers from min, quartiles and max, crossed
 * by the median's interval where there is one. distributionFigure scans every sample first,
 * because the shared axis and the point size depend on all of them. The table after the chart
 * takes its numbers from the same quartilesOf, rounded to whole figures.
 */
#include "cli/output/html/distribution_chart.h"

#include <algorithm>
#include <cmath>

#include "cli/output/html/html_text.h"
#include "cli/output/html/svg_chart.h"
#include "cli/output/number_text.h"
#include "cli/stats/order_statistics.h"
#include "cli/words/words.h"

namespace {

// Sizes are in SVG user units. Of each row's 84, the label, strip and box with their two 4-unit
// gaps use 18 + 4 + 34 + 4 + 18 = 78.
constexpr double Width = 720, RowHeight = 84, LabelHeight = 18, StripHeight = 34, BoxHeight = 18;

struct Quartiles {
    double min, lower, median, upper, max;
};

// Needs at least one figure, since the results of min_element and max_element are dereferenced.
Quartiles quartilesOf(const std::vector<double> &figures)
{
    return {*std::min_element(figures.begin(), figures.end()), quantile(figures, 0.25), quantile(figures, 0.5),
            quantile(figures, 0.75), *std::max_element(figures.begin(), figures.end())};
}

// Spread over the strip's height by a fixed sequence, so that equal
// figures do not hide one another and the chart is the same at each
// writing.
double jitter(std::size_t index)
{
    // Multiples of the golden ratio's fraction, taken modulo 1, fall evenly over [0, 1): index 0
    // gives 0, 1 gives 0.618, and 2 gives 0.236.
    return std::fmod(static_cast<double>(index) * 0.618033988749895, 1.0);
}

// The longest label that fits the chart's width, cut with an ellipsis.
std::string fitted(const std::string &label)
{
    constexpr std::size_t Longest = 90;
    if (label.size() <= Longest)
        return label;
    std::size_t cut = Longest;
    // Longest counts bytes. If byte 90 is a UTF-8 continuation byte (10xxxxxx), the cut moves back
    // to that character's lead byte, so the character is dropped whole rather than split.
    while (cut > 0 && (static_cast<unsigned char>(label[cut]) & 0xC0) == 0x80)
        --cut;  // not inside a UTF-8 character
    return label.substr(0, cut) + "…";
}

std::string row(const LabelledSample &sample, const Scale &x, double top, double radius)
{
    std::string svg;
    const Quartiles q = quartilesOf(sample.figures);
    const double stripTop = top + LabelHeight + 4, boxTop = stripTop + StripHeight + 4;
    const double boxMiddle = boxTop + BoxHeight / 2;
    for (std::size_t i = 0; i < sample.figures.size(); ++i) {
        const double cx = x.at(sample.figures[i]);
        // The centre stays 1.4 radii inside the strip at each edge: jitter 0 puts it at stripTop +
        // 1.4r, and jitter near 1 puts it near stripTop + StripHeight − 1.4r.
        const double cy = stripTop + radius * 1.4 + jitter(i) * (StripHeight - 2.8 * radius);
        // flagged and tooltips may be shorter than figures; runs past their end are drawn
        // unflagged and without a tip.
        const bool flagged = i < sample.flagged.size() && sample.flagged[i];
        const std::string tip = i < sample.tooltips.size() ? sample.tooltips[i] : "";
        svg += flagged ? diamondMark(cx, cy, radius, "point flagged", tip) : circleMark(cx, cy, radius, "point", tip);
    }
    svg += svgLine(x.at(q.min), boxMiddle, x.at(q.lower), boxMiddle, "whisker");
    svg += svgLine(x.at(q.upper), boxMiddle, x.at(q.max), boxMiddle, "whisker");
    svg += svgLine(x.at(q.min), boxTop + 3, x.at(q.min), boxTop + BoxHeight - 3, "whisker");
    svg += svgLine(x.at(q.max), boxTop + 3, x.at(q.max), boxTop + BoxHeight - 3, "whisker");
    svg += svgRect(x.at(q.lower), boxTop, x.at(q.upper) - x.at(q.lower), BoxHeight, "box");
    if (sample.medianInterval)
        svg += svgRect(x.at(sample.medianInterval->first), boxTop + BoxHeight / 2 - 3,
                       x.at(sample.medianInterval->second) - x.at(sample.medianInterval->first), 6, "interval-area");
    svg += svgLine(x.at(q.median), boxTop - 2, x.at(q.median), boxTop + BoxHeight + 2, "box-median");
    return svg;
}

// Whole figures, as every other figure of equivalent MHz: the median as
// the report gives it, the quartiles rounded as it rounds.
std::string numbersTable(const std::vector<LabelledSample> &samples)
{
    MarkupTable table;
    table.caption = words("HtmlReport", "The same figures (equivalent MHz)");
    table.headings = {"",
                      words("HtmlReport", "runs"),
                      words("HtmlReport", "min"),
                      words("HtmlReport", "lower quartile"),
                      words("HtmlReport", "median"),
                      words("HtmlReport", "upper quartile"),
                      words("HtmlReport", "max"),
                      words("HtmlReport", "95 % interval")};
    table.figures = {false, true, true, true, true, true, true, true};
    for (const LabelledSample &sample : samples) {
        const Quartiles q = quartilesOf(sample.figures);
        const std::string interval =
            sample.medianInterval
                ? filled(words("HtmlReport", "%1 to %2"),
                         {fixedText(sample.medianInterval->first, 0), fixedText(sample.medianInterval->second, 0)})
                : words("HtmlReport", "too few runs");
        table.rows.push_back({sample.label, std::to_string(sample.figures.size()), fixedText(q.min, 0),
                              fixedText(q.lower, 0), fixedText(q.median, 0), fixedText(q.upper, 0), fixedText(q.max, 0),
                              interval});
    }
    return "<div class=\"numbers wide scroll\">" + htmlTable(table) + "</div>";
}

}  // namespace

std::string distributionFigure(const std::vector<LabelledSample> &samples, const std::string &title,
                               const std::string &caption)
{
    // The axis spans every figure of every sample, so all rows share one scale and compare by
    // position.
    double low = INFINITY, high = -INFINITY;
    std::size_t most = 0;
    for (const LabelledSample &sample : samples) {
        for (double figure : sample.figures) {
            low = std::min(low, figure);
            high = std::max(high, figure);
        }
        most = std::max(most, sample.figures.size());
    }
    // With no figures at all, neither chart nor table is written.
    if (most == 0)
        return "";
    // Height grows with the rows: three samples give 24 + 3 × 84 + 40 = 316.
    const double height = 24 + RowHeight * static_cast<double>(samples.size()) + 40;
    SvgChart chart("distribution-chart", Width, height, {24, 24, 24, 40}, title, caption);
    const Ticks ticks = roundTicks(low, high, 7);
    // The ends a little inside the frame, so that no point touches it.
    const double inset = 8;
    // The scale maps the rounded tick range, not the raw low and high, onto the plot less an
    // 8-unit inset at each end.
    const Scale x{ticks.first, ticks.last(), chart.plotLeft() + inset, chart.plotRight() - inset};
    // Points shrink as the largest sample grows: 100 runs give 90/10 = 9, clamped to 4; 2500 give
    // 1.8; 10000 give 0.9, clamped to 1.6.
    const double radius = std::clamp(90.0 / std::sqrt(static_cast<double>(most)), 1.6, 4.0);
    chart.bottomAxis(x, tickMarks(ticks), words("HtmlReport", "equivalent MHz"));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double top = chart.plotTop() + RowHeight * static_cast<double>(i);
        chart.text(chart.plotLeft() + 6, top + LabelHeight - 4, fitted(samples[i].label), "start", "label");
        chart.add("<g class=\"sample\">" + row(samples[i], x, top, radius) + "</g>");
    }
    return "<figure>" + chart.svg() + numbersTable(samples) + element("figcaption", caption) + "</figure>\n";
}
