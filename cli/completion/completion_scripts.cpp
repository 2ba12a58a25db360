/*
 * Builds the bash, zsh and fish completion scripts as text from each subcommand's option and
 * positional tables. Every shell takes the same walk: for each command, its options with their
 * names, descriptions and kinds of value, then its first positional. actionFor turns each kind of
 * value into that shell's syntax through the shell's ValueActions table. The command with an empty
 * name stands for the program typed without a subcommand, and its branch offers the subcommand
 * names. CPU values are not written into a script; each script runs "completion --cpus" when it
 * completes.
 */
#include "cli/completion/completion_scripts.h"

#include <optional>

#include <QStringList>

#include "cli/command_line/command_dispatch.h"
#include "cli/command_line/subcommand.h"

namespace {

std::string text(const QString &string)
{
    return string.toStdString();
}

// The option's names as typed, joined: "-n|--runs" with "|".
std::string optionForms(const OptionSpec &option, const std::string &between)
{
    // A one-letter name gets one dash and a longer one two, so the names n and runs with "|" give
    // "-n|--runs".
    std::string forms;
    for (const QString &name : option.names)
        forms += (forms.empty() ? "" : between) + std::string(name.size() == 1 ? "-" : "--") + text(name);
    return forms;
}

// Every option's forms, blank-separated, offered when the word being completed starts with a dash.
std::string allOptionForms(const Subcommand &command)
{
    std::string forms;
    for (const OptionSpec &option : commandOptions(command))
        forms += (forms.empty() ? "" : " ") + optionForms(option, " ");
    return forms;
}

// The words a value may be, blank-separated: "text json csv".
std::string valueWords(const QString &allowed)
{
    // QString(allowed) makes a copy first, since replace changes its string in place.
    return text(QString(allowed).replace(QLatin1Char('|'), QLatin1Char(' ')));
}

// The words that name the subcommands, joined.
std::string commandWords(const std::vector<const Subcommand *> &commands, const std::string &between)
{
    std::string names;
    for (const Subcommand *command : commands)
        if (!command->name().isEmpty())
            names += (names.empty() ? "" : between) + text(command->name());
    return names;
}

// A help text to its first line, for a description: the summaries' first
// lines are whole sentences.
std::string firstLine(const QString &help)
{
    // Section 0 to 0 keeps the text before the first newline, or all of it when there is none.
    return text(help.section(QLatin1Char('\n'), 0, 0));
}

// The text with each character of `special` preceded by a backslash, and
// each single quote as `quote`.
std::string escaped(const std::string &raw, const std::string &special, const std::string &quote)
{
    // The quote test comes first, so a quote is replaced even if special holds it. With special
    // "[]:\\" and quote "'\\''", the text a[b]'c becomes a\[b\]'\''c.
    std::string result;
    for (char c : raw) {
        if (c == '\'')
            result += quote;
        else if (special.find(c) != std::string::npos)
            result += std::string("\\") + c;
        else
            result += c;
    }
    return result;
}

// The first argument after the options, for the kind of value its
// arguments take; none for a command that takes none.
std::optional<PositionalSpec> argumentsOf(const Subcommand &command)
{
    const std::vector<PositionalSpec> positionals = command.positionals();
    // Only the first positional is read; the scripts offer its kind of value for every argument.
    return positionals.empty() ? std::nullopt : std::optional<PositionalSpec>(positionals.front());
}

// How a shell offers each kind of value.
struct ValueActions {
    // words and files build an action from the value list or the file suffix; cpus and nothing are
    // fixed text.
    std::string (*words)(const std::string &words);
    std::string (*files)(const std::string &suffix);
    std::string cpus;
    std::string nothing;
};

std::string actionFor(const ValueActions &shell, Completion completion, const QString &allowed, const QString &suffix)
{
    // Nothing leaves the switch and falls to shell.nothing, as does any value outside the four
    // cases.
    switch (completion) {
    case Completion::Words:
        return shell.words(valueWords(allowed));
    case Completion::Files:
        return shell.files(text(suffix));
    case Completion::AllowedCpus:
        return shell.cpus;
    case Completion::Nothing:
        break;
    }
    return shell.nothing;
}

// Each action ends a bash case branch. compgen filters the words by $cur, and the CPUs come from
// running $1, the program as typed, with its errors dropped. ":" does nothing, so no value is
// offered.
const ValueActions Bash = {
    [](const std::string &words) { return "COMPREPLY=($(compgen -W '" + words + "' -- \"$cur\"))"; },
    [](const std::string &suffix) { return "_skoroschet_cli_files '" + suffix + "'"; },
    "COMPREPLY=($(compgen -W \"$(\"$1\" completion --cpus 2>/dev/null)\" -- \"$cur\"))",
    ":",
};

// Each action is the last part of a zsh _arguments spec. "(a b)" lists the words, and a lone blank
// shows the message but offers nothing. An empty suffix is passed as '' so the file helper still
// receives an argument.
const ValueActions Zsh = {
    [](const std::string &words) { return "(" + words + ")"; },
    [](const std::string &suffix) { return "_skoroschet_cli_files " + (suffix.empty() ? std::string("''") : suffix); },
    "_skoroschet_cli_cpus",
    " ",
};

// Each action is a set of flags added to a fish complete line. -x takes an argument and offers no
// files, -r -F requires a value and allows files, and -k keeps the listed order.
const ValueActions Fish = {
    [](const std::string &words) { return " -x -a '" + words + "'"; },
    [](const std::string &suffix) {
        // With suffix json this gives " -r -k -a '(__fish_complete_suffix .json)'".
        return suffix.empty() ? std::string(" -r -F") : " -r -k -a '(__fish_complete_suffix ." + suffix + ")'";
    },
    " -x -a '(skoroschet-cli completion --cpus 2>/dev/null)'",
    " -x",
};

// --- bash ---

std::string bashCommand(const Subcommand &command, const std::vector<const Subcommand *> &commands)
{
    // Each command becomes one branch of the case on $command. The unnamed one becomes '', which
    // matches when no subcommand word was found.
    std::string script = "    " + (command.name().isEmpty() ? std::string("''") : text(command.name())) + ")\n";
    script += "        case $prev in\n";
    // Only options that take a value get a branch on $prev. When the previous word is that option,
    // its value is completed and the function returns.
    for (const OptionSpec &option : commandOptions(command))
        if (!option.valueName.isEmpty())
            script += "        " + optionForms(option, "|") + ") " +
                      actionFor(Bash, option.completion, option.allowed, option.preferredSuffix) + "; return ;;\n";
    script += "        esac\n";
    // _init_completion -s splits --option=value and sets split. If the split option had no branch
    // above, nothing is offered.
    script += "        $split && return\n";
    script += "        if [[ $cur == -* ]]; then\n";
    script += "            COMPREPLY=($(compgen -W '" + allOptionForms(command) + "' -- \"$cur\"))\n";
    script += "            return\n";
    script += "        fi\n";
    // Without a subcommand, only the first word after the program gets the subcommand names.
    if (command.name().isEmpty())
        script +=
            "        ((cword == 1)) && COMPREPLY=($(compgen -W '" + commandWords(commands, " ") + "' -- \"$cur\"))\n";
    else if (const auto arguments = argumentsOf(command))
        script +=
            "        " + actionFor(Bash, arguments->completion, arguments->allowed, arguments->preferredSuffix) + "\n";
    script += "        ;;\n";
    return script;
}

// --- zsh ---

std::string zshSpecs(const Subcommand &command, const std::vector<const Subcommand *> &commands)
{
    std::string specs;
    for (const OptionSpec &option : commandOptions(command)) {
        // Brackets, colons and backslashes would break the [description] part, and a quote would
        // end the single-quoted spec.
        const std::string description = escaped(text(option.description), "[]:\\", "'\\''");
        // Several names share an exclusion group and a brace expansion, so zsh offers neither once
        // one is typed: n and runs give '(-n --runs)'{-n,--runs}'[description].
        std::string spec = option.names.size() > 1
                               ? "'(" + optionForms(option, " ") + ")'{" + optionForms(option, ",") + "}'"
                               : "'" + optionForms(option, "");
        spec += "[" + description + "]";
        if (!option.valueName.isEmpty())
            spec += ":" + text(option.valueName) + ":" +
                    actionFor(Zsh, option.completion, option.allowed, option.preferredSuffix);
        // The trailing backslash continues the _arguments command onto the next spec.
        specs += "    " + spec + "' \\\n";
    }
    // The last line has no backslash. For the unnamed command it is an optional first argument
    // naming a subcommand; otherwise every argument gets the positional's action. A command with
    // neither ends the continuation with a blank line.
    if (command.name().isEmpty())
        specs += "    '1::command:(" + commandWords(commands, " ") + ")'\n";
    else if (const auto arguments = argumentsOf(command))
        specs += "    '*:" + text(arguments->name) + ":" +
                 actionFor(Zsh, arguments->completion, arguments->allowed, arguments->preferredSuffix) + "'\n";
    else
        specs += "\n";
    return specs;
}

// --- fish ---

std::string fishCommand(const Subcommand &command)
{
    // Limits each line to the named command; for the unnamed one the test is against "", which
    // holds while no subcommand word is typed.
    const std::string when = " -n '__skoroschet_cli_command_is \"" + text(command.name()) + "\"'";
    std::string script;
    for (const OptionSpec &option : commandOptions(command)) {
        std::string line = "complete -c skoroschet-cli" + when;
        // -s gives a one-letter name and -l a long one.
        for (const QString &name : option.names)
            line += (name.size() == 1 ? " -s " : " -l ") + text(name);
        if (!option.valueName.isEmpty())
            line += actionFor(Fish, option.completion, option.allowed, option.preferredSuffix);
        line += " -d '" + escaped(text(option.description), "\\", "\\'") + "'";
        script += line + "\n";
    }
    if (const auto arguments = argumentsOf(command))
        script += "complete -c skoroschet-cli" + when +
                  actionFor(Fish, arguments->completion, arguments->allowed, arguments->preferredSuffix) + "\n";
    return script;
}

}  // namespace

