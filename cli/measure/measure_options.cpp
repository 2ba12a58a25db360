#include "cli/measure/measure_options.h"

#include <algorithm>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "cli/command_line/arguments.h"
#include "cli/machine/cpu_affinity.h"
#include "cli/command_line/program_name.h"

namespace {

ParsedCommandLine usageError(const QString &message)
{
    ParsedCommandLine parsed;
    parsed.outcome = ParsedCommandLine::UsageError;
    parsed.text = QString::fromStdString(messageLine(message.toStdString()));
    parsed.text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return parsed;
}

QString shown(const QString &argument)
{
    return QString::fromStdString(shownArgument(argument));
}

// "-nq" gives -n the value "q": say so, since the user meant two options.
QString compactedHint(const QStringList &arguments, QChar shortName, const QString &value)
{
    const QString compacted = QLatin1Char('-') + shortName + value;
    if (value.isEmpty() || !arguments.contains(compacted))
        return {};
    return QStringLiteral(" ('%1' gave -%2 the value '%3': write -%2 N and the other options apart)")
        .arg(shown(compacted), shortName, shown(value));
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

}  // namespace

ParsedCommandLine parseCommandLine(const QStringList &arguments, const std::vector<int> &allowedCpus)
{
    const QString cpus = QString::fromStdString(cpuRanges(allowedCpus));
    const QString formats = QString::fromStdString(reportFormatNames());
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Estimates how fast the processor is: counts the readings of the local time of day in\n"
                       "10 seconds and turns the count into an equivalent MHz figure.\n"
                       "skoroschet-cli compare BASE.json OTHER.json... compares reports (compare --help)."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption runs({QStringLiteral("n"), QStringLiteral("runs")},
                                  QStringLiteral("Number of runs, 1 to %1 (default 1).").arg(MaxRuns),
                                  QStringLiteral("N"));
    const QCommandLineOption warmup(
        QStringLiteral("warmup"),
        QStringLiteral("Runs before the counted ones, not reported, 0 to %1 (default 0).").arg(MaxRuns),
        QStringLiteral("N"));
    const QCommandLineOption format(QStringLiteral("format"),
                                    QStringLiteral("The report's format: %1 (default text).").arg(formats),
                                    QStringLiteral("FORMAT"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Short for --format json."));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Write the report to FILE, whole or not at all, instead of "
                                                   "standard output."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption jsonFile(QStringLiteral("json-file"),
                                      QStringLiteral("Also write the JSON report to FILE, whole or not at all."),
                                      QStringLiteral("FILE"));
    const QCommandLineOption cpu(QStringLiteral("cpu"),
                                 QStringLiteral("Count on logical CPU K alone (one this process may use)."),
                                 QStringLiteral("K"));
    const QCommandLineOption eachCpu(QStringLiteral("each-cpu"),
                                     QStringLiteral("Take the runs on each CPU this process may use, one CPU after "
                                                    "another, and compare the CPUs."));
    const QCommandLineOption quiet({QStringLiteral("q"), QStringLiteral("quiet")},
                                   QStringLiteral("Nothing on standard error: no progress, no warnings."));
    parser.addOptions({runs, warmup, format, json, output, jsonFile, cpu, eachCpu, quiet});

    const QString allowed =
        QStringLiteral("options: -n/--runs N (1 to %1), --warmup N (0 to %1), --format %2, "
                       "--json, -o/--output FILE, --json-file FILE, --cpu K (%3), --each-cpu, -q/--quiet, -h/--help, "
                       "-v/--version")
            .arg(MaxRuns)
            .arg(formats, cpus);
    if (!parser.parse(arguments)) {
        // Qt's own text would echo an unknown option whole, however long.
        const QStringList unknown = parser.unknownOptionNames();
        const QString error =
            unknown.isEmpty() ? parser.errorText() : QStringLiteral("unknown option '%1'.").arg(shown(unknown.first()));
        return usageError(error + QStringLiteral(" Allowed ") + allowed);
    }

    ParsedCommandLine parsed;
    // Core has no options of Qt's own to add to the help.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        parsed.outcome = ParsedCommandLine::ShowHelp;
        parsed.text = parser.helpText();
        return parsed;
    }
    if (parser.isSet(version)) {
        parsed.outcome = ParsedCommandLine::ShowVersion;
        parsed.text = QStringLiteral("%1 %2").arg(QLatin1String(ProgramName), QCoreApplication::applicationVersion());
        return parsed;
    }

    // The values first: a stray argument is often the remains of a value
    // that went to the wrong option.
    if (parser.isSet(runs)) {
        const auto count = wholeNumber(parser.value(runs), 1, MaxRuns);
        if (!count)
            return usageError(QStringLiteral("--runs '%1': allowed is a whole number from 1 to %2")
                                  .arg(shown(parser.value(runs)))
                                  .arg(MaxRuns) +
                              compactedHint(arguments, QLatin1Char('n'), parser.value(runs)));
        parsed.options.runs = *count;
    }
    if (parser.isSet(warmup)) {
        const auto count = wholeNumber(parser.value(warmup), 0, MaxRuns);
        if (!count)
            return usageError(QStringLiteral("--warmup '%1': allowed is a whole number from 0 to %2")
                                  .arg(shown(parser.value(warmup)))
                                  .arg(MaxRuns));
        parsed.options.warmupRuns = *count;
    }
    if (parser.isSet(format)) {
        const auto named = reportFormatNamed(parser.value(format).toStdString());
        if (!named)
            return usageError(
                QStringLiteral("--format '%1': allowed is one of %2").arg(shown(parser.value(format)), formats));
        parsed.options.format = *named;
    }
    if (parser.isSet(json)) {
        if (parser.isSet(format) && parsed.options.format != ReportFormat::Json)
            return usageError(QStringLiteral("--json is short for --format json, but --format '%1' is given: "
                                             "allowed is one of them")
                                  .arg(shown(parser.value(format))));
        parsed.options.format = ReportFormat::Json;
    }
    if (parser.isSet(output)) {
        if (parser.value(output).isEmpty())
            return usageError(QStringLiteral("--output '': allowed is the name of a file to write"));
        parsed.options.output = bytesFromArgument(parser.value(output));
    }
    if (parser.isSet(jsonFile)) {
        if (parser.value(jsonFile).isEmpty())
            return usageError(QStringLiteral("--json-file '': allowed is the name of a file to write"));
        parsed.options.jsonFile = bytesFromArgument(parser.value(jsonFile));
        if (parsed.options.jsonFile == parsed.options.output)
            return usageError(QStringLiteral("--json-file '%1': allowed is another file than --output's")
                                  .arg(shown(parser.value(jsonFile))));
    }
    if (parser.isSet(cpu)) {
        const auto number = wholeNumber(parser.value(cpu), 0, 1 << 20);
        if (!number || std::find(allowedCpus.begin(), allowedCpus.end(), *number) == allowedCpus.end())
            return usageError(QStringLiteral("--cpu '%1': allowed is a CPU this process may use: %2")
                                  .arg(shown(parser.value(cpu)), cpus));
        parsed.options.cpu = *number;
    }
    if (parser.isSet(eachCpu) && parsed.options.cpu)
        return usageError(
            QStringLiteral("--each-cpu and --cpu '%1': allowed is one of them").arg(shown(parser.value(cpu))));
    parsed.options.eachCpu = parser.isSet(eachCpu);
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            QStringLiteral("unexpected argument '%1'. Allowed ").arg(shown(parser.positionalArguments().first())) +
            allowed);
    parsed.options.quiet = parser.isSet(quiet);
    return parsed;
}
