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
