// check's answer for people: the verdict, what was seen, and what to do.
#include "cli/check/formats/check_format.h"

#include "cli/output/number_text.h"
#include "cli/output/text_table.h"
#include "cli/words/words.h"

namespace {

std::string cpusText(const std::vector<int> &cpus)
{
    std::string text;
    for (int cpu : cpus)
        text += (text.empty() ? "" : ", ") + std::to_string(cpu);
    return text.empty() ? words("Check", "none") : text;
}

std::string processesText(const std::vector<BusyProcess> &processes)
{
    if (processes.empty())
        return words("Check", "processes that used CPU time: none") + "\n";
    std::vector<std::vector<std::string>> rows = {
        {words("Check", "pid"), words("Check", "command"), words("Check", "user"), words("Check", "CPU %")}};
    for (const BusyProcess &process : processes)
        rows.push_back({std::to_string(process.pid), process.command, process.user.value_or("?"),
                        fixedText(100 * process.cpuShare, 1)});
    return words("Check", "processes that used CPU time, the busiest first:") + "\n" + alignedTable(rows, "  ");
}

std::string machineText(const MachineLook &look)
{
    const Conditions &c = look.conditions;
    const std::string unknown = words("Check", "unknown");
    const std::string cpu = std::to_string(look.cpu);
    std::string text;
    const auto line = [&](const std::string &label, const std::string &value) { text += label + ": " + value + "\n"; };
    line(words("Check", "load average"), c.loadAverageBefore ? fixedText((*c.loadAverageBefore)[0], 2) + " " +
                                                                   fixedText((*c.loadAverageBefore)[1], 2) + " " +
                                                                   fixedText((*c.loadAverageBefore)[2], 2)
                                                             : unknown);
    line(words("Check", "governor"), c.governor.value_or(unknown));
    line(words("Check", "boost"), look.boost ? (*look.boost ? words("Check", "on") : words("Check", "off")) : unknown);
    line(words("Check", "power supply"),
         c.onBattery ? (*c.onBattery ? words("Check", "battery") : words("Check", "mains")) : unknown);
    line(words("Check", "thermal throttling"),
         look.throttleCountSinceBoot ? filled(words("Check", "%n times since boot, %1 meanwhile on CPU %2", nullptr,
                                                    wordsCount(*look.throttleCountSinceBoot)),
                                              {std::to_string(look.throttleEvents.value_or(0)), cpu})
                                     : words("Check", "not counted by the kernel"));
    const std::string hypervisor = c.hypervisor.value_or(unknown);
    line(words("Check", "hypervisor"),
         //: The hypervisor's name and the share of the CPU's time it gave to others.
         look.stealShare ? filled(words("Check", "%1, steal %2"), {hypervisor, percentText(*look.stealShare, 1)})
                         : hypervisor);
    const std::string siblings = cpusText(look.siblings);
    line(filled(words("Check", "SMT siblings of CPU %1"), {cpu}),
         look.siblingBusyShare
             ? filled(words("Check", "%1, busy %2"), {siblings, percentText(*look.siblingBusyShare, 1)})
             : siblings);
    line(words("Check", "isolated CPUs"), look.isolatedCpus ? cpusText(*look.isolatedCpus) : unknown);
    return text;
}

class CheckText final : public CheckFormat {
public:
    const char *name() const override { return "text"; }
    const char *extension() const override { return ".txt"; }
    std::string document(const CheckAnswer &answer) const override
    {
        const MachineLook &look = answer.look;
        const bool ready = readyFor(answer.findings);
        std::string text = filled(ready ? words("Check", "CPU %1: ready for a measurement")
                                        : words("Check", "CPU %1: not ready for a measurement"),
                                  {std::to_string(look.cpu)}) +
                           "\n";
        text += processesText(look.busiest) + machineText(look);
        std::vector<std::string> blocking, notes;
        for (const Finding &finding : answer.findings)
            (finding.blocks ? blocking : notes).push_back(finding.shown);
        if (!ready)
            text += headedList(words("Check", "what to do first:"), blocking);
        if (!notes.empty())
            text += headedList(words("Check", "worth knowing:"), notes);
        return text;
    }
};

}  // namespace

const CheckFormat &checkTextFormat()
{
    static const CheckText format;
    return format;
}
