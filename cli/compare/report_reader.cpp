#include "cli/compare/report_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/command_line/arguments.h"
#include "cli/machine/conditions.h"
#include "cli/measurement/cpu_time_figure.h"
#include "cli/report/formats/json_format.h"
#include "cli/report/report_fields.h"
#include "cli/words/words.h"
#include "core/score.h"

namespace {

using Json = nlohmann::json;

// The first rule the report breaks: "runs[2].mhz is missing".
struct Refused {
    std::string fault;
    // A report all the same, of a layout this program does not read.
    bool ofAnotherLayout = false;
};

Refused notAnObject(const std::string &what)
{
    return {filled(words("ReportReader", "%1 is not an object"), {what})};
}

Refused notANumber(const std::string &what)
{
    return {filled(words("ReportReader", "%1 is not a number"), {what})};
}

Refused notLoadAverages(const std::string &what)
{
    return {filled(words("ReportReader", "%1 is not a list of three load averages"), {what})};
}

// The deepest a report's values nest: it holds five levels (a run's
// flags); a document nested deeper is refused before its depth costs time
// or memory.
constexpr std::size_t DeepestNesting = 16;

// The document built as nlohmann's own parser builds it, in one pass that
// stays linear in the input, and refused where a key is given twice (JSON
// readers differ on which one counts, so the report means nothing certain)
// or where it nests deeper than a report does. The path names the key
// ("runs[3].mhz").
class CheckedDocument {
public:
    explicit CheckedDocument(Json &root) : root(root) {}

