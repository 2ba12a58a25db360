#include "cli/check/check_command.h"

#include <chrono>
#include <thread>

#include "cli/check/formats/check_format.h"
#include "cli/check/machine_look.h"
#include "cli/check/readiness.h"
#include "cli/command_line/command_dispatch.h"
#include "cli/command_line/command_line.h"
#include "cli/command_line/cpu_option.h"
#include "cli/command_line/exit_codes.h"
#include "cli/command_line/output_options.h"
#include "cli/output/destination.h"
#include "cli/terminal/console.h"
#include "cli/terminal/messages.h"
#include "cli/words/words.h"

namespace {

// Long enough for the kernel's tick counts to tell a busy process from an
// idle one, short enough to ask before every measurement.
constexpr std::chrono::milliseconds LookLength{1000};

// The answer's --format, --json and -o.
OutputOptions<CheckFormat> answerOutput()
{
    return {checkFormats(),
            checkFormatNamed,
            *checkFormatNamed("text"),
            *checkFormatNamed("json"),
            {words("Help", "The answer's format: %1 (default text, or by the extension of -o's FILE)."),
             words("Help", "Write the answer to FILE, whole or not at all, instead of standard output; without "
                           "--format, the format of its extension: %1.")}};
}

}  // namespace

CheckCommand::CheckCommand(SystemFiles files, EvidenceMaker makeEvidence, std::vector<int> allowedCpus)
    : files(std::move(files)), makeEvidence(std::move(makeEvidence)), cpus(std::move(allowedCpus))
{
}

QString CheckCommand::summary() const
{
    return QString::fromStdString(
        words("Help", "Looks at the machine for a second and says whether it is ready for a measurement on "
                      "CPU K and, if not, what to do. Exits 0 when ready, 3 when not."));
}

QString CheckCommand::mainHelpLine() const
{
    return optionText(
        words("Help", "skoroschet-cli check says whether the machine is ready for a measurement (check --help)."));
}

std::vector<OptionSpec> CheckCommand::options() const
{
    std::vector<OptionSpec> options = {cpuOptionSpec(
        optionText(words("Help", "The CPU the measurement is to count on (default the last this process may use).")),
        cpus)};
    for (OptionSpec &output : answerOutput().specs())
        options.push_back(std::move(output));
    return options;
}

void CheckCommand::readOptions(const CommandLine &command)
{
    // The last CPU: the first ones take most of the machine's interrupts.
    cpu = readCpuOption(command, cpus).value_or(cpus.empty() ? 0 : cpus.back());
    const ChosenOutput<CheckFormat> chosen = answerOutput().read(command);
    format = chosen.format;
    output = chosen.file;
}

int CheckCommand::run(Console &console)
{
    // The file is made before the look, so that a second is not spent on
    // an answer that cannot be written.
    std::unique_ptr<Destination> file;
    std::string error;
    if (output && !(file = Destination::file(*output, error))) {
        console.warn(messageLine(error));
        return ExitFailure;
    }
    const std::unique_ptr<EvidenceReader> evidence = makeEvidence(files, true);
    CheckAnswer answer;
    answer.look = lookAtMachine(files, *evidence, cpu, [] { std::this_thread::sleep_for(LookLength); });
    answer.findings = findingsOf(answer.look);
    if (file) {
        if (!file->writeWhole(documentForFile(*format, answer), error)) {
            console.warn(messageLine(error));
            return ExitFailure;
        }
    } else if (const int written = printToStandardOutput(console, *format, answer); written != ExitSuccess) {
        return written;
    }
    return readyFor(answer.findings) ? ExitSuccess : ExitNotReady;
}
