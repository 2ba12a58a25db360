// Bytes as a command line: arguments split at NUL bytes, turned into the
// parser's text and back, escaped for messages and reports, and parsed by
// every command's options. Every argument survives the round trip whole;
// every escaped text, and every usage error, is one line with no control
// character and no byte that is not UTF-8. The measurement's report of
// that command line, its host named by the first argument's bytes, is
// written in the formats that show the command line (HTML and JSON), each
// clean as every output must be (requireClean); the host in every other
// format is report_fuzzer's.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "cli/command_line/arguments.h"
#include "cli/command_line/bad_input.h"
#include "cli/command_line/command_dispatch.h"
#include "cli/command_line/command_list.h"
#include "cli/program/program_commands.h"
#include "cli/report/formats/report_formats.h"
#include "fuzz_checks.h"
#include "fuzz_reports.h"

namespace {

// Valid UTF-8 (shortest forms, no surrogates) with no control character.
bool printableUtf8(const std::string &text)
{
    // A byte that is not UTF-8 decodes to U+FFFD, which does not encode
    // back to it; U+FFFD itself, given as its bytes, does.
    const QString decoded = QString::fromUtf8(text);
    if (decoded.toUtf8().toStdString() != text)
        return false;
    for (const QChar c : decoded)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            return false;
    return true;
}

void parseAs(Subcommand &command, const QStringList &arguments)
{
    try {
        command.readOptions(parseCommandLine(command, arguments));
    } catch (const BadInput &refused) {
        require(printableUtf8(refused.what()), "a usage error that is not printable", refused.what());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "skoroschet-cli";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);

    std::vector<std::string> arguments{"skoroschet-cli"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    arguments.push_back(current);

    for (const std::string &bytes : arguments) {
        const QString argument = argumentFromBytes(bytes);
        require(bytesFromArgument(argument) == bytes, "an argument lost on the way back to bytes", bytes);
        const std::string printable = printableArgument(argument);
        require(printableUtf8(printable), "a printable argument that is not", printable);
        const std::string shown = shownArgument(argument);
        require(printableUtf8(shown), "a shown argument that is not printable", shown);
        // 40 characters of at most 8 bytes each shown, and the length.
        require(shown.size() <= 40 * 8 + 32, "a shown argument not cut", shown);
        if (shown != printable)
            require(shown.find("... (" + std::to_string(bytes.size()) + " bytes)") != std::string::npos,
                    "a cut argument without its length in bytes", shown);
    }

    MeasurementHeader header = realHeader();
    header.host = arguments.size() > 1 ? arguments[1] : "";
    for (const std::string &bytes : arguments)
        header.commandLine.push_back(printableArgument(argumentFromBytes(bytes)));
    const Report report = assembleReport(header, realRuns(), false, 1'797'389'413);
    for (const char *format : {"html", "json"})
        requireClean(reportFormatNamed(format)->document(report), format, "the measurement");

    MeasureEnvironment fourCpus;
    fourCpus.allowedCpus = [] { return std::vector<int>{0, 1, 2, 3}; };
    CommandList commands;
    addProgramCommands(commands, fourCpus, false);
    const QStringList parsed = argumentsFromBytes(arguments);
    for (Subcommand *command : commands.all()) {
        QStringList afterWord = parsed;
        if (!command->name().isEmpty())
            afterWord.insert(1, command->name());
        parseAs(*command, afterWord);
    }
    return 0;
}
