#include "cli/check/readiness.h"

#include <algorithm>

#include "cli/measurement/run_flags.h"
#include "cli/report/number_text.h"
#include "cli/report/warnings.h"

namespace {

std::string cpuListText(const std::vector<int> &cpus)
{
    std::string text;
    for (int cpu : cpus)
        text += (text.empty() ? "" : ", ") + std::to_string(cpu);
    return text;
}

void addProcesses(const MachineLook &look, std::vector<Finding> &findings)
{
    for (const BusyProcess &process : look.busiest)
        if (process.cpuShare >= BusyProcessShare)
            findings.push_back({"busy_process",
                                process.command + " (pid " + std::to_string(process.pid) +
                                    (process.user ? ", user " + *process.user : "") + ") used " +
                                    percentText(process.cpuShare, 1) +
                                    " of a CPU: close it or wait until it ends",
                                true});
}

void addCpu(const MachineLook &look, std::vector<Finding> &findings)
{
    const std::string cpu = "CPU " + std::to_string(look.cpu);
    if (look.stealShare > HighestTrustedStealShare)
        findings.push_back({"steal",
                            "the hypervisor gave " + percentText(*look.stealShare, 1) + " of " + cpu +
                                "'s time to other guests: measure when the host is quieter, or on bare metal",
                            true});
    if (look.siblingBusyShare > HighestTrustedSiblingShare)
        findings.push_back({"busy_sibling",
                            "CPU " + cpuListText(look.siblings) + ", sharing " + cpu + "'s core, was busy " +
                                percentText(*look.siblingBusyShare, 1) +
                                ": stop what runs there or measure on another core with --cpu",
                            true});
    if (look.throttleEvents > 0)
        findings.push_back({"throttled",
                            cpu + " was throttled for heat " + std::to_string(*look.throttleEvents) +
                                " times meanwhile: let the machine cool and clear its vents",
                            true});
    else if (look.throttleCountSinceBoot > 0)
        findings.push_back({"throttled_since_boot",
                            "the CPUs were throttled for heat " + std::to_string(*look.throttleCountSinceBoot) +
                                " times since boot: a long measurement may heat them again",
                            false});
    if (look.isolatedCpus && !look.isolatedCpus->empty() &&
        std::find(look.isolatedCpus->begin(), look.isolatedCpus->end(), look.cpu) == look.isolatedCpus->end())
        findings.push_back({"isolated_cpus",
                            "CPU " + cpuListText(*look.isolatedCpus) +
                                " are kept from the scheduler: measure on one of them with --cpu " +
                                std::to_string(look.isolatedCpus->front()),
                            false});
    if (look.boost == true)
        findings.push_back({"boost",
                            "frequency boost is on: the figure follows the CPU's temperature; turn it off for steady "
                            "figures (echo 0 > /sys/devices/system/cpu/cpufreq/boost)",
                            false});
}

}  // namespace

std::vector<Finding> findingsOf(const MachineLook &look)
{
    std::vector<Finding> findings;
    addProcesses(look, findings);
    const auto &load = look.conditions.loadAverageBefore;
    if (load && (*load)[0] >= BusyLoadAverage)
        findings.push_back({"load",
                            "the load average over the last minute is " + fixedText((*load)[0], 2) +
                                ": the machine has been busy; wait until it falls below " +
                                fixedText(BusyLoadAverage, 0),
                            true});
    // The same warnings as a measurement's; only the hypervisor is beyond
    // the user's reach.
    for (const Warning &warning : conditionWarnings(look.conditions))
        findings.push_back({warning.code, warning.text, warning.code != "hypervisor"});
    addCpu(look, findings);
    std::stable_partition(findings.begin(), findings.end(), [](const Finding &finding) { return finding.blocks; });
    return findings;
}

bool readyFor(const std::vector<Finding> &findings)
{
    return std::none_of(findings.begin(), findings.end(), [](const Finding &finding) { return finding.blocks; });
}
