#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/check/formats/check_format.h"
#include "cli/check/ready_wait.h"
#include "cli/command_line/subcommand.h"
#include "cli/machine/run_evidence.h"
#include "cli/machine/system_files.h"

// skoroschet-cli check [--cpu K] [--wait SECONDS] [--format FORMAT | --json]
// [-o FILE]: whether the machine is ready for a measurement on CPU K, or
// becomes ready within SECONDS. Exits 0 when it is, 3 when it is not, 2 for
// bad input, 1 when the answer cannot be written.
class CheckCommand final : public Subcommand {
public:
    using EvidenceMaker = std::function<std::unique_ptr<EvidenceReader>(const SystemFiles &files, bool namesProcesses)>;

    // allowedCpus: the CPUs the process may run on, which --cpu must name.
    CheckCommand(SystemFiles files, EvidenceMaker makeEvidence, std::vector<int> allowedCpus,
                 WaitClock clock = systemWaitClock());

    QString name() const override { return QStringLiteral("check"); }
    QString summary() const override;
    QString mainHelpLine() const override;
    std::vector<OptionSpec> options() const override;
    void readOptions(const CommandLine &command) override;
    int run(Console &console) override;

private:
    const SystemFiles files;
    const EvidenceMaker makeEvidence;
    const std::vector<int> cpus;
    const WaitClock clock;
    int cpu = 0;
    int waitSeconds = 0;
    const CheckFormat *format = nullptr;
    std::optional<std::string> output;  // the file's name, as bytes
};
