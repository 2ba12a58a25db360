#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "cli/command_line/option_table.h"

class CommandLine;
class Console;

// One thing the program does: the measurement, compare, and what comes.
// The program's start lists them in a CommandList; the parsing, the help,
// the version and the usage errors are the same for all
// (command_dispatch.h).
class Subcommand {
public:
    virtual ~Subcommand() = default;

    // The word after the program's name that asks for it ("compare"), or
    // empty for the command that runs without one.
    virtual QString name() const = 0;
    // The help's lines above the options.
    virtual QString summary() const = 0;
    // A named command's line in the help of the program's own, under its
    // summary, one whole sentence: "skoroschet-cli compare BASE.json
    // OTHER.json... compares reports (compare --help)."; empty for the
    // program's own.
    virtual QString mainHelpLine() const = 0;
    virtual std::vector<OptionSpec> options() const = 0;
    // The arguments after the options; none for a command that takes none.
    virtual std::vector<PositionalSpec> positionals() const { return {}; }

    // Takes the parsed command line in. Throws BadInput for one it cannot
    // take.
    virtual void readOptions(const CommandLine &command) = 0;
    // Does the work; returns the exit code. Throws BadInput for an input it
    // cannot take.
    virtual int run(Console &console) = 0;
};
