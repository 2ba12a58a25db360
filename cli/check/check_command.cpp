#include "cli/check/check_command.h"

#include <chrono>
#include <thread>

#include "cli/check/check_report.h"
#include "cli/check/machine_look.h"
#include "cli/check/readiness.h"
#include "cli/command_line/command_dispatch.h"
#include "cli/command_line/command_line.h"
#include "cli/command_line/cpu_option.h"
#include "cli/words/words.h"

namespace {

const QString Json = QStringLiteral("json");

// Long enough for the kernel's tick counts to tell a busy process from an
// idle one, short enough to ask before every measurement.
constexpr std::chrono::milliseconds LookLength{1000};

}  // namespace

CheckCommand::CheckCommand(SystemFiles files, EvidenceMaker makeEvidence, std::vector<int> allowedCpus)
    : files(std::move(files)), makeEvidence(std::move(makeEvidence)), cpus(std::move(allowedCpus))
{
}

QString CheckCommand::summary() const
{
    return QString::fromStdString(
        words("Help", "Looks at the machine for a second and says whether it is ready for a measurement on\n"
                      "CPU K and, if not, what to do. Exits 0 when ready, 3 when not."));
}

std::vector<OptionSpec> CheckCommand::options() const
{
    return {
        cpuOptionSpec(QString::fromStdString(words(
                          "Help", "The CPU the measurement is to count on (default the last this process may use).")),
                      cpus),
        {{Json}, QString::fromStdString(words("Help", "One JSON document instead of text.")), {}, {}},
    };
}

void CheckCommand::readOptions(const CommandLine &command)
{
    // The last CPU: the first ones take most of the machine's interrupts.
    cpu = readCpuOption(command, cpus).value_or(cpus.empty() ? 0 : cpus.back());
    json = command.isSet(Json);
}

int CheckCommand::run(Console &console)
{
    const std::unique_ptr<EvidenceReader> evidence = makeEvidence(files, true);
    const MachineLook look = lookAtMachine(files, *evidence, cpu, [] { std::this_thread::sleep_for(LookLength); });
    const std::vector<Finding> findings = findingsOf(look);
    const std::string document = json ? checkJson(look, findings) : checkText(look, findings);
    if (const int written = printToStandardOutput(console, document); written != 0)
        return written;
    return readyFor(findings) ? 0 : NotReadyExitCode;
}
