/*
 * Implements the compare subcommand. readOptions checks and stores --figure, --all-runs,
 * --mixed-modes, the output choice, --fail-if-slower and the report names, throwing BadInput for
 * each usage problem. run then reads every report, compares them, and writes the result to the
 * file or standard output. Only after that does it apply the --fail-if-slower gate. readOptions
 * must come first, since run works only from the fields it sets.
 */
#include "cli/compare/compare_command.h"

#include <algorithm>
#include <list>

#include "cli/command_line/arguments.h"
#include "cli/command_line/bad_input.h"
#include "cli/command_line/command_dispatch.h"
#include "cli/command_line/command_line.h"
#include "cli/command_line/exit_codes.h"
#include "cli/command_line/output_options.h"
#include "cli/compare/compared_pair.h"
#include "cli/compare/formats/comparison_format.h"
#include "cli/compare/report_file.h"
#include "cli/output/destination.h"
#include "cli/terminal/console.h"
#include "cli/output/outside_text.h"
#include "cli/terminal/messages.h"
#include "cli/words/words.h"

namespace {

const QString AllRuns = QStringLiteral("all-runs"), FailIfSlower = QStringLiteral("fail-if-slower"),
              Figure = QStringLiteral("figure"), MixedModes = QStringLiteral("mixed-modes");

// --figure's words, as the command line takes them.
const std::pair<const char *, FigureChoice> FigureChoices[] = {
    {"auto", FigureChoice::Auto}, {"wall", FigureChoice::Wall}, {"cpu-time", FigureChoice::CpuTime}};

QString figureWords()
{
    // Joins the choices' words with '|' in table order, "auto|wall|cpu-time", for the option's
    // allowed text, word completion and the usage error.
    QString allowed;
    for (const auto &[word, choice] : FigureChoices) {
        if (!allowed.isEmpty())
            allowed += QLatin1Char('|');
        allowed += QLatin1String(word);
    }
    return allowed;
}

// The result's --format, --json and -o.
OutputOptions<ComparisonFormat> comparisonOutput()
{
    // Dereferences the lookups of "text" and "json", so it relies on comparisonFormatNamed
    // returning a format for both. Text is the fallback, and json is what --json stands for.
    return {comparisonFormats(),
            comparisonFormatNamed,
            *comparisonFormatNamed("text"),
            *comparisonFormatNamed("json"),
            {words("Help", "The result's format: %1 (default text, or by the extension of -o's FILE)."),
             words("Help", "Write the result to FILE, whole or not at all, instead of standard output; without "
                           "--format, the format of its extension: %1.")}};
}

// Kept in a list: the sides point at them.
std::list<ReadReport> readReports(const std::vector<QString> &files, bool standardInputClosed)
{
    // push_back on a std::list never moves the reports already read, so addresses taken into
    // earlier elements stay valid as the list grows.
    std::list<ReadReport> reports;
    for (const QString &file : files) {
        // Standard input keeps the name "-"; every other name is made printable for messages.
        const std::string name = file == QLatin1String("-") ? "-" : printableArgument(file);
        std::string error;
        // Reading the file or parsing it can fail, and each fills error. Either failure ends the
        // whole comparison with one BadInput naming the file, so later files are never read.
        const std::optional<ReportFile> read = readReportFile(bytesFromArgument(file), standardInputClosed, error);
        std::optional<ReadReport> report;
        if (read)
            report = readReport(read->text, name, error);
        if (!report)
            // A value the report holds (a flag's code, a key) may be megabytes
            // long: cut as an argument is, and the whole line too.
            throw BadInput(shownArgument(file) + ": " +
                           cutTerminalText(longWordsCut(error, ShownArgumentCharacters), 10 * ShownArgumentCharacters));
        report->file = read->identity;
        reports.push_back(std::move(*report));
    }
    return reports;
}

}  // namespace

QString CompareCommand::summary() const
{
    return optionText(words("Help",
                            "Compares the runs of OTHER reports with those of BASE, each a report of --format json "
                            "(a file, or - for standard input)."));
}

QString CompareCommand::mainHelpLine() const
{
    return optionText(
        words("Help", "skoroschet-cli compare BASE.json OTHER.json... compares reports (compare --help)."));
}