    bool null() { return place(nullptr); }
    bool boolean(bool value) { return place(value); }
    bool number_integer(Json::number_integer_t value) { return place(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return place(value); }
    bool number_float(Json::number_float_t value, const Json::string_t &) { return place(value); }
    bool string(Json::string_t &value) { return place(std::move(value)); }
    bool binary(Json::binary_t &value) { return place(std::move(value)); }
    bool start_object(std::size_t) { return open(Json::value_t::object); }
    bool start_array(std::size_t) { return open(Json::value_t::array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(Json::string_t &key)
    {
        Container &object = containers.back();
        // try_emplace leaves a key it does not take as it was.
        const auto [at, added] = object.value->get_ref<Json::object_t &>().try_emplace(std::move(key));
        object.key = added ? &at->first : &key;
        if (!added)
            throw Refused{filled(words("ReportReader", "%1 is given twice"), {path()})};
        slot = &at->second;
        return true;
    }

    // Of the parser's own type, so that its words come through whole.
    template <typename Fault> bool parse_error(std::size_t, const std::string &, const Fault &fault) { throw fault; }

private:
    struct Container {
        Json *value;
        const std::string *key = nullptr;  // of an object: the last one read
    };

    template <typename Value> Json *put(Value &&value)
    {
        if (containers.empty()) {
            root = Json(std::forward<Value>(value));
            // Refused before a line more is read: no report is anything else.
            if (!root.is_object())
                throw Refused{words("ReportReader", "not a JSON object")};
            return &root;
        }
        Json &parent = *containers.back().value;
        if (parent.is_array())
            return &parent.get_ref<Json::array_t &>().emplace_back(std::forward<Value>(value));
        *slot = Json(std::forward<Value>(value));
        return slot;
    }

    template <typename Value> bool place(Value &&value)
    {
        put(std::forward<Value>(value));
        return true;
    }

    bool open(Json::value_t kind)
    {
        if (containers.size() == DeepestNesting)
            throw Refused{filled(words("ReportReader", "%1 is nested deeper than %2 levels"),
                                 {path(), std::to_string(DeepestNesting)})};
        containers.push_back({put(kind)});
        return true;
    }

    bool close()
    {
        containers.pop_back();
        return true;
    }

    // Of the value being read: an array's open element is its last one,
    // the innermost array's next one is not in it yet.
    std::string path() const
    {
        std::string text;
        for (const Container &container : containers) {
            if (container.value->is_object()) {
                text += (text.empty() ? "" : ".") + printableText(*container.key);
            } else {
                const std::size_t size = container.value->size();
                text += "[" + std::to_string(&container == &containers.back() ? size : size - 1) + "]";
            }
        }
        return text;
    }

    Json &root;
    std::vector<Container> containers;
    Json *slot = nullptr;  // the value of the key last read
};

const Json &member(const Json &object, const std::string &where, const char *key)
{
    const auto found = object.find(key);
    if (found == object.end())
        throw Refused{filled(words("ReportReader", "%1 is missing"), {where + key})};
    return *found;
}

const Json &objectAt(const Json &parent, const std::string &where, const char *key)
{
    const Json &value = member(parent, where, key);
    if (!value.is_object())
        throw notAnObject(where + key);
    return value;
}

const Json &arrayAt(const Json &parent, const std::string &where, const char *key)
{
    const Json &value = member(parent, where, key);
    if (!value.is_array())
        throw Refused{filled(words("ReportReader", "%1 is not an array"), {where + key})};
    return value;
}

std::string text(const Json &value, const std::string &what)
{
    if (!value.is_string())
        throw Refused{filled(words("ReportReader", "%1 is not a string"), {what})};
    return printableText(value.get<std::string>());
}

// A whole number from lowest to highest, written as one ("1000") or as a
// number with nothing after its point ("1000.0").
std::int64_t wholeNumber(const Json &value, const std::string &what, std::int64_t lowest, std::int64_t highest)
{
    const auto refused = [&] {
        return Refused{filled(words("ReportReader", "%1 is not a whole number from %2 to %3"),
                              {what, std::to_string(lowest), std::to_string(highest)})};
    };
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(highest) || static_cast<std::int64_t>(number) < lowest)
            throw refused();
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < lowest || number > highest)
            throw refused();
        return number;
    }
    // Judged as a double before any cast: a cast of one out of range is
    // undefined.
    const double number = value.is_number_float() ? value.get<double>() : std::nan("");
    if (!(number == std::floor(number) && number >= static_cast<double>(lowest) &&
          number <= static_cast<double>(highest)))
        throw refused();
    return static_cast<std::int64_t>(number);
}

std::vector<RunFlag> flagsAt(const Json &run, const std::string &where, const char *key)
{
    std::vector<RunFlag> flags;
    const std::string list = where + key + "[]";
    for (const Json &flag : arrayAt(run, where, key)) {
        const std::string code = text(flag, list);
        const std::optional<RunFlag> known = flagNamed(code);
        if (!known)
            throw Refused{filled(words("ReportReader", "%1 holds '%2', not one of %3"), {list, code, flagCodes()})};
        if (std::find(flags.begin(), flags.end(), *known) != flags.end())
            throw Refused{filled(words("ReportReader", "%1 holds '%2' twice"), {list, code})};
        flags.push_back(*known);
    }
    return flags;
}

// The CPU-time figure is the score of the count its CPU time gives, exactly.
void readCpuTimeFigure(const Json &run, const std::string &where, RunRecord &read)
{
    const Json &seconds = member(run, where, "thread_cpu_seconds");
    if (!seconds.is_number() || !(seconds.get<double>() >= 0) || !std::isfinite(seconds.get<double>()))
        throw Refused{filled(words("ReportReader", "%1 is not a number from 0"), {where + "thread_cpu_seconds"})};
    read.evidence.threadCpuSeconds = seconds.get<double>();
    const Json &mhz = member(run, where, "cpu_time_mhz");
    if (!mhz.is_number())
        throw notANumber(where + "cpu_time_mhz");
    const std::int64_t score = cpuTimeMhz(read.result.Iterations, read.evidence.threadCpuSeconds);
    if (mhz != Json(score))
        throw Refused{filled(words("ReportReader", "%1 is %2, not the %3 equivalent MHz of its %4 iterations in %5 s "
                                                   "of CPU time"),
                             {where + "cpu_time_mhz", mhz.dump(), std::to_string(score),
                              std::to_string(read.result.Iterations), seconds.dump()})};
    read.cpuTimeMhz = score;
    read.cpuTimeFlags = flagsAt(run, where, "cpu_time_flags");
}

// The CPUs of a report on all CPUs at once and its runs at once, each the
// sum of its CPUs' counts: a total that is not is refused.
void readAtOnce(const Json &root, ReadReport &report)
{
    for (const Json &cpu : arrayAt(root, "", "all_cpus"))
        report.atOnceCpus.push_back(
            static_cast<int>(wholeNumber(cpu, "all_cpus[]", 0, std::numeric_limits<std::int32_t>::max())));
    const Json &runs = arrayAt(objectAt(root, "", "at_once"), "at_once.", "runs");
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::string where = "at_once.runs[" + std::to_string(i) + "].";
        if (!runs[i].is_object())
            throw notAnObject("at_once.runs[" + std::to_string(i) + "]");
        RunRecord total;
        total.number = static_cast<int>(
            wholeNumber(member(runs[i], where, "run"), where + "run", 1, std::numeric_limits<std::int32_t>::max()));
        // Every CPU's count of a run at most.
        total.result.Iterations = wholeNumber(member(runs[i], where, "iterations"), where + "iterations", 0,
                                              std::int64_t{std::numeric_limits<std::int32_t>::max()} << 20);
        std::int64_t sum = 0;
        for (const RunRecord &run : report.runs)
            if (run.atOnceRun == total.number)
                sum += run.result.Iterations;
        if (sum != total.result.Iterations)
            throw Refused{filled(words("ReportReader", "%1 is %2, not the sum %3 of its CPUs' counts"),
                                 {where + "iterations", std::to_string(total.result.Iterations), std::to_string(sum)})};
        const Json &mhz = member(runs[i], where, "mhz");
        const std::int64_t score = scoreMhz(total.result.Iterations);
        if (!mhz.is_number() || mhz != Json(score))
            throw Refused{
                filled(words("ReportReader", "%1 is %2, not the %3 equivalent MHz of its %4 iterations"),
                       {where + "mhz", mhz.dump(), std::to_string(score), std::to_string(total.result.Iterations)})};
        total.result.Mhz = score;
        report.atOnceRuns.push_back(total);
    }
}

