#include "cli/completion/completion_command.h"

#include "cli/command_line/bad_input.h"
#include "cli/command_line/command_dispatch.h"
#include "cli/command_line/command_line.h"
#include "cli/completion/completion_scripts.h"
#include "cli/machine/cpu_affinity.h"
#include "cli/words/words.h"

namespace {

const QString Cpus = QStringLiteral("cpus");

}  // namespace

QString CompletionCommand::summary() const
{
    return optionText(
        words("Help", "Writes the completion script of skoroschet-cli for SHELL, e.g.\n"
                      "skoroschet-cli completion bash > ~/.local/share/bash-completion/completions/skoroschet-cli"));
}

std::vector<OptionSpec> CompletionCommand::options() const
{
    return {{{Cpus}, optionText(words("Help", "Instead, the CPUs --cpu takes, one a line.")), {}, {}}};
}

std::vector<PositionalSpec> CompletionCommand::positionals() const
{
    return {{optionText(words("Help", "SHELL")),
             optionText(filled(words("Help", "The shell: %1."), {completionShells()})),
             {},
             Completion::Words,
             {},
             QLatin1String(completionShells())}};
}

void CompletionCommand::readOptions(const CommandLine &command)
{
    cpus = command.isSet(Cpus);
    const QStringList given = command.positionalArguments();
    if (cpus && given.isEmpty())
        return;
    const QStringList shells = QString::fromLatin1(completionShells()).split(QLatin1Char('|'));
    if (given.size() != 1 || !shells.contains(given.first()))
        throw BadInput(filled(words("UsageErrors", "needs one SHELL: allowed is one of %1"), {completionShells()}));
    shell = given.first();
}

int CompletionCommand::run(Console &console)
{
    std::string text;
    if (cpus) {
        for (int cpu : allowedCpus())
            text += std::to_string(cpu) + "\n";
    } else if (shell == QLatin1String("bash")) {
        text = bashCompletion(commands);
    } else if (shell == QLatin1String("zsh")) {
        text = zshCompletion(commands);
    } else {
        text = fishCompletion(commands);
    }
    return printToStandardOutput(console, text);
}
