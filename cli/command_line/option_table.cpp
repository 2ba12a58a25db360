/*
 * Renders an option for usage errors: one-letter names get one dash and longer ones two, then come
 * the value name and the allowed text. For example, {"n","runs"}, "N" and "1 to 1000" give
 * "-n/--runs N (1 to 1000)".
 */
#include "cli/command_line/option_table.h"

QString allowedForm(const OptionSpec &option)
{
    QStringList names;
    for (const QString &name : option.names)
        names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    QString form = names.join(QLatin1Char('/'));
    if (!option.valueName.isEmpty())
        form += QLatin1Char(' ') + option.valueName;
    if (!option.allowed.isEmpty())
        form += QStringLiteral(" (%1)").arg(option.allowed);
    return form;
}