// A run of "runs" or "alone_runs", of the CPU-time figure where the
// report's runs have it.
RunRecord readRun(const Json &run, const std::string &where, bool cpuTimeFigure)
{
    RunRecord read;
    // As many as a run counts before its figure passes a 32-bit integer.
    read.result.Iterations = wholeNumber(member(run, where, "iterations"), where + "iterations", 0,
                                         std::numeric_limits<std::int32_t>::max());
    // The figure is the score of the iterations, exactly: the same bits
    // on every machine, in the x87 unit or its software model.
    const Json &mhz = member(run, where, "mhz");
    if (!mhz.is_number())
        throw notANumber(where + "mhz");
    const std::int64_t score = scoreMhz(read.result.Iterations);
    if (mhz != Json(score))
        throw Refused{
            filled(words("ReportReader", "%1 is %2, not the %3 equivalent MHz of its %4 iterations"),
                   {where + "mhz", mhz.dump(), std::to_string(score), std::to_string(read.result.Iterations)})};
    read.result.Mhz = score;
    read.flags = flagsAt(run, where, "flags");
    const Json &cpu = member(run, where, "cpu");
    read.evidence.cpu =
        cpu.is_null() ? -1
                      : static_cast<int>(wholeNumber(cpu, where + "cpu", 0, std::numeric_limits<std::int32_t>::max()));
    const Json &share = member(run, where, "cpu_share");
    if (!share.is_number())
        throw notANumber(where + "cpu_share");
    read.evidence.cpuShare = share.get<double>();
    if (cpuTimeFigure)
        readCpuTimeFigure(run, where, read);
    if (run.contains("at_once_run"))
        read.atOnceRun = static_cast<int>(
            wholeNumber(run["at_once_run"], where + "at_once_run", 1, std::numeric_limits<std::int32_t>::max()));
    return read;
}

void readRuns(const Json &root, ReadReport &report)
{
    const Json &runs = arrayAt(root, "", "runs");
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::string where = "runs[" + std::to_string(i) + "].";
        if (!runs[i].is_object())
            throw notAnObject("runs[" + std::to_string(i) + "]");
        // Every run has the CPU-time figure or none does, as the first run
        // has it.
        if (i == 0)
            report.hasCpuTimeFigure = runs[i].contains("cpu_time_mhz");
        RunRecord read = readRun(runs[i], where, report.hasCpuTimeFigure);
        read.number = static_cast<int>(i) + 1;
        report.runs.push_back(read);
    }
}

