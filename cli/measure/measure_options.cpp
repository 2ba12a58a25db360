/*
 * Declares the measure command's options and turns a parsed command line into MeasureOptions.
 * measureOptionSpecs lists the run counts, the report's output options from reportOutput, the JSON
 * file, the CPU choices, the exit gates and --quiet with their help texts; readMeasureOptions
 * reads them back under the same shared names. It throws BadInput with a usage message at the
 * first value out of range or the first pair of options that may not go together, checking them in
 * a fixed order, so only the first problem found is reported. Options that are not given leave
 * MeasureOptions' own defaults in place.
 */
#include "cli/measure/measure_options.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "cli/command_line/arguments.h"
#include "cli/command_line/bad_input.h"
#include "cli/command_line/command_line.h"
#include "cli/output/destination_path.h"
#include "cli/command_line/cpu_option.h"
#include "cli/command_line/output_options.h"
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
    // toInt fails for text such as "3.5", "" or a number beyond int's range; whole then stays
    // false. Example: wholeNumber("0", 1, MaxRuns) gives none, because 0 is below the lowest.
    const int number = text.toInt(&whole);
    if (!whole || number < lowest || number > highest)
        return std::nullopt;
    return number;
}

// Long option names, shared by the specs and the reader so that the two cannot drift apart.
const QString Runs = QStringLiteral("runs"), Warmup = QStringLiteral("warmup"), JsonFile = QStringLiteral("json-file"),
              Cpu = QStringLiteral("cpu"), EachCpu = QStringLiteral("each-cpu"), AllCpus = QStringLiteral("all-cpus"),
              Alone = QStringLiteral("alone"), Quiet = QStringLiteral("quiet"),
              NoProcessNames = QStringLiteral("no-process-names"), FailIfFlagged = QStringLiteral("fail-if-flagged"),
              FailIfCvAbove = QStringLiteral("fail-if-cv-above"), GateFigure = QStringLiteral("gate-figure");

// The report's --format, --json and -o.
OutputOptions<ReportFormat> reportOutput()
{
    // Built from the report formats, a lookup by name, the text format as default, the JSON format
    // and the two help texts, for both the specs and the reading.
    return {reportFormats(),
            reportFormatNamed,
            *reportFormatNamed("text"),
            jsonReportFormat(),
            {words("Help", "The report's format: %1 (default text, or by the extension of -o's FILE)."),
             words("Help", "Write the report to FILE, whole or not at all, instead of standard output; without "
                           "--format, the format of its extension: %1.")}};
}

// Standard output is a regular file, the one the name leads to: the report
// written there would be lost when the file is replaced.
bool standardOutputIsFile(const std::string &name)
{
    struct stat output;
    // A pipe or a terminal fails S_ISREG; for a regular file, destinationIsOpenAs must also find
    // that the name leads to the file open as standard output.
    return fstat(STDOUT_FILENO, &output) == 0 && S_ISREG(output.st_mode) && destinationIsOpenAs(name, STDOUT_FILENO);
}

}  // namespace

std::vector<OptionSpec> measureOptionSpecs(const std::vector<int> &allowedCpus)
{
    // Builds the allowed-values text "lowest to MaxRuns", for example "1 to MaxRuns" for --runs
    // and "0 to MaxRuns" for --warmup.
    const auto range = [](int lowest) {
        return optionText(filled(words("UsageErrors", "%1 to %2"), {std::to_string(lowest), std::to_string(MaxRuns)}));
    };
    const QString number = QStringLiteral("N");
    std::vector<OptionSpec> options = {
        OptionSpec::valued(
            {QStringLiteral("n"), Runs},
            optionText(filled(words("Help", "Number of runs, 1 to %1 (default 1)."), {std::to_string(MaxRuns)})),
            number)
            .allowing(range(1)),
        OptionSpec::valued({Warmup},
                           optionText(filled(words("Help", "Runs before the counted ones, not counted, 0 to %1 "
                                                           "(default 0)."),
                                             {std::to_string(MaxRuns)})),
                           number)
            .allowing(range(0)),
    };
    // The report's output options follow the two run counts, keeping that order in the help.
    for (OptionSpec &output : reportOutput().specs())
        options.push_back(std::move(output));
    options.push_back(
        OptionSpec::valued({JsonFile},
                           optionText(words("Help", "Also write the JSON report to FILE, whole or not at all.")),
                           optionText(words("Help", "FILE")))
            .completing(Completion::Files, QStringLiteral("json")));
    // The allowed CPUs go to cpuOptionSpec, which is given them along with its help text.
    options.push_back(cpuOptionSpec(
        optionText(words("Help", "Count on logical CPU K alone (one this process may use).")), allowedCpus));
    options.push_back(OptionSpec::flag(
        {EachCpu},
        optionText(words(
            "Help", "Take the runs on each CPU this process may use, one CPU after another, and compare the CPUs."))));
    options.push_back(OptionSpec::flag(
        {AllCpus},
        optionText(words("Help", "Count on every CPU this process may use at the same time, a thread on each, and "
                                 "give each CPU's figure and the whole processor's total."))));
    options.push_back(OptionSpec::flag(
        {Alone}, optionText(words("Help", "With --all-cpus: after each run at once, each of those CPUs alone in turn, "
                                          "to give what each loses to the others (10 s a CPU more a run)."))));
    options.push_back(OptionSpec::flag(
        {NoProcessNames},
        optionText(
            words("Help", "Leave the command names of other processes out of the report, for one to be shared."))));
    options.push_back(OptionSpec::flag(
        {FailIfFlagged},
        optionText(words("Help", "Exit 4 when a run of the --gate-figure is flagged, once the report is written."))));
    options.push_back(
        OptionSpec::valued({FailIfCvAbove},
                           optionText(words("Help", "Exit 5 when the runs of the --gate-figure vary by more than "
                                                    "PERCENT (their coefficient of variation; of each CPU with "
                                                    "--each-cpu or --all-cpus); needs 2 runs or more.")),
                           optionText(words("Help", "PERCENT")))
            .allowing(optionText(words("UsageErrors", "a percentage from 0"))));
    options.push_back(
        OptionSpec::valued({GateFigure},
                           optionText(words("Help", "The figure the gates judge: wall (the 10-second runs, default) or "
                                                    "cpu-time (per second of the counting thread's CPU time).")),
                           optionText(words("Help", "FIGURE")))
            .allowing(QStringLiteral("wall|cpu-time"))
            .completing(Completion::Words));
    options.push_back(
        OptionSpec::flag({QStringLiteral("q"), Quiet},
                         optionText(words("Help", "Nothing on standard error: no progress, no warnings."))));
    return options;
}

