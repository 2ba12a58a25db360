#pragma once

#include <vector>

#include "cli/command_line/command_list.h"
#include "cli/command_line/subcommand.h"

// skoroschet-cli completion bash|zsh|fish: the shell's completion script,
// made from the commands' own option tables, so that it offers what the
// parser takes. --cpus gives the CPUs --cpu takes, which the scripts read
// when they complete.
class CompletionCommand final : public Subcommand {
public:
    // commands: every command of the program, this one among them, read
    // when it runs.
    explicit CompletionCommand(const CommandList &commands) : commands(commands) {}

    QString name() const override { return QStringLiteral("completion"); }
    QString summary() const override;
    QString mainHelpLine() const override;
    std::vector<OptionSpec> options() const override;
    std::vector<PositionalSpec> positionals() const override;
    void readOptions(const CommandLine &command) override;
    int run(Console &console) override;

private:
    const CommandList &commands;
    QString shell;
    bool cpus = false;
};
