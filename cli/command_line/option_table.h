#pragma once

#include <string>
#include <utility>

#include <QString>
#include <QStringList>

// What a shell's completion offers for a value.
enum class Completion {
    Nothing,     // a number, or anything
    Words,       // one of the words of allowed, "text|json|csv"
    Files,       // a file's name, those with the preferred suffix first
    AllowedCpus  // a CPU the process may use, read when completing
};

// One option of a command, the one place its names, help and allowed
// values are written: the parser, the help, the usage errors and the
// shells' completions read it.
struct OptionSpec {
    QStringList names;    // {"n", "runs"}: one letter for -n, more for --runs
    QString description;  // for the help
    QString valueName;    // "N"; empty for an option without a value
    QString allowed;      // what the value may be, for usage errors: "1 to 1000"
    Completion completion = Completion::Nothing;
    QString preferredSuffix = {};  // "json": the files a completion offers first

    // --quiet: an option without a value.
    static OptionSpec flag(QStringList names, QString description)
    {
        return {std::move(names), std::move(description), {}, {}};
    }
    // --runs N: an option with a value of that name.
    static OptionSpec valued(QStringList names, QString description, QString valueName)
    {
        return {std::move(names), std::move(description), std::move(valueName), {}};
    }
    // The same, its value allowed as the usage errors say: "1 to 1000".
    OptionSpec allowing(QString values) &&
    {
        allowed = std::move(values);
        return std::move(*this);
    }
    // The same, its value completed so; for files, those of the suffix
    // first.
    OptionSpec completing(Completion offered, QString suffix = {}) &&
    {
        completion = offered;
        preferredSuffix = std::move(suffix);
        return std::move(*this);
    }
};

// An argument after the options, for the help and the completions.
struct PositionalSpec {
    QString name;         // "BASE.json"
    QString description;  // for the help
    QString syntax;       // in the usage line, where it is not the name
    Completion completion = Completion::Nothing;
    QString preferredSuffix = {};
    QString allowed = {};  // the words, "bash|zsh|fish", for Completion::Words
};

// A text of the table (a description, a value's name) as words() gives it.
inline QString optionText(const std::string &text)
{
    return QString::fromStdString(text);
}

// "-n/--runs N (1 to 1000)": the option as a usage error lists it.
QString allowedForm(const OptionSpec &option);
