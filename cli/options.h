#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

constexpr int MaxRuns = 1000;

struct CliOptions {
    int runs = 1;
    bool json = false;
    bool quiet = false;
    std::optional<int> cpu;
};

// What the command line asks for. A usage error is one line, naming the
// option and what it allows.
struct ParsedCommandLine {
    enum Outcome { Measure, ShowHelp, ShowVersion, UsageError };
    Outcome outcome = Measure;
    CliOptions options;
    QString text;  // the help, the version or the error
};

// allowedCpus: the CPUs the process may run on, which --cpu must name.
ParsedCommandLine parseCommandLine(const QStringList &arguments, const std::vector<int> &allowedCpus);
