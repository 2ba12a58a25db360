/*
 * Draws every run, warm-up and counted, in the order taken as an SVG chart, then adds the tables
 * of counted runs. Positions maps each run's number to its place on the x axis in planned order.
 * seriesBands gives each series' span and median, and runsFigure takes the y range from run
 * figures, CPU-time figures and each band's promised spread. Drawing goes bands, axes, median
 * lines, warm-up marks, CPU-time marks and run marks, so later marks lie on top. An interrupted
 * measurement gets the untaken rest shaded.
 */
#include "cli/report/formats/html_runs_chart.h"

#include <algorithm>
#include <cmath>

#include "cli/measurement/run_flags.h"
#include "cli/report/flag_reasons.h"
#include "cli/output/html/html_text.h"
#include "cli/output/html/svg_chart.h"
#include "cli/output/number_text.h"
#include "cli/report/report.h"
#include "cli/report/field_table.h"
#include "cli/words/words.h"

namespace {

// The size is fixed whatever the number of runs; marks shrink instead, through the radius in
// runsFigure.
constexpr double Width = 720, Height = 300;
// Past this many runs the table of the runs starts folded.
constexpr std::size_t RunsShownOpen = 50;

// Where each run was taken among all the runs planned: on each CPU in
// turn, its warm-up runs and then its counted ones. Positions count from 1.
struct Positions {
    // Held by reference, so a Positions must not outlive the plan it was built from.
    const RunPlan &plan;
    // For example, 2 warm-up and 10 requested runs give 12 positions per CPU.
    int perSeries() const { return plan.warmupRuns + plan.requestedRuns; }
    // The warm-up run `taken`-th among them all (from 0), numbered among
    // its CPU's: every CPU takes all its warm-up runs before the next one.
    int warmup(std::size_t taken, int number) const
    {
        // Divides by plan.warmupRuns, so it needs a nonzero warm-up count. With 2 warm-ups and 12
        // per CPU, the fourth taken (3) numbered 2 gives 3 / 2 × 12 + 2 = 14, the second CPU's
        // second warm-up.
        return static_cast<int>(taken) / plan.warmupRuns * perSeries() + number;
    }
    int counted(int number) const
    {
        const int index = number - 1;
        // Counted numbers run on across CPUs. With 2 warm-ups and 10 requested, number 13 gives
        // index 12, so 12 / 10 × 12 + 2 + 2 + 1 = 17, the third counted run of the second CPU.
        return index / plan.requestedRuns * perSeries() + plan.warmupRuns + index % plan.requestedRuns + 1;
    }
    // Taken from the plan and not the runs recorded, so an interrupted measurement keeps the full
    // axis.
    int total() const { return plan.runsInAll(); }
};

// Round run numbers along the bottom, the first run always among them.
TickMarks runTicks(int total)
{
    // The top is at least 2, so a single run still gets a tick range, and the step is at least 1,
    // so ticks fall on whole runs.
    const Ticks ticks = roundTicks(1, std::max(total, 2), 8);
    const double step = std::max(1.0, ticks.step);
    TickMarks marks = {{1, "1"}};
    // The value 1 is skipped because it is already first; with a step of 5 and 40 runs, the marks
    // are 1, 5, 10, … 40.
    for (double value = step; value <= total; value += step)
        if (value > 1)
            marks.emplace_back(value, fixedText(value, 0));
    return marks;
}

// A series of runs on one CPU, or all of them, and its median.
struct SeriesBand {
    // Inclusive planned positions, counted from 1, including the series' warm-up positions.
    int firstPosition, lastPosition;
    std::int64_t medianMhz;
    int cpu = -1;  // of a measurement on every CPU
};

std::vector<SeriesBand> seriesBands(const Report &report, const Positions &at)
{
    std::vector<SeriesBand> bands;
    for (int s = 0; s < report.plan.series(); ++s) {
        const RunStatistics *statistics = nullptr;
        int cpu = -1;
        // When the plan names no CPUs, every series takes the overall statistics and cpu stays -1.
        // A series without statistics gets no band at all.
        if (report.plan.eachCpu.empty()) {
            statistics = report.statistics ? &*report.statistics : nullptr;
        } else if (static_cast<std::size_t>(s) < report.perCpu.size() && report.perCpu[s].statistics) {
            statistics = &*report.perCpu[s].statistics;
            cpu = report.perCpu[s].cpu;
        }
        if (statistics)
            bands.push_back({s * at.perSeries() + 1, (s + 1) * at.perSeries(), statistics->medianMhz, cpu});
    }
    return bands;
}

std::string runTooltip(const RunRecord &run, const std::string &name)
{
    // The CPU is taken from the run's evidence, where it ran, and not from its planned series.
    const std::string mhz = std::to_string(run.result.Mhz), cpu = std::to_string(run.evidence.cpu);
    //: %1 names the run: "run 3" or "warm-up 1".
    return run.flagged() ? filled(words("HtmlReport", "%1: %2 equivalent MHz, CPU %3, flagged: %4"),
                                  {name, mhz, cpu, flagReasons(run)})
                         : filled(words("HtmlReport", "%1: %2 equivalent MHz, CPU %3"), {name, mhz, cpu});
}

std::string cpuTimeTooltip(const RunRecord &run, const std::string &name)
{
    const std::string mhz = std::to_string(run.cpuTimeMhz), cpu = std::to_string(run.evidence.cpu);
    //: %1 names the run: "run 3".
    return run.flaggedFor(RunFigure::CpuTime)
               ? filled(words("HtmlReport", "%1: %2 equivalent MHz per CPU second, CPU %3, flagged: %4"),
                        {name, mhz, cpu, flagReasons(run, RunFigure::CpuTime)})
               : filled(words("HtmlReport", "%1: %2 equivalent MHz per CPU second, CPU %3"), {name, mhz, cpu});
}

std::string runsTable(const Report &report)
{
    // Splits the run fields into the evidence columns and the CPU-time columns; each table is
    // marked by its own flag test.
    const auto evidence = fieldsApart(runFields(), "run", false), cpuTime = fieldsApart(runFields(), "run", true);
    MarkupTable table = fieldTable(words("HtmlReport", "Every counted run, with its evidence"), evidence, report.runs,
                                   FieldCells::Bare);
    MarkupTable perCpuSecond = fieldTable(words("HtmlReport", "Every counted run per second of CPU time"), cpuTime,
                                          report.runs, FieldCells::Bare);
    for (const RunRecord &run : report.runs) {
        table.marked.push_back(run.flagged());
        perCpuSecond.marked.push_back(run.flaggedFor(RunFigure::CpuTime));
    }
    const std::string html = "<div class=\"scroll wide-table\">" + htmlTable(table, "runs") + "</div>" +
                             "<div class=\"scroll\">" + htmlTable(perCpuSecond, "runs-cpu-time") + "</div>";
    // Up to 50 runs the tables are shown open; from 51 they sit folded under a summary giving the
    // count.
    if (report.runs.size() <= RunsShownOpen)
        return html;
    const int runs = static_cast<int>(report.runs.size());
    return "<details>" + element("summary", words("HtmlReport", "%n runs, one a row", nullptr, runs)) + html +
           "</details>";
}

std::string legend(const Report &report)
{
    std::string items =
        element("li", words("HtmlReport", "run")) + element("li", words("HtmlReport", "flagged run"), "key-flagged");
    // The legend lists only what is drawn: the CPU-time key only with counted runs and the warm-up
    // key only with warm-up runs.
    if (!report.runs.empty())
        items += element("li", words("HtmlReport", "run per CPU second (its CPU-time figure)"), "key-cpu-time");
    if (!report.warmupRuns.empty())
        items += element("li", words("HtmlReport", "warm-up run, not counted"), "key-warmup");
    items += element("li",
                     report.plan.eachCpu.empty() ? words("HtmlReport", "median")
                                                 : words("HtmlReport", "each CPU's median, its CPU named over it"),
                     "key-median") +
             element("li",
                     filled(words("HtmlReport", "±%1 % of the median, the spread promised"),
                            {fixedText(PromisedSpreadPercent, 0)}),
                     "key-band");
    return "<ul class=\"legend\">" + items + "</ul>";
}

// "5 counted runs, 1 of them flagged, by equivalent MHz in the order
// taken.", after the warm-up runs and where it was interrupted.
std::string runsDescription(const Report &report)
{
    const int counted = static_cast<int>(report.runs.size());
    const std::string flagged = std::to_string(report.flaggedRuns());
    const int warmupRuns = static_cast<int>(report.warmupRuns.size());
    const std::string warmups = words("HtmlReport", "%n warm-up runs", "after them", warmupRuns);
    const std::string text =
        report.warmupRuns.empty()
            ? filled(words("HtmlReport", "%n counted runs, %1 of them flagged, by equivalent MHz in the order taken",
                           nullptr, counted),
                     {flagged})
            : filled(words("HtmlReport",
                           "%n counted runs after %1, %2 of them flagged, by equivalent MHz in the order "
                           "taken",
                           nullptr, counted),
                     {warmups, flagged});
    // An interrupted measurement ends in "; interrupted." instead of a plain full stop.
    return report.interrupted ? filled(words("HtmlReport", "%1; interrupted."), {text}) : text + ".";
}

}  // namespace

