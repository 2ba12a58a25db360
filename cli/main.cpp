#include <clocale>
#include <cstdio>
#include <optional>
#include <unistd.h>

#include <QCoreApplication>

#include "cli/conditions.h"
#include "cli/console.h"
#include "cli/cpu_affinity.h"
#include "cli/json_report.h"
#include "cli/measurement.h"
#include "cli/options.h"
#include "cli/statistics.h"
#include "cli/terminal_progress.h"
#include "cli/termination_signals.h"
#include "cli/text_report.h"
#include "cli/warnings.h"
#include "core/fpu_control.h"

namespace {

// Outlives main: the signal thread may write through it until the very end.
Console console;

} // namespace

int main(int argc, char **argv)
{
    // Every figure is computed in 64-bit precision, rounding to nearest.
    ensureExtendedPrecisionRoundToNearest();
    const sigset_t terminationSignals = blockTerminationSignals();

    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("skoroschet-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SKOROSCHET_VERSION));
    // The output is read by scripts: decimal points whatever the locale.
    std::setlocale(LC_NUMERIC, "C");

    const std::vector<int> cpus = allowedCpus();
    const ParsedCommandLine command = parseCommandLine(QCoreApplication::arguments(), cpus);
    switch (command.outcome) {
    case ParsedCommandLine::ShowHelp:
    case ParsedCommandLine::ShowVersion:
        console.printLine(command.text.trimmed().toStdString());
        return 0;
    case ParsedCommandLine::UsageError:
        console.warn(command.text.toStdString());
        return 2;
    case ParsedCommandLine::Measure:
        break;
    }
    const CliOptions &options = command.options;

    // The helper threads start before the pinning, so they keep the other
    // CPUs and never take time from the counting one.
    exitOnTerminationSignals(terminationSignals, console);
    std::optional<TerminalProgress> progress;
    if (!options.json && !options.quiet && isatty(STDERR_FILENO))
        progress.emplace(console, options.runs);
    if (options.cpu && !pinCallingThreadTo(*options.cpu)) {
        console.warn("skoroschet-cli: cannot pin to CPU " + std::to_string(*options.cpu));
        return 1;
    }

    const ConditionsReader reader;
    Conditions conditions = reader.read(options.cpu, cpus.empty() ? 0 : cpus.front());
    std::vector<std::string> warnings = conditionWarnings(conditions);
    const bool textWarnings = !options.json && !options.quiet;
    if (textWarnings)
        for (const std::string &warning : warnings)
            console.warn("skoroschet-cli: warning: " + warning);

    std::vector<RunRecord> runs;
    std::vector<std::int64_t> figures;
    for (int number = 1; number <= options.runs; ++number) {
        runs.push_back(measureOneRun([&] {
            if (progress)
                progress->runStarted(number);
        }));
        if (progress)
            progress->runEnded();
        figures.push_back(runs.back().result.Mhz);
        if (!options.json)
            console.printLine(runLine(number, options.runs, runs.back().result));
    }
    progress.reset();
    conditions.loadAverageAfter = reader.loadAverage();

    const RunStatistics statistics = statisticsOf(figures);
    const std::optional<std::string> spread = spreadWarning(options.runs, statistics.cvPercent, options.cpu.has_value());
    if (spread)
        warnings.push_back(*spread);

    if (options.json) {
        console.printDocument(jsonReport(SKOROSCHET_VERSION, runs, statistics, conditions, warnings).toStdString());
    } else {
        std::string report;
        for (const std::string &line : summaryLines(statistics))
            report += line + '\n';
        for (const std::string &line : conditionLines(conditions))
            report += line + '\n';
        console.printDocument(report);
        if (spread && textWarnings)
            console.warn("skoroschet-cli: warning: " + *spread);
    }
    if (console.outputFailed()) {
        console.warn("skoroschet-cli: cannot write the report to standard output");
        return 1;
    }
    return 0;
}
