#include "cli/machine/conditions.h"

#include <dirent.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/extended.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <cstring>
#endif

namespace {

std::string trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\n");
    return text.substr(first, last - first + 1);
}

std::optional<std::vector<std::string>> entriesOf(const std::string &folder)
{
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return std::nullopt;
    std::vector<std::string> names;
    while (const dirent *entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    return names;
}

// The vendor signature of CPUID leaf 0x40000000, which hypervisors fill in.
std::optional<std::string> hypervisorSignature()
{
#if defined(__x86_64__) || defined(__i386__)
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
    for (const auto &[code, name] : known)
        if (std::strcmp(signature, code) == 0)
            return std::string(name);
    const std::string text = trimmed(signature);
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isprint(c); }))
        return text;
#endif
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ConditionsReader::firstLine(const std::string &path) const
{
    std::ifstream file(root + path);
    std::string line;
    if (!file || !std::getline(file, line))
        return std::nullopt;
    line = trimmed(line);
    if (line.empty())
        return std::nullopt;
    return line;
}

std::optional<std::string> ConditionsReader::cpuinfoValue(const std::string &key) const
{
    std::ifstream file(root + "proc/cpuinfo");
    std::string line;
    while (std::getline(file, line)) {
        const auto colon = line.find(':');
        if (colon != std::string::npos && trimmed(line.substr(0, colon)) == key) {
            const std::string value = trimmed(line.substr(colon + 1));
            return value.empty() ? std::nullopt : std::optional<std::string>(value);
        }
    }
    return std::nullopt;
}

// The online CPUs, as ranges: "0-3,6,8-9".
std::optional<int> ConditionsReader::logicalCpus() const
{
    const auto online = firstLine("sys/devices/system/cpu/online");
    if (!online)
        return std::nullopt;
    int count = 0;
    std::istringstream ranges(*online);
    std::string range;
    while (std::getline(ranges, range, ',')) {
        int from = 0, to = 0;
        char dash = 0;
        std::istringstream bounds(range);
        if (!(bounds >> from))
            return std::nullopt;
        to = from;
        if (bounds >> dash && (dash != '-' || !(bounds >> to)))
            return std::nullopt;
        if (to < from)
            return std::nullopt;
        count += to - from + 1;
    }
    return count > 0 ? std::optional<int>(count) : std::nullopt;
}

std::optional<std::array<double, 3>> ConditionsReader::loadAverage() const
{
    std::ifstream file(root + "proc/loadavg");
    std::array<double, 3> load{};
    if (!(file >> load[0] >> load[1] >> load[2]))
        return std::nullopt;
    return load;
}

// On battery: a battery of the machine discharging, or batteries and no
// other supply online (mains, USB, USB-C, wireless…). A machine with no
// power supply listed at all runs on mains.
std::optional<bool> ConditionsReader::onBattery() const
{
    const auto supplies = entriesOf(root + "sys/class/power_supply");
    if (!supplies)
        return std::nullopt;
    bool battery = false, externalOnline = false;
    for (const std::string &name : *supplies) {
        const std::string supply = "sys/class/power_supply/" + name + "/";
        // Mice, keyboards and headsets list their batteries here too.
        if (firstLine(supply + "scope") == "Device")
            continue;
        const auto type = firstLine(supply + "type");
        if (type == "Battery") {
            battery = true;
            if (firstLine(supply + "status") == "Discharging")
                return true;
        } else if (type && firstLine(supply + "online") == "1") {
            externalOnline = true;
        }
    }
    return battery && !externalOnline;
}

std::optional<std::string> ConditionsReader::hypervisor() const
{
    if (const auto type = firstLine("sys/hypervisor/type"))
        return type;
    const auto flags = cpuinfoValue("flags");
    if (!flags)
        return std::nullopt;
    std::istringstream words(" " + *flags);
    std::string word;
    while (words >> word)
        if (word == "hypervisor")
            return hypervisorSignature().value_or("unknown");
    return std::string("none");
}

Conditions ConditionsReader::read(std::optional<int> pinnedCpu, int firstAllowedCpu) const
{
    Conditions conditions;
    conditions.cpuModel = cpuinfoValue("model name");
    conditions.logicalCpus = logicalCpus();
    conditions.pinnedCpu = pinnedCpu;
    conditions.loadAverageBefore = loadAverage();
    const int governed = pinnedCpu.value_or(firstAllowedCpu);
    conditions.governor =
        firstLine("sys/devices/system/cpu/cpu" + std::to_string(governed) + "/cpufreq/scaling_governor");
    conditions.onBattery = onBattery();
    conditions.hypervisor = hypervisor();
    conditions.clocksource = firstLine("sys/devices/system/clocksource/clocksource0/current_clocksource");
    const auto ostype = firstLine("proc/sys/kernel/ostype");
    const auto osrelease = firstLine("proc/sys/kernel/osrelease");
    if (ostype && osrelease)
        conditions.kernel = *ostype + " " + *osrelease;
    conditions.arch = firstLine("proc/sys/kernel/arch");
    utsname names;
    if (!conditions.arch && root == "/" && uname(&names) == 0)
        conditions.arch = std::string(names.machine);
    conditions.arithmetic = SKOROSCHET_X87 ? "x87" : "software model";
    return conditions;
}
