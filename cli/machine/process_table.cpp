/*
 * Reads processes from /proc and compares two such readings. readProcessTable parses each
 * /proc/[pid]/stat with parseProcessStat and sorts the results by pid. processUseBetween walks two
 * tables in step to get each process's CPU seconds in between, and processUseOnCpus filters those
 * by the CPU each process last ran on. othersProcessesHidden and processOwner read the /proc
 * mount's options and a process directory's owner.
 */
#include "cli/machine/process_table.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include <sys/stat.h>

std::optional<ProcessTime> parseProcessStat(const std::string &line)
{
    // The first " (" and the last ") " bound the command, so a name like "a) b" inside the
    // parentheses stays intact.
    const auto open = line.find(" (");
    const auto close = line.rfind(") ");
    if (open == std::string::npos || close == std::string::npos || close < open)
        return std::nullopt;
    ProcessTime process;
    char *end = nullptr;
    process.pid = static_cast<int>(std::strtol(line.c_str(), &end, 10));
    // The pid must be digits ending right at the " (": "42 (sh) ..." gives 42.
    if (end != line.c_str() + open || process.pid <= 0)
        return std::nullopt;
    process.command = line.substr(open + 2, close - open - 2);
    // The fields after the command, from the third on: state, ppid, ...
    std::istringstream words(line.substr(close + 2));
    std::vector<std::string> fields;
    // Only fields 3 to 39 are kept, at most 37 of them; field(n) returns field n of the line,
    // counting from 1.
    for (std::string word; fields.size() < 37 && words >> word;)
        fields.push_back(word);
    const auto field = [&](int number) -> const std::string & { return fields[static_cast<std::size_t>(number - 3)]; };
    // At least 20 fields reach field 22, the start time, and with it utime and stime at 14 and 15.
    if (fields.size() < 20)
        return std::nullopt;
    const long long utime = std::atoll(field(14).c_str()), stime = std::atoll(field(15).c_str());
    process.startTicks = std::strtoull(field(22).c_str(), nullptr, 10);
    // The last CPU, field 39, is read only when all 37 fields are present; otherwise it stays -1.
    if (fields.size() >= 37)
        process.lastCpu = std::atoi(field(39).c_str());
    if (utime < 0 || stime < 0)
        return std::nullopt;
    process.cpuTicks = utime + stime;
    return process;
}

namespace {

bool isPid(const std::string &name)
{
    // Digits only, at most ten of them, as in the names of /proc's process directories.
    return !name.empty() && name.size() < 11 &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

bool othersProcessesHidden(const SystemFiles &files, unsigned user)
{
    // Root always sees every process.
    if (user == 0)
        return false;
    for (const std::string &line : files.lines("proc/self/mounts").value_or(std::vector<std::string>())) {
        std::istringstream fields(line);
        std::string device, point, type, options;
        // Only the proc mount at /proc is looked at; its fields are device, mount point, type and
        // options.
        if (!(fields >> device >> point >> type >> options) || point != "/proc" || type != "proc")
            continue;
        std::istringstream each(options);
        // Any hidepid value other than 0 or off hides others' processes. A /proc mount without
        // hidepid lets the loop go on, ending in false.
        for (std::string option; std::getline(each, option, ',');)
            if (option.rfind("hidepid=", 0) == 0)
                return option != "hidepid=0" && option != "hidepid=off";
    }
    return false;
}

std::optional<unsigned> processOwner(const SystemFiles &files, int pid)
{
    struct stat status {};
    if (stat(files.path("proc/" + std::to_string(pid)).c_str(), &status) != 0)
        return std::nullopt;
    return status.st_uid;
}

ProcessTable readProcessTable(const SystemFiles &files)
{
    ProcessTable table;
    for (const std::string &name : files.entries("proc").value_or(std::vector<std::string>())) {
        if (!isPid(name))
            continue;
        // Read whole: a command's name may hold a line end.
        const auto line = files.wholeFile("proc/" + name + "/stat");
        if (!line)
            continue;
        std::optional<ProcessTime> process = parseProcessStat(*line);
        // The pid inside the file must match the directory name, or the entry is skipped.
        if (!process || std::to_string(process->pid) != name)
            continue;
        table.push_back(std::move(*process));
    }
    // processUseBetween relies on this ascending order to merge two tables.
    std::sort(table.begin(), table.end(), [](const ProcessTime &a, const ProcessTime &b) { return a.pid < b.pid; });
    return table;
}

std::vector<ProcessUse> processUseOnCpus(const std::vector<ProcessUse> &uses, const std::vector<int> &cpus)
{
    std::vector<ProcessUse> on;
    for (const ProcessUse &use : uses)
        if (std::find(cpus.begin(), cpus.end(), use.lastCpu) != cpus.end())
            on.push_back(use);
    return on;
}

std::vector<ProcessUse> processUseBetween(const ProcessTable &before, const ProcessTable &after, long ticksPerSecond,
                                          int leftOutPid)
{
    std::vector<ProcessUse> used;
    if (ticksPerSecond <= 0)
        return used;
    auto earlier = before.begin();
    for (const ProcessTime &process : after) {
        if (process.pid == leftOutPid)
            continue;
        // Both tables ascend by pid, so a single forward pointer into before finds each pid's
        // earlier entry.
        while (earlier != before.end() && earlier->pid < process.pid)
            ++earlier;
        const bool same =
            earlier != before.end() && earlier->pid == process.pid && earlier->startTicks == process.startTicks;
        // With the same pid and start time, the difference is counted: 300 to 450 ticks at 100 per
        // second is 1.5 s. A new or reused pid counts all of its 450 ticks, 4.5 s.
        const std::int64_t ticks = process.cpuTicks - (same ? earlier->cpuTicks : 0);
        // Processes that used nothing, or whose count went down, are dropped.
        if (ticks <= 0)
            continue;
        used.push_back({process.pid, process.command, static_cast<double>(ticks) / static_cast<double>(ticksPerSecond),
                        process.lastCpu});
    }
    // stable_sort keeps ascending pid order among equal times.
    std::stable_sort(used.begin(), used.end(),
                     [](const ProcessUse &a, const ProcessUse &b) { return a.cpuSeconds > b.cpuSeconds; });
    return used;
}
