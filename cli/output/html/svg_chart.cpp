/*
 * Builds SVG charts as text. roundTicks picks a round tick step for a value range, tickMarks pairs
 * each tick with its label, and a Scale maps values onto chart units. An SvgChart holds its size,
 * its margins and an escaped title and description; axes, text and marks are appended to its body
 * in call order, and svg() wraps that body in the root element after a frame of the plot area. The
 * mark, line and rectangle helpers return element text for add() to append. Every coordinate
 * passes through svgNumber.
 */
#include "cli/output/html/svg_chart.h"

#include <algorithm>
#include <cmath>

#include "cli/output/html/html_text.h"
#include "cli/output/number_text.h"

// Each tick is computed as first + step * i rather than by summing steps, so rounding error does
// not build up along the axis.
std::vector<double> Ticks::values() const
{
    std::vector<double> all;
    for (int i = 0; i < count; ++i)
        all.push_back(first + step * i);
    return all;
}

// Any value within half a step of zero, such as a tiny remainder left by first + step * i, prints
// as zero at the step's decimals.
std::string Ticks::label(double value) const
{
    // No "-0" where a tick sits at zero.
    return fixedText(std::fabs(value) < step / 2 ? 0.0 : value, decimals);
}

TickMarks tickMarks(const Ticks &ticks)
{
    TickMarks marks;
    for (double value : ticks.values())
        marks.emplace_back(value, ticks.label(value));
    return marks;
}

// Tries steps of 1, 2, 5 and 10 times the power of ten below the rough step, and keeps the first
// that fits. For 0..119500 at most 6: rough 23900, power 10000; step 10000 gives 13 ticks and step
// 20000 gives 7, both too many; step 50000 gives 0 to 150000 in 4 ticks, with 0 decimals.
Ticks roundTicks(double low, double high, int most)
{
    // The negated test also catches NaN. The widening is 1% of |low| or 0.5, whichever is larger,
    // so 200..200 becomes 198..202 and 0..0 becomes -0.5..0.5.
    if (!(high > low)) {
        const double half = std::max(std::fabs(low) * 0.01, 0.5);
        low -= half;
        high += half;
    }
    // A most below 2 would divide by zero in most - 1.
    most = std::max(most, 2);
    const double rough = (high - low) / (most - 1);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    Ticks ticks;
    // If no multiple gives few enough ticks, the last one tried, 10 times the power, is kept.
    for (double multiple : {1.0, 2.0, 5.0, 10.0}) {
        ticks.step = multiple * power;
        // The 1e-9 nudges keep a bound that is an exact multiple, but computed a hair off, from
        // slipping to the next tick outward.
        ticks.first = std::floor(low / ticks.step + 1e-9) * ticks.step;
        ticks.count = static_cast<int>(std::ceil(high / ticks.step - 1e-9) - std::floor(low / ticks.step + 1e-9)) + 1;
        if (ticks.count <= most)
            break;
    }
    // Decimals are the negated power of ten of the step: 0.05 has floor(log10) of -2 and so takes
    // 2 decimals; any step of 1 or more takes 0.
    ticks.decimals = std::max(0, -static_cast<int>(std::floor(std::log10(ticks.step) + 1e-9)));
    return ticks;
}

double Scale::at(double value) const
{
    // A range of no width maps to the middle of from..to. Otherwise the mapping is linear, and
    // from > to turns the axis round: low 0, high 100, from 300, to 20 puts 25 at 300 + 0.25 *
    // -280 = 230.
    return high == low ? (from + to) / 2 : from + (value - low) / (high - low) * (to - from);
}

std::string svgNumber(double value)
{
    // Rounds to tenths before printing, so 12.46 becomes "12.5", and fixedText drops the sign of a
    // negative zero.
    return fixedText(std::round(value * 10) / 10, 1);
}

// The title and description are escaped by element() and built into the heading once.
SvgChart::SvgChart(std::string cssClass, double width, double height, Margins margins, const std::string &title,
                   const std::string &description)
    : cssClass(std::move(cssClass)), width(width), height(height), margins(margins),
      heading(element("title", title) + element("desc", description))
{
}

// Each tick gets a grid line through the full plot height and a centred label 16 units below the
// plot. The axis label sits 6 units above the chart's bottom edge, centred on the plot.
void SvgChart::bottomAxis(const Scale &x, const TickMarks &ticks, const std::string &label)
{
    for (const auto &[value, tick] : ticks) {
        const double at = x.at(value);
        add(svgLine(at, plotTop(), at, plotBottom(), "grid"));
        text(at, plotBottom() + 16, tick, "middle");
    }
    text((plotLeft() + plotRight()) / 2, height - 6, label, "middle", "label");
}

