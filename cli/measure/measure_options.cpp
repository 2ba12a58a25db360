#include "cli/measure/measure_options.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "cli/command_line/arguments.h"
#include "cli/command_line/bad_input.h"
#include "cli/command_line/command_line.h"
#include "cli/output/destination_path.h"
#include "cli/command_line/cpu_option.h"
#include "cli/command_line/format_option.h"
#include "cli/report/formats/report_formats.h"
#include "cli/words/words.h"

namespace {

std::string shown(const QString &argument)
{
    return shownArgument(argument);
}

// A whole number from the range, or none.
std::optional<int> wholeNumber(const QString &text, int lowest, int highest)
{
    bool whole = false;
    const int number = text.toInt(&whole);
    if (!whole || number < lowest || number > highest)
        return std::nullopt;
    return number;
}

const QString Runs = QStringLiteral("runs"), Warmup = QStringLiteral("warmup"), Format = QStringLiteral("format"),
              Json = QStringLiteral("json"), Output = QStringLiteral("output"), JsonFile = QStringLiteral("json-file"),
              Cpu = QStringLiteral("cpu"), EachCpu = QStringLiteral("each-cpu"), Quiet = QStringLiteral("quiet"),
              NoProcessNames = QStringLiteral("no-process-names");

// A file to write: a name, as bytes.
std::optional<std::string> fileOption(const CommandLine &command, const QString &option)
{
    if (!command.isSet(option))
        return std::nullopt;
    if (command.value(option).isEmpty())
        throw BadInput(
            filled(words("UsageErrors", "--%1 '': allowed is the name of a file to write"), {option.toStdString()}));
    return bytesFromArgument(command.value(option));
}

// Standard output is a regular file, the one the name leads to: the report
// written there would be lost when the file is replaced.
bool standardOutputIsFile(const std::string &name)
{
    struct stat output;
    return fstat(STDOUT_FILENO, &output) == 0 && S_ISREG(output.st_mode) && destinationIsOpenAs(name, STDOUT_FILENO);
}

}  // namespace

std::vector<OptionSpec> measureOptionSpecs(const std::vector<int> &allowedCpus)
{
    const auto range = [](int lowest) {
        return optionText(filled(words("UsageErrors", "%1 to %2"), {std::to_string(lowest), std::to_string(MaxRuns)}));
    };
    const QString number = QStringLiteral("N"), file = optionText(words("Help", "FILE"));
    return {
        {{QStringLiteral("n"), Runs},
         optionText(filled(words("Help", "Number of runs, 1 to %1 (default 1)."), {std::to_string(MaxRuns)})),
         number,
         range(1)},
        {{Warmup},
         optionText(filled(words("Help", "Runs before the counted ones, not counted, 0 to %1 (default 0)."),
                           {std::to_string(MaxRuns)})),
         number,
         range(0)},
        {{Format},
         optionText(filled(words("Help", "The report's format: %1 (default text, or by the extension of -o's FILE)."),
                           {reportFormatNames()})),
         optionText(words("Help", "FORMAT")),
         QString::fromStdString(reportFormatNames()),
         Completion::Words},
        {{Json}, optionText(words("Help", "Short for --format json.")), {}, {}},
        {{QStringLiteral("o"), Output},
         optionText(filled(words("Help", "Write the report to FILE, whole or not at all, instead of standard output; "
                                         "without --format, the format of its extension: %1."),
                           {reportFormatExtensions()})),
         file,
         {},
         Completion::Files},
        {{JsonFile},
         optionText(words("Help", "Also write the JSON report to FILE, whole or not at all.")),
         file,
         {},
         Completion::Files,
         QStringLiteral("json")},
        cpuOptionSpec(optionText(words("Help", "Count on logical CPU K alone (one this process may use).")),
                      allowedCpus),
        {{EachCpu},
         optionText(words(
             "Help", "Take the runs on each CPU this process may use, one CPU after another, and compare the CPUs.")),
         {},
         {}},
        {{NoProcessNames},
         optionText(
             words("Help", "Leave the command names of other processes out of the report, for one to be shared.")),
         {},
         {}},
        {{QStringLiteral("q"), Quiet},
         optionText(words("Help", "Nothing on standard error: no progress, no warnings.")),
         {},
         {}},
    };
}

MeasureOptions readMeasureOptions(const CommandLine &command, const std::vector<int> &allowedCpus)
{
    MeasureOptions options;
    if (command.isSet(Runs)) {
        const auto count = wholeNumber(command.value(Runs), 1, MaxRuns);
        if (!count)
            throw BadInput(filled(words("UsageErrors", "--runs '%1': allowed is a whole number from 1 to %2"),
                                  {shown(command.value(Runs)), std::to_string(MaxRuns)}) +
                           command.compactedHint(QStringLiteral("n")).toStdString());
        options.runs = *count;
    }
    if (command.isSet(Warmup)) {
        const auto count = wholeNumber(command.value(Warmup), 0, MaxRuns);
        if (!count)
            throw BadInput(filled(words("UsageErrors", "--warmup '%1': allowed is a whole number from 0 to %2"),
                                  {shown(command.value(Warmup)), std::to_string(MaxRuns)}));
        options.warmupRuns = *count;
    }
    const FormatOptions<ReportFormat> formats{reportFormats(), reportFormatNamed, reportFormatNames(),
                                              *reportFormatNamed("text"), jsonReportFormat()};
    options.format = &chosenFormat(command, formats, Format, Json, Output);
    options.output = fileOption(command, Output);
    options.jsonFile = fileOption(command, JsonFile);
    // Compared as the files they name: "x" and "./x", or a link to x, are
    // one report written over the other.
    if (options.jsonFile && options.output && sameDestination(*options.jsonFile, *options.output))
        throw BadInput(filled(words("UsageErrors", "--json-file '%1': allowed is another file than --output's"),
                              {shown(command.value(JsonFile))}));
    if (options.jsonFile && !options.output && standardOutputIsFile(*options.jsonFile))
        throw BadInput(filled(
            words("UsageErrors", "--json-file '%1': allowed is another file than the one standard output writes to"),
            {shown(command.value(JsonFile))}));
    options.cpu = readCpuOption(command, allowedCpus);
    if (command.isSet(EachCpu) && options.cpu)
        throw BadInput(filled(words("UsageErrors", "--each-cpu and --cpu '%1': allowed is one of them"),
                              {shown(command.value(Cpu))}));
    options.eachCpu = command.isSet(EachCpu);
    options.quiet = command.isSet(Quiet);
    options.processNames = !command.isSet(NoProcessNames);
    return options;
}
