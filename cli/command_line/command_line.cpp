/*
 * Wraps a shared parsed command line. The queries go straight to the parser, and helpText trims
 * the parser's text. The kept arguments and option specs serve usage errors: one lists every
 * option, and one spots a one-letter option whose value ran into other options.
 */
#include "cli/command_line/command_line.h"

#include <QCommandLineParser>

#include "cli/command_line/arguments.h"
#include "cli/words/words.h"

CommandLine::CommandLine(std::shared_ptr<const QCommandLineParser> parser, QStringList arguments,
                         std::vector<OptionSpec> options)
    : parser(std::move(parser)), given(std::move(arguments)), specs(std::move(options))
{
}

bool CommandLine::isSet(const QString &name) const
{
    return parser->isSet(name);
}

QString CommandLine::value(const QString &name) const
{
    return parser->value(name);
}

QStringList CommandLine::positionalArguments() const
{
    return parser->positionalArguments();
}

QString CommandLine::helpText() const
{
    return parser->helpText().trimmed();
}

QString CommandLine::allowedOptions() const
{
    QStringList forms;
    for (const OptionSpec &option : specs)
        forms.append(allowedForm(option));
    return forms.join(QStringLiteral(", "));
}

QString CommandLine::compactedHint(const QString &name) const
{
    // Example: for -n with the value "q", the compacted form is "-nq". The hint is given only when
    // that exact argument was typed, and it starts with a space so it can be appended to an error
    // line. A long name, an empty value, or a value given apart ("-n q") gives an empty hint.
    const QString value = parser->value(name);
    const QString compacted = QLatin1Char('-') + name + value;
    if (name.size() != 1 || value.isEmpty() || !given.contains(compacted))
        return {};
    return QLatin1Char(' ') +
           QString::fromStdString(
               filled(words("UsageErrors", "('%1' gave -%2 the value '%3': write -%2 N and the other options apart)"),
                      {shownArgument(compacted), name.toStdString(), shownArgument(value)}));
}