std::string runsFigure(const Report &report)
{
    // No runs of either kind means no chart and no tables.
    if (report.runs.empty() && report.warmupRuns.empty())
        return "";
    const Positions at{report.plan};
    const std::vector<SeriesBand> bands = seriesBands(report, at);

    double low = INFINITY, high = -INFINITY;
    for (const std::vector<RunRecord> *runs : {&report.runs, &report.warmupRuns})
        for (const RunRecord &run : *runs) {
            low = std::min(low, static_cast<double>(run.result.Mhz));
            high = std::max(high, static_cast<double>(run.result.Mhz));
        }
    for (const RunRecord &run : report.runs) {
        low = std::min(low, static_cast<double>(run.cpuTimeMhz));
        high = std::max(high, static_cast<double>(run.cpuTimeMhz));
    }
    // Spread as a fraction: with 2 %, a median of 3000 gives a band from 2940 to 3060, and the
    // range is stretched to hold it.
    const double share = PromisedSpreadPercent / 100;
    for (const SeriesBand &band : bands) {
        low = std::min(low, static_cast<double>(band.medianMhz) * (1 - share));
        high = std::max(high, static_cast<double>(band.medianMhz) * (1 + share));
    }

    const std::string description = runsDescription(report);
    SvgChart chart("runs-chart", Width, Height, {72, 16, 16, 44}, words("HtmlReport", "The runs in order"),
                   description);
    const Ticks yTicks = roundTicks(low, high, 6);
    const double inset = 6;
    // Screen y grows downward, so the lowest value maps to the bottom less the inset.
    const Scale y{yTicks.first, yTicks.last(), chart.plotBottom() - inset, chart.plotTop() + inset};
    // About 0.42 of one run's slot, held between 1.3 and 4.5: few runs get the largest marks,
    // hundreds get the smallest.
    const double radius = std::clamp(0.42 * (chart.plotRight() - chart.plotLeft()) / at.total(), 1.3, 4.5);
    // The first and the last run's marks, however many runs, inside the frame.
    const double edge = std::max(0.0, 1.4 * radius + 1 - 0.5 * (chart.plotRight() - chart.plotLeft()) / at.total());
    // Running from 0.5 to total + 0.5 centres each run in its own slot.
    const Scale x{0.5, at.total() + 0.5, chart.plotLeft() + edge, chart.plotRight() - edge};

    // Bands are added first so the axes, medians and marks lie over them.
    for (const SeriesBand &band : bands) {
        const double left = x.at(band.firstPosition - 0.5), right = x.at(band.lastPosition + 0.5);
        const double median = static_cast<double>(band.medianMhz);
        chart.add(svgRect(left, y.at(median * (1 + share)), right - left,
                          y.at(median * (1 - share)) - y.at(median * (1 + share)), "band"));
    }
    chart.leftAxis(y, tickMarks(yTicks), words("HtmlReport", "equivalent MHz"));
    chart.bottomAxis(x, runTicks(at.total()),
                     report.plan.warmupRuns > 0 ? words("HtmlReport", "runs in the order taken, warm-up runs too")
                                                : words("HtmlReport", "runs in the order taken"));
    for (const SeriesBand &band : bands) {
        const double median = static_cast<double>(band.medianMhz);
        chart.add(svgLine(x.at(band.firstPosition - 0.5), y.at(median), x.at(band.lastPosition + 0.5), y.at(median),
                          "median"));
        // Each CPU's median named over its band, where the runs of several
        // CPUs share the chart.
        if (band.cpu >= 0)
            chart.text(x.at(band.firstPosition - 0.5) + 4, y.at(median * (1 + share)) - 4,
                       filled(words("HtmlReport", "CPU %1"), {std::to_string(band.cpu)}), "start", "label series");
    }

    // The highest position actually taken, used to place the interruption line.
    int lastTaken = 0;
    for (std::size_t taken = 0; taken < report.warmupRuns.size(); ++taken) {
        const RunRecord &run = report.warmupRuns[taken];
        // taken counts over the whole warm-up list, so the list must hold each CPU's warm-ups
        // together and in CPU order.
        const int position = at.warmup(taken, run.number);
        lastTaken = std::max(lastTaken, position);
        chart.add(circleMark(x.at(position), y.at(static_cast<double>(run.result.Mhz)), radius, "warmup",
                             runTooltip(run, filled(words("HtmlReport", "warm-up %1"), {std::to_string(run.number)}))));
    }
    // The CPU-time figures beneath the runs' own marks, which stay on top
    // where the two are alike.
    for (const RunRecord &run : report.runs) {
        const std::string name = filled(words("HtmlReport", "run %1"), {std::to_string(run.number)});
        // Flagging here follows the CPU-time figure alone, so it can differ from the run's own
        // mark.
        chart.add(squareMark(x.at(at.counted(run.number)), y.at(static_cast<double>(run.cpuTimeMhz)), radius,
                             run.flaggedFor(RunFigure::CpuTime) ? "cpu-time flagged" : "cpu-time",
                             cpuTimeTooltip(run, name)));
    }
    for (const RunRecord &run : report.runs) {
        const int position = at.counted(run.number);
        lastTaken = std::max(lastTaken, position);
        const double cx = x.at(position), cy = y.at(static_cast<double>(run.result.Mhz));
        const std::string tip = runTooltip(run, filled(words("HtmlReport", "run %1"), {std::to_string(run.number)}));
        chart.add(run.flagged() ? diamondMark(cx, cy, radius, "run flagged", tip)
                                : circleMark(cx, cy, radius, "run", tip));
    }
    if (report.interrupted) {
        // The line falls at the slot boundary after the last run taken; the plot to its right is
        // shaded as not taken.
        const double stop = x.at(lastTaken + 0.5);
        chart.add(svgRect(stop, chart.plotTop(), chart.plotRight() - stop, chart.plotBottom() - chart.plotTop(),
                          "not-taken"));
        chart.add(svgLine(stop, chart.plotTop(), stop, chart.plotBottom(), "interruption"));
        // The label goes right of the line when more than 90 units remain there, and to its left
        // otherwise.
        const bool roomOnTheRight = chart.plotRight() - stop > 90;
        chart.text(roomOnTheRight ? stop + 4 : stop - 4, chart.plotTop() + 14, words("HtmlReport", "interrupted"),
                   roomOnTheRight ? "start" : "end", "interruption");
    }
    // The figure with its legend and caption comes first, followed by the run tables, which may be
    // folded.
    return "<figure>" + chart.svg() + "<div class=\"numbers\">" + legend(report) + "</div>" +
           element("figcaption", description) + "</figure>\n" + runsTable(report);
}
