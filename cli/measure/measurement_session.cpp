/*
 * Collects one measurement's runs from the measuring thread and writes its single report, sharing
 * that work with a signal path. All state is guarded by one timed mutex. The `reported` flag makes
 * the first of `report`, `reportInterrupted` or `abandon` final, and after it every later run
 * callback is dropped. `writeReport` assembles the report from the kept runs, writes the optional
 * JSON file and the main document, then turns write failures and the CI gates into the exit code.
 */
#include "cli/measure/measurement_session.h"

#include <algorithm>
#include <limits>

#include <unistd.h>

#include "cli/command_line/exit_codes.h"
#include "cli/output/number_text.h"
#include "cli/output/text_table.h"
#include "cli/report/formats/report_formats.h"
#include "cli/terminal/console.h"
#include "cli/terminal/messages.h"
#include "cli/words/words.h"

MeasurementSession::MeasurementSession(Console &console, const MeasureOptions &options, MeasurementHeader header,
                                       std::unique_ptr<Destination> destination, std::unique_ptr<Destination> jsonFile,
                                       ConditionsReader reader)
    : console(console), options(options), header(std::move(header)), destination(std::move(destination)),
      jsonFile(std::move(jsonFile)), reader(std::move(reader))
{
}

void MeasurementSession::setHeader(const MeasurementHeader &known)
{
    // The lock is needed because `writeReport` reads the header under the same mutex, possibly
    // from the signal thread.
    std::lock_guard lock(mutex);
    header = known;
}

void MeasurementSession::warnBeforeTheRuns()
{
    if (options.quiet)
        return;
    for (const Warning &warning : conditionWarnings(header.conditions))
        console.warn(warningLine(warning.shown));
}

bool MeasurementSession::showsRunsAsTheyEnd() const
{
    // Runs are printed live only to standard output; a report going to a file gets them only in
    // its final document.
    return options.format->showsRunsAsTheyEnd() && destination->isStandardOutput();
}

void MeasurementSession::runEnded(RunRecord run)
{
    std::lock_guard lock(mutex);
    // Once the report is written or abandoned, late runs are neither printed nor kept, so nothing
    // appears after the report.
    if (reported)
        return;
    if (showsRunsAsTheyEnd())
        console.printText(options.format->runLine(run, header.plan));
    runs.push_back(std::move(run));
}

void MeasurementSession::atOnceRunEnded(std::vector<RunRecord> ended, const AtOnceRun &run)
{
    std::lock_guard lock(mutex);
    if (reported)
        return;
    if (showsRunsAsTheyEnd()) {
        // The CPUs' run lines and the at-once line are joined and printed by a single `printText`
        // call, with the at-once line last.
        std::string lines;
        for (const RunRecord &one : ended)
            lines += options.format->runLine(one, header.plan);
        console.printText(lines + options.format->atOnceRunLine(run, header.plan));
    }
    for (RunRecord &one : ended)
        runs.push_back(std::move(one));
    atOnceRuns.push_back(run);
}

void MeasurementSession::aloneRunEnded(RunRecord run)
{
    std::lock_guard lock(mutex);
    // Alone and warm-up runs are only kept, never printed as they end.
    if (!reported)
        aloneRuns.push_back(std::move(run));
}

void MeasurementSession::warmupRunEnded(RunRecord run)
{
    std::lock_guard lock(mutex);
    if (!reported)
        warmupRuns.push_back(std::move(run));
}

void MeasurementSession::abandon()
{
    std::lock_guard lock(mutex);
    reported = true;
    // Setting `reported` with `ExitFailure` makes any later `report` or `reportInterrupted` return
    // `ExitFailure` at once without writing.
    exitCode = ExitFailure;
    destination.reset();
    jsonFile.reset();
}

int MeasurementSession::report(bool interrupted)
{
    std::lock_guard lock(mutex);
    return writeReport(interrupted);
}

void MeasurementSession::reportInterrupted()
{
    std::unique_lock lock(mutex, std::defer_lock);
    // If the mutex is not taken within `Console::WriteGrace`, nothing is written and the signal
    // path goes on.
    if (lock.try_lock_for(Console::WriteGrace))
        writeReport(true);
}

