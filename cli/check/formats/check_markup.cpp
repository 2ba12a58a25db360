/*
 * Builds the pieces of check's answer for people that its markup formats share: the verdict
 * sentence, the lead line, the processes and readings tables, and the findings' shown texts, all
 * worded through words(). checkMarkup puts them in order into one MarkupDocument; the HTML format
 * assembles the same pieces itself. Readings that could not be taken show the worded "unknown".
 */
#include "cli/check/formats/check_markup.h"

#include "cli/output/number_text.h"
#include "cli/words/words.h"

namespace {

std::string cpusText(const std::vector<int> &cpus)
{
    std::string text;
    for (int cpu : cpus)
        text += (text.empty() ? "" : ", ") + std::to_string(cpu);
    // As in the text answer, but an empty list gives the worded "none".
    return text.empty() ? words("Check", "none") : text;
}

}  // namespace

std::string verdictSentence(const CheckAnswer &answer)
{
    return filled(readyFor(answer.findings) ? words("Check", "CPU %1: ready for a measurement")
                                            : words("Check", "CPU %1: not ready for a measurement"),
                  {std::to_string(answer.look.cpu)});
}

std::string processesLead(const MachineLook &look)
{
    return look.busiest.empty() ? words("Check", "processes that used CPU time: none")
                                : words("Check", "processes that used CPU time, the busiest first:");
}

MarkupTable processesTable(const MachineLook &look)
{
    MarkupTable table;
    table.headings = {words("Check", "pid"), words("Check", "command"), words("Check", "user"),
                      words("Check", "CPU %")};
    // Flags the pid and CPU % columns as figures and the command and user columns as text,
    // matching the headings' order.
    table.figures = {true, false, false, true};
    for (const BusyProcess &process : look.busiest)
        table.rows.push_back({std::to_string(process.pid), process.command, process.user.value_or("?"),
                              fixedText(100 * process.cpuShare, 1)});
    return table;
}

MarkupTable readingsTable(const MachineLook &look)
{
    const Conditions &c = look.conditions;
    const std::string unknown = words("Check", "unknown");
    const std::string cpu = std::to_string(look.cpu);
    MarkupTable table;
    // Each row is a name and a value; no headings are set for this table.
    table.namedRows = true;
    const auto row = [&table](const std::string &name, const std::string &value) {
        table.rows.push_back({name, value});
    };
    row(words("Check", "load average"), c.loadAverageBefore ? fixedText((*c.loadAverageBefore)[0], 2) + " " +
                                                                  fixedText((*c.loadAverageBefore)[1], 2) + " " +
                                                                  fixedText((*c.loadAverageBefore)[2], 2)
                                                            : unknown);
    row(words("Check", "governor"), c.governor.value_or(unknown));
    row(words("Check", "boost"), look.boost ? (*look.boost ? words("Check", "on") : words("Check", "off")) : unknown);
    row(words("Check", "power supply"),
        c.onBattery ? (*c.onBattery ? words("Check", "battery") : words("Check", "mains")) : unknown);
    // %n takes the since-boot count through wordsCount, %1 the count during the look or 0, %2 the
    // CPU; e.g. 3 since boot, none during the look on CPU 5 gives "3 times since boot, 0 meanwhile
    // on CPU 5".
    row(words("Check", "thermal throttling"), look.throttleCountSinceBoot
                                                  ? filled(words("Check", "%n times since boot, %1 meanwhile on CPU %2",
                                                                 nullptr, wordsCount(*look.throttleCountSinceBoot)),
                                                           {std::to_string(look.throttleEvents.value_or(0)), cpu})
                                                  : words("Check", "not counted by the kernel"));
    const std::string hypervisor = c.hypervisor.value_or(unknown);
    row(words("Check", "hypervisor"),
        //: The hypervisor's name and the share of the CPU's time it gave to others.
        look.stealShare ? filled(words("Check", "%1, steal %2"), {hypervisor, percentText(*look.stealShare, 1)})
                        : hypervisor);
    const std::string siblings = cpusText(look.siblings);
    row(filled(words("Check", "SMT siblings of CPU %1"), {cpu}),
        look.siblingBusyShare
            ? filled(words("Check", "%1, busy %2"), {siblings, percentText(*look.siblingBusyShare, 1)})
            : siblings);
    row(words("Check", "isolated CPUs"), look.isolatedCpus ? cpusText(*look.isolatedCpus) : unknown);
    return table;
}

// Picks the shown texts of the findings whose blocks flag equals blocking, keeping their order.
std::vector<std::string> shownFindings(const std::vector<Finding> &findings, bool blocking)
{
    std::vector<std::string> shown;
    for (const Finding &finding : findings)
        if (finding.blocks == blocking)
            shown.push_back(finding.shown);
    return shown;
}

MarkupDocument checkMarkup(const CheckAnswer &answer)
{
    const MachineLook &look = answer.look;
    // The document always opens with the verdict heading and the lead paragraph, even when there
    // are no processes.
    MarkupDocument document = {MarkupHeading{1, verdictSentence(answer)}, MarkupParagraph{processesLead(look)}};
    if (!look.busiest.empty())
        document.push_back(processesTable(look));
    document.push_back(readingsTable(look));
    const auto list = [&document](const std::string &heading, std::vector<std::string> items) {
        document.push_back(MarkupParagraph{heading});
        document.push_back(MarkupList{std::move(items)});
    };
    // The blocking list comes only when not ready; the notes follow only when there are any, moved
    // into their list.
    if (!readyFor(answer.findings))
        list(words("Check", "what to do first:"), shownFindings(answer.findings, true));
    if (std::vector<std::string> notes = shownFindings(answer.findings, false); !notes.empty())
        list(words("Check", "worth knowing:"), std::move(notes));
    return document;
}
