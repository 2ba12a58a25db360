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
    if (a.atOnceTotal && b.atOnceTotal && a.atOnceCpus.size() != b.atOnceCpus.size())
        caveats.push_back(
            filled(words("Compare", "the totals are of different numbers of CPUs: %1 in %2, %3 in %4"),
                   {std::to_string(a.atOnceCpus.size()), a.fileName, std::to_string(b.atOnceCpus.size()), b.fileName}));
    if (a.allCpus && b.allCpus && a.aloneRuns.empty() != b.aloneRuns.empty()) {
        const ReadReport &with = a.aloneRuns.empty() ? b : a, &without = a.aloneRuns.empty() ? a : b;
        caveats.push_back(filled(words("Compare", "%1 also counted each CPU alone and %2 did not: only their runs at "
                                                  "once are compared"),
                                 {with.fileName, without.fileName}));
    }
    if (a.allCpus != b.allCpus)
        caveats.push_back(filled(words("Compare", "%1 counted with every other CPU busy at once, %2 did not"),
                                 {a.allCpus ? a.name : b.name, a.allCpus ? b.name : a.name}));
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
        if (std::any_of(report.runs.begin(), report.runs.end(), lostCpuTime) ||
            std::any_of(report.aloneRuns.begin(), report.aloneRuns.end(), lostCpuTime))
            return {RunFigure::CpuTime, FigureReason::LostCpuTime};
    return {RunFigure::Wall, FigureReason::NoLostCpuTime};
}

// A report measured on each CPU, or on all at once, one report a CPU: of
// the runs given, its own or those of each CPU alone.
std::list<ReadReport> partsOfEachCpu(const ReadReport &report, bool alone = false)
{
    std::list<ReadReport> parts;
    for (int cpu : report.allCpus ? report.atOnceCpus : report.eachCpu) {
        ReadReport part = report;
        part.eachCpu.clear();
        part.runs.clear();
        part.atOnceRuns.clear();
        if (alone)
            //: A report's name and one CPU's runs alone, between its runs on all CPUs at once:
            //: "base.json, CPU 3 alone".
            part.name = filled(words("Compare", "%1, CPU %2 alone"), {report.name, std::to_string(cpu)});
        else
            //: A report's name and one CPU of a measurement on each: "base.json, CPU 3".
            part.name = filled(words("Compare", "%1, CPU %2"), {report.name, std::to_string(cpu)});
        part.fileName = report.name;
        part.cpu = cpu;
        part.alone = alone;
        for (const RunRecord &run : alone ? report.aloneRuns : report.runs)
            if (run.evidence.cpu == cpu)
                part.runs.push_back(run);
        if (!part.runs.empty())
            parts.push_back(std::move(part));
    }
    return parts;
}

// The totals of a report on all CPUs at once as runs of their own: a
// total is flagged where one of its CPUs' runs is, and its CPU-time
// figure is the sum of theirs.
ReadReport totalPart(const ReadReport &report)
{
    ReadReport part = report;
    part.eachCpu.clear();
    part.runs.clear();
    part.atOnceRuns.clear();
    //: A report's name and the total of its CPUs at once: "base.json, all CPUs at once".
    part.name = filled(words("Compare", "%1, all CPUs at once"), {report.name});
    part.fileName = report.name;
    part.atOnceTotal = true;
    const auto addFlags = [](std::vector<RunFlag> &to, const std::vector<RunFlag> &from) {
        for (RunFlag flag : from)
            if (std::find(to.begin(), to.end(), flag) == to.end())
                to.push_back(flag);
    };
    for (RunRecord total : report.atOnceRuns) {
        for (const RunRecord &run : report.runs)
            if (run.atOnceRun == total.number) {
                addFlags(total.flags, run.flags);
                addFlags(total.cpuTimeFlags, run.cpuTimeFlags);
                total.cpuTimeMhz += run.cpuTimeMhz;
            }
        part.runs.push_back(total);
    }
    return part;
}