const char *completionShells()
{
    return "bash|zsh|fish";
}

std::string bashCompletion(const std::vector<const Subcommand *> &commands)
{
    // _init_completion and _filedir come from the bash-completion package. The second word counts
    // as the command only when it names a subcommand; otherwise command stays empty and the ''
    // branch runs.
    std::string script = "# bash completion for skoroschet-cli, made by \"skoroschet-cli completion bash\" from its\n"
                         "# options.\n"
                         "\n"
                         "# The files, those ending in .$1 first.\n"
                         "_skoroschet_cli_files()\n"
                         "{\n"
                         "    [[ -n $1 ]] && _filedir \"$1\"\n"
                         "    ((${#COMPREPLY[@]} == 0)) && _filedir\n"
                         "}\n"
                         "\n"
                         "_skoroschet_cli()\n"
                         "{\n"
                         "    local cur prev words cword split\n"
                         "    _init_completion -s || return\n"
                         "    local command=\n"
                         "    ((cword > 1)) && case ${words[1]} in " +
                         commandWords(commands, "|") +
                         ") command=${words[1]} ;; esac\n"
                         "    case $command in\n";
    // Every command adds its own branch, the unnamed one included.
    for (const Subcommand *command : commands)
        script += bashCommand(*command, commands);
    return script + "    esac\n"
                    "}\n"
                    "complete -F _skoroschet_cli skoroschet-cli\n";
}

