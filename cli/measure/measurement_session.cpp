#include "cli/measure/measurement_session.h"

#include "cli/terminal/console.h"
#include "cli/command_line/program_name.h"
#include "cli/report/formats/report_format.h"
#include "cli/report/formats/text_report.h"

MeasurementSession::MeasurementSession(Console &console, const CliOptions &options, MeasurementHeader header,
                                       std::unique_ptr<ReportDestination> destination,
                                       std::unique_ptr<ReportDestination> jsonFile, ConditionsReader reader)
    : console(console), options(options), header(std::move(header)), destination(std::move(destination)),
      jsonFile(std::move(jsonFile)), reader(std::move(reader))
{
}

void MeasurementSession::setHeader(const MeasurementHeader &known)
{
    std::lock_guard lock(mutex);
    header = known;
}

void MeasurementSession::warnBeforeTheRuns()
{
    if (options.quiet)
        return;
    for (const Warning &warning : conditionWarnings(header.conditions))
        console.warn(warningLine(warning.text));
}

void MeasurementSession::runEnded(RunRecord run)
{
    std::lock_guard lock(mutex);
    if (reported)
        return;
    if (options.format == ReportFormat::Text && destination->isStandardOutput())
        console.printLine(runLine(run, totalRuns(header.requestedRuns, header.eachCpu)));
    runs.push_back(std::move(run));
}

void MeasurementSession::abandon()
{
    std::lock_guard lock(mutex);
    reported = true;
    exitCode = 1;
    destination.reset();
    jsonFile.reset();
}

int MeasurementSession::report(bool interrupted)
{
    std::lock_guard lock(mutex);
    if (reported)
        return exitCode;
    reported = true;

    header.conditions.loadAverageAfter = reader.loadAverage();
    const Report report = assembleReport(header, runs, interrupted);

    // The warnings of the conditions were given before the runs.
    if (!options.quiet) {
        const std::size_t known = conditionWarnings(header.conditions).size();
        for (std::size_t i = known; i < report.warnings.size(); ++i)
            console.warn(warningLine(report.warnings[i].text));
    }

    std::string error;
    if (jsonFile && !jsonFile->writeWhole(renderedReport(ReportFormat::Json, report), error)) {
        console.warn(messageLine(error));
        error.clear();
        exitCode = 1;
    }
    if (destination->isStandardOutput()) {
        // A text report's run lines are out already.
        const bool streamed = options.format == ReportFormat::Text;
        console.printDocument(streamed ? textReportTail(report) : renderedReport(options.format, report));
        if (console.outputFailed())
            error = "cannot write the report to standard output";
    } else {
        destination->writeWhole(renderedReport(options.format, report), error);
    }
    if (!error.empty()) {
        console.warn(messageLine(error));
        exitCode = 1;
    }
    return exitCode;
}
