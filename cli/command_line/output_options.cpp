/*
 * Holds the shared --format, --json and -o options and the out-of-line helpers that
 * OutputOptions::read calls. These build the option specs with their help sentences, turn -o's
 * value into bytes, tell whether the name stands for a device, FIFO or socket, and throw the usage
 * errors read() needs.
 */
#include "cli/command_line/output_options.h"

#include <sys/stat.h>

#include "cli/command_line/arguments.h"
#include "cli/command_line/bad_input.h"
#include "cli/words/words.h"

const QString FormatOption = QStringLiteral("format"), JsonOption = QStringLiteral("json"),
              OutputOption = QStringLiteral("output");

std::vector<OptionSpec> outputOptionSpecs(const OutputHelp &help, const std::string &names,
                                          const std::string &extensions)
{
    return {
        OptionSpec::valued({FormatOption}, optionText(filled(help.format, {names})),
                           optionText(words("Help", "FORMAT")))
            .allowing(QString::fromStdString(names))
            .completing(Completion::Words),
        OptionSpec::flag({JsonOption}, optionText(words("Help", "Short for --format json."))),
        OptionSpec::valued({QStringLiteral("o"), OutputOption}, optionText(filled(help.output, {extensions})),
                           optionText(words("Help", "FILE")))
            .completing(Completion::Files),
    };
}

std::optional<std::string> fileToWrite(const CommandLine &command, const QString &option)
{
    if (!command.isSet(option))
        return std::nullopt;
    // An empty -o value is refused here rather than left to fail when the file is opened. read()
    // does not reach this for "-", which means standard output.
    if (command.value(option).isEmpty())
        throw BadInput(
            filled(words("UsageErrors", "--%1 '': allowed is the name of a file to write"), {option.toStdString()}));
    return bytesFromArgument(command.value(option));
}

namespace output_options_detail {

bool writtenThrough(const std::string &name)
{
    struct stat status;
    // stat follows links, so a link to /dev/null counts. A missing name, a regular file or a
    // folder gives false, which leaves the extension to choose the format.
    return stat(name.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

void unknownFormat(const CommandLine &command, const std::string &names)
{
    throw BadInput(filled(words("UsageErrors", "--%1 '%2': allowed is one of %3"),
                          {FormatOption.toStdString(), shownArgument(command.value(FormatOption)), names}));
}

void jsonBesideFormat(const CommandLine &command)
{
    throw BadInput(
        filled(words("UsageErrors", "--%1 is short for --%2 json, but --%2 '%3' is given: allowed is one of them"),
               {JsonOption.toStdString(), FormatOption.toStdString(), shownArgument(command.value(FormatOption))}));
}

// ".txt, .json or .html"
void unknownExtension(const CommandLine &command, const std::vector<std::string> &extensions)
{
    std::string list;
    // Example: {".txt", ".json", ".html"} joins all but the last with commas, then words() joins
    // the last, giving ".txt, .json or .html". A single extension is shown alone.
    for (std::size_t i = 0; i + 1 < extensions.size(); ++i)
        list += (i == 0 ? "" : ", ") + extensions[i];
    const std::string last = extensions.empty() ? "" : extensions.back();
    const std::string allowed = list.empty() ? last : filled(words("UsageErrors", "%1 or %2"), {list, last});
    throw BadInput(filled(
        words("UsageErrors", "--%1 '%2': without --%3, allowed is a name ending in %4 (or give --%3)"),
        {OutputOption.toStdString(), shownArgument(command.value(OutputOption)), FormatOption.toStdString(), allowed}));
}

bool endsWith(const std::string &text, const std::string &end)
{
    // The text must be longer than the ending, so a name that is only ".json" matches no format.
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace output_options_detail
