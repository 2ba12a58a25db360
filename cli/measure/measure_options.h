#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/command_line/option_table.h"
#include "cli/measurement/run_record.h"

class CommandLine;
class ReportFormat;

constexpr int MaxRuns = 1000;

// What a measurement is asked for on the command line.
struct MeasureOptions {
    int runs = 1;
    int warmupRuns = 0;
    const ReportFormat *format = nullptr;  // the text format unless another is asked for
    std::optional<std::string> output;     // the file's name, as bytes
    std::optional<std::string> jsonFile;   // a JSON report beside it
    bool quiet = false;
    std::optional<int> cpu;
    bool eachCpu = false;      // the runs on every CPU the process may use, one after another
    bool allCpus = false;      // each run on every CPU the process may use at once
    bool alone = false;        // and after each, every one of those CPUs alone
    bool processNames = true;  // the other processes' command names in the evidence
    // The gates for CI: the figure they judge, whether a flagged run of it
    // fails the measurement, and the most its runs may vary, in percent.
    RunFigure gateFigure = RunFigure::Wall;
    bool failIfFlagged = false;
    std::optional<double> failIfCvAbovePercent;
};

// The options of the measurement. allowedCpus: the CPUs the process may
// run on, which --cpu must name.
std::vector<OptionSpec> measureOptionSpecs(const std::vector<int> &allowedCpus);

// The options as given. Throws BadInput, naming the option and what it
// allows.
MeasureOptions readMeasureOptions(const CommandLine &command, const std::vector<int> &allowedCpus);
