#pragma once

#include <optional>
#include <string>

#include "cli/command_line/subcommand.h"
#include "cli/measure/measure_environment.h"
#include "cli/measure/measure_options.h"
#include "cli/report/report_assembly.h"

class ConditionsReader;
class MeasurementSession;
class TerminalProgress;

// The program's own command: takes the runs and reports them.
class MeasureCommand final : public Subcommand {
public:
    // The environment is copied: the other commands may share its parts.
    explicit MeasureCommand(const MeasureEnvironment &environment);

    QString name() const override { return {}; }
    QString summary() const override;
    QString mainHelpLine() const override { return {}; }
    std::vector<OptionSpec> options() const override;
    void readOptions(const CommandLine &command) override;
    int run(Console &console) override;

    const MeasureOptions &measureOptions() const { return asked; }

private:
    // What is known before the runs: the program, the machine, the plan.
    MeasurementHeader headerBeforeTheRuns() const;
    // Pins, reads the conditions and takes every run into the session;
    // returns why it could not go on, or nothing.
    std::optional<std::string> takeTheRuns(MeasurementSession &session, MeasurementHeader header,
                                           const ConditionsReader &reader, TerminalProgress *progress) const;

    const MeasureEnvironment environment;
    const std::vector<int> cpus;  // the process may run on
    MeasureOptions asked;
    std::vector<std::string> commandLine;  // as the report gives it
};
