/*
 * The program's measuring command: it reads its options, builds the report header and takes the
 * runs into a MeasurementSession, which writes the report. run opens the report's destinations
 * first, so a file that cannot be written fails before any run; it then builds the header and
 * registers the signal and resize actions, and only then does takeTheRuns pin the thread and start
 * counting. SessionObserver hands each finished run to the session and each start and end to the
 * progress line, which may be absent. Runs go one after another through takeRuns or, when
 * header.plan.atOnce() holds, through takeRunsAtOnce with one evidence reader per allowed CPU.
 */
#include "cli/measure/measure_command.h"

#include <unistd.h>

#include <QCoreApplication>

#include "cli/command_line/arguments.h"
#include "cli/command_line/command_line.h"
#include "cli/command_line/exit_codes.h"
#include "cli/machine/cpu_affinity.h"
#include "cli/machine/cpu_devices.h"
#include "cli/measurement/at_once_runs.h"
#include "cli/measure/measurement_session.h"
#include "cli/measurement/run_series.h"
#include "cli/output/temporary_file.h"
#include "cli/terminal/console.h"
#include "cli/terminal/locale_encoding.h"
#include "cli/terminal/messages.h"
#include "cli/terminal/program_signals.h"
#include "cli/terminal/terminal_progress.h"
#include "cli/words/words.h"

namespace {

// The report's destinations, checked before the first run; none, with the
// reason, when one cannot be written.
struct Destinations {
    std::unique_ptr<Destination> report;
    std::unique_ptr<Destination> jsonFile;
};

std::optional<Destinations> openDestinations(const MeasureOptions &options, bool standardOutputClosed,
                                             std::string &error)
{
    // The JSON file is tried only after the report's destination has opened, so error holds the
    // reason of the first failure; none comes back when either destination is missing.
    Destinations destinations;
    destinations.report = options.output ? Destination::file(*options.output, error)
                                         : Destination::standardOutput(standardOutputClosed, error);
    if (destinations.report && options.jsonFile)
        destinations.jsonFile = Destination::file(*options.jsonFile, error);
    if (!destinations.report || (options.jsonFile && !destinations.jsonFile))
        return std::nullopt;
    return destinations;
}

// The runs as they are taken: the progress line, and each counted run into
// the session.
class SessionObserver final : public RunObserver {
public:
    // progress is null when no progress line is shown, so each call below checks it first.
    SessionObserver(MeasurementSession &session, TerminalProgress *progress) : session(session), progress(progress) {}

    void runStarting(const std::string &label, int runsAfter) override
    {
        if (progress)
            progress->runStarted(label, runsAfter);
    }
    void runFinished() override
    {
        if (progress)
            progress->runEnded();
    }
    // Counted, at-once, warmup and alone runs each go to the session's matching method; none of
    // them touches the progress line.
    void countedRunEnded(RunRecord run) override { session.runEnded(std::move(run)); }
    void atOnceRunEnded(std::vector<RunRecord> runs, const AtOnceRun &run) override
    {
        session.atOnceRunEnded(std::move(runs), run);
    }
    void warmupRunEnded(RunRecord run) override { session.warmupRunEnded(std::move(run)); }
    void aloneRunEnded(RunRecord run) override { session.aloneRunEnded(std::move(run)); }

private:
    MeasurementSession &session;
    TerminalProgress *progress;
};

}  // namespace

// The allowed CPUs are read once here and serve the option specs, the option checks and the header
// alike.
MeasureCommand::MeasureCommand(const MeasureEnvironment &environment)
    : environment(environment), cpus(environment.allowedCpus())
{
}

QString MeasureCommand::summary() const
{
    return optionText(words("Help",
                            "Estimates how fast the processor is: counts the readings of the local time of day in "
                            "10 seconds and turns the count into an equivalent MHz figure."));
}

std::vector<OptionSpec> MeasureCommand::options() const
{
    return measureOptionSpecs(cpus);
}

void MeasureCommand::readOptions(const CommandLine &command)
{
    asked = readMeasureOptions(command, cpus);
    // Cleared first, so that reading the options a second time does not append to an earlier
    // command line.
    commandLine.clear();
    for (const QString &argument : command.arguments())
        commandLine.push_back(printableArgument(argument));
}

