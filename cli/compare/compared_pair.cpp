#include "cli/compare/compared_pair.h"

#include <algorithm>
#include <list>

#include "cli/command_line/bad_input.h"
#include "cli/measurement/run_statistics.h"
#include "cli/report/report_fields.h"
#include "cli/words/words.h"

namespace {

// A condition's value as the caveat gives it; JSON's own words, which
// stand for yes, no and unknown, in the reader's.
std::string shownValue(const FigureCaveat &caveat, const FieldValue &value)
{
    if (std::holds_alternative<std::monostate>(value))
        return caveat.whenMissing ? words("Compare", caveat.whenMissing) : words("Compare", "null");
    if (const bool *truth = std::get_if<bool>(&value))
        return *truth ? words("Compare", "true") : words("Compare", "false");
    const std::string shown = fieldText(value, "");
    return caveat.value ? filled(words("Compare", caveat.value), {shown}) : shown;
}

// The conditions that change the figure, in the caveats' order.
std::vector<const ConditionField *> figureConditions()
{
    std::vector<const ConditionField *> fields;
    for (const ConditionField &field : conditionTable())
        if (field.caveat.differs)
            fields.push_back(&field);
    std::stable_sort(fields.begin(), fields.end(),
                     [](const ConditionField *a, const ConditionField *b) { return a->caveat.rank < b->caveat.rank; });
    return fields;
}

}  // namespace

ComparedSide comparedSide(const ReadReport &report, bool allRuns, RunFigure figure)
{
    ComparedSide side;
    side.report = &report;
    const RunSelection selection{!allRuns, std::nullopt, figure};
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
    static const std::vector<const ConditionField *> figureFields = figureConditions();
    for (const ConditionField *field : figureFields) {
        const FieldValue &left = a.conditions.at(field->key), &right = b.conditions.at(field->key);
        if (left != right)
            caveats.push_back(
                filled(words("Compare", field->caveat.differs),
                       {shownValue(field->caveat, left), a.name, shownValue(field->caveat, right), b.name}));
    }
    for (const ReadReport *report : {&a, &b}) {
        // Counted apart: the translation tools do not read a cast among the
        // arguments.
        const int runs = static_cast<int>(report->runs.size());
        if (report->interrupted)
            caveats.push_back(
                filled(words("Compare", "%1 was interrupted after %n runs", nullptr, runs), {report->name}));
        for (const ReadWarning &warning : report->warnings)
            caveats.push_back(filled(words("Compare", "%1 warned: %2"), {report->name, warning.shown()}));
    }
    return caveats;
}

