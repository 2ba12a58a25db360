#include "cli/compare/compared_pair.h"

#include <list>

#include "cli/command_line/bad_input.h"
#include "cli/measurement/run_statistics.h"
#include "cli/words/words.h"

namespace {

// The conditions that change the figure, by their report keys.
const std::pair<const char *, const char *> FigureConditions[] = {
    {"arithmetic", SKOROSCHET_WORDS("Compare", "arithmetic differs: %1 in %2, %3 in %4")},
    {"hypervisor", SKOROSCHET_WORDS("Compare", "hypervisor differs: %1 in %2, %3 in %4")},
    {"governor", SKOROSCHET_WORDS("Compare", "governor differs: %1 in %2, %3 in %4")},
    {"on_battery", SKOROSCHET_WORDS("Compare", "on battery differs: %1 in %2, %3 in %4")},
};

// A condition's value as the report gives it; JSON's own words, which
// stand for yes, no and unknown, in the reader's.
std::string shownValue(const std::string &value)
{
    if (value == "true")
        return words("Compare", "true");
    if (value == "false")
        return words("Compare", "false");
    if (value == "null")
        return words("Compare", "null");
    return value;
}

std::string pinning(const ReadReport &report)
{
    const std::string cpu = report.conditions.at("pinned_cpu");
    return cpu == "null" ? words("Compare", "not pinned") : filled(words("Compare", "pinned to CPU %1"), {cpu});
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
    return {base, other, compareRuns(base.mhz, other.mhz)};
}

std::vector<std::string> caveatsOf(const ComparedPair &pair)
{
    std::vector<std::string> caveats;
    const ReadReport &a = *pair.base.report, &b = *pair.other.report;
    if (a.file && a.file == b.file)
        caveats.push_back(
            filled(words("Compare", "%1 and %2 are one file: the report is compared with itself"), {a.name, b.name}));
    for (const auto &[key, differs] : FigureConditions) {
        const std::string &left = a.conditions.at(key), &right = b.conditions.at(key);
        if (left != right)
            caveats.push_back(filled(words("Compare", differs), {shownValue(left), a.name, shownValue(right), b.name}));
    }
    if (pinning(a) != pinning(b))
        caveats.push_back(
            filled(words("Compare", "pinning differs: %1 in %2, %3 in %4"), {pinning(a), a.name, pinning(b), b.name}));
    for (const ReadReport *report : {&a, &b}) {
        // Counted apart: the translation tools do not read a cast among the
        // arguments.
        const int runs = static_cast<int>(report->runs.size());
        if (report->interrupted)
            caveats.push_back(
                filled(words("Compare", "%1 was interrupted after %n runs", nullptr, runs), {report->name}));
        for (const std::string &warning : report->warnings)
            caveats.push_back(filled(words("Compare", "%1 warned: %2"), {report->name, warning}));
    }
    return caveats;
}

ComparisonResult comparisonOf(const std::list<ReadReport> &reports, bool allRuns)
{
    std::vector<ComparedSide> sides;
    for (const ReadReport &report : reports) {
        sides.push_back(comparedSide(report, allRuns));
        if (sides.back().mhz.empty())
            throw BadInput(filled(words("Compare", "%1: every run is flagged; --all-runs compares them all the same"),
                                  {report.name}));
        // The ratio is of geometric means: a figure of 0 has no logarithm.
        for (const RunRecord &run : report.runs)
            if (run.result.Mhz == 0 && (allRuns || !run.flagged()))
                throw BadInput(filled(words("Compare", "%1: run %2 has 0 equivalent MHz, which no ratio can take"),
                                      {report.name, std::to_string(run.number)}));
    }
    ComparisonResult result;
    result.allRuns = allRuns;
    for (std::size_t i = 1; i < sides.size(); ++i)
        result.pairs.push_back(comparedPair(sides.front(), sides[i]));
    return result;
}
