#pragma once

#include <string>
#include <utility>
#include <vector>

// Ticks of an axis at a round step, 1, 2 or 5 times a power of ten, from
// the last tick at or below the low end to the first at or above the high
// end: the axis then runs from the first tick to the last and holds every
// value given.
struct Ticks {
    double first = 0;
    double step = 1;
    int count = 1;
    int decimals = 0;  // that the step needs in a label

    double last() const { return first + step * (count - 1); }
    std::vector<double> values() const;
    // "119500", "0.25": a tick's label.
    std::string label(double value) const;
};

// Where an axis has ticks, and what each says.
using TickMarks = std::vector<std::pair<double, std::string>>;
TickMarks tickMarks(const Ticks &ticks);

// At most `most` ticks (2 or more). A range of no width is widened to a
// step around it.
Ticks roundTicks(double low, double high, int most);

// A stretch of values drawn onto a stretch of the chart, either way round.
struct Scale {
    double low = 0, high = 1;  // values
    double from = 0, to = 1;   // chart units
    double at(double value) const;
};

// The chart's units as SVG writes them: "12.5".
std::string svgNumber(double value);

// An SVG chart of a fixed view box, scaled to its width, with a title and
// a description for readers that cannot see it. Elements are added as SVG
// text; those made here escape what they take.
class SvgChart {
public:
    // The plot area's margins within the width and height.
    struct Margins {
        double left, top, right, bottom;
    };

    SvgChart(std::string cssClass, double width, double height, Margins margins, const std::string &title,
             const std::string &description);

    double plotLeft() const { return margins.left; }
    double plotRight() const { return width - margins.right; }
    double plotTop() const { return margins.top; }
    double plotBottom() const { return height - margins.bottom; }

    void add(const std::string &svg) { body += svg; }
    // An axis along the bottom of the plot with grid lines up through it,
    // or along the left; the label beneath or beside it.
    void bottomAxis(const Scale &x, const TickMarks &ticks, const std::string &label);
    void leftAxis(const Scale &y, const TickMarks &ticks, const std::string &label);
    // Text at a point: anchor "start", "middle" or "end".
    void text(double x, double y, const std::string &text, const char *anchor = "start",
              const char *cssClass = "");

    std::string svg() const;

private:
    std::string cssClass;
    double width, height;
    Margins margins;
    std::string heading;
    std::string body;
};

// A mark with a tooltip: a circle, or a diamond for what stands out.
std::string circleMark(double x, double y, double radius, const char *cssClass, const std::string &tooltip);
std::string diamondMark(double x, double y, double radius, const char *cssClass, const std::string &tooltip);
std::string squareMark(double x, double y, double radius, const char *cssClass, const std::string &tooltip);
// Lines and rectangles of a class.
std::string svgLine(double x1, double y1, double x2, double y2, const char *cssClass);
std::string svgRect(double x, double y, double width, double height, const char *cssClass);