// The runs of each CPU alone, where the report has them: each of one of
// its CPUs, after one of its runs at once, read as its runs are.
void readAloneRuns(const Json &root, ReadReport &report)
{
    if (root.find("alone_runs") == root.end())
        return;
    const Json &runs = arrayAt(root, "", "alone_runs");
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::string where = "alone_runs[" + std::to_string(i) + "].";
        if (!runs[i].is_object())
            throw notAnObject("alone_runs[" + std::to_string(i) + "]");
        // Unlike a run at once's, never without the run it followed.
        member(runs[i], where, "at_once_run");
        RunRecord read = readRun(runs[i], where, report.hasCpuTimeFigure);
        read.number = static_cast<int>(i) + 1;
        read.alone = true;
        const std::vector<int> &cpus = report.atOnceCpus;
        if (std::find(cpus.begin(), cpus.end(), read.evidence.cpu) == cpus.end())
            throw Refused{filled(words("ReportReader", "%1 is %2, not one of the CPUs of all_cpus"),
                                 {where + "cpu", runs[i]["cpu"].dump()})};
        const std::vector<RunRecord> &atOnce = report.atOnceRuns;
        if (std::none_of(atOnce.begin(), atOnce.end(),
                         [&](const RunRecord &total) { return total.number == read.atOnceRun; }))
            throw Refused{filled(words("ReportReader", "%1 is %2, not the number of one of at_once.runs"),
                                 {where + "at_once_run", std::to_string(read.atOnceRun)})};
        report.aloneRuns.push_back(read);
    }
}

// The condition as its kind has it, once its JSON is checked: missing for
// null.
FieldValue conditionValue(const Json &value, const std::string &what, ConditionKind kind)
{
    if (value.is_null() && kind != ConditionKind::Arithmetic)
        return std::monostate();
    switch (kind) {
    case ConditionKind::Text:
        return text(value, what);
    case ConditionKind::Count:
    case ConditionKind::CpuNumber:
        return wholeNumber(value, what, kind == ConditionKind::Count ? 1 : 0, std::numeric_limits<std::int32_t>::max());
    case ConditionKind::LoadAverages: {
        if (!value.is_array() || value.size() != 3)
            throw notLoadAverages(what);
        std::vector<Decimal> loads;
        for (const Json &load : value) {
            if (!load.is_number() || !(load.get<double>() >= 0))
                throw notLoadAverages(what);
            loads.push_back({load.get<double>(), 2});
        }
        return loads;
    }
    case ConditionKind::Truth:
        if (!value.is_boolean())
            throw Refused{filled(words("ReportReader", "%1 is not true, false or null"), {what})};
        return value.get<bool>();
    case ConditionKind::Arithmetic:
        for (const char *name : ArithmeticNames)
            if (value.is_string() && value.get<std::string>() == name)
                return std::string(name);
        throw Refused{
            filled(words("ReportReader", "%1 is not %2 or %3"), {what, ArithmeticNames[0], ArithmeticNames[1]})};
    }
    return std::monostate();
}

void readConditions(const Json &root, ReadReport &report)
{
    const Json &conditions = objectAt(root, "", "conditions");
    for (const ConditionField &field : conditionTable())
        report.conditions[field.key] = conditionValue(member(conditions, "conditions.", field.key),
                                                      std::string("conditions.") + field.key, field.kind);
}

