#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "cli/machine/conditions.h"
#include "cli/report/report.h"
#include "cli/stats/median_interval.h"
#include "cli/words/words.h"

// A figure shown to a fixed number of decimals in text, or to three
// significant digits where digits is below 0; JSON gives the number itself.
struct Decimal {
    double value = 0;
    int digits = 0;
};

// One value of a report: missing (JSON null), text, a whole number, a
// decimal, yes/no, a list of decimals, a list of words, the interval of a
// median ("9290000 to 9310000" in text, {"low_mhz", "high_mhz", "coverage"}
// in JSON), the CPU time of other processes.
using FieldValue = std::variant<std::monostate, std::string, std::int64_t, Decimal, bool, std::vector<Decimal>,
                                std::vector<std::string>, MedianInterval<std::int64_t>, std::vector<ProcessSeconds>>;

// Equal when every figure is: compare sets the values of two reports side
// by side.
inline bool operator==(const Decimal &a, const Decimal &b)
{
    return a.value == b.value && a.digits == b.digits;
}
inline bool operator!=(const Decimal &a, const Decimal &b)
{
    return !(a == b);
}

// A named value of a report, the same in every format: the key of the JSON
// object and the CSV column, the label of the text and Markdown reports,
// and what the text shows for a value that is missing. The label, the unit
// and the missing text are in English, looked up in context "ReportFields"
// where they are shown.
template <class Source> struct Field {
    const char *key;
    const char *label;
    FieldValue (*value)(const Source &);
    const char *unit = "";  // after the value in text
    const char *whenMissing = SKOROSCHET_WORDS("ReportFields", "unknown");
    bool words = false;  // aligned to the left in a table, as text is
    // How people read it where that is not the value itself (the flags'
    // names for their codes); none: the value.
    std::string (*shown)(const Source &) = nullptr;
};

// Whether a field is of the CPU-time figure: the tables of HTML show those
// apart, so that neither is wider than a screen or a page.
template <class Source> bool ofCpuTimeFigure(const Field<Source> &field)
{
    const std::string key = field.key;
    return key == "thread_cpu_seconds" || key.rfind("cpu_time_", 0) == 0;
}

// The fields of the key given first, then those that are (or are not) of
// the CPU-time figure.
template <class Source>
std::vector<Field<Source>> fieldsApart(const std::vector<Field<Source>> &fields, const char *first, bool cpuTime)
{
    std::vector<Field<Source>> apart;
    for (const Field<Source> &field : fields)
        if (ofCpuTimeFigure(field) == cpuTime || (cpuTime && std::string(field.key) == first))
            apart.push_back(field);
    return apart;
}

// What a condition may be in a JSON report beside null: what the compare
// reader takes, and what the schema must say of it.
enum class ConditionKind {
    Text,          // a string
    Count,         // a whole number from 1
    CpuNumber,     // a whole number from 0
    LoadAverages,  // three numbers from 0
    Truth,         // true or false
    Arithmetic,    // one of ArithmeticNames, never null
};

// What compare says when two reports differ in a condition that changes the
// figure between machines: a sentence of the two values and the two
// reports' names ("%1 in %2, %3 in %4"), in context "Compare".
struct FigureCaveat {
    const char *differs = nullptr;  // none: a difference leaves the figure alone
    // The caveats' order, the condition that may change the figure most
    // first.
    int rank = 0;
    const char *value = nullptr;        // the value in the sentence ("%1"); none: the value itself
    const char *whenMissing = nullptr;  // none: JSON's null
};

// A condition: its field of the report, what the compare reader takes for
// it, and whether a difference changes the figure. The reports, compare's
// reader and its caveats are all made from this one entry.
struct ConditionField : Field<Conditions> {
    ConditionKind kind = ConditionKind::Text;
    FigureCaveat caveat = {};
};

// The conditions of the machine, in report order.
const std::vector<ConditionField> &conditionTable();
// The same, as the formats write them.
const std::vector<Field<Conditions>> &conditionFields();
// One run: every column of the CSV report and every key of a JSON run.
const std::vector<Field<RunRecord>> &runFields();
// The figures of the whole series.
const std::vector<Field<Report>> &summaryFields();
// Each CPU's runs of a measurement on every CPU.
const std::vector<Field<CpuSeries>> &cpuSeriesFields();

// Of a measurement on all CPUs at once: the figures of the whole processor,
// each run at once, and the marks of each CPU's run.
const std::vector<Field<Report>> &atOnceFields();
const std::vector<Field<AtOnceRun>> &atOnceRunFields();
const std::vector<Field<RunRecord>> &atOnceMarkFields();
// Each CPU at once against itself alone.
const std::vector<Field<CpuAtOnceAndAlone>> &atOnceAndAloneFields();

// "one_cpu", "each_cpu" or "all_cpus": how the measurement was taken, as
// JSON's "mode" gives it.
const char *measurementMode(const RunPlan &plan);

// Whether the interrupted report it is part of was interrupted: a field of
// each row of the CSV report.
const Field<Report> &interruptedField();

// How a truth value reads: yes/no for people, true/false for programs, as
// in JSON.
enum class TruthWords { YesNo, TrueFalse };

// The value as text: the missing text for a missing value, lists joined by
// blanks.
std::string fieldText(const FieldValue &value, const char *whenMissing, TruthWords truth = TruthWords::YesNo);

// A field's missing text and unit, in the reader's language.
std::string missingText(const char *whenMissing);
std::string unitText(const char *unit);

// The field's label as people read it.
template <class Source> std::string labelOf(const Field<Source> &field)
{
    return words("ReportFields", field.label);
}

// As a report for people gives it: with its unit, or the field's text for
// a missing value.
template <class Source> std::string fieldText(const Field<Source> &field, const Source &source)
{
    if (field.shown)
        return field.shown(source);
    const FieldValue value = field.value(source);
    if (std::holds_alternative<std::monostate>(value))
        return missingText(field.whenMissing);
    return fieldText(value, "") + unitText(field.unit);
}
