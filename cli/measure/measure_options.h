#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "cli/report/formats/report_format.h"

constexpr int MaxRuns = 1000;

struct CliOptions {
    int runs = 1;
    int warmupRuns = 0;
    ReportFormat format = ReportFormat::Text;
    std::optional<std::string> output;    // the file's name, as bytes
    std::optional<std::string> jsonFile;  // a JSON report beside it
    bool quiet = false;
    std::optional<int> cpu;
    bool eachCpu = false;  // the runs on every CPU the process may use, one after another
};

// What the command line asks for. A usage error is one line, naming the
// option and what it allows.
struct ParsedCommandLine {
    enum Outcome { Measure, ShowHelp, ShowVersion, UsageError };
    Outcome outcome = Measure;
    CliOptions options;
    QString text;  // the help, the version or the error
};

// arguments: as argumentsFromBytes gives them, the program's name first.
// allowedCpus: the CPUs the process may run on, which --cpu must name.
ParsedCommandLine parseCommandLine(const QStringList &arguments, const std::vector<int> &allowedCpus);
