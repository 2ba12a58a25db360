#pragma once

#include <QString>
#include <QStringList>

// One option of a command, the one place its names, help and allowed
// values are written: the parser, the help and the usage errors read it.
struct OptionSpec {
    QStringList names;    // {"n", "runs"}: one letter for -n, more for --runs
    QString description;  // for the help
    QString valueName;    // "N"; empty for an option without a value
    QString allowed;      // what the value may be, for usage errors: "1 to 1000"
};

// An argument after the options, for the help.
struct PositionalSpec {
    QString name;         // "BASE.json"
    QString description;  // for the help
    QString syntax;       // in the usage line, where it is not the name
};

// "-n/--runs N (1 to 1000)": the option as a usage error lists it.
QString allowedForm(const OptionSpec &option);
