/*
 * Turns the measurement's conditions and the spread of its runs into warnings, each saying what to
 * do. A condition that is unknown gives no warning.
 */
#include "cli/warnings.h"

#include <cstdio>

namespace {

std::string formatted(const char *format, double value, double other = 0)
{
    // snprintf cuts a longer result to fit the 64 bytes.
    char text[64];
    // Both values are always passed; a format that uses only one leaves the other unread.
    std::snprintf(text, sizeof text, format, value, other);
    return text;
}

} // namespace

std::vector<std::string> conditionWarnings(const Conditions &conditions)
{
    std::vector<std::string> warnings;
    if (conditions.loadAverageBefore && conditions.logicalCpus &&
        (*conditions.loadAverageBefore)[0] > BusyLoadPerCpu * *conditions.logicalCpus) {
        warnings.push_back("the machine is busy (load average " +
                           formatted("%.2f over %.0f", (*conditions.loadAverageBefore)[0], *conditions.logicalCpus) +
                           " logical CPUs): stop other work or wait until the load falls, then measure again");
    }
    // Comparing an empty optional with a string gives false, so an unknown governor gives no
    // warning and is never dereferenced.
    if (conditions.governor == "powersave" || conditions.governor == "conservative") {
        warnings.push_back("the CPU frequency governor is \"" + *conditions.governor +
                           "\": switch to \"performance\" (cpupower frequency-set -g performance) for the measurement");
    }
    // Comparing with true leaves out both a mains supply and an unknown one.
    if (conditions.onBattery == true)
        warnings.push_back("running on battery: plug in the mains supply, then measure again");
    if (conditions.hypervisor && *conditions.hypervisor != "none") {
        warnings.push_back("running under a hypervisor (" + *conditions.hypervisor +
                           "): other guests share the processor; compare machines on bare metal");
    }
    return warnings;
}

std::optional<std::string> spreadWarning(int runs, std::optional<double> cvPercent, bool pinned)
{
    // Fewer than three runs, no coefficient of variation, or one at or below 1 % gives no warning;
    // exactly 1.00 % passes.
    if (runs < 3 || !cvPercent || *cvPercent <= PromisedSpreadPercent)
        return std::nullopt;
    return "the runs vary by " + formatted("%.2f %% (more than %.0f %%)", *cvPercent, PromisedSpreadPercent) +
           (pinned ? ": stop other work on the machine and measure again"
                   : ": pin to one idle CPU with --cpu and measure again");
}