std::string zshCompletion(const std::vector<const Subcommand *> &commands)
{
    // Inside a branch, shifting words and lowering CURRENT make _arguments treat the subcommand as
    // the command word. That is why the program as typed is saved first, for the CPU helper.
    std::string script =
        "#compdef skoroschet-cli\n"
        "# made by \"skoroschet-cli completion zsh\" from its options.\n"
        "\n"
        "# The program as typed: words have lost it once a command is completed.\n"
        "_skoroschet_cli_cpus() {\n"
        "  local -a cpus\n"
        "  cpus=(${(f)\"$(${_skoroschet_cli_program:-skoroschet-cli} completion --cpus 2>/dev/null)\"})\n"
        "  compadd -a cpus\n"
        "}\n"
        "\n"
        "# The files, those ending in .$1 first.\n"
        "_skoroschet_cli_files() {\n"
        "  [[ -n $1 ]] && _files -g \"*.$1\" && return\n"
        "  _files\n"
        "}\n"
        "\n"
        "_skoroschet-cli() {\n"
        "  local _skoroschet_cli_program=${words[1]}\n"
        "  if (( CURRENT > 2 )); then\n"
        "    case ${words[2]} in\n";
    // The unnamed command's specs come after the case. They apply when there is no second word yet
    // or when it names no subcommand.
    const Subcommand *unnamed = nullptr;
    for (const Subcommand *command : commands) {
        if (command->name().isEmpty()) {
            unnamed = command;
            continue;
        }
        script += "    " + text(command->name()) + ")\n";
        script += "      shift words; (( CURRENT-- ))\n";
        script += "      _arguments -s \\\n" + zshSpecs(*command, commands);
        script += "      return ;;\n";
    }
    script += "    esac\n  fi\n";
    if (unnamed)
        script += "  _arguments -s \\\n" + zshSpecs(*unnamed, commands);
    return script + "}\n"
                    "\n"
                    "_skoroschet-cli \"$@\"\n";
}

std::string fishCompletion(const std::vector<const Subcommand *> &commands)
{
    // The helper reads the words before the cursor. "complete -f" turns off file completion, so
    // files appear only where an action asks for them.
    std::string script = "# fish completion for skoroschet-cli, made by \"skoroschet-cli completion fish\" from its\n"
                         "# options.\n"
                         "\n"
                         "# Whether the command being completed is the subcommand named, or the\n"
                         "# program's own for \"\".\n"
                         "function __skoroschet_cli_command_is\n"
                         "    set -l words (commandline -opc)\n"
                         "    set -l command \"\"\n"
                         "    if test (count $words) -ge 2; and contains -- $words[2] " +
                         commandWords(commands, " ") +
                         "\n"
                         "        set command $words[2]\n"
                         "    end\n"
                         "    test \"$command\" = \"$argv[1]\"\n"
                         "end\n"
                         "\n"
                         "complete -c skoroschet-cli -f\n";
    // Subcommand names are offered only while the line holds just the program, each described by
    // its summary's first line.
    for (const Subcommand *command : commands)
        if (!command->name().isEmpty())
            script += "complete -c skoroschet-cli -n 'test (count (commandline -opc)) -eq 1' -a " +
                      text(command->name()) + " -d '" + escaped(firstLine(command->summary()), "\\", "\\'") + "'\n";
    // Each command's options follow, the unnamed command's under the "" test.
    for (const Subcommand *command : commands)
        script += fishCommand(*command);
    return script;
}
