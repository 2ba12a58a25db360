/*
 * Implements the completion subcommand: its help texts, its option and positional tables, reading
 * its command line, and writing either one shell's script or the CPU list. readOptions must run
 * before run, because it sets the shell and the cpus flag that run chooses by. When it runs, run
 * hands the whole command list to the script builders, which read each command's option tables at
 * that point.
 */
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
    return optionText(words("Help", "Writes the completion script of skoroschet-cli for SHELL.\n"
                                    "In bash, for the shell under way: source <(skoroschet-cli completion bash)"));
}

QString CompletionCommand::mainHelpLine() const
{
    return optionText(
        words("Help", "skoroschet-cli completion SHELL writes the shell's completion script (completion --help)."));
}

std::vector<OptionSpec> CompletionCommand::options() const
{
    return {OptionSpec::flag({Cpus}, optionText(words("Help", "Instead, the CPUs --cpu takes, one a line.")))};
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
    // --cpus with no SHELL is accepted and leaves shell empty. --cpus with a SHELL still has that
    // SHELL checked below, and run then ignores it.
    const QStringList given = command.positionalArguments();
    if (cpus && given.isEmpty())
        return;
    // The shells are split from the same "bash|zsh|fish" string the help shows. Anything but
    // exactly one listed name, such as "bash zsh" or "tcsh", is refused.
    const QStringList shells = QString::fromLatin1(completionShells()).split(QLatin1Char('|'));
    if (given.size() != 1 || !shells.contains(given.first()))
        throw BadInput(filled(words("UsageErrors", "needs one SHELL: allowed is one of %1"), {completionShells()}));
    shell = given.first();
}

int CompletionCommand::run(Console &console)
{
    const std::vector<Subcommand *> all = commands.all();
    // The builders take pointers to const, so the list is copied into that type.
    const std::vector<const Subcommand *> listed(all.begin(), all.end());
    std::string text;
    if (cpus) {
        for (int cpu : allowedCpus())
            text += std::to_string(cpu) + "\n";
    } else if (shell == QLatin1String("bash")) {
        text = bashCompletion(listed);
    } else if (shell == QLatin1String("zsh")) {
        text = zshCompletion(listed);
    } else {
        // Any shell reaching here is fish, since readOptions admits only the three names when
        // --cpus is not set.
        text = fishCompletion(listed);
    }
    return printToStandardOutput(console, text);
}
