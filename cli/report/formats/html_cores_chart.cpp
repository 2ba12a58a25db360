/*
 * Draws the HTML figure for a measurement on all CPUs at once: SVG panels showing each CPU's
 * median at once with a line over its run range and, where alone runs exist, its alone median
 * beside it. coresFigure builds one Slot per measured CPU from the per-CPU statistics and the
 * summary's alone rows, and fixes one value scale over every CPU. It then groups the CPUs into
 * cores from the sibling map, packs the cores into panels, and draws each with panel(). All panels
 * share one description, and one legend follows them.
 */
#include "cli/report/formats/html_cores_chart.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "cli/output/html/html_text.h"
#include "cli/output/html/svg_chart.h"
#include "cli/output/number_text.h"
#include "cli/report/report.h"
#include "cli/words/words.h"

namespace {

// A panel holds at most this many CPUs: room under each for its number up
// to 9999 and for its two marks side by side.
constexpr std::size_t MostInPanel = 16;
// Width is in SVG units. A panel is 12 + 150 + 50 = 212 units high.
constexpr double Width = 720, PlotHeight = 150;

// The pointers lead into the report's per-CPU series and are null where the CPU has no statistics.
// lost and change come from the CPU's alone row, if it has one.
struct Slot {
    int cpu = 0;
    const RunStatistics *atOnce = nullptr;
    const RunStatistics *alone = nullptr;
    bool lost = false;
    double change = 0;  // at once against alone, in percent
};

// Returns the first series of the CPU that has statistics, or null.
const RunStatistics *statisticsOf(const std::vector<CpuSeries> &series, int cpu)
{
    for (const CpuSeries &one : series)
        if (one.cpu == cpu && one.statistics)
            return &*one.statistics;
    return nullptr;
}

std::string cpuList(const std::vector<int> &cpus)
{
    std::vector<std::string> numbers;
    for (int cpu : cpus)
        numbers.push_back(std::to_string(cpu));
    return listed(numbers);
}

// The measured CPUs by core, each core's in the order of the CPUs, the
// cores in the order of their first CPU. A core of one CPU is one too.
std::vector<std::vector<int>> coresOf(const AtOnceSummary &summary)
{
    std::vector<std::vector<int>> cores;
    std::set<int> placed;
    const std::set<int> measured(summary.cpus.begin(), summary.cpus.end());
    for (int cpu : summary.cpus) {
        // A CPU already placed as an earlier CPU's sibling does not start a core of its own.
        if (placed.count(cpu))
            continue;
        std::vector<int> core{cpu};
        placed.insert(cpu);
        // Siblings that were not measured are left out. A CPU missing from the map forms a core by
        // itself.
        if (const auto found = summary.siblings.find(cpu); found != summary.siblings.end())
            for (int sibling : found->second)
                if (measured.count(sibling) && !placed.count(sibling)) {
                    core.push_back(sibling);
                    placed.insert(sibling);
                }
        // The first CPU stays first and the rest ascend. For example, cpus {0, 1, 4, 5} with
        // siblings 0→{4} and 1→{5} give cores {0, 4} and {1, 5}.
        std::sort(core.begin() + 1, core.end());
        cores.push_back(core);
    }
    return cores;
}

// Whole cores a panel, as many as fit; a core of more CPUs than a panel
// holds gets one of its own.
std::vector<std::vector<std::vector<int>>> panelsOf(const std::vector<std::vector<int>> &cores)
{
    std::vector<std::vector<std::vector<int>>> panels;
    std::size_t filled = 0;
    for (const std::vector<int> &core : cores) {
        // A core that would push the panel past MostInPanel starts a new panel. Ten cores of two
        // CPUs fill one panel with eight cores and put two in a second.
        if (panels.empty() || filled + core.size() > MostInPanel) {
            panels.emplace_back();
            filled = 0;
        }
        panels.back().push_back(core);
        filled += core.size();
    }
    return panels;
}

std::string figureText(std::int64_t mhz)
{
    return std::to_string(mhz);
}

// The change against alone is mentioned only when the CPU has alone statistics.
std::string atOnceTip(const Slot &slot)
{
    const RunStatistics &s = *slot.atOnce;
    const std::string cpu = std::to_string(slot.cpu);
    if (slot.alone)
        //: %5 is the change against the CPU alone, as "-20.0".
        return filled(words("HtmlReport", "CPU %1 at once: median %2 equivalent MHz, runs from %3 to %4; %5 % "
                                          "against alone"),
                      {cpu, figureText(s.medianMhz), figureText(s.minMhz), figureText(s.maxMhz),
                       signedFixedText(slot.change, 1)});
    return filled(words("HtmlReport", "CPU %1 at once: median %2 equivalent MHz, runs from %3 to %4"),
                  {cpu, figureText(s.medianMhz), figureText(s.minMhz), figureText(s.maxMhz)});
}

std::string aloneTip(const Slot &slot)
{
    const RunStatistics &s = *slot.alone;
    return filled(words("HtmlReport", "CPU %1 alone: median %2 equivalent MHz, runs from %3 to %4"),
                  {std::to_string(slot.cpu), figureText(s.medianMhz), figureText(s.minMhz), figureText(s.maxMhz)});
}

// A bracket under the numbers of a core's CPUs, its ends turned up.
std::string bracket(double left, double right, double y, const std::string &tooltip)
{
    // Goes down from y − 5 to y, across, and back up, so both ends of the bracket turn up.
    return "<path class=\"core-bracket\" d=\"M" + svgNumber(left) + " " + svgNumber(y - 5) + "V" + svgNumber(y) + "H" +
           svgNumber(right) + "V" + svgNumber(y - 5) + "\">" + element("title", tooltip) + "</path>";
}

std::string band(double x, double y, double width, double height, const std::string &tooltip)
{
    return "<rect class=\"core-band\" x=\"" + svgNumber(x) + "\" y=\"" + svgNumber(y) + "\" width=\"" +
           svgNumber(width) + "\" height=\"" + svgNumber(height) + "\">" + element("title", tooltip) + "</rect>";
}

// A median with the line from its lowest to its highest run.
void drawSeries(SvgChart &chart, const Scale &y, double x, const RunStatistics &s, const char *rangeClass,
                std::string mark)
{
    // A range line is drawn only when the runs differ. The mark is added after it, so it lies on
    // top.
    if (s.maxMhz > s.minMhz)
        chart.add(svgLine(x, y.at(static_cast<double>(s.minMhz)), x, y.at(static_cast<double>(s.maxMhz)), rangeClass));
    chart.add(mark);
}

std::string panel(const std::vector<std::vector<int>> &cores, const std::vector<Slot> &slots, const Scale &values,
                  const Ticks &ticks, bool alone, const std::string &description)
{
    std::vector<int> cpus;
    for (const std::vector<int> &core : cores)
        cpus.insert(cpus.end(), core.begin(), core.end());
    const std::string title = alone
                                  ? filled(words("HtmlReport", "Each CPU at once and alone: CPUs %1"), {cpuList(cpus)})
                                  : filled(words("HtmlReport", "Each CPU at once: CPUs %1"), {cpuList(cpus)});
    const double top = 12, bottom = 50, height = top + PlotHeight + bottom;
    SvgChart chart("cores-chart", Width, height, {64, top, 12, bottom}, title, description);
    // Each panel copies the shared scale and maps it into its own plot, kept 6 units inside the
    // top and bottom. Higher MHz sit higher because SVG y grows downward.
    Scale y = values;
    y.from = chart.plotBottom() - 6;
    y.to = chart.plotTop() + 6;
    // A panel of few CPUs keeps the slots of a full one, in the middle.
    const double plotWidth = chart.plotRight() - chart.plotLeft();
    // Slot width divides by at least 8 slots. For example, 3 CPUs get slots an eighth of the plot
    // wide and start 2.5 slots in, which centres them.
    const double slotWidth = plotWidth / static_cast<double>(std::max<std::size_t>(cpus.size(), 8));
    double x = chart.plotLeft() + (plotWidth - slotWidth * static_cast<double>(cpus.size())) / 2;
    std::string brackets;
    chart.leftAxis(y, tickMarks(ticks), words("HtmlReport", "equivalent MHz"));
    for (const std::vector<int> &core : cores) {
        const double coreLeft = x, coreWidth = slotWidth * static_cast<double>(core.size());
        // Only a core of two or more CPUs gets a band and a bracket. The brackets are collected
        // and added after every slot.
        if (core.size() > 1) {
            const std::string tip = filled(words("HtmlReport", "CPUs %1 share a core"), {cpuList(core)});
            chart.add(band(coreLeft + 2, chart.plotTop(), coreWidth - 4, chart.plotBottom() - chart.plotTop(), tip));
            brackets += bracket(coreLeft + 4, coreLeft + coreWidth - 4, chart.plotBottom() + 26, tip);
        }
        for (int cpu : core) {
            // Each CPU here came from summary.cpus, and coresFigure made a slot for each of those,
            // so the search finds one.
            const Slot &slot = *std::find_if(slots.begin(), slots.end(), [&](const Slot &s) { return s.cpu == cpu; });
            const double middle = x + slotWidth / 2;
            // The two marks sit apart by a fifth of the slot width on each side, capped at 9
            // units.
            const double apart = std::min(slotWidth * 0.2, 9.0);
            if (slot.atOnce) {
                // Without alone statistics, the at-once mark is centred in its slot.
                const double at = slot.alone ? middle - apart : middle;
                const double cy = y.at(static_cast<double>(slot.atOnce->medianMhz));
                // A CPU that lost at once is drawn as a diamond instead of a circle.
                drawSeries(chart, y, at, *slot.atOnce, "at-once-range",
                           slot.lost ? diamondMark(at, cy, 4, "at-once-median lost", atOnceTip(slot))
                                     : circleMark(at, cy, 4, "at-once-median", atOnceTip(slot)));
            }
            if (slot.alone) {
                const double at = middle + apart;
                drawSeries(chart, y, at, *slot.alone, "alone-range",
                           squareMark(at, y.at(static_cast<double>(slot.alone->medianMhz)), 3.5, "alone-median",
                                      aloneTip(slot)));
            }
            // The CPU number sits under the plot and carries the "lost" class when the CPU lost,
            // so it can be marked.
            chart.text(middle, chart.plotBottom() + 16, std::to_string(cpu), "middle",
                       slot.lost ? "cpu-number lost" : "label cpu-number");
            x += slotWidth;
        }
    }
    chart.add(brackets);
    chart.text((chart.plotLeft() + chart.plotRight()) / 2, height - 6, words("HtmlReport", "CPU"), "middle", "label");
    return chart.svg();
}

}  // namespace

