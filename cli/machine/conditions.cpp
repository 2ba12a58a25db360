/*
 * Gathers the conditions of a measurement from files read through SystemFiles, from CPUID on x86
 * and from uname. read fills one Conditions field at a time and leaves empty any field whose
 * source is missing or cannot be parsed. loadAverage is also public, so the load can be read again
 * apart from read. cpuinfo is read once in read and handed to hypervisor.
 */
#include "cli/machine/conditions.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include "cli/machine/cpu_devices.h"
#include "core/extended.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <cstring>
#endif

namespace {

// The vendor signature of CPUID leaf 0x40000000, which hypervisors fill in.
std::optional<std::string> hypervisorSignature()
{
#if defined(__x86_64__) || defined(__i386__)
    // Leaf 0x40000000 returns the twelve signature bytes in ebx, ecx and edx, in that order; the
    // zeroed thirteenth byte ends the string.
    unsigned eax, ebx, ecx, edx;
    __cpuid(0x40000000, eax, ebx, ecx, edx);
    char signature[13] = {};
    std::memcpy(signature, &ebx, 4);
    std::memcpy(signature + 4, &ecx, 4);
    std::memcpy(signature + 8, &edx, 4);
    static const std::pair<const char *, const char *> known[] = {
        {"KVMKVMKVM", "KVM"},     {"Microsoft Hv", "Hyper-V"},    {"VMwareVMware", "VMware"}, {"XenVMMXenVMM", "Xen"},
        {"TCGTCGTCGTCG", "QEMU"}, {"VBoxVBoxVBox", "VirtualBox"}, {"bhyve bhyve ", "bhyve"},  {"ACRNACRNACRN", "ACRN"},
    };
    // A known signature maps to the name in the table. Any other is reported as its trimmed text
    // if every character is printable, and otherwise as nothing.
    for (const auto &[code, name] : known)
        if (std::strcmp(signature, code) == 0)
            return std::string(name);
    const std::string text = trimmed(signature);
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isprint(c); }))
        return text;
#endif
    // This is also the only result on other architectures, where the CPUID block is compiled out.
    return std::nullopt;
}

}  // namespace

// The online CPUs, as ranges: "0-3,6,8-9".
std::optional<int> ConditionsReader::logicalCpus() const
{
    // A missing file parses as the empty list and so gives none, as an unparsable one does;
    // "0-3,6,8-9" gives 7.
    const auto online = files.firstLine("sys/devices/system/cpu/online");
    const auto cpus = parseCpuList(online.value_or(""));
    if (!cpus || cpus->empty())
        return std::nullopt;
    return static_cast<int>(cpus->size());
}

std::optional<std::array<double, 3>> ConditionsReader::loadAverage() const
{
    const auto line = files.firstLine("proc/loadavg");
    std::istringstream figures(line.value_or(""));
    std::array<double, 3> load{};
    // Fewer than three leading numbers on the line, or no line at all, gives none.
    if (!(figures >> load[0] >> load[1] >> load[2]))
        return std::nullopt;
    return load;
}

// On battery: a battery of the machine discharging, or batteries and no
// other supply online (mains, USB, USB-C, wireless…). A machine with no
// power supply listed at all runs on mains.
std::optional<bool> ConditionsReader::onBattery() const
{
    // No readable directory gives none; an empty one gives false, since battery stays unset.
    const auto supplies = files.entries("sys/class/power_supply");
    if (!supplies)
        return std::nullopt;
    bool battery = false, externalOnline = false;
    for (const std::string &name : *supplies) {
        const std::string supply = "sys/class/power_supply/" + name + "/";
        // Mice, keyboards and headsets list their batteries here too.
        if (files.firstLine(supply + "scope") == "Device")
            continue;
        const auto type = files.firstLine(supply + "type");
        if (type == "Battery") {
            battery = true;
            // A discharging battery decides the answer at once; otherwise the loop goes on to look
            // for external supplies.
            if (files.firstLine(supply + "status") == "Discharging")
                return true;
        } else if (type && files.firstLine(supply + "online") == "1") {
            externalOnline = true;
        }
    }
    return battery && !externalOnline;
}

std::optional<std::string> ConditionsReader::hypervisor(const SystemFiles::CpuinfoLines &cpuinfo) const
{
    // A hypervisor type file takes precedence over the CPU flags.
    if (const auto type = files.firstLine("sys/hypervisor/type"))
        return type;
    const auto flags = SystemFiles::cpuinfoValue(cpuinfo, "flags");
    if (!flags)
        return std::nullopt;
    std::istringstream words(" " + *flags);
    std::string word;
    // The "hypervisor" flag marks a guest, which its CPUID signature names, or "unknown" when that
    // is unreadable. No flag means bare metal, "none", while no flags line at all leaves the field
    // empty.
    while (words >> word)
        if (word == "hypervisor")
            return hypervisorSignature().value_or("unknown");
    return std::string("none");
}

Conditions ConditionsReader::read(std::optional<int> pinnedCpu, int firstAllowedCpu) const
{
    const SystemFiles::CpuinfoLines cpuinfo = files.cpuinfo();
    Conditions conditions;
    conditions.cpuModel = SystemFiles::cpuinfoValue(cpuinfo, "model name");
    conditions.logicalCpus = logicalCpus();
    conditions.pinnedCpu = pinnedCpu;
    conditions.loadAverageBefore = loadAverage();
    // The governor is read for the pinned CPU, or else for the first CPU the process may run on.
    const int governed = pinnedCpu.value_or(firstAllowedCpu);
    conditions.governor =
        files.firstLine("sys/devices/system/cpu/cpu" + std::to_string(governed) + "/cpufreq/scaling_governor");
    conditions.onBattery = onBattery();
    conditions.hypervisor = hypervisor(cpuinfo);
    conditions.clocksource = files.firstLine("sys/devices/system/clocksource/clocksource0/current_clocksource");
    const auto ostype = files.firstLine("proc/sys/kernel/ostype");
    const auto osrelease = files.firstLine("proc/sys/kernel/osrelease");
    // The kernel is written only when both parts are readable, as ostype, a space, then osrelease.
    if (ostype && osrelease)
        conditions.kernel = *ostype + " " + *osrelease;
    conditions.arch = files.firstLine("proc/sys/kernel/arch");
    utsname names;
    // uname describes the running system, so it is used only when the files are the machine's own.
    if (!conditions.arch && files.isTheMachine() && uname(&names) == 0)
        conditions.arch = std::string(names.machine);
    // SKOROSCHET_X87 selects the first name, the x87 unit; otherwise the software model is named.
    conditions.arithmetic = ArithmeticNames[SKOROSCHET_X87 ? 0 : 1];
    return conditions;
}