std::vector<OptionSpec> CompareCommand::options() const
{
    std::vector<OptionSpec> options = {
        OptionSpec::flag({AllRuns}, optionText(words("Help", "Take every run, the flagged ones too."))),
        OptionSpec::valued({Figure},
                           optionText(words("Help", "The figure compared: wall (the 10-second runs), cpu-time (per "
                                                    "second of the counting thread's CPU time) or auto (default: "
                                                    "cpu-time where runs lost CPU time, else wall).")),
                           optionText(words("Help", "FIGURE")))
            .allowing(figureWords())
            .completing(Completion::Words),
        OptionSpec::flag({MixedModes},
                         optionText(words("Help", "Compare reports of different modes: CPU by CPU, and a report of "
                                                  "one CPU against each CPU of the other.")))};
    for (OptionSpec &output : comparisonOutput().specs())
        options.push_back(std::move(output));
    options.push_back(
        OptionSpec::valued(
            {FailIfSlower},
            optionText(words("Help", "Exit 3 when an OTHER is significantly slower than BASE by more than PERCENT.")),
            optionText(words("Help", "PERCENT")))
            .allowing(optionText(words("UsageErrors", "0 to below 100"))));
    return options;
}

std::vector<PositionalSpec> CompareCommand::positionals() const
{
    return {
        {optionText(words("Help", "BASE.json")),
         optionText(words("Help", "The report to compare with.")),
         {},
         Completion::Files,
         QStringLiteral("json")},
        {optionText(words("Help", "OTHER.json")), optionText(words("Help", "One or more reports to compare.")),
         optionText(words("Help", "OTHER.json [MORE.json...]")), Completion::Files, QStringLiteral("json")},
    };
}

void CompareCommand::readOptions(const CommandLine &command)
{
    allRuns = command.isSet(AllRuns);
    mixedModes = command.isSet(MixedModes);
    // Every field is set or reset here, so a second call on the same object keeps nothing from the
    // first.
    figure = FigureChoice::Auto;
    if (command.isSet(Figure)) {
        const auto known = std::find_if(std::begin(FigureChoices), std::end(FigureChoices), [&](const auto &choice) {
            return command.value(Figure) == QLatin1String(choice.first);
        });
        if (known == std::end(FigureChoices))
            throw BadInput(filled(words("UsageErrors", "--figure '%1': allowed is %2"),
                                  {shownArgument(command.value(Figure)), figureWords().toStdString()}));
        figure = known->second;
    }
    // read() throws for an unknown format, --json beside another format, an unrecognized -o
    // extension, or an empty -o name. "-o -" leaves output empty, so run prints to standard
    // output.
    const ChosenOutput<ComparisonFormat> chosen = comparisonOutput().read(command);
    format = chosen.format;
    output = chosen.file;
    failIfSlowerPercent.reset();
    if (command.isSet(FailIfSlower)) {
        bool number = false;
        const double percent = command.value(FailIfSlower).toDouble(&number);
        // !(percent >= 0) also refuses NaN, which fails every comparison. So "0" and "50" pass,
        // while "100" and "-1" are refused.
        if (!number || !(percent >= 0) || percent >= 100)
            throw BadInput(
                filled(words("UsageErrors", "--fail-if-slower '%1': allowed is a percentage from 0 to below 100"),
                       {shownArgument(command.value(FailIfSlower))}));
        failIfSlowerPercent = percent;
    }
    const QStringList given = command.positionalArguments();
    files.assign(given.begin(), given.end());
    // At least two names are needed: the first is BASE, and the rest are the OTHERs compared with
    // it.
    if (files.size() < 2)
        throw BadInput(filled(words("UsageErrors", "needs BASE.json and at least one OTHER.json. Allowed options: %1"),
                              {command.allowedOptions().toStdString()}));
    if (std::find(files.begin(), files.end(), QString()) != files.end())
        throw BadInput(words("UsageErrors", "'': allowed is the name of a report, or - for standard input"));
    // Standard input can be read only once, so a second "-" is refused before any report is read.
    if (std::count(files.begin(), files.end(), QStringLiteral("-")) > 1)
        throw BadInput(words("UsageErrors", "'-' (standard input) may be given once"));
}

int CompareCommand::run(Console &console)
{
    const std::list<ReadReport> reports = readReports(files, standardInputClosed);
    const ComparisonResult result = comparisonOf(reports, allRuns, figure, mixedModes);
    if (output) {
        std::string error;
        const std::unique_ptr<Destination> file = Destination::file(*output, error);
        // A failure to open the file or write the whole document warns its message and returns
        // exit 1, skipping the slowness gate.
        if (!file || !file->writeWhole(documentForFile(*format, result), error)) {
            console.warn(messageLine(error));
            return ExitFailure;
        }
    } else if (const int written = printToStandardOutput(console, *format, result); written != 0) {
        return written;
    }
    // The gate runs only once the result is written, and the first matching pair decides.
    // changePercent is negated, so a Slower pair trips it when its change is below minus the
    // threshold. With 5, a change of -7.5 gives 7.5 > 5 and exit 3, while exactly -5 does not trip
    // it.
    if (failIfSlowerPercent) {
        for (const ComparedPair &pair : result.pairs)
            if (pair.comparison.verdict == Verdict::Slower && -pair.comparison.changePercent() > *failIfSlowerPercent)
                return ExitSlower;
    }
    return ExitSuccess;
}
