/*
 * Turns per-CPU results into one SVG chart followed by two tables. perCpuFigure keeps only the
 * series that have statistics and takes the axis range from their medians and intervals. It sets
 * the chart's height from the number of those rows and its right margin from the longest standing
 * text. It then draws one row per CPU: a label, an interval line and a median mark whose shape
 * follows standing. The same standing words go into each mark's tooltip and beside its row, and
 * cpuTable then lists every series, including those without statistics.
 */
#include "cli/report/formats/html_cpu_chart.h"

#include <algorithm>
#include <cmath>

#include "cli/output/html/html_text.h"
#include "cli/output/html/svg_chart.h"
#include "cli/output/number_text.h"
#include "cli/report/field_table.h"
#include "cli/words/words.h"
#include "cli/words/shown_width.h"

namespace {

// Fixed width in SVG units; each drawn CPU takes RowHeight units, so only the height grows with
// the CPU count.
constexpr double Width = 720, RowHeight = 26;

// What the words on the right of a CPU's row say.
std::string standing(const CpuSeries &series)
{
    // Fastest is checked first, so a fastest series never reads as slower.
    if (series.fastest)
        return words("HtmlReport", "fastest");
    // The change against the fastest is shown with its sign and one decimal, for example "-12.5 %,
    // slower".
    if (series.significantlySlower())
        return filled(words("HtmlReport", "%1 %, slower"),
                      {signedFixedText(series.againstFastest->changePercent(), 1)});
    // An empty result leaves the row's right side blank and keeps the tooltip short.
    return "";
}

std::string cpuTable(const std::vector<CpuSeries> &perCpu)
{
    MarkupTable table = fieldTable(words("HtmlReport", "Each CPU (equivalent MHz)"),
                                   fieldsApart(cpuSeriesFields(), "cpu", false), perCpu);
    const MarkupTable perCpuSecond = fieldTable(words("HtmlReport", "Each CPU per second of CPU time"),
                                                fieldsApart(cpuSeriesFields(), "cpu", true), perCpu);
    // One flag per row, in perCpu order, which is the order the first table's rows were built in;
    // only that table gets its slower rows marked.
    for (const CpuSeries &series : perCpu)
        table.marked.push_back(series.significantlySlower());
    return "<div class=\"scroll wide-table\">" + htmlTable(table) + "</div><div class=\"scroll\">" +
           htmlTable(perCpuSecond) + "</div>";
}

}  // namespace

std::string perCpuFigure(const std::vector<CpuSeries> &perCpu)
{
    std::vector<const CpuSeries *> drawn;
    double low = INFINITY, high = -INFINITY;
    for (const CpuSeries &series : perCpu) {
        if (!series.statistics)
            continue;
        drawn.push_back(&series);
        const RunStatistics &s = *series.statistics;
        const auto &bounds = s.medianInterval;
        // A series without an interval widens the range by its median alone, so every mark drawn
        // falls inside low..high.
        low = std::min(low, static_cast<double>(bounds ? bounds->low : s.medianMhz));
        high = std::max(high, static_cast<double>(bounds ? bounds->high : s.medianMhz));
    }
    // Without any series that has statistics, neither the chart nor the tables are returned.
    if (drawn.empty())
        return "";
    const std::string description = words("HtmlReport", "The median of each CPU's runs with its 95 % interval where "
                                                        "there are enough runs; the fastest CPU and those "
                                                        "significantly slower marked.");
    // 12 above and 44 below the rows match the margins given to the chart; for example, 3 CPUs
    // give 12 + 78 + 44 = 134 units.
    const double height = 12 + RowHeight * static_cast<double>(drawn.size()) + 44;
    // Room on the right for the longest words beside a row, at 7 units a
    // character: 120 holds any in English, a translation may need more.
    std::size_t longest = 0;
    for (const CpuSeries *series : drawn)
        longest = std::max(longest, shownWidth(standing(*series)));
    // For example, 20 characters give 14 + 140 = 154 units, while anything up to 15 characters
    // keeps the 120 floor.
    const double right = std::max(120.0, 14 + 7.0 * static_cast<double>(longest));
    SvgChart chart("cpu-chart", Width, height, {64, 12, right, 44}, words("HtmlReport", "Each CPU's median"),
                   description);
    const Ticks ticks = roundTicks(low, high, 7);
    const double inset = 8;
    // The scale spans whole ticks and is pulled 8 units in from each side, so an extreme median is
    // not drawn on the frame.
    const Scale x{ticks.first, ticks.last(), chart.plotLeft() + inset, chart.plotRight() - inset};
    chart.bottomAxis(x, tickMarks(ticks), words("HtmlReport", "equivalent MHz"));
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const CpuSeries &series = *drawn[i];
        // Row i is centred at plotTop + 26 × (i + 0.5), so row 0 sits 13 below the top. The +4 on
        // the texts lowers their baseline toward that centre.
        const double middle = chart.plotTop() + RowHeight * (static_cast<double>(i) + 0.5);
        const std::string cpu = filled(words("HtmlReport", "CPU %1"), {std::to_string(series.cpu)});
        chart.text(chart.plotLeft() - 8, middle + 4, cpu, "end", "label");
        if (const auto &bounds = series.statistics->medianInterval)
            chart.add(svgLine(x.at(static_cast<double>(bounds->low)), middle, x.at(static_cast<double>(bounds->high)),
                              middle, "interval"));
        const double cx = x.at(static_cast<double>(series.statistics->medianMhz));
        const std::string median = std::to_string(series.statistics->medianMhz);
        std::string tip = filled(words("HtmlReport", "%1: median %2 equivalent MHz"), {cpu, median});
        if (!standing(series).empty())
            //: %3 is how the CPU stands: "fastest" or "-12.5 %, slower".
            tip = filled(words("HtmlReport", "%1: median %2 equivalent MHz, %3"), {cpu, median, standing(series)});
        if (series.fastest)
            chart.add(squareMark(cx, middle, 4.5, "cpu-median fastest", tip));
        else if (series.significantlySlower())
            chart.add(diamondMark(cx, middle, 4.5, "cpu-median slower", tip));
        else
            chart.add(circleMark(cx, middle, 4.5, "cpu-median", tip));
        // The "slower" class also goes to the empty text of an ordinary CPU.
        chart.text(chart.plotRight() + 8, middle + 4, standing(series), "start", series.fastest ? "fastest" : "slower");
    }
    const std::string legend =
        "<ul class=\"legend\">" + element("li", words("HtmlReport", "median of a CPU's runs")) +
        element("li", words("HtmlReport", "its 95 % interval"), "key-interval") +
        element("li", words("HtmlReport", "the fastest CPU"), "key-fastest") +
        element("li", words("HtmlReport", "significantly slower than the fastest"), "key-slower") + "</ul>";
    return "<figure>" + chart.svg() + "<div class=\"numbers\">" + legend + "</div>" +
           element("figcaption", description) + "</figure>\n" + cpuTable(perCpu);
}
