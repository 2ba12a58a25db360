#pragma once

#include <csignal>

#include "cli/command_line/subcommand.h"
#include "cli/measure/measure_environment.h"
#include "cli/measure/measure_options.h"

// The program's own command: takes the runs and reports them.
class MeasureCommand final : public Subcommand {
public:
    // blockedSignals: those that blockProgramSignals() blocked before any
    // thread started.
    MeasureCommand(MeasureEnvironment environment, const sigset_t &blockedSignals);

    QString name() const override { return {}; }
    QString summary() const override;
    std::vector<OptionSpec> options() const override;
    void readOptions(const CommandLine &command) override;
    int run(Console &console) override;

    const MeasureOptions &measureOptions() const { return asked; }

private:
    const MeasureEnvironment environment;
    const sigset_t blockedSignals;
    const std::vector<int> cpus;  // the process may run on
    MeasureOptions asked;
    std::vector<std::string> commandLine;  // as the report gives it
};
