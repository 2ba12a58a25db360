/*
 * Sends "compare" to its own command and parses any other command line. Before measuring, it opens
 * every report destination, starts the signal watcher with the shared session and pins the thread.
 * It then runs each series of warm-up and counted runs and hands each counted run to the session,
 * which writes the report. The console is global so the signal thread can write through it until
 * the process exits.
 */
#include "cli/program.h"

#include <unistd.h>

#include <QCoreApplication>

#include "cli/arguments.h"
#include "cli/compare_command.h"
#include "cli/console.h"
#include "cli/cpu_affinity.h"
#include "cli/measurement.h"
#include "cli/measurement_session.h"
#include "cli/options.h"
#include "cli/program_name.h"
#include "cli/run_flags.h"
#include "cli/terminal_progress.h"
#include "cli/termination_signals.h"

namespace {

// Outlives the program: the signal thread may write through it until the
// very end.
Console console;

// Returns 1, after a warning, when standard output could not be written, so a failed help or
// version print is not a success.
int printed(const QString &text)
{
    console.printLine(text.trimmed().toStdString());
    if (!console.outputFailed())
        return 0;
    console.warn(messageLine("cannot write to standard output"));
    return 1;
}

// With eachCpu 3, two warm-ups and five runs, index 0 gives "CPU 3 warm-up 1/2" and index 2 gives
// "CPU 3 run 1/5".
std::string runLabel(const std::optional<int> &eachCpu, int index, int warmupRuns, int runs)
{
    if (eachCpu)
        return "CPU " + std::to_string(*eachCpu) + " " + runLabel(std::nullopt, index, warmupRuns, runs);
    if (index < warmupRuns)
        return "warm-up " + std::to_string(index + 1) + "/" + std::to_string(warmupRuns);
    return "run " + std::to_string(index + 1 - warmupRuns) + "/" + std::to_string(runs);
}

} // namespace

int runProgram(const std::vector<std::string> &arguments, const ProgramEnvironment &environment,
               const sigset_t &blockedSignals)
{
    const QStringList decoded = argumentsFromBytes(arguments);
    if (decoded.size() > 1 && decoded[1] == QLatin1String("compare"))
        return runCompare(decoded, console);
    const std::vector<int> cpus = allowedCpus();
    const ParsedCommandLine command = parseCommandLine(decoded, cpus);
    switch (command.outcome) {
    case ParsedCommandLine::ShowHelp:
    case ParsedCommandLine::ShowVersion:
        return printed(command.text);
    case ParsedCommandLine::UsageError:
        console.warn(command.text.toStdString());
        // A usage error exits with 2, any other failure with 1.
        return 2;
    case ParsedCommandLine::Measure:
        break;
    }
    const CliOptions &options = command.options;

    std::string error;
    // Both destinations are opened before any run, so a path that cannot be written fails at once.
    // The JSON file is tried only after the first succeeds, so error holds the first fault.
    std::unique_ptr<ReportDestination> destination =
        options.output ? ReportDestination::file(*options.output, error) : ReportDestination::standardOutput(environment.standardOutputClosed, error);
    std::unique_ptr<ReportDestination> jsonFile;
    if (destination && options.jsonFile)
        jsonFile = ReportDestination::file(*options.jsonFile, error);
    if (!destination || (options.jsonFile && !jsonFile)) {
        console.warn(messageLine(error));
        return 1;
    }

    MeasurementHeader header;
    header.version = QCoreApplication::applicationVersion().toStdString();
    header.host = hostName();
    for (const QString &argument : decoded)
        header.commandLine.push_back(printableArgument(argument));
    header.requestedRuns = options.runs;
    header.warmupRuns = options.warmupRuns;
    if (options.eachCpu)
        header.eachCpu = cpus;

    // The helper threads start before the pinning, so they keep the other
    // CPUs and never take time from the counting one.
    std::shared_ptr<TerminalProgress> progress;
    // The terminal-only progress line is shared so the redraw callback can hold only a weak
    // pointer to it.
    if (!options.quiet && isatty(STDERR_FILENO))
        progress = std::make_shared<TerminalProgress>(console);
    const ConditionsReader reader(environment.root);
    auto session = std::make_shared<MeasurementSession>(console, options, header, std::move(destination),
                                                        std::move(jsonFile), reader);
    // A terminating signal writes the report so far, then exits with 128 plus the signal, 130 for
    // SIGINT. The session is captured by shared pointer so it stays alive for the signal thread.
    watchProgramSignals(
        blockedSignals,
        [session](int signal) {
            session->report(true);
            console.exitNow(128 + signal);
        },
        [weak = std::weak_ptr<TerminalProgress>(progress)] {
            if (const auto shown = weak.lock())
                shown->redrawNow();
        });
    // A failed pin ends the program before any run, so no figures are reported for a CPU other
    // than the one asked for.
    if (options.cpu && !pinCallingThreadTo(*options.cpu)) {
        console.warn(messageLine("cannot pin to CPU " + std::to_string(*options.cpu)));
        return 1;
    }

    // The rest of the header is read now, pinned, before the first run.
    header.startedUtc = utcIsoTimestamp(std::time(nullptr));
    // The CPU read for conditions is the pinned one, with the first allowed CPU, or 0 when none is
    // known, as the fallback.
    header.conditions = reader.read(options.cpu, cpus.empty() ? 0 : cpus.front());
    session->setHeader(header);
    session->warnBeforeTheRuns();

    // One series of runs on each CPU in turn with --each-cpu; else one,
    // pinned or where the scheduler puts it.
    std::vector<std::optional<int>> series(1, options.cpu);
    // With --each-cpu, one series per allowed CPU replaces the single series.
    if (options.eachCpu)
        series.assign(cpus.begin(), cpus.end());
    const std::unique_ptr<RunClock> clock = environment.makeClock();
    const std::unique_ptr<EvidenceReader> evidence = environment.makeEvidence(environment.root);
    const int perSeries = options.warmupRuns + options.runs;
    // Two warm-ups and five runs on four CPUs make 28. taken counts warm-ups too, so the first run
    // reports 27 still to come.
    const int total = perSeries * static_cast<int>(series.size());
    int taken = 0, number = 0;
    for (const std::optional<int> &cpu : series) {
        const std::optional<int> eachCpu = options.eachCpu ? cpu : std::nullopt;
        if (eachCpu && !pinCallingThreadTo(*eachCpu)) {
            console.warn(messageLine("cannot pin to CPU " + std::to_string(*eachCpu)));
            return 1;
        }
        for (int index = 0; index < perSeries; ++index, ++taken) {
            const std::string label = runLabel(eachCpu, index, options.warmupRuns, options.runs);
            RunRecord run = measureOneRun(*clock, *evidence, [&] {
                if (progress)
                    progress->runStarted(label, total - taken - 1);
            });
            if (progress)
                progress->runEnded();
            // Warm-up runs are measured and shown but not numbered or kept; number counts counted
            // runs from 1 across all series.
            if (index < options.warmupRuns)
                continue;
            run.number = ++number;
            flagDisturbance(run);
            session->runEnded(std::move(run));
        }
    }
    // Drops the progress line before the final report, after which the signal callback's weak
    // pointer finds nothing to redraw.
    progress.reset();
    return session->report(false);
}
