#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/command_line/arguments.h"
#include "cli/command_line/bad_input.h"
#include "cli/command_line/command_line.h"
#include "cli/words/words.h"

// A command that writes one document in one of its formats: --format NAME,
// --json for --format json, and -o FILE, whose name picks the format by
// its extension when neither is given. AFormat is a report's or compare's
// format: it has name() ("json") and extension() (".json").
template <class AFormat> struct FormatOptions {
    const std::vector<const AFormat *> &formats;
    const AFormat *(*named)(const std::string &name);  // the format of the name, or none
    std::string names;                                 // "text|json|html", for the usage error
    const AFormat &fallback;                           // without --format, --json or -o
    const AFormat &json;                               // what --json stands for
};

namespace format_option_detail {

// ".txt, .json or .html"
template <class AFormat> std::string extensions(const std::vector<const AFormat *> &formats)
{
    std::string list;
    for (std::size_t i = 0; i + 1 < formats.size(); ++i)
        list += (i == 0 ? "" : ", ") + std::string(formats[i]->extension());
    const std::string last = formats.empty() ? "" : formats.back()->extension();
    return list.empty() ? last : filled(words("UsageErrors", "%1 or %2"), {list, last});
}

inline bool endsWith(const std::string &text, const std::string &end)
{
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace format_option_detail

// The format the command line asks for. Throws BadInput for a format of no
// name, --json beside another --format, and a file of no known extension
// without either.
template <class AFormat>
const AFormat &chosenFormat(const CommandLine &command, const FormatOptions<AFormat> &options,
                            const QString &formatOption, const QString &jsonOption, const QString &outputOption)
{
    using namespace format_option_detail;
    const AFormat *format = nullptr;
    const std::string formatName = formatOption.toStdString();
    if (command.isSet(formatOption)) {
        format = options.named(command.value(formatOption).toStdString());
        if (!format)
            throw BadInput(filled(words("UsageErrors", "--%1 '%2': allowed is one of %3"),
                                  {formatName, shownArgument(command.value(formatOption)), options.names}));
    }
    if (command.isSet(jsonOption)) {
        if (format && format != &options.json)
            throw BadInput(filled(
                words("UsageErrors", "--%1 is short for --%2 json, but --%2 '%3' is given: allowed is one of them"),
                {jsonOption.toStdString(), formatName, shownArgument(command.value(formatOption))}));
        format = &options.json;
    }
    if (format)
        return *format;
    if (!command.isSet(outputOption))
        return options.fallback;
    // The extension, as the user typed it: "report.HTML" is HTML too.
    const std::string file = command.value(outputOption).toLower().toStdString();
    for (const AFormat *one : options.formats)
        if (endsWith(file, one->extension()))
            return *one;
    throw BadInput(
        filled(words("UsageErrors", "--%1 '%2': without --%3, allowed is a name ending in %4 (or give --%3)"),
               {outputOption.toStdString(), shownArgument(command.value(outputOption)), formatName,
                extensions(options.formats)}));
}
