// A report file as compare reads it, with the whole comparison behind it:
// the fuzzed report against itself, against a real report and the real
// one against it, in every format of compare. A report that is refused is
// refused in one line; one that is taken gives results with no control
// character but the line ends, and JSON that reads back.
#include <cstdint>
#include <cstdlib>
#include <list>
#include <string>

#include <QJsonDocument>

#include "cli/measurement/cpu_time_figure.h"
#include "cli/command_line/bad_input.h"
#include "cli/compare/compared_pair.h"
#include "cli/compare/formats/comparison_format.h"
#include "cli/compare/report_reader.h"
#include "cli/report/formats/report_formats.h"
#include "cli/report/report_assembly.h"
#include "core/score.h"
#include "fuzz_checks.h"

namespace {

// Five runs of the program's own making.
std::string realReport()
{
    MeasurementHeader header;
    header.version = "1.0.0";
    header.host = "real";
    header.plan.requestedRuns = 5;
    header.conditions.arithmetic = "x87";
    std::vector<RunRecord> runs;
    for (std::int64_t iterations : {9'300'000, 9'310'000, 9'290'000, 8'000'000, 9'305'000}) {
        RunRecord run;
        run.number = static_cast<int>(runs.size()) + 1;
        run.result = {iterations, scoreMhz(iterations)};
        run.seconds = 10;
        run.evidence.cpuShare = 1;
        setThreadCpuSeconds(run, 10);
        runs.push_back(run);
    }
    return reportFormatNamed("json")->document(assembleReport(header, runs, false, 1'797'389'413));
}

// No control character but the line end, C1 (U+0080 to U+009F) too.
bool printable(const std::string &text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if ((c < 0x20 && c != '\n') || c == 0x7F || (c == 0xC2 && next >= 0x80 && next <= 0x9F))
            return false;
    }
    return true;
}

void compareAndWrite(const ReadReport &base, const ReadReport &other, bool allRuns)
{
    try {
        // The result points into the reports.
        const std::list<ReadReport> reports{base, other};
        const ComparisonResult result = comparisonOf(reports, allRuns);
        for (const ComparisonFormat *format : comparisonFormats())
            require(printable(format->document(result)), "a control character in the result", format->name());
        const std::string json = comparisonFormatNamed("json")->document(result);
        QJsonParseError error;
        QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
        require(error.error == QJsonParseError::NoError, "the JSON does not read back", json);
    } catch (const BadInput &refused) {
        require(std::string(refused.what()).find('\n') == std::string::npos, "a refusal of more than a line",
                refused.what());
    }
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
        require(!error.empty() && printable(error) && error.find('\n') == std::string::npos,
                "a refusal that is not one printable line", error);
        return 0;
    }
    for (bool allRuns : {false, true}) {
        compareAndWrite(*read, *read, allRuns);
        compareAndWrite(real, *read, allRuns);
        compareAndWrite(*read, real, allRuns);
    }
    return 0;
}