// Tick labels are right-aligned 6 units left of the plot and lowered 4 units to sit about on their
// grid line. The axis label is rotated -90 degrees about the point (14, middle) so that it reads
// upward; it is written here because text() takes no transform.
void SvgChart::leftAxis(const Scale &y, const TickMarks &ticks, const std::string &label)
{
    for (const auto &[value, tick] : ticks) {
        const double at = y.at(value);
        add(svgLine(plotLeft(), at, plotRight(), at, "grid"));
        text(plotLeft() - 6, at + 4, tick, "end");
    }
    const std::string middle = svgNumber((plotTop() + plotBottom()) / 2);
    add("<text class=\"label\" text-anchor=\"middle\" transform=\"translate(14 " + middle + ") rotate(-90)\">" +
        escapedHtml(label) + "</text>");
}

// The class attribute is left out when textClass is empty. Only the text is escaped; the anchor
// and the class go in as they are.
void SvgChart::text(double x, double y, const std::string &text, const char *anchor, const char *textClass)
{
    add(std::string("<text") + (*textClass ? std::string(" class=\"") + textClass + "\"" : "") + " x=\"" +
        svgNumber(x) + "\" y=\"" + svgNumber(y) + "\" text-anchor=\"" + anchor + "\">" + escapedHtml(text) +
        "</text>");
}

// The view box matches the width and height, so chart units are one to one at the stated size. The
// frame comes before the body, so marks are drawn over it.
std::string SvgChart::svg() const
{
    const std::string size = svgNumber(width) + " " + svgNumber(height);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"" + cssClass + "\" viewBox=\"0 0 " + size +
           "\" width=\"" + svgNumber(width) + "\" height=\"" + svgNumber(height) + "\" role=\"img\">" + heading +
           "<rect class=\"plot-area frame\" x=\"" + svgNumber(plotLeft()) + "\" y=\"" + svgNumber(plotTop()) +
           "\" width=\"" + svgNumber(plotRight() - plotLeft()) + "\" height=\"" +
           svgNumber(plotBottom() - plotTop()) + "\"/>" + body + "</svg>\n";
}

std::string circleMark(double x, double y, double radius, const char *cssClass, const std::string &tooltip)
{
    return std::string("<circle class=\"") + cssClass + "\" cx=\"" + svgNumber(x) + "\" cy=\"" + svgNumber(y) +
           "\" r=\"" + svgNumber(radius) + "\">" + element("title", tooltip) + "</circle>";
}

std::string diamondMark(double x, double y, double radius, const char *cssClass, const std::string &tooltip)
{
    // The diamond's four corners lie 1.35 times the radius above, right of, below and left of the
    // centre.
    const double r = radius * 1.35;
    return std::string("<path class=\"") + cssClass + "\" d=\"M" + svgNumber(x) + " " + svgNumber(y - r) + "L" +
           svgNumber(x + r) + " " + svgNumber(y) + "L" + svgNumber(x) + " " + svgNumber(y + r) + "L" +
           svgNumber(x - r) + " " + svgNumber(y) + "Z\">" + element("title", tooltip) + "</path>";
}

// A square of side 2 * radius centred on the point.
std::string squareMark(double x, double y, double radius, const char *cssClass, const std::string &tooltip)
{
    return std::string("<rect class=\"") + cssClass + "\" x=\"" + svgNumber(x - radius) + "\" y=\"" +
           svgNumber(y - radius) + "\" width=\"" + svgNumber(2 * radius) + "\" height=\"" + svgNumber(2 * radius) +
           "\">" + element("title", tooltip) + "</rect>";
}

std::string svgLine(double x1, double y1, double x2, double y2, const char *cssClass)
{
    return std::string("<line class=\"") + cssClass + "\" x1=\"" + svgNumber(x1) + "\" y1=\"" + svgNumber(y1) +
           "\" x2=\"" + svgNumber(x2) + "\" y2=\"" + svgNumber(y2) + "\"/>";
}

// A negative width or height is written as 0, so a rectangle whose end lies before its start draws
// nothing.
std::string svgRect(double x, double y, double width, double height, const char *cssClass)
{
    return std::string("<rect class=\"") + cssClass + "\" x=\"" + svgNumber(x) + "\" y=\"" + svgNumber(y) +
           "\" width=\"" + svgNumber(std::max(width, 0.0)) + "\" height=\"" + svgNumber(std::max(height, 0.0)) +
           "\"/>";
}
