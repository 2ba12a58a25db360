// A report file as compare reads it, with the whole comparison behind it,
// and the measurement's own report made of its runs and conditions: the
// fuzzed report against itself, against a real report and the real one
// against it, in every format of compare; and as a measurement in every
// format of a report, twice: with the texts as the reader escaped them,
// and as the file held them (the reader's \xNN undone), as a host or
// process name of this machine reaches the formats. A report that is
// refused is refused in one line; every output passes requireClean().
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/command_line/arguments.h"
#include "cli/command_line/bad_input.h"
#include "cli/compare/compared_pair.h"
#include "cli/compare/formats/comparison_format.h"
#include "cli/compare/report_reader.h"
#include "cli/report/formats/report_formats.h"
#include "cli/report/report_assembly.h"
#include "core/score.h"
#include "fuzz_checks.h"
#include "fuzz_reports.h"

namespace {

std::string realReport()
{
    return reportFormatNamed("json")->document(assembleReport(realHeader(), realRuns(), false, 1'797'389'413));
}

void compareAndWrite(const ReadReport &base, const ReadReport &other, bool allRuns)
{
    try {
        // The result points into the reports.
        const std::list<ReadReport> reports{base, other};
        const ComparisonResult result = comparisonOf(reports, allRuns);
        for (const ComparisonFormat *format : comparisonFormats())
            requireClean(format->document(result), format->name(), "compare");
    } catch (const BadInput &refused) {
        require(std::string(refused.what()).find('\n') == std::string::npos, "a refusal of more than a line",
                refused.what());
    }
}

// The text with the reader's \xNN escapes undone: the bytes the file held.
std::string unescaped(const std::string &text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\\x") == 0 && i + 3 < text.size() &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 3]))) {
            bytes += static_cast<char>(std::stoi(text.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

// Compare's texts are the reader's, escaped for a terminal; the
// measurement's come from the machine, as they are.
ReadReport asInTheFile(ReadReport report)
{
    report.host = unescaped(report.host);
    for (auto &[key, value] : report.conditions)
        if (auto *text = std::get_if<std::string>(&value); text && key != "arithmetic")
            *text = unescaped(*text);
    return report;
}

template <class T> std::optional<T> conditionAs(const ReadReport &read, const char *key)
{
    const auto found = read.conditions.find(key);
    if (found == read.conditions.end())
        return std::nullopt;
    if (const auto *value = std::get_if<T>(&found->second))
        return *value;
    return std::nullopt;
}

std::optional<std::array<double, 3>> loadsOf(const ReadReport &read, const char *key)
{
    const auto loads = conditionAs<std::vector<Decimal>>(read, key);
    if (!loads || loads->size() != 3)
        return std::nullopt;
    return std::array<double, 3>{(*loads)[0].value, (*loads)[1].value, (*loads)[2].value};
}

// The measurement that would have written the report, its host the name
// of the busiest other process of every run and a word of its command line.
Report measurementOf(const ReadReport &read)
{
    MeasurementHeader header = realHeader();
    header.host = read.host;
    header.commandLine = {"skoroschet-cli", "-o", printableArgument(argumentFromBytes(read.host + ".html"))};
    header.plan.requestedRuns = static_cast<int>(read.runs.size()) + (read.interrupted ? 1 : 0);
    Conditions &conditions = header.conditions;
    conditions.cpuModel = conditionAs<std::string>(read, "cpu_model");
    if (const auto count = conditionAs<std::int64_t>(read, "logical_cpus"))
        conditions.logicalCpus = static_cast<int>(*count);
    if (const auto cpu = conditionAs<std::int64_t>(read, "pinned_cpu"))
        conditions.pinnedCpu = static_cast<int>(*cpu);
    conditions.loadAverageBefore = loadsOf(read, "load_average_before");
    conditions.loadAverageAfter = loadsOf(read, "load_average_after");
    conditions.governor = conditionAs<std::string>(read, "governor");
    conditions.onBattery = conditionAs<bool>(read, "on_battery");
    conditions.hypervisor = conditionAs<std::string>(read, "hypervisor");
    conditions.clocksource = conditionAs<std::string>(read, "clocksource");
    conditions.kernel = conditionAs<std::string>(read, "kernel");
    conditions.arch = conditionAs<std::string>(read, "arch");
    conditions.arithmetic = conditionAs<std::string>(read, "arithmetic").value_or("x87");
    std::vector<RunRecord> runs = read.runs;
    for (RunRecord &run : runs) {
        run.flags.clear();
        run.seconds = 10;
        run.evidence.cpuShare = run.number % 3 == 0 ? 0.5 : 1;
        run.evidence.busiestProcesses = {{read.host, 4.5}};
    }
    return assembleReport(header, runs, read.interrupted, 1'797'389'413);
}

void writeAsMeasurement(const ReadReport &read)
{
    const Report report = measurementOf(read);
    for (const ReportFormat *format : reportFormats())
        requireClean(format->document(report), format->name(), "the measurement");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const ReadReport real = [] {
        std::string error;
        return *readReport(realReport(), "real.json", error);
    }();
    std::string error;
    const std::optional<ReadReport> read =
        readReport(std::string(reinterpret_cast<const char *>(data), size), "fuzzed.json", error);
    if (!read) {
        require(!error.empty() && fuzz_checks::firstForbidden(error).empty() && error.find('\n') == std::string::npos,
                "a refusal that is not one printable line", error);
        return 0;
    }
    for (bool allRuns : {false, true}) {
        compareAndWrite(*read, *read, allRuns);
        compareAndWrite(real, *read, allRuns);
        compareAndWrite(*read, real, allRuns);
    }
    writeAsMeasurement(*read);
    writeAsMeasurement(asInTheFile(*read));
    return 0;
}