// One of a warning's values, where it is of a kind a sentence takes; a
// kind of a later version is left out, and the sentence with it.
std::optional<WarningValue> warningValue(const Json &value)
{
    const auto whole = [](const Json &number) -> std::optional<std::int64_t> {
        if (number.is_number_unsigned() && number.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
            return std::nullopt;
        if (number.is_number_integer())
            return number.get<std::int64_t>();
        return std::nullopt;
    };
    if (value.is_string())
        return printableText(value.get<std::string>());
    if (value.is_boolean())
        return value.get<bool>();
    if (const std::optional<std::int64_t> number = whole(value))
        return *number;
    if (value.is_number_float())
        return value.get<double>();
    if (!value.is_array())
        return std::nullopt;
    if (std::all_of(value.begin(), value.end(), [](const Json &item) { return item.is_string(); })) {
        std::vector<std::string> texts;
        for (const Json &item : value)
            texts.push_back(printableText(item.get<std::string>()));
        return texts;
    }
    std::vector<std::int64_t> numbers;
    for (const Json &item : value) {
        const std::optional<std::int64_t> number = whole(item);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

// The warnings' texts and, where the report gives them (one of an earlier
// version has none), their codes and values, one for each.
void readWarnings(const Json &root, ReadReport &report)
{
    const Json &texts = arrayAt(root, "", "warnings");
    for (const Json &warning : texts)
        report.warnings.push_back({text(warning, "warnings[]"), "", {}});
    const auto beside = [&](const char *key) -> const Json * {
        if (root.find(key) == root.end())
            return nullptr;
        const Json &list = arrayAt(root, "", key);
        if (list.size() != texts.size())
            throw Refused{filled(words("ReportReader", "%1 does not hold one item a warning"), {key})};
        return &list;
    };
    if (const Json *codes = beside("warning_codes"))
        for (std::size_t i = 0; i < codes->size(); ++i)
            report.warnings[i].code = text((*codes)[i], "warning_codes[]");
    if (const Json *values = beside("warning_values"))
        for (std::size_t i = 0; i < values->size(); ++i) {
            if (!(*values)[i].is_object())
                throw notAnObject("warning_values[" + std::to_string(i) + "]");
            for (const auto &[name, value] : (*values)[i].items())
                if (std::optional<WarningValue> known = warningValue(value))
                    report.warnings[i].values.emplace_back(printableText(name), std::move(*known));
        }
}

// The parser's own words without its code: "at line 1, column 7: syntax
// error …", cut to a line's length.
std::string parseFault(const Json::exception &fault)
{
    std::string words = fault.what();
    if (const auto code = words.find("] "); words.rfind("[json.exception.", 0) == 0 && code != std::string::npos)
        words.erase(0, code + 2);
    if (words.rfind("parse error ", 0) == 0)
        words.erase(0, 12);
    constexpr std::size_t Longest = 200;
    if (words.size() > Longest)
        words = words.substr(0, Longest) + "...";
    return printableText(words);
}

// Of a root that is an object, as CheckedDocument builds nothing else.
ReadReport readDocument(const Json &root, const std::string &name)
{
    ReadReport report;
    report.name = name;
    const Json &format = member(root, "", "format");
    if (format.is_number() && format != Json(JsonReportLayout))
        throw Refused{filled(words("ReportReader", "a report of format %1, this program reads format %2"),
                             {format.dump(), std::to_string(JsonReportLayout)}),
                      true};
    if (!format.is_number())
        throw notANumber("format");
    report.host = text(member(root, "", "host"), "host");
    const Json &interrupted = member(root, "", "interrupted");
    if (!interrupted.is_boolean())
        throw Refused{filled(words("ReportReader", "%1 is not true or false"), {"interrupted"})};
    report.interrupted = interrupted.get<bool>();
    readRuns(root, report);
    // Reports before the measurement on each CPU have no such key.
    if (const auto eachCpu = root.find("each_cpu"); eachCpu != root.end()) {
        if (!eachCpu->is_array())
            throw Refused{filled(words("ReportReader", "%1 is not an array"), {"each_cpu"})};
        for (const Json &cpu : *eachCpu)
            report.eachCpu.push_back(
                static_cast<int>(wholeNumber(cpu, "each_cpu[]", 0, std::numeric_limits<std::int32_t>::max())));
    }
    if (const auto mode = root.find("mode"); mode != root.end()) {
        const std::string name = text(*mode, "mode");
        if (name != "one_cpu" && name != "each_cpu" && name != "all_cpus")
            throw Refused{filled(words("ReportReader", "%1 holds '%2', not one of %3"),
                                 {"mode", name, "one_cpu, each_cpu, all_cpus"})};
        report.allCpus = name == "all_cpus";
    }
    if (report.allCpus) {
        readAtOnce(root, report);
        readAloneRuns(root, report);
    }
    readConditions(root, report);
    objectAt(root, "", "summary");
    readWarnings(root, report);
    return report;
}

}  // namespace

std::string ReadWarning::shown() const
{
    return warningSentence(code, values).value_or(text);
}

std::optional<ReadReport> readReport(const std::string &text, const std::string &name, std::string &error)
{
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        error = words("ReportReader", "empty: no report in it");
        return std::nullopt;
    }
    try {
        Json root;
        CheckedDocument document(root);
        Json::sax_parse(text, &document);
        ReadReport report = readDocument(root, name);
        if (report.runs.empty()) {
            error = words("ReportReader", "a report with no runs");
            return std::nullopt;
        }
        return report;
    } catch (const Refused &refused) {
        error = refused.ofAnotherLayout ? refused.fault
                                        : filled(words("ReportReader", "not a report: %1"), {refused.fault});
    } catch (const Json::exception &fault) {
        error = filled(words("ReportReader", "not JSON: %1"), {parseFault(fault)});
    }
    return std::nullopt;
}
