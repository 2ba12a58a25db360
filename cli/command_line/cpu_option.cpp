/*
 * Builds and reads the --cpu option. Its value is checked against the CPUs the caller allows, and
 * that list is shown as compact ranges in both the option's allowed text and the usage error.
 */
#include "cli/command_line/cpu_option.h"

#include <algorithm>

#include "cli/command_line/arguments.h"
#include "cli/command_line/bad_input.h"
#include "cli/command_line/command_line.h"
#include "cli/words/words.h"

namespace {

const QString Cpu = QStringLiteral("cpu");

}  // namespace

QString cpuRanges(const std::vector<int> &cpus)
{
    QString text;
    for (std::size_t i = 0; i < cpus.size();) {
        std::size_t end = i;
        // The run grows while each next CPU is one more than the last: {0,1,2,3,6} gives "0-3,6".
        // A lone CPU gets no dash. Only ascending neighbours join, so the input's order shapes the
        // text.
        while (end + 1 < cpus.size() && cpus[end + 1] == cpus[end] + 1)
            ++end;
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += QString::number(cpus[i]);
        if (end > i)
            text += QLatin1Char('-') + QString::number(cpus[end]);
        i = end + 1;
    }
    return text;
}

OptionSpec cpuOptionSpec(const QString &description, const std::vector<int> &allowedCpus)
{
    return OptionSpec::valued({Cpu}, description, QStringLiteral("K"))
        .allowing(cpuRanges(allowedCpus))
        .completing(Completion::AllowedCpus);
}

std::optional<int> readCpuOption(const CommandLine &command, const std::vector<int> &allowedCpus)
{
    if (!command.isSet(Cpu))
        return std::nullopt;
    bool whole = false;
    const int number = command.value(Cpu).toInt(&whole);
    // A value that is not a whole number, or one absent from allowedCpus, is refused. An empty
    // allowedCpus refuses every value.
    if (!whole || std::find(allowedCpus.begin(), allowedCpus.end(), number) == allowedCpus.end())
        throw BadInput(filled(words("UsageErrors", "--cpu '%1': allowed is a CPU this process may use: %2"),
                              {shownArgument(command.value(Cpu)), cpuRanges(allowedCpus).toStdString()}));
    return number;
}
