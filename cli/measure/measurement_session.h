#pragma once

#include <ctime>
#include <memory>
#include <mutex>
#include <vector>

#include "cli/machine/conditions.h"
#include "cli/measure/measure_options.h"
#include "cli/report/report_assembly.h"
#include "cli/output/destination.h"

class Console;

// The runs of one measurement as they end, and its one report: written by
// the measuring thread when the last run ends, or by the signal thread when
// the measurement is interrupted, whichever comes first.
class MeasurementSession {
public:
    // jsonFile: where a JSON report goes beside the report, or none.
    MeasurementSession(Console &console, const MeasureOptions &options, MeasurementHeader header,
                       std::unique_ptr<Destination> destination, std::unique_ptr<Destination> jsonFile,
                       ConditionsReader reader);

    // The header as it stands before the first run, with the conditions.
    void setHeader(const MeasurementHeader &known);

    // The condition warnings, on standard error unless quiet, before the
    // first run.
    void warnBeforeTheRuns();

    // Keeps the run; a format that shows runs as they end shows it at once
    // on standard output.
    void runEnded(RunRecord run);
    // Keeps the runs of each CPU of a run on all CPUs at once, and that run;
    // a format that shows runs as they end shows them all at once.
    void atOnceRunEnded(std::vector<RunRecord> runs, const AtOnceRun &run);
    // Keeps a run of one CPU alone between the runs at once.
    void aloneRunEnded(RunRecord run);
    // Keeps a warm-up run for the reports that draw them.
    void warmupRunEnded(RunRecord run);

    // No report after all: the measurement failed. Nothing is left of a
    // file that was to hold it.
    void abandon();

    // Writes the report of the runs so far, once. Returns the exit code: 0,
    // or 1 when the report could not be written.
    int report(bool interrupted);
    // The same for a signal, which does not wait for a report under way:
    // one being written may be blocked (a pipe that nobody reads), and the
    // signal must end the program whatever a write is doing.
    void reportInterrupted();

private:
    bool showsRunsAsTheyEnd() const;
    int writeReport(bool interrupted);
    // The exit code of the gates asked for, saying why where one fails.
    int gateExitCode(const Report &report) const;

    Console &console;
    const MeasureOptions options;
    MeasurementHeader header;
    std::unique_ptr<Destination> destination;
    std::unique_ptr<Destination> jsonFile;
    const ConditionsReader reader;

    std::timed_mutex mutex;
    std::vector<RunRecord> runs;
    std::vector<RunRecord> warmupRuns;
    std::vector<AtOnceRun> atOnceRuns;
    std::vector<RunRecord> aloneRuns;
    bool reported = false;
    int exitCode = 0;  // ExitSuccess, or ExitFailure
};
