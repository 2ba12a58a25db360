#include "cli/compare/report_reader.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "cli/command_line/arguments.h"
#include "cli/machine/conditions.h"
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

// A JSON object with a key given twice: JSON readers differ on which one
// counts, so the report means nothing certain. Found while parsing, where
// both are still seen; the path names the key ("runs[3].mhz").
class DuplicateKeys {
public:
    bool operator()(int, Json::parse_event_t event, const Json &parsed)
    {
        switch (event) {
        case Json::parse_event_t::object_start:
            open.push_back({true, {}, 0, {}});
            break;
        case Json::parse_event_t::array_start:
            open.push_back({false, {}, 0, {}});
            break;
        case Json::parse_event_t::key: {
            Container &object = open.back();
            object.key = parsed.get<std::string>();
            if (!object.keys.insert(object.key).second)
                throw Refused{filled(words("ReportReader", "%1 is given twice"), {path()})};
            break;
        }
        case Json::parse_event_t::object_end:
        case Json::parse_event_t::array_end:
            open.pop_back();
            valueEnded();
            break;
        case Json::parse_event_t::value:
            valueEnded();
            break;
        }
        return true;
    }

private:
    struct Container {
        bool object;
        std::string key;    // of an object: the last one read
        std::size_t index;  // of an array: the element being read
        std::set<std::string> keys;
    };

    void valueEnded()
    {
        if (!open.empty() && !open.back().object)
            ++open.back().index;
    }

    std::string path() const
    {
        std::string text;
        for (const Container &container : open)
            text += container.object ? (text.empty() ? "" : ".") + printableText(container.key)
                                     : "[" + std::to_string(container.index) + "]";
        return text;
    }

    std::vector<Container> open;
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

void readRuns(const Json &root, ReadReport &report)
{
    const Json &runs = arrayAt(root, "", "runs");
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::string where = "runs[" + std::to_string(i) + "].";
        if (!runs[i].is_object())
            throw notAnObject("runs[" + std::to_string(i) + "]");
        const Json &run = runs[i];
        RunRecord read;
        read.number = static_cast<int>(i) + 1;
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
        for (const Json &flag : arrayAt(run, where, "flags")) {
            const std::string code = text(flag, where + "flags[]");
            const std::optional<RunFlag> known = flagNamed(code);
            if (!known)
                throw Refused{filled(words("ReportReader", "%1 holds '%2', not one of %3"),
                                     {where + "flags[]", code, flagCodes()})};
            if (std::find(read.flags.begin(), read.flags.end(), *known) != read.flags.end())
                throw Refused{filled(words("ReportReader", "%1 holds '%2' twice"), {where + "flags[]", code})};
            read.flags.push_back(*known);
        }
        report.runs.push_back(read);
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

ReadReport readDocument(const Json &root, const std::string &name)
{
    if (!root.is_object())
        throw Refused{words("ReportReader", "not a JSON object")};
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
    readConditions(root, report);
    objectAt(root, "", "summary");
    for (const Json &warning : arrayAt(root, "", "warnings"))
        report.warnings.push_back(text(warning, "warnings[]"));
    return report;
}

}  // namespace

std::optional<ReadReport> readReport(const std::string &text, const std::string &name, std::string &error)
{
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        error = words("ReportReader", "empty: no report in it");
        return std::nullopt;
    }
    try {
        DuplicateKeys duplicates;
        const Json root = Json::parse(text, std::ref(duplicates));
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
