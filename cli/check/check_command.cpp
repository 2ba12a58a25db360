/*
 * Implements the check subcommand: its help texts and option specs, reading --cpu, --wait and the
 * output options into members, and running the look. readOptions must run before run, which uses
 * cpu, waitSeconds, format and output. run opens any output file first, then repeats a one-second
 * look at the machine through lookUntilReady and writes the answer in the chosen format to the
 * file or to standard output. The exit code tells ready from not ready, unless writing fails.
 */
#include "cli/check/check_command.h"

#include <chrono>
#include <utility>

#include "cli/check/formats/check_format.h"
#include "cli/check/machine_look.h"
#include "cli/check/readiness.h"
#include "cli/command_line/arguments.h"
#include "cli/command_line/bad_input.h"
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

// One name for both the option's spec and its reading, so the two cannot disagree.
const QString Wait = QStringLiteral("wait");

// The answer's --format, --json and -o.
OutputOptions<CheckFormat> answerOutput()
{
    // Built afresh on each call, so options() and readOptions() see the same formats and texts;
    // the "text" and "json" lookups are dereferenced, so both formats must exist.
    return {checkFormats(),
            checkFormatNamed,
            *checkFormatNamed("text"),
            *checkFormatNamed("json"),
            {words("Help", "The answer's format: %1 (default text, or by the extension of -o's FILE)."),
             words("Help", "Write the answer to FILE, whole or not at all, instead of standard output; without "
                           "--format, the format of its extension: %1.")}};
}

}  // namespace

// allowedCpus is both what --cpu is checked against and where the default CPU comes from.
CheckCommand::CheckCommand(SystemFiles files, EvidenceMaker makeEvidence, std::vector<int> allowedCpus, WaitClock clock)
    : files(std::move(files)), makeEvidence(std::move(makeEvidence)), cpus(std::move(allowedCpus)),
      clock(std::move(clock))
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
    // The help fills in LookInterval truncated to whole seconds and MaxWaitSeconds; allowing adds
    // the range text shown for a value out of range.
    options.push_back(
        OptionSpec::valued(
            {Wait},
            optionText(filled(
                words("Help", "Look again every %1 s until the machine is ready, for SECONDS at most (0 to %2)."),
                {std::to_string(int(LookInterval)), std::to_string(MaxWaitSeconds)})),
            optionText(words("Help", "SECONDS")))
            .allowing(optionText(filled(words("UsageErrors", "%1 to %2"), {"0", std::to_string(MaxWaitSeconds)}))));
    for (OptionSpec &output : answerOutput().specs())
        options.push_back(std::move(output));
    return options;
}

void CheckCommand::readOptions(const CommandLine &command)
{
    // The last CPU: the first ones take most of the machine's interrupts.
    cpu = readCpuOption(command, cpus).value_or(cpus.empty() ? 0 : cpus.back());
    if (command.isSet(Wait)) {
        bool whole = false;
        // The ok flag of toInt rejects text such as "1.5" or "10s"; the range check then bounds
        // what parsed.
        waitSeconds = command.value(Wait).toInt(&whole);
        if (!whole || waitSeconds < 0 || waitSeconds > MaxWaitSeconds)
            throw BadInput(
                filled(words("UsageErrors", "--wait '%1': allowed is a whole number of seconds from 0 to %2"),
                       {shownArgument(command.value(Wait)), std::to_string(MaxWaitSeconds)}));
    }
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
    // Destination::file gives null and fills error on failure; the assignment inside the condition
    // keeps the destination for the write at the end.
    if (output && !(file = Destination::file(*output, error))) {
        console.warn(messageLine(error));
        return ExitFailure;
    }
    // Made once and reused by every look of the wait loop.
    const std::unique_ptr<EvidenceReader> evidence = makeEvidence(files, true);
    const auto look = [&] {
        CheckAnswer answer;
        // The one-second pause goes through the injected clock, passed as seconds (1.0), rather
        // than a direct sleep.
        answer.look = lookAtMachine(files, *evidence, cpu,
                                    [&] { clock.pause(std::chrono::duration<double>(LookLength).count()); });
        answer.findings = findingsOf(answer.look);
        return answer;
    };
    bool told = false;
    // std::exchange sets told on the first callback, so the not-ready notice is printed once
    // however many times the look is repeated.
    const CheckAnswer answer = lookUntilReady(look, waitSeconds, clock, [&] {
        if (!std::exchange(told, true))
            console.warn(
                messageLine(filled(words("Check", "Not ready yet: looking again every %1 s, for %2 s at most."),
                                   {std::to_string(int(LookInterval)), std::to_string(waitSeconds)})));
    });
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