namespace {

bool lostCpuTime(const RunRecord &run)
{
    for (RunFlag flag : run.flags)
        if (flag == RunFlag::LowCpuShare || flag == RunFlag::StolenTime)
            return true;
    return false;
}

// The figure compared, and why.
std::pair<RunFigure, FigureReason> figureCompared(const std::list<ReadReport> &reports, FigureChoice choice)
{
    if (choice == FigureChoice::Wall)
        return {RunFigure::Wall, FigureReason::Asked};
    for (const ReadReport &report : reports)
        if (!report.hasCpuTimeFigure) {
            if (choice == FigureChoice::CpuTime)
                throw BadInput(filled(words("Compare", "%1 has no CPU-time figure (a report of an earlier version): "
                                                       "--figure wall compares it"),
                                      {report.name}));
            return {RunFigure::Wall, FigureReason::NoCpuTimeFigure};
        }
    if (choice == FigureChoice::CpuTime)
        return {RunFigure::CpuTime, FigureReason::Asked};
    for (const ReadReport &report : reports)
        if (std::any_of(report.runs.begin(), report.runs.end(), lostCpuTime))
            return {RunFigure::CpuTime, FigureReason::LostCpuTime};
    return {RunFigure::Wall, FigureReason::NoLostCpuTime};
}

// A report measured on each CPU, one report a CPU.
std::list<ReadReport> partsOfEachCpu(const ReadReport &report)
{
    std::list<ReadReport> parts;
    for (int cpu : report.eachCpu) {
        ReadReport part = report;
        part.eachCpu.clear();
        part.runs.clear();
        //: A report's name and one CPU of a measurement on each: "base.json, CPU 3".
        part.name = filled(words("Compare", "%1, CPU %2"), {report.name, std::to_string(cpu)});
        part.fileName = report.name;
        part.cpu = cpu;
        for (const RunRecord &run : report.runs)
            if (run.evidence.cpu == cpu)
                part.runs.push_back(run);
        if (!part.runs.empty())
            parts.push_back(std::move(part));
    }
    return parts;
}

ComparedSide checkedSide(const ReadReport &report, bool allRuns, RunFigure figure)
{
    ComparedSide side = comparedSide(report, allRuns, figure);
    if (side.mhz.empty())
        throw BadInput(
            filled(words("Compare", "%1: every run is flagged; --all-runs compares them all the same"), {report.name}));
    // The ratio is of geometric means: a figure of 0 has no logarithm.
    for (const RunRecord &run : report.runs)
        if (run.mhzOf(figure) == 0 && (allRuns || !run.flaggedFor(figure)))
            throw BadInput(filled(words("Compare", "%1: run %2 has 0 equivalent MHz, which no ratio can take"),
                                  {report.name, std::to_string(run.number)}));
    return side;
}

// Reports measured on each CPU, CPU by CPU: never pooled into one sample,
// whose median would be of no CPU at all.
void compareEachCpu(const std::list<ReadReport> &reports, ComparisonResult &result)
{
    const ReadReport &base = reports.front();
    for (const ReadReport &report : reports)
        if (report.eachCpu.empty() != base.eachCpu.empty())
            throw BadInput(filled(
                words("Compare", "%1 was measured on each CPU and %2 was not: compare reports "
                                 "measured alike, CPU by CPU"),
                {base.eachCpu.empty() ? report.name : base.name, base.eachCpu.empty() ? base.name : report.name}));
    auto parts = std::make_shared<std::list<ReadReport>>();
    const std::list<ReadReport> baseParts = partsOfEachCpu(base);
    parts->insert(parts->end(), baseParts.begin(), baseParts.end());
    std::vector<const ReadReport *> baseOf;
    for (const ReadReport &part : *parts)
        baseOf.push_back(&part);
    for (auto other = std::next(reports.begin()); other != reports.end(); ++other) {
        std::size_t common = 0;
        for (const ReadReport &part : partsOfEachCpu(*other)) {
            const auto same =
                std::find_if(baseOf.begin(), baseOf.end(), [&](const ReadReport *b) { return b->cpu == part.cpu; });
            if (same == baseOf.end())
                continue;
            parts->push_back(part);
            result.pairs.push_back(comparedPair(checkedSide(**same, result.allRuns, result.figure),
                                                checkedSide(parts->back(), result.allRuns, result.figure)));
            ++common;
        }
        if (common == 0)
            throw BadInput(filled(words("Compare", "%1 and %2 were measured on each CPU, but on no CPU in common"),
                                  {base.name, other->name}));
    }
    result.cpuParts = parts;
}

}  // namespace

ComparisonResult comparisonOf(const std::list<ReadReport> &reports, bool allRuns, FigureChoice choice)
{
    ComparisonResult result;
    result.allRuns = allRuns;
    std::tie(result.figure, result.reason) = figureCompared(reports, choice);
    const ReadReport &base = reports.front();
    for (const ReadReport &report : reports) {
        if (report.allCpus != base.allCpus)
            throw BadInput(filled(words("Compare", "%1 was measured on all CPUs at once and %2 was not: compare "
                                                   "reports measured alike"),
                                  {base.allCpus ? base.name : report.name, base.allCpus ? report.name : base.name}));
        if (&report != &base && report.allCpus)
            throw BadInput(filled(words("Compare", "%1 and %2 were measured on all CPUs at once: compare does not "
                                                   "compare such reports yet"),
                                  {base.name, report.name}));
    }
    if (std::any_of(reports.begin(), reports.end(), [](const ReadReport &r) { return !r.eachCpu.empty(); })) {
        compareEachCpu(reports, result);
        return result;
    }
    std::vector<ComparedSide> sides;
    for (const ReadReport &report : reports)
        sides.push_back(checkedSide(report, allRuns, result.figure));
    for (std::size_t i = 1; i < sides.size(); ++i)
        result.pairs.push_back(comparedPair(sides.front(), sides[i]));
    return result;
}
