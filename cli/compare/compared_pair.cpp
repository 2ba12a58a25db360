#include "cli/compare/compared_pair.h"

#include <list>

#include "cli/command_line/bad_input.h"
#include "cli/measurement/run_statistics.h"

namespace {

// The conditions that change the figure, by their report keys.
const std::pair<const char *, const char *> FigureConditions[] = {
    {"arithmetic", "arithmetic"},
    {"hypervisor", "hypervisor"},
    {"governor", "governor"},
    {"on_battery", "on battery"},
};

std::string pinning(const ReadReport &report)
{
    const std::string cpu = report.conditions.at("pinned_cpu");
    return cpu == "null" ? "not pinned" : "pinned to CPU " + cpu;
}

}  // namespace

ComparedSide comparedSide(const ReadReport &report, bool allRuns)
{
    ComparedSide side;
    side.report = &report;
    const RunSelection selection{!allRuns, std::nullopt};
    const std::vector<std::int64_t> figures = mhzOfRuns(report.runs, selection);
    side.mhz.assign(figures.begin(), figures.end());
    side.leftOut = report.runs.size() - figures.size();
    if (const auto statistics = statisticsOfRuns(report.runs, selection))
        side.medianMhz = statistics->medianMhz;
    return side;
}

ComparedPair comparedPair(const ComparedSide &base, const ComparedSide &other)
{
    ComparedPair pair{base, other, compareRuns(base.mhz, other.mhz), {}};
    const ReadReport &a = *base.report, &b = *other.report;
    if (a.file && a.file == b.file)
        pair.caveats.push_back(a.name + " and " + b.name + " are one file: the report is compared with itself");
    for (const auto &[key, label] : FigureConditions) {
        const std::string &left = a.conditions.at(key), &right = b.conditions.at(key);
        if (left != right)
            pair.caveats.push_back(std::string(label) + " differs: " + left + " in " + a.name + ", " + right + " in " +
                                   b.name);
    }
    if (pinning(a) != pinning(b))
        pair.caveats.push_back("pinning differs: " + pinning(a) + " in " + a.name + ", " + pinning(b) + " in " +
                               b.name);
    for (const ReadReport *report : {&a, &b}) {
        if (report->interrupted)
            pair.caveats.push_back(report->name + " was interrupted after " + std::to_string(report->runs.size()) +
                                   " runs");
        for (const std::string &warning : report->warnings)
            pair.caveats.push_back(report->name + " warned: " + warning);
    }
    return pair;
}

ComparisonResult comparisonOf(const std::list<ReadReport> &reports, bool allRuns)
{
    std::vector<ComparedSide> sides;
    for (const ReadReport &report : reports) {
        sides.push_back(comparedSide(report, allRuns));
        if (sides.back().mhz.empty())
            throw BadInput(report.name + ": every run is flagged; --all-runs compares them all the same");
        // The ratio is of geometric means: a figure of 0 has no logarithm.
        for (const RunRecord &run : report.runs)
            if (run.result.Mhz == 0 && (allRuns || !run.flagged()))
                throw BadInput(report.name + ": run " + std::to_string(run.number) +
                               " has 0 equivalent MHz, which no ratio can take");
    }
    ComparisonResult result;
    result.allRuns = allRuns;
    for (std::size_t i = 1; i < sides.size(); ++i)
        result.pairs.push_back(comparedPair(sides.front(), sides[i]));
    return result;
}
