#include "cli/command_line/command_dispatch.h"

#include <limits>
#include <memory>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "cli/command_line/arguments.h"
#include "cli/command_line/bad_input.h"
#include "cli/command_line/command_line.h"
#include "cli/command_line/command_list.h"
#include "cli/command_line/exit_codes.h"
#include "cli/command_line/subcommand.h"
#include "cli/output/wrapped_text.h"
#include "cli/terminal/console.h"
#include "cli/terminal/messages.h"
#include "cli/words/shown_width.h"
#include "cli/words/words.h"

namespace {

Subcommand *chosen(const QStringList &arguments, const std::vector<Subcommand *> &subcommands)
{
    Subcommand *unnamed = nullptr;
    for (Subcommand *subcommand : subcommands) {
        if (subcommand->name().isEmpty())
            unnamed = subcommand;
        else if (arguments.size() > 1 && arguments[1] == subcommand->name())
            return subcommand;
    }
    return unnamed;
}

// "skoroschet-cli: compare: …", on one line.
std::string errorLine(const Subcommand &subcommand, const std::string &message)
{
    std::string joined = message;
    for (char &c : joined)
        if (c == '\n')
            c = ' ';
    return messageLine((subcommand.name().isEmpty() ? "" : subcommand.name().toStdString() + ": ") + joined);
}

}  // namespace

std::vector<OptionSpec> commandOptions(const Subcommand &subcommand)
{
    std::vector<OptionSpec> options = subcommand.options();
    // The parser's own options, in its own words: those its help gives.
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    options.push_back(OptionSpec::flag(help.names(), help.description()));
    if (subcommand.name().isEmpty()) {
        const QCommandLineOption version = parser.addVersionOption();
        options.push_back(OptionSpec::flag(version.names(), version.description()));
    }
    return options;
}

