#pragma once

#include <string>
#include <vector>

#include <unistd.h>

#include <QStringList>

#include "cli/command_line/command_line.h"
#include "cli/output/document_format.h"
#include "cli/output/text_table.h"
#include "cli/terminal/console.h"

class CommandList;
class Console;
class Subcommand;

// The subcommand's options, then the help, and the version of the
// program's own command.
std::vector<OptionSpec> commandOptions(const Subcommand &subcommand);

// The subcommand's options parsed from the arguments, its word left out.
// Throws BadInput for an unknown option or a missing value.
CommandLine parseCommandLine(const Subcommand &subcommand, const QStringList &arguments);

// The help's lines above the options: the subcommand's summary, and under
// the program's own, the line of each named command of the list.
QString helpSummary(const Subcommand &subcommand, const CommandList &commands);

// The one path of every command: picks the subcommand by the word after
// the program's name (the unnamed one without a word), parses its options,
// answers --help and --version, and runs it; a usage error or BadInput
// gives one line and exit 2. arguments: as argumentsFromBytes gives them.
int dispatchCommand(const QStringList &arguments, const CommandList &commands, Console &console);

// Writes a document to standard output: 0, or 1 with a message when it
// cannot be written.
int printToStandardOutput(Console &console, const std::string &document);
// The same for a text for people, wrapped to the terminal's width.
int printTextToStandardOutput(Console &console, const std::string &text);

// The document of the format on standard output; where it is text, its
// tables fit the terminal's width and its other lines are wrapped to it.
template <class Source>
int printToStandardOutput(Console &console, const DocumentFormat<Source> &format, const Source &source)
{
    if (!format.isText())
        return printToStandardOutput(console, format.document(source));
    const TablesFitTo fit(textWidthOf(STDOUT_FILENO));
    return printTextToStandardOutput(console, format.document(source));
}
