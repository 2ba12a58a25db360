/*
 * Parses the command-line tool's arguments with QCommandLineParser into a ParsedCommandLine:
 * options to measure with, the help, the version, or a one-line usage error. Each error ends with
 * what is allowed, including the CPUs the process may use. Help and version are returned before
 * any value is checked. The run count and CPU values are checked only after parsing succeeds and
 * no positional argument is left.
 */
#include "cli/options.h"

#include <algorithm>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "cli/cpu_affinity.h"

namespace {

// Prefixes the application name and turns line breaks into spaces, so that Qt's multi-line error
// texts become one line.
ParsedCommandLine usageError(const QString &message)
{
    ParsedCommandLine parsed;
    parsed.outcome = ParsedCommandLine::UsageError;
    parsed.text = QCoreApplication::applicationName() + QStringLiteral(": ") + message;
    parsed.text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return parsed;
}

} // namespace

ParsedCommandLine parseCommandLine(const QStringList &arguments, const std::vector<int> &allowedCpus)
{
    // The allowed CPUs as text, shown in the summary appended to errors and in the --cpu error.
    const QString cpus = QString::fromStdString(cpuRanges(allowedCpus));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Estimates how fast the processor is: counts the readings of the local time of day in\n"
                       "10 seconds and turns the count into an equivalent MHz figure."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption runs({QStringLiteral("n"), QStringLiteral("runs")},
                                  QStringLiteral("Number of runs, 1 to %1 (default 1).").arg(MaxRuns),
                                  QStringLiteral("N"));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("One JSON document on standard output instead of text."));
    const QCommandLineOption cpu(QStringLiteral("cpu"),
                                 QStringLiteral("Count on logical CPU K alone (one this process may use)."),
                                 QStringLiteral("K"));
    const QCommandLineOption quiet({QStringLiteral("q"), QStringLiteral("quiet")},
                                   QStringLiteral("No progress and no warnings on standard error."));
    parser.addOptions({runs, json, cpu, quiet});

    // The one-line summary of every option, appended to each usage error.
    const QString allowed = QStringLiteral("options: -n/--runs N (1 to %1), --json, --cpu K (%2), -q/--quiet, "
                                           "-h/--help, -v/--version")
                                .arg(MaxRuns)
                                .arg(cpus);
    // QCommandLineParser fails here on an unknown option or an option missing its value, and its
    // own error text leads the message.
    if (!parser.parse(arguments))
        return usageError(parser.errorText() + QStringLiteral(" Allowed ") + allowed);
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unexpected argument '%1'. Allowed ").arg(parser.positionalArguments().first()) +
                          allowed);

    ParsedCommandLine parsed;
    // Core has no options of Qt's own to add to the help.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        parsed.outcome = ParsedCommandLine::ShowHelp;
        parsed.text = parser.helpText();
        return parsed;
    }
    if (parser.isSet(version)) {
        parsed.outcome = ParsedCommandLine::ShowVersion;
        parsed.text = QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion();
        return parsed;
    }

    if (parser.isSet(runs)) {
        bool whole = false;
        const int count = parser.value(runs).toInt(&whole);
        // toInt fails on text such as "3.5" or "ten" and leaves whole false; "0" and "1001" parse
        // but fall outside 1 to MaxRuns.
        if (!whole || count < 1 || count > MaxRuns)
            return usageError(QStringLiteral("--runs '%1': allowed is a whole number from 1 to %2")
                                  .arg(parser.value(runs))
                                  .arg(MaxRuns));
        parsed.options.runs = count;
    }
    if (parser.isSet(cpu)) {
        bool whole = false;
        const int number = parser.value(cpu).toInt(&whole);
        // The number must be one of allowedCpus, not just within some range: a CPU the process may
        // not run on is refused even if it exists.
        if (!whole || std::find(allowedCpus.begin(), allowedCpus.end(), number) == allowedCpus.end())
            return usageError(QStringLiteral("--cpu '%1': allowed is a CPU this process may use: %2")
                                  .arg(parser.value(cpu), cpus));
        parsed.options.cpu = number;
    }
    // json and quiet take no value, so they need no check: each is only set or not set.
    parsed.options.json = parser.isSet(json);
    parsed.options.quiet = parser.isSet(quiet);
    return parsed;
}
