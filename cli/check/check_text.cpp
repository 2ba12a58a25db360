/*
 * Renders check's answer as plain text: a verdict line, a table of the busiest processes, one
 * "label: value" line per machine reading, then the blocking findings under one heading and the
 * others under another. Readings that could not be taken are printed as "unknown" instead of being
 * left out, so every reading line always appears.
 */
#include "cli/check/check_report.h"

#include "cli/report/number_text.h"
#include "cli/report/text_table.h"

namespace {

// Joins with ", ", e.g. {2, 6} gives "2, 6"; an empty list gives "none".
std::string cpusText(const std::vector<int> &cpus)
{
    std::string text;
    for (int cpu : cpus)
        text += (text.empty() ? "" : ", ") + std::to_string(cpu);
    return text.empty() ? "none" : text;
}

std::string processesText(const std::vector<BusyProcess> &processes)
{
    if (processes.empty())
        return "processes that used CPU time: none\n";
    // The heading row goes first; alignedTable pads the columns and separates them with two
    // spaces.
    std::vector<std::vector<std::string>> rows = {{"pid", "command", "user", "CPU %"}};
    for (const BusyProcess &process : processes)
        rows.push_back({std::to_string(process.pid), process.command, process.user.value_or("?"),
                        fixedText(100 * process.cpuShare, 1)});
    return "processes that used CPU time, the busiest first:\n" + alignedTable(rows, "  ");
}

std::string machineText(const MachineLook &look)
{
    const Conditions &c = look.conditions;
    std::string text;
    const auto line = [&](const std::string &label, const std::string &value) { text += label + ": " + value + "\n"; };
    // Indexes 0 to 2 are printed with two decimals each, e.g. "0.52 1.10 0.98".
    line("load average", c.loadAverageBefore ? fixedText((*c.loadAverageBefore)[0], 2) + " " +
                                                   fixedText((*c.loadAverageBefore)[1], 2) + " " +
                                                   fixedText((*c.loadAverageBefore)[2], 2)
                                             : "unknown");
    line("governor", c.governor.value_or("unknown"));
    line("boost", look.boost ? (*look.boost ? "on" : "off") : "unknown");
    line("power supply", c.onBattery ? (*c.onBattery ? "battery" : "mains") : "unknown");
    // When the since-boot count exists but the count during the look does not, the latter is
    // printed as 0.
    line("thermal throttling",
         look.throttleCountSinceBoot
             ? std::to_string(*look.throttleCountSinceBoot) + " times since boot, " +
                   std::to_string(look.throttleEvents.value_or(0)) + " meanwhile on CPU " + std::to_string(look.cpu)
             : "not counted by the kernel");
    line("hypervisor", c.hypervisor.value_or("unknown") +
                           (look.stealShare ? ", steal " + percentText(*look.stealShare, 1) : std::string()));
    line("SMT siblings of CPU " + std::to_string(look.cpu),
         cpusText(look.siblings) +
             (look.siblingBusyShare ? ", busy " + percentText(*look.siblingBusyShare, 1) : std::string()));
    line("isolated CPUs", look.isolatedCpus ? cpusText(*look.isolatedCpus) : "unknown");
    return text;
}

}  // namespace

std::string checkText(const MachineLook &look, const std::vector<Finding> &findings)
{
    const bool ready = readyFor(findings);
    std::string text = "CPU " + std::to_string(look.cpu) + ": " +
                       (ready ? "ready for a measurement" : "not ready for a measurement") + "\n";
    text += processesText(look.busiest) + machineText(look);
    std::vector<std::string> blocking, notes;
    for (const Finding &finding : findings)
        (finding.blocks ? blocking : notes).push_back(finding.text);
    // The blocking list is printed only when not ready; the notes only when there are any.
    if (!ready)
        text += headedList("what to do first:", blocking);
    if (!notes.empty())
        text += headedList("worth knowing:", notes);
    return text;
}
