#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The kernel's files under /proc and /sys, read under a root that ends in
// a slash: "/" for the machine itself, a folder laid out like them in
// tests. A file that cannot be read gives nothing, never an error.
class SystemFiles {
public:
    // The lines of /proc/cpuinfo as key and value, in order, each trimmed;
    // a "processor" line starts the lines of that CPU.
    using CpuinfoLines = std::vector<std::pair<std::string, std::string>>;

    explicit SystemFiles(std::string root = "/") : root(std::move(root)) {}

    bool isTheMachine() const { return root == "/"; }
    std::string path(const std::string &relative) const { return root + relative; }

    // The first line, trimmed; none when it is empty.
    std::optional<std::string> firstLine(const std::string &relative) const;
    std::optional<std::vector<std::string>> lines(const std::string &relative) const;
    // The whole file as it is, for one record whose fields may hold a line
    // end (a command's name in /proc/[pid]/stat); none when it is empty.
    std::optional<std::string> wholeFile(const std::string &relative) const;
    std::optional<std::vector<std::string>> entries(const std::string &folder) const;

    CpuinfoLines cpuinfo() const;
    // The first value of the key, or that of the given CPU.
    static std::optional<std::string> cpuinfoValue(const CpuinfoLines &cpuinfo, const std::string &key);
    static std::optional<std::string> cpuinfoValue(const CpuinfoLines &cpuinfo, int cpu, const std::string &key);

private:
    std::string root;
};

// The text without blanks, tabs and line ends at either end.
std::string trimmed(const std::string &text);