// The parts a report is compared by: itself, one a CPU, or the total of
// its runs at once before one a CPU, and then one a CPU of its runs alone.
std::list<ReadReport> partsOf(const ReadReport &report)
{
    if (!report.allCpus && report.eachCpu.empty())
        return {report};
    std::list<ReadReport> parts = partsOfEachCpu(report);
    if (report.allCpus && !report.atOnceRuns.empty())
        parts.push_front(totalPart(report));
    parts.splice(parts.end(), partsOfEachCpu(report, true));
    return parts;
}

// Whether two parts are compared: totals with totals, a CPU alone with
// the same CPU alone, a CPU with the same CPU, and a whole report (of one
// CPU) with any one CPU at once.
bool comparable(const ReadReport &a, const ReadReport &b)
{
    if (a.atOnceTotal || b.atOnceTotal)
        return a.atOnceTotal && b.atOnceTotal;
    if (a.alone || b.alone)
        return a.alone && b.alone && *a.cpu == *b.cpu;
    return !a.cpu || !b.cpu || *a.cpu == *b.cpu;
}

const char *modeOf(const ReadReport &report)
{
    return report.allCpus ? "all" : report.eachCpu.empty() ? "one" : "each";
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

// Reports measured on each CPU or on all at once, CPU by CPU: never
// pooled into one sample, whose median would be of no CPU at all; those at
// once also by their totals.
void compareByParts(const std::list<ReadReport> &reports, ComparisonResult &result)
{
    const ReadReport &base = reports.front();
    auto parts = std::make_shared<std::list<ReadReport>>(partsOf(base));
    std::vector<const ReadReport *> baseParts;
    for (const ReadReport &part : *parts)
        baseParts.push_back(&part);
    for (auto other = std::next(reports.begin()); other != reports.end(); ++other) {
        std::size_t paired = 0;
        for (const ReadReport &part : partsOf(*other)) {
            bool kept = false;
            for (const ReadReport *same : baseParts) {
                if (!comparable(*same, part))
                    continue;
                if (!kept)
                    parts->push_back(part);
                kept = true;
                result.pairs.push_back(comparedPair(checkedSide(*same, result.allRuns, result.figure),
                                                    checkedSide(parts->back(), result.allRuns, result.figure)));
                ++paired;
            }
        }
        if (paired == 0)
            throw BadInput(
                filled(words("Compare", "%1 and %2 were measured on no CPU in common"), {base.name, other->name}));
    }
    result.cpuParts = parts;
}

}  // namespace

ComparisonResult comparisonOf(const std::list<ReadReport> &reports, bool allRuns, FigureChoice choice, bool mixedModes)
{
    ComparisonResult result;
    result.allRuns = allRuns;
    std::tie(result.figure, result.reason) = figureCompared(reports, choice);
    const ReadReport &base = reports.front();
    for (const ReadReport &report : reports) {
        if (mixedModes || std::string(modeOf(report)) == modeOf(base))
            continue;
        const ReadReport &at = base.allCpus ? base : report.allCpus ? report : !base.eachCpu.empty() ? base : report;
        const ReadReport &notAt = &at == &base ? report : base;
        if (at.allCpus)
            throw BadInput(filled(words("Compare", "%1 was measured on all CPUs at once and %2 was not: compare "
                                                   "reports measured alike, or give --mixed-modes"),
                                  {at.name, notAt.name}));
        throw BadInput(filled(words("Compare", "%1 was measured on each CPU and %2 was not: compare reports "
                                               "measured alike, CPU by CPU, or give --mixed-modes"),
                              {at.name, notAt.name}));
    }
    if (std::any_of(reports.begin(), reports.end(),
                    [](const ReadReport &r) { return r.allCpus || !r.eachCpu.empty(); })) {
        compareByParts(reports, result);
        return result;
    }
    std::vector<ComparedSide> sides;
    for (const ReadReport &report : reports)
        sides.push_back(checkedSide(report, allRuns, result.figure));
    for (std::size_t i = 1; i < sides.size(); ++i)
        result.pairs.push_back(comparedPair(sides.front(), sides[i]));
    return result;
}