MeasurementHeader MeasureCommand::headerBeforeTheRuns() const
{
    MeasurementHeader header;
    header.program = ProgramName;
    header.version = QCoreApplication::applicationVersion().toStdString();
    header.host = environment.hostName();
    header.commandLine = commandLine;
    header.plan.requestedRuns = asked.runs;
    header.plan.warmupRuns = asked.warmupRuns;
    header.characterSet = localeIsUtf8() ? CharacterSet::Utf8 : CharacterSet::Ascii;
    // Both CPU plans get the whole allowed list; core siblings, the coarse clock tick and the
    // alone flag are recorded only for --all-cpus.
    if (asked.eachCpu)
        header.plan.eachCpu = cpus;
    if (asked.allCpus) {
        header.plan.allCpus = cpus;
        header.plan.alone = asked.alone;
        header.coarseTickSeconds = environment.coarseTickSeconds();
        // Read once, for the runs and the report alike.
        const CpuDevices devices(environment.files);
        for (int cpu : cpus)
            header.siblings[cpu] = devices.siblingsOf(cpu);
    }
    return header;
}

std::optional<std::string> MeasureCommand::takeTheRuns(MeasurementSession &session, MeasurementHeader header,
                                                       const ConditionsReader &reader, TerminalProgress *progress) const
{
    // Pinning comes before startedAt and the conditions, so both describe the run on the chosen
    // CPU; on failure the CPU number goes into the message.
    if (asked.cpu && !pinCallingThreadTo(*asked.cpu))
        return filled(words("Messages", "cannot pin to CPU %1"), {std::to_string(*asked.cpu)});
    // The rest of the header is read now, pinned, before the first run.
    header.startedAt = std::time(nullptr);
    // With no allowed CPUs known, CPU 0 is passed in place of the first one.
    header.conditions = reader.read(asked.cpu, cpus.empty() ? 0 : cpus.front());
    session.setHeader(header);
    session.warnBeforeTheRuns();
    const std::unique_ptr<RunClock> clock = environment.makeClock();
    const std::unique_ptr<EvidenceReader> evidence = environment.makeEvidence(environment.files, asked.processNames);
    SessionObserver observer(session, progress);
    // One after another, a single clock and a single evidence reader serve every run.
    if (!header.plan.atOnce())
        return takeRuns(header.plan, *clock, *evidence, observer);
    // A thread a CPU, each with evidence of its own; the clock is one.
    if (cpus.empty())
        return words("Messages", "cannot tell which CPUs this process may use");
    // readers owns the evidence readers, while machine holds only raw pointers to them, so readers
    // must outlive takeRunsAtOnce; the reader made above is not used on this path.
    std::vector<std::unique_ptr<EvidenceReader>> readers;
    AtOnceMachine machine{*clock, {}, header.siblings};
    for (std::size_t i = 0; i < cpus.size(); ++i) {
        readers.push_back(environment.makeEvidence(environment.files, asked.processNames));
        machine.evidence.push_back(readers.back().get());
    }
    return takeRunsAtOnce(header.plan, machine, observer);
}

int MeasureCommand::run(Console &console)
{
    std::string error;
    // A destination that cannot be opened ends the command before any header is read or any run is
    // taken.
    std::optional<Destinations> destinations = openDestinations(asked, environment.standardOutputClosed, error);
    if (!destinations) {
        console.warn(messageLine(error));
        return ExitFailure;
    }

    // The helper threads start before the pinning, so they keep the other
    // CPUs and never take time from the counting one; the signal thread
    // started with the program.
    std::shared_ptr<TerminalProgress> progress;
    // The progress line is shown only without --quiet and when standard error is a terminal.
    if (!asked.quiet && isatty(STDERR_FILENO))
        progress = std::make_shared<TerminalProgress>(console);
    const ConditionsReader reader(environment.files);
    const MeasurementHeader header = headerBeforeTheRuns();
    auto session = std::make_shared<MeasurementSession>(console, asked, header, std::move(destinations->report),
                                                        std::move(destinations->jsonFile), reader);
    // The session is kept to the very end: a signal may report at any moment.
    setTerminationAction([session](int) {
        session->reportInterrupted();
        TemporaryFile::removeEveryTemporaryFile();
    });
    // A weak pointer is used, so the reset below really destroys the progress line, and a resize
    // that comes after it does nothing.
    setResizeAction([weak = std::weak_ptr<TerminalProgress>(progress)] {
        if (const auto shown = weak.lock())
            shown->redrawNow();
    });

    const std::optional<std::string> failure = takeTheRuns(*session, header, reader, progress.get());
    // The progress line is destroyed before any warning or report is written to the console.
    progress.reset();
    if (failure) {
        // On failure the session is abandoned rather than reported, and the command exits with
        // ExitFailure.
        session->abandon();
        console.warn(messageLine(*failure));
        return ExitFailure;
    }
    return session->report(false);
}