namespace {

std::shared_ptr<QCommandLineParser> parserFor(const Subcommand &subcommand, const QString &description)
{
    auto parser = std::make_shared<QCommandLineParser>();
    parser->setApplicationDescription(description);
    parser->addHelpOption();
    if (subcommand.name().isEmpty())
        parser->addVersionOption();
    for (const OptionSpec &option : subcommand.options())
        parser->addOption(QCommandLineOption(option.names, option.description, option.valueName));
    for (const PositionalSpec &positional : subcommand.positionals())
        parser->addPositionalArgument(positional.name, positional.description, positional.syntax);
    return parser;
}

// Where the description of an option's line of the help starts: after the
// gap of two blanks or more that follows its names; 0 for another line.
std::size_t descriptionColumn(const std::string &line)
{
    if (line.rfind("  ", 0) != 0 || line.find_first_not_of(' ') == std::string::npos)
        return 0;
    const std::size_t gap = line.find("  ", line.find_first_not_of(' '));
    const std::size_t resumes = gap == std::string::npos ? gap : line.find_first_not_of(' ', gap);
    return resumes == std::string::npos ? 0 : shownWidth(line.substr(0, resumes));
}

// The parser breaks each option's description at 79 columns: its lines
// joined again, so that the console wraps them to the terminal's width.
std::string withDescriptionsJoined(const std::string &help)
{
    std::string joined;
    std::size_t column = 0;
    std::size_t start = 0;
    while (start < help.size()) {
        std::size_t end = help.find('\n', start);
        if (end == std::string::npos)
            end = help.size();
        const std::string line = help.substr(start, end - start);
        if (column > 0 && line.size() > column && line.find_first_not_of(' ') == column) {
            joined += " " + line.substr(column);
        } else {
            joined += (joined.empty() ? "" : "\n") + line;
            column = descriptionColumn(line);
        }
        start = end + 1;
    }
    return joined;
}

// The help, its usage line with the subcommand's word: "Usage:
// skoroschet-cli compare [options] BASE.json …", in the parser's words
// ("[options]" may be translated), before the first bracket of the line.
std::string helpOf(const Subcommand &subcommand, const CommandLine &command)
{
    std::string help = withDescriptionsJoined(command.helpText().toStdString()) + "\n";
    if (const auto at = help.find(" [");
        !subcommand.name().isEmpty() && at != std::string::npos && at < help.find('\n'))
        help.insert(at, " " + subcommand.name().toStdString());
    return help;
}

CommandLine parsed(const Subcommand &subcommand, const QString &description, const QStringList &arguments)
{
    QStringList rest = arguments;
    if (!subcommand.name().isEmpty())
        rest.removeAt(1);
    const std::shared_ptr<QCommandLineParser> parser = parserFor(subcommand, description);
    const bool parsedWell = parser->parse(rest);
    const CommandLine command(parser, arguments, commandOptions(subcommand));
    if (!parsedWell) {
        // Qt's own text would echo an unknown option whole, however long.
        const QStringList unknown = parser->unknownOptionNames();
        const std::string error =
            unknown.isEmpty() ? parser->errorText().toStdString()
                              : filled(words("UsageErrors", "unknown option '%1'."), {shownArgument(unknown.first())});
        throw BadInput(
            filled(words("UsageErrors", "%1 Allowed options: %2"), {error, command.allowedOptions().toStdString()}));
    }
    return command;
}

// The help, wrapped to the terminal's width, and off a terminal to
// DefaultTextWidth, as the parser's own descriptions were.
int printHelp(Console &console, const std::string &help)
{
    const std::size_t terminal = textWidthOf(STDOUT_FILENO);
    return printToStandardOutput(
        console, wrappedText(help, terminal == std::numeric_limits<std::size_t>::max() ? DefaultTextWidth : terminal));
}

// Parses, answers the help and the version, and runs the subcommand.
int dispatched(Subcommand &subcommand, const CommandList &commands, const QStringList &arguments, Console &console)
{
    const CommandLine command = parsed(subcommand, helpSummary(subcommand, commands), arguments);
    // Core has no options of Qt's own to add to the help.
    if (command.isSet(QStringLiteral("help")) || command.isSet(QStringLiteral("help-all")))
        return printHelp(console, helpOf(subcommand, command));
    if (subcommand.name().isEmpty() && command.isSet(QStringLiteral("version")))
        return printToStandardOutput(console, std::string(ProgramName) + " " +
                                                  QCoreApplication::applicationVersion().toStdString() + "\n");

    subcommand.readOptions(command);
    // The values are judged first: a stray argument is often the remains
    // of a value that went to the wrong option.
    if (subcommand.positionals().empty() && !command.positionalArguments().isEmpty())
        throw BadInput(
            filled(words("UsageErrors", "unexpected argument '%1'. Allowed options: %2"),
                   {shownArgument(command.positionalArguments().first()), command.allowedOptions().toStdString()}));
    return subcommand.run(console);
}

}  // namespace

CommandLine parseCommandLine(const Subcommand &subcommand, const QStringList &arguments)
{
    return parsed(subcommand, subcommand.summary(), arguments);
}

QString helpSummary(const Subcommand &subcommand, const CommandList &commands)
{
    QString summary = subcommand.summary();
    if (subcommand.name().isEmpty())
        for (const Subcommand *named : commands.all())
            if (!named->name().isEmpty())
                summary += QLatin1Char('\n') + named->mainHelpLine();
    return summary;
}

int dispatchCommand(const QStringList &arguments, const CommandList &commands, Console &console)
{
    Subcommand *subcommand = chosen(arguments, commands.all());
    try {
        return dispatched(*subcommand, commands, arguments, console);
    } catch (const BadInput &bad) {
        console.warn(errorLine(*subcommand, bad.what()));
        return ExitBadInput;
    }
}

int printToStandardOutput(Console &console, const std::string &document)
{
    console.printDocument(document);
    if (!console.outputFailed())
        return ExitSuccess;
    console.warn(messageLine(words("Messages", "cannot write to standard output")));
    return ExitFailure;
}

int printTextToStandardOutput(Console &console, const std::string &text)
{
    console.printText(text);
    if (!console.outputFailed())
        return ExitSuccess;
    console.warn(messageLine(words("Messages", "cannot write to standard output")));
    return ExitFailure;
}
