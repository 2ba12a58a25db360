/*
 * Turns a MachineLook into Findings, each with a code for scripts, an English text, a text in the
 * reader's language and whether it blocks a measurement. findingsOf gathers the process findings,
 * the load average, the conditions warnings a measurement also gives, then the CPU's own findings,
 * and finally moves the blocking ones ahead while keeping each group's order. readyFor says the
 * machine is ready exactly when no finding blocks. Each test compares a reading of the look with a
 * threshold constant; a reading that is empty never produces its finding.
 */
#include "cli/check/readiness.h"

#include <algorithm>

#include "cli/measurement/run_flags.h"
#include "cli/output/number_text.h"
#include "cli/report/warnings.h"
#include "cli/words/words.h"

namespace {

// Joins the numbers with ", ": {1, 3} gives "1, 3", and an empty list gives an empty string.
std::string cpuListText(const std::vector<int> &cpus)
{
    std::string text;
    for (int cpu : cpus)
        text += (text.empty() ? "" : ", ") + std::to_string(cpu);
    return text;
}

// The finding of the text compose() puts together of words(), in the
// reader's language and in English, as a warning's.
template <class Compose> Finding findingOf(const char *code, const Compose &compose, bool blocks)
{
    // warningOf builds the code, the English text and the shown text from compose; the finding
    // adds only whether it blocks.
    Warning worded = warningOf(code, compose);
    return {std::move(worded.code), std::move(worded.text), std::move(worded.shown), blocks};
}

void addProcesses(const MachineLook &look, std::vector<Finding> &findings)
{
    // Hidden processes never block: the processes that can be seen are still judged.
    if (look.othersHidden)
        findings.push_back(findingOf(
            "hidden_processes",
            [] {
                return words("Check", "/proc hides other users' processes (hidepid): only yours are listed; run "
                                      "check as root to see every process");
            },
            false));
    // A process whose CPU is unknown never blocks, since it may run elsewhere; it is noted from
    // BusyProcessShare on, 0.05 of a CPU.
    if (const auto &unknown = look.busiestOfUnknownCpu; unknown && unknown->cpuShare >= BusyProcessShare)
        findings.push_back(findingOf(
            "unknown_process_cpu",
            [&] {
                return filled(words("Check", "the kernel did not tell on which CPU %1 (pid %2) ran, which used %3 of "
                                             "a CPU: it may be in CPU %4's way or not; see with top where it runs"),
                              {unknown->command, std::to_string(unknown->pid), percentText(unknown->cpuShare, 1),
                               std::to_string(look.cpu)});
            },
            false));
    // Each listed process at or over BusyProcessShare blocks on its own, so five busy processes
    // give five findings; 0.05 blocks and 0.049 does not.
    for (const BusyProcess &process : look.busiest)
        if (process.cpuShare >= BusyProcessShare)
            findings.push_back(findingOf(
                "busy_process",
                [&] {
                    const std::string pid = std::to_string(process.pid), share = percentText(process.cpuShare, 1);
                    // The sentence names the user only when userName gave one.
                    return process.user
                               ? filled(words("Check", "%1 (pid %2, user %3) used %4 of a CPU: close it or wait "
                                                       "until it ends"),
                                        {process.command, pid, *process.user, share})
                               : filled(words("Check", "%1 (pid %2) used %3 of a CPU: close it or wait until it ends"),
                                        {process.command, pid, share});
                },
                true));
}

void addCpu(const MachineLook &look, std::vector<Finding> &findings)
{
    const std::string cpu = std::to_string(look.cpu);
    // An empty optional compares as less than any number, so a look with no steal reading never
    // finds steal; the same holds for siblingBusyShare and both throttle counts below.
    if (look.stealShare > HighestTrustedStealShare)
        findings.push_back(findingOf(
            "steal",
            [&] {
                return filled(words("Check", "the hypervisor gave %1 of CPU %2's time to other guests: measure when "
                                             "the host is quieter, or on bare metal"),
                              {percentText(*look.stealShare, 1), cpu});
            },
            true));
    if (look.siblingBusyShare > HighestTrustedSiblingShare)
        findings.push_back(findingOf(
            "busy_sibling",
            [&] {
                //: %1 is one CPU's number or a list of them, "1, 3".
                return filled(words("Check", "CPU %1, sharing CPU %2's core, was busy %3: stop what runs there or "
                                             "measure on another core with --cpu"),
                              {cpuListText(look.siblings), cpu, percentText(*look.siblingBusyShare, 1)});
            },
            true));
    // Throttling during the look blocks; only when there was none, or no count of it, can the
    // since-boot count give a note that does not block.
    if (look.throttleEvents > 0)
        findings.push_back(findingOf(
            "throttled",
            [&] {
                return filled(words("Check",
                                    "CPU %1 was throttled for heat %2 times meanwhile: let the machine cool and clear "
                                    "its vents",
                                    nullptr, wordsCount(*look.throttleEvents)),
                              {cpu, std::to_string(*look.throttleEvents)});
            },
            true));
    else if (look.throttleCountSinceBoot > 0)
        findings.push_back(findingOf(
            "throttled_since_boot",
            [&] {
                return filled(words("Check",
                                    "the CPUs were throttled for heat %1 times since boot: a long measurement may "
                                    "heat them again",
                                    nullptr, wordsCount(*look.throttleCountSinceBoot)),
                              {std::to_string(*look.throttleCountSinceBoot)});
            },
            false));
    // Noted only when the kernel isolates some CPUs and the look's CPU is not among them; the
    // first isolated CPU is the one suggested for --cpu.
    if (look.isolatedCpus && !look.isolatedCpus->empty() &&
        std::find(look.isolatedCpus->begin(), look.isolatedCpus->end(), look.cpu) == look.isolatedCpus->end())
        findings.push_back(findingOf(
            "isolated_cpus",
            [&] {
                return filled(
                    words("Check", "CPU %1 are kept from the scheduler: measure on one of them with --cpu %2"),
                    {cpuListText(*look.isolatedCpus), std::to_string(look.isolatedCpus->front())});
            },
            false));
    // An empty boost and a false one both fail this test, so only a boost known to be on is noted.
    if (look.boost == true)
        findings.push_back(findingOf(
            "boost",
            [] {
                return words("Check", "frequency boost is on: the figure follows the CPU's temperature; turn it off "
                                      "for steady figures (echo 0 > /sys/devices/system/cpu/cpufreq/boost)");
            },
            false));
}

}  // namespace

