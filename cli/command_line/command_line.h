#pragma once

#include <memory>
#include <optional>

#include <QString>
#include <QStringList>

#include "cli/command_line/option_table.h"

class QCommandLineParser;

// A command's arguments as parsed against its options.
class CommandLine {
public:
    CommandLine(std::shared_ptr<const QCommandLineParser> parser, QStringList arguments,
                std::vector<OptionSpec> options);

    // By any of the option's names, without dashes.
    bool isSet(const QString &name) const;
    QString value(const QString &name) const;
    QStringList positionalArguments() const;
    QString helpText() const;
    // Everything given, the program's name first, as argumentsFromBytes
    // made it.
    const QStringList &arguments() const { return given; }

    // "-n/--runs N (1 to 1000), --json, …, -h/--help": every option, for a
    // usage error.
    QString allowedOptions() const;

    // "-nq" gives -n the value "q": a hint that the user meant two
    // options, or empty.
    QString compactedHint(const QString &name) const;

private:
    std::shared_ptr<const QCommandLineParser> parser;
    QStringList given;
    std::vector<OptionSpec> specs;
};
