#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/command_line/arguments.h"
#include "cli/command_line/command_line.h"
#include "cli/command_line/option_table.h"
#include "cli/output/document_format.h"

// The options every command that writes one document in one of its
// formats takes: --format NAME, --json for --format json, and -o FILE,
// whose name picks the format by its extension when neither is given.
extern const QString FormatOption, JsonOption, OutputOption;  // "format", "json", "output"

// What a command calls its document in the help of --format and -o: the
// whole sentences, %1 for the formats' names and their extensions.
struct OutputHelp {
    std::string format;  // "The report's format: %1 (default text, …)."
    std::string output;  // "Write the report to FILE, …: %1."
};

// --format, --json and -o, as the help and the completions give them.
std::vector<OptionSpec> outputOptionSpecs(const OutputHelp &help, const std::string &names,
                                          const std::string &extensions);

// The name of a file to write, as bytes, or none when the option is not
// given. Throws BadInput for an empty name.
std::optional<std::string> fileToWrite(const CommandLine &command, const QString &option);

// What --format, --json and -o asked for.
template <class AFormat> struct ChosenOutput {
    const AFormat *format = nullptr;
    std::optional<std::string> file;  // -o's, as bytes; none for standard output
};

// A command's formats, as its --format, --json and -o take them.
template <class AFormat> struct OutputOptions {
    const std::vector<const AFormat *> &formats;       // as the help lists them
    const AFormat *(*named)(const std::string &name);  // the format of the name, or none
    const AFormat &fallback;                           // without --format, --json or -o
    const AFormat &json;                               // what --json stands for
    OutputHelp help;

    std::vector<OptionSpec> specs() const
    {
        return outputOptionSpecs(help, formatNames(formats), formatExtensions(formats));
    }

    // Throws BadInput for a format of no name, --json beside another
    // --format, a regular file of no known extension without either, and
    // an empty file name.
    ChosenOutput<AFormat> read(const CommandLine &command) const;
};

namespace output_options_detail {

// Throw BadInput, as read() says.
[[noreturn]] void unknownFormat(const CommandLine &command, const std::string &names);
[[noreturn]] void jsonBesideFormat(const CommandLine &command);
[[noreturn]] void unknownExtension(const CommandLine &command, const std::vector<std::string> &extensions);
bool endsWith(const std::string &text, const std::string &end);
// Whether something other than a regular file or a folder stands at the
// name, links followed: what a document is written through.
bool writtenThrough(const std::string &name);

}  // namespace output_options_detail

template <class AFormat> ChosenOutput<AFormat> OutputOptions<AFormat>::read(const CommandLine &command) const
{
    using namespace output_options_detail;
    ChosenOutput<AFormat> chosen;
    if (command.isSet(FormatOption)) {
        chosen.format = named(command.value(FormatOption).toStdString());
        if (!chosen.format)
            unknownFormat(command, formatNames(formats));
    }
    if (command.isSet(JsonOption)) {
        if (chosen.format && chosen.format != &json)
            jsonBesideFormat(command);
        chosen.format = &json;
    }
    // "-o -" is standard output, as "-" is standard input where a command
    // reads; a device, FIFO or socket (/dev/null, /dev/stdout) has no
    // extension to pick a format by and takes the default one.
    const bool toStandardOutput = command.isSet(OutputOption) && command.value(OutputOption) == QLatin1String("-");
    if (!chosen.format && (!command.isSet(OutputOption) || toStandardOutput ||
                           writtenThrough(bytesFromArgument(command.value(OutputOption)))))
        chosen.format = &fallback;
    if (!chosen.format) {
        // The extension, as the user typed it: "report.HTML" is HTML too.
        const std::string file = command.value(OutputOption).toLower().toStdString();
        std::vector<std::string> extensions;
        for (const AFormat *one : formats) {
            extensions.push_back(one->extension());
            if (!chosen.format && endsWith(file, one->extension()))
                chosen.format = one;
        }
        if (!chosen.format)
            unknownExtension(command, extensions);
    }
    if (!toStandardOutput)
        chosen.file = fileToWrite(command, OutputOption);
    return chosen;
}