std::vector<Finding> findingsOf(const MachineLook &look)
{
    std::vector<Finding> findings;
    addProcesses(look, findings);
    // Index 0 is the one-minute average the sentence speaks of; against BusyLoadAverage, 1.00
    // blocks and 0.99 does not.
    const auto &load = look.conditions.loadAverageBefore;
    if (load && (*load)[0] >= BusyLoadAverage)
        findings.push_back(findingOf(
            "load",
            [&] {
                return filled(words("Check", "the load average over the last minute is %1: the machine has been busy; "
                                             "wait until it falls below %2"),
                              {fixedText((*load)[0], 2), fixedText(BusyLoadAverage, 0)});
            },
            true));
    // The same warnings as a measurement's; only the hypervisor is beyond
    // the user's reach.
    for (const Warning &warning : conditionWarnings(look.conditions))
        findings.push_back({warning.code, warning.text, warning.shown, warning.code != "hypervisor"});
    addCpu(look, findings);
    // stable_partition keeps the order findings were added in within each group, so blocking ones
    // come first in the same sequence.
    std::stable_partition(findings.begin(), findings.end(), [](const Finding &finding) { return finding.blocks; });
    return findings;
}

bool readyFor(const std::vector<Finding> &findings)
{
    // An empty list holds no blocking finding, so it reads as ready.
    return std::none_of(findings.begin(), findings.end(), [](const Finding &finding) { return finding.blocks; });
}