std::string coresFigure(const Report &report)
{
    // Without a summary of the runs at once, there is no figure.
    if (!report.atOnce)
        return "";
    const AtOnceSummary &summary = *report.atOnce;
    const bool alone = report.plan.alone;
    std::vector<Slot> slots;
    // The bounds start at the infinities, so if no slot has statistics the check below returns
    // empty.
    double low = INFINITY, high = -INFINITY;
    for (int cpu : summary.cpus) {
        Slot slot;
        slot.cpu = cpu;
        slot.atOnce = statisticsOf(report.perCpu, cpu);
        slot.alone = statisticsOf(report.alonePerCpu, cpu);
        // A CPU without an alone row keeps lost false and change 0.
        for (const CpuAtOnceAndAlone &row : summary.alone)
            if (row.cpu == cpu) {
                slot.lost = row.lost();
                // A ratio of 0.8 gives a change of −20.0 %.
                slot.change = (row.ratio - 1) * 100;
            }
        for (const RunStatistics *s : {slot.atOnce, slot.alone})
            if (s) {
                low = std::min(low, static_cast<double>(s->minMhz));
                high = std::max(high, static_cast<double>(s->maxMhz));
            }
        slots.push_back(slot);
    }
    if (!(low <= high))
        return "";
    const std::vector<std::vector<int>> cores = coresOf(summary);
    const bool shared = std::any_of(cores.begin(), cores.end(), [](const auto &core) { return core.size() > 1; });
    // Sibling lists are counted as known even when every sibling went unmeasured, which is when no
    // core is shared but the kernel did say.
    const bool known = std::any_of(summary.siblings.begin(), summary.siblings.end(),
                                   [](const auto &cpu) { return !cpu.second.empty(); });
    std::string description =
        alone ? words("HtmlReport", "Each CPU's median at once and alone side by side, each with a line from its "
                                    "lowest to its highest run; a CPU that counted 5 % or more less at once than "
                                    "alone as a diamond, its number marked.")
              : words("HtmlReport", "Each CPU's median at once, with a line from its lowest to its highest run. "
                                    "The runs of each CPU alone were not taken: --alone takes them.");
    description += " ";
    if (shared)
        description += words("HtmlReport", "The CPUs of one core stand side by side on a band, under a bracket.");
    else if (known)
        description += words("HtmlReport", "No two of the CPUs share a core.");
    else
        description += words("HtmlReport", "The kernel did not say which CPUs share a core.");
    // One scale serves every panel, so their heights compare. The from and to values given here
    // are replaced inside each panel.
    const Ticks ticks = roundTicks(low, high, 6);
    const Scale values{ticks.first, ticks.last(), 0, 1};
    std::string panels;
    for (const auto &cores : panelsOf(cores))
        panels += panel(cores, slots, values, ticks, alone, description);
    // The legend lists the alone and lost keys only when alone runs were planned, and the core key
    // only when some core is shared.
    std::string legend = "<ul class=\"legend\">" + element("li", words("HtmlReport", "median at once"), "key-at-once");
    if (alone)
        legend += element("li", words("HtmlReport", "median alone"), "key-alone") +
                  element("li", words("HtmlReport", "5 % or more less at once than alone"), "key-lost");
    legend += element("li", words("HtmlReport", "lowest to highest run"), "key-range");
    if (shared)
        legend += element("li", words("HtmlReport", "CPUs that share a core"), "key-core");
    legend += "</ul>";
    return "<figure class=\"paneled\"><div class=\"panels\">" + panels + "</div><div class=\"numbers\">" + legend +
           "</div>" + element("figcaption", description) + "</figure>\n";
}
