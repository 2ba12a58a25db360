/*
 * Reads kernel files under the root given to SystemFiles, and turns any file or folder that cannot
 * be opened into an empty optional rather than an error. Single records and first lines go through
 * readText, which uses open and read and can stop once a line end has been read; line lists use a
 * stream, and folder listings drop "." and "..". cpuinfo splits /proc/cpuinfo into trimmed key and
 * value pairs at the first colon, and the two cpuinfoValue overloads search that list, the second
 * only inside the block that a matching "processor" line opens.
 */
#include "cli/machine/system_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <fstream>

std::string trimmed(const std::string &text)
{
    // Only blanks, tabs and line ends are cut, so a carriage return stays; empty or all-blank text
    // gives an empty string. Example: "  cpu MHz\t" has first 2 and last 8, giving the 7
    // characters "cpu MHz".
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\n");
    return text.substr(first, last - first + 1);
}

namespace {

// With the file's own calls rather than a stream: a run reads a thousand
// of these at its start and end. Up to the first line end, or all of it.
std::optional<std::string> readText(const std::string &path, bool firstLineOnly)
{
    // O_CLOEXEC keeps the descriptor out of any program a child starts with exec.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    std::string text;
    char buffer[4096];
    // The line-end test comes before each read, so with firstLineOnly the loop stops after the
    // 4096-byte chunk that holds the first line end, and the text may carry more lines, which
    // firstLine cuts off. A failed read returns -1 and ends the loop like the end of the file,
    // keeping what was read so far.
    for (ssize_t got;
         !(firstLineOnly && text.find('\n') != std::string::npos) && (got = read(file, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(file);
    return text;
}

}  // namespace

std::optional<std::string> SystemFiles::wholeFile(const std::string &relative) const
{
    std::optional<std::string> text = readText(path(relative), false);
    // A file that opens but holds nothing counts as none, just like one that cannot be opened.
    if (!text || text->empty())
        return std::nullopt;
    return text;
}

std::optional<std::string> SystemFiles::firstLine(const std::string &relative) const
{
    const std::optional<std::string> text = readText(path(relative), true);
    if (!text)
        return std::nullopt;
    // With no line end, find gives npos and substr takes the whole text.
    std::string line = trimmed(text->substr(0, text->find('\n')));
    if (line.empty())
        return std::nullopt;
    return line;
}

std::optional<std::vector<std::string>> SystemFiles::lines(const std::string &relative) const
{
    // An empty file gives an empty list rather than none, and the lines are kept untrimmed.
    std::ifstream file(path(relative));
    if (!file)
        return std::nullopt;
    std::vector<std::string> all;
    for (std::string line; std::getline(file, line);)
        all.push_back(line);
    return all;
}

std::optional<std::vector<std::string>> SystemFiles::entries(const std::string &folder) const
{
    DIR *dir = opendir(path(folder).c_str());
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

SystemFiles::CpuinfoLines SystemFiles::cpuinfo() const
{
    CpuinfoLines parsed;
    for (const std::string &line : lines("proc/cpuinfo").value_or(std::vector<std::string>())) {
        const auto colon = line.find(':');
        // Lines without a colon, such as the blank lines between CPU blocks, are skipped. Example:
        // "cpu MHz\t\t: 2400.000" becomes ("cpu MHz", "2400.000").
        if (colon == std::string::npos)
            continue;
        std::string key = trimmed(line.substr(0, colon));
        if (!key.empty())
            parsed.emplace_back(std::move(key), trimmed(line.substr(colon + 1)));
    }
    return parsed;
}

std::optional<std::string> SystemFiles::cpuinfoValue(const CpuinfoLines &cpuinfo, const std::string &key)
{
    // Only the first line with the key counts: if its value is empty, the result is none even when
    // a later line has a value.
    for (const auto &[name, value] : cpuinfo)
        if (name == key)
            return value.empty() ? std::nullopt : std::optional<std::string>(value);
    return std::nullopt;
}

std::optional<std::string> SystemFiles::cpuinfoValue(const CpuinfoLines &cpuinfo, int cpu, const std::string &key)
{
    const std::string number = std::to_string(cpu);
    bool inCpu = false;
    for (const auto &[name, value] : cpuinfo) {
        // Each "processor" line sets or clears inCpu, so only the lines between that CPU's
        // "processor" line and the next one are searched; key lines before any "processor" line
        // never match.
        if (name == "processor")
            inCpu = value == number;
        else if (inCpu && name == key)
            return value.empty() ? std::nullopt : std::optional<std::string>(value);
    }
    return std::nullopt;
}
