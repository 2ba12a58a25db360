#pragma once

#include <string>

// A line of /proc/[pid]/stat as the kernel writes it, with the given
// command, user and system ticks, start after boot and last CPU.
inline std::string processStatLine(int pid, const std::string &command, long utime, long stime, long start = 100,
                                   int cpu = 0)
{
    std::string line = std::to_string(pid) + " (" + command + ") R 1 1 1 0 -1 4194560 100 0 0 0 " +
                       std::to_string(utime) + " " + std::to_string(stime) + " 0 0 20 0 1 0 " + std::to_string(start) +
                       " 1000000 100 18446744073709551615 1 1 0 0 0 0 0 0 0 0 0 0 17 " + std::to_string(cpu) +
                       " 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
    return line;
}
