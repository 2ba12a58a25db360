#include "cli/program/program.h"

#include <unistd.h>

#include <clocale>

#include <QCoreApplication>

#include "cli/command_line/arguments.h"
#include "cli/compare/compare_command.h"
#include "cli/terminal/console.h"
#include "cli/machine/cpu_affinity.h"
#include "cli/measurement/one_run.h"
#include "cli/measure/measurement_session.h"
#include "cli/measure/measure_options.h"
#include "cli/command_line/program_name.h"
#include "cli/measurement/run_flags.h"
#include "cli/terminal/terminal_progress.h"
#include "cli/terminal/program_signals.h"
#include "core/fpu_control.h"

namespace {

// Outlives the program: the signal thread may write through it until the
// very end.
Console console;

// The help, the version or a usage error.
int answered(const ParsedCommandLine &command)
{
    if (command.outcome == ParsedCommandLine::UsageError) {
        console.warn(command.text.toStdString());
        return 2;
    }
    console.printLine(command.text.trimmed().toStdString());
    if (!console.outputFailed())
        return 0;
    console.warn(messageLine("cannot write to standard output"));
    return 1;
}

std::string runLabel(const std::optional<int> &eachCpu, int index, int warmupRuns, int runs)
{
    if (eachCpu)
        return "CPU " + std::to_string(*eachCpu) + " " + runLabel(std::nullopt, index, warmupRuns, runs);
    if (index < warmupRuns)
        return "warm-up " + std::to_string(index + 1) + "/" + std::to_string(warmupRuns);
    return "run " + std::to_string(index + 1 - warmupRuns) + "/" + std::to_string(runs);
}

// The report's destinations, checked before the first run; none, with the
// reason, when one cannot be written.
struct Destinations {
    std::unique_ptr<ReportDestination> report;
    std::unique_ptr<ReportDestination> jsonFile;
};

std::optional<Destinations> openDestinations(const CliOptions &options, const ProgramEnvironment &environment,
                                             std::string &error)
{
    Destinations destinations;
    destinations.report = options.output ? ReportDestination::file(*options.output, error)
                                         : ReportDestination::standardOutput(environment.standardOutputClosed, error);
    if (destinations.report && options.jsonFile)
        destinations.jsonFile = ReportDestination::file(*options.jsonFile, error);
    if (!destinations.report || (options.jsonFile && !destinations.jsonFile))
        return std::nullopt;
    return destinations;
}

// Every run of the measurement, handed to the session as it ends: the
// warm-up and counted runs on each CPU in turn with --each-cpu, else on the
// pinned CPU or where the scheduler puts them. Returns why it could not go
// on, or nothing.
std::optional<std::string> takeRuns(const CliOptions &options, const std::vector<int> &cpus,
                                    const ProgramEnvironment &environment, MeasurementSession &session,
                                    TerminalProgress *progress)
{
    std::vector<std::optional<int>> series(1, std::nullopt);
    if (options.eachCpu)
        series.assign(cpus.begin(), cpus.end());
    const std::unique_ptr<RunClock> clock = environment.makeClock();
    const std::unique_ptr<EvidenceReader> evidence = environment.makeEvidence(environment.root);
    const int perSeries = options.warmupRuns + options.runs;
    const int total = perSeries * static_cast<int>(series.size());
    int taken = 0, number = 0;
    for (const std::optional<int> &cpu : series) {
        if (cpu && !pinCallingThreadTo(*cpu))
            return "cannot pin to CPU " + std::to_string(*cpu);
        for (int index = 0; index < perSeries; ++index, ++taken) {
            const std::string label = runLabel(cpu, index, options.warmupRuns, options.runs);
            RunRecord run = measureOneRun(*clock, *evidence, [&] {
                if (progress)
                    progress->runStarted(label, total - taken - 1);
            });
            if (progress)
                progress->runEnded();
            if (index < options.warmupRuns)
                continue;
            run.number = ++number;
            flagDisturbance(run);
            session.runEnded(std::move(run));
        }
    }
    return std::nullopt;
}

// Measures and reports; returns the exit code.
int measureAndReport(const CliOptions &options, const QStringList &arguments, const std::vector<int> &cpus,
                     const ProgramEnvironment &environment, const sigset_t &blockedSignals)
{
    std::string error;
    std::optional<Destinations> destinations = openDestinations(options, environment, error);
    if (!destinations) {
        console.warn(messageLine(error));
        return 1;
    }

    MeasurementHeader header;
    header.version = QCoreApplication::applicationVersion().toStdString();
    header.host = environment.hostName();
    for (const QString &argument : arguments)
        header.commandLine.push_back(printableArgument(argument));
    header.requestedRuns = options.runs;
    header.warmupRuns = options.warmupRuns;
    if (options.eachCpu)
        header.eachCpu = cpus;

    // The helper threads start before the pinning, so they keep the other
    // CPUs and never take time from the counting one. The signal thread
    // keeps the session to the end: it may report at any moment.
    std::shared_ptr<TerminalProgress> progress;
    if (!options.quiet && isatty(STDERR_FILENO))
        progress = std::make_shared<TerminalProgress>(console);
    const ConditionsReader reader(environment.root);
    auto session = std::make_shared<MeasurementSession>(console, options, header, std::move(destinations->report),
                                                        std::move(destinations->jsonFile), reader);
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

    std::optional<std::string> failure;
    if (options.cpu && !pinCallingThreadTo(*options.cpu))
        failure = "cannot pin to CPU " + std::to_string(*options.cpu);
    if (!failure) {
        // The rest of the header is read now, pinned, before the first run.
        header.startedUtc = utcIsoTimestamp(std::time(nullptr));
        header.conditions = reader.read(options.cpu, cpus.empty() ? 0 : cpus.front());
        session->setHeader(header);
        session->warnBeforeTheRuns();
        failure = takeRuns(options, cpus, environment, *session, progress.get());
    }
    progress.reset();
    if (failure) {
        session->abandon();
        console.warn(messageLine(*failure));
        return 1;
    }
    return session->report(false);
}

}  // namespace

int runProgram(const std::vector<std::string> &rawArguments, const ProgramEnvironment &environment,
               const sigset_t &blockedSignals)
{
    const QStringList arguments = argumentsFromBytes(rawArguments);
    if (arguments.size() > 1 && arguments[1] == QLatin1String("compare"))
        return runCompare(arguments, console);
    const std::vector<int> cpus = allowedCpus();
    const ParsedCommandLine command = parseCommandLine(arguments, cpus);
    if (command.outcome != ParsedCommandLine::Measure)
        return answered(command);
    return measureAndReport(command.options, arguments, cpus, environment, blockedSignals);
}

int programMain(int argc, char **argv, ProgramEnvironment environment)
{
    environment.standardOutputClosed = standardOutputWasClosed();
    // Every figure is computed in 64-bit precision, rounding to nearest.
    ensureExtendedPrecisionRoundToNearest();
    const sigset_t blockedSignals = blockProgramSignals();

    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QLatin1String(ProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral(SKOROSCHET_VERSION));
    // The output is read by scripts: decimal points whatever the locale.
    std::setlocale(LC_NUMERIC, "C");

    return runProgram(std::vector<std::string>(argv, argv + argc), environment, blockedSignals);
}