MeasureOptions readMeasureOptions(const CommandLine &command, const std::vector<int> &allowedCpus)
{
    MeasureOptions options;
    if (command.isSet(Runs)) {
        // Without --runs, options.runs keeps its default, and the --fail-if-cv-above check below
        // relies on that value.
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
    // One read gives both the chosen format and the -o file, if any.
    const ChosenOutput<ReportFormat> output = reportOutput().read(command);
    options.format = output.format;
    options.output = output.file;
    options.jsonFile = fileToWrite(command, JsonFile);
    // Compared as the files they name: "x" and "./x", or a link to x, are
    // one report written over the other.
    if (options.jsonFile && options.output && sameDestination(*options.jsonFile, *options.output))
        throw BadInput(filled(words("UsageErrors", "--json-file '%1': allowed is another file than --output's"),
                              {shown(command.value(JsonFile))}));
    // Without -o, the report goes to standard output; when that is already the JSON file, the two
    // writes would land in one file.
    if (options.jsonFile && !options.output && standardOutputIsFile(*options.jsonFile))
        throw BadInput(filled(
            words("UsageErrors", "--json-file '%1': allowed is another file than the one standard output writes to"),
            {shown(command.value(JsonFile))}));
    // The CPU is read before the three checks below, which need it.
    options.cpu = readCpuOption(command, allowedCpus);
    // The pairs are checked in order: --each-cpu with --cpu, --all-cpus with --cpu, then
    // --all-cpus with --each-cpu; given all three, the first message is the one thrown.
    if (command.isSet(EachCpu) && options.cpu)
        throw BadInput(filled(words("UsageErrors", "--each-cpu and --cpu '%1': allowed is one of them"),
                              {shown(command.value(Cpu))}));
    if (command.isSet(AllCpus) && options.cpu)
        throw BadInput(filled(words("UsageErrors", "--all-cpus and --cpu '%1': allowed is one of them"),
                              {shown(command.value(Cpu))}));
    if (command.isSet(AllCpus) && command.isSet(EachCpu))
        throw BadInput(words("UsageErrors", "--all-cpus and --each-cpu: allowed is one of them"));
    options.eachCpu = command.isSet(EachCpu);
    options.allCpus = command.isSet(AllCpus);
    // --alone depends on allCpus, read just above.
    if (command.isSet(Alone) && !options.allCpus)
        throw BadInput(words("UsageErrors", "--alone: allowed with --all-cpus only"));
    options.alone = command.isSet(Alone);
    options.quiet = command.isSet(Quiet);
    // The flag is inverted: names are kept unless --no-process-names is given.
    options.processNames = !command.isSet(NoProcessNames);
    options.failIfFlagged = command.isSet(FailIfFlagged);
    if (command.isSet(FailIfCvAbove)) {
        bool number = false;
        const double percent = command.value(FailIfCvAbove).toDouble(&number);
        // A NaN fails percent >= 0 and an infinity fails isfinite, so only finite numbers from 0
        // up pass; "-1" fails the first test.
        if (!number || !(percent >= 0) || !std::isfinite(percent))
            throw BadInput(filled(words("UsageErrors", "--fail-if-cv-above '%1': allowed is a percentage from 0"),
                                  {shown(command.value(FailIfCvAbove))}));
        // options.runs already holds -n's value or its default at this point, so the check holds
        // whatever order the options were given in.
        if (options.runs < 2)
            throw BadInput(filled(words("UsageErrors", "--fail-if-cv-above '%1': allowed with 2 runs or more (-n)"),
                                  {shown(command.value(FailIfCvAbove))}));
        options.failIfCvAbovePercent = percent;
    }
    if (command.isSet(GateFigure)) {
        const QString figure = command.value(GateFigure);
        // Checked again here, beyond the spec's allowed text: any other word throws.
        if (figure != QLatin1String("wall") && figure != QLatin1String("cpu-time"))
            throw BadInput(
                filled(words("UsageErrors", "--gate-figure '%1': allowed is wall|cpu-time"), {shown(figure)}));
        // "wall" maps to RunFigure::Wall and "cpu-time" to RunFigure::CpuTime; when --gate-figure
        // is absent, the default is kept.
        options.gateFigure = figure == QLatin1String("wall") ? RunFigure::Wall : RunFigure::CpuTime;
    }
    return options;
}