int MeasurementSession::writeReport(bool interrupted)
{
    // A second call returns the first call's code; for example, `report` after `abandon` gives
    // `ExitFailure`.
    if (reported)
        return exitCode;
    reported = true;

    // Read at report time, so an interrupted measurement records the load average at the
    // interruption.
    header.conditions.loadAverageAfter = reader.loadAverage();
    const Report report =
        assembleReport(header, runs, interrupted, std::time(nullptr), warmupRuns, atOnceRuns, aloneRuns);

    // The warnings of the conditions were given before the runs.
    if (!options.quiet) {
        // The report's warnings are taken to begin with the condition warnings already shown. With
        // 2 of those and 5 in the report, only indexes 2 to 4 are printed.
        const std::size_t known = conditionWarnings(header.conditions).size();
        for (std::size_t i = known; i < report.warnings.size(); ++i)
            console.warn(warningLine(report.warnings[i].shown));
    }

    std::string error;
    // A JSON write failure is warned about and sets `ExitFailure`. `error` is then cleared so the
    // check after the main write judges only that write.
    if (jsonFile && !jsonFile->writeWhole(jsonReportFormat().document(report), error)) {
        console.warn(messageLine(error));
        error.clear();
        exitCode = ExitFailure;
    }
    if (destination->isStandardOutput()) {
        // A text report's tables fit the terminal it is read on.
        const TablesFitTo fit(options.format->isText() ? textWidthOf(STDOUT_FILENO)
                                                       : std::numeric_limits<std::size_t>::max());
        // When the run lines were already printed, the document meant to follow them is used
        // instead of the whole one.
        const std::string document =
            showsRunsAsTheyEnd() ? options.format->documentAfterRunLines(report) : options.format->document(report);
        if (options.format->isText())
            console.printText(document);
        else
            console.printDocument(document);
        // Standard output failures surface only through the console after printing.
        if (console.outputFailed())
            error = words("Messages", "cannot write the report to standard output");
    } else {
        destination->writeWhole(documentForFile(*options.format, report), error);
    }
    if (!error.empty()) {
        console.warn(messageLine(error));
        exitCode = ExitFailure;
    }
    // An interrupted measurement is judged by its signal, not its gates.
    if (exitCode == ExitSuccess && !interrupted)
        exitCode = gateExitCode(report);
    return exitCode;
}

// Gates are checked in order and the first that fails decides the code. Flagged runs therefore
// outrank spread: 2 flagged of 5 runs gives "2 of 5 runs are flagged" and `ExitFlaggedRuns`,
// whatever the CV.
int MeasurementSession::gateExitCode(const Report &report) const
{
    const RunFigure figure = options.gateFigure;
    const bool cpuTime = figure == RunFigure::CpuTime;
    const auto say = [&](const std::string &why) {
        if (!options.quiet)
            console.warn(messageLine(why));
    };
    if (options.failIfFlagged) {
        const int flagged = static_cast<int>(std::count_if(
            report.runs.begin(), report.runs.end(), [&](const RunRecord &run) { return run.flaggedFor(figure); }));
        const int all = static_cast<int>(report.runs.size());
        if (flagged > 0) {
            say(filled(cpuTime ? words("Messages", "%1 of %n runs have a flagged CPU-time figure (--fail-if-flagged)",
                                       nullptr, all)
                               : words("Messages", "%1 of %n runs are flagged (--fail-if-flagged)", nullptr, all),
                       {std::to_string(flagged)}));
            return ExitFlaggedRuns;
        }
    }
    if (options.failIfCvAbovePercent) {
        // Taken on every CPU, the CPUs differ by design: each one's own.
        std::vector<const std::optional<RunStatistics> *> series;
        // The overall statistics are judged only when there is no per-CPU series. Otherwise each
        // CPU's series is judged and the overall one is not.
        if (report.perCpu.empty())
            series.push_back(cpuTime ? &report.cpuTimeStatistics : &report.statistics);
        for (const CpuSeries &one : report.perCpu)
            series.push_back(cpuTime ? &one.cpuTimeStatistics : &one.statistics);
        for (const std::optional<RunStatistics> *statistics : series)
            if (*statistics && (*statistics)->cvPercent && *(*statistics)->cvPercent > *options.failIfCvAbovePercent) {
                // The CV is shown with 3 decimals and the limit with 6 significant digits.
                const std::string cv = fixedText(*(*statistics)->cvPercent, 3),
                                  limit = significantText(*options.failIfCvAbovePercent, 6);
                say(filled(cpuTime ? words("Messages", "the CPU-time figures vary by %1 %, more than the %2 % "
                                                       "--fail-if-cv-above allows")
                                   : words("Messages", "the runs vary by %1 %, more than the %2 % "
                                                       "--fail-if-cv-above allows"),
                           {cv, limit}));
                return ExitTooSpread;
            }
    }
    return ExitSuccess;
}
