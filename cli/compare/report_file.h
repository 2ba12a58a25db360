#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// The most compare reads of one report. A report of 1000 runs takes about
// 0.4 MB: this leaves room for a measurement on every CPU of a large
// machine (1000 runs on each of 80 CPUs), and none for a file that grows
// without end (/dev/zero) or is no report at all.
constexpr std::size_t LargestReportBytes = 32u << 20;

struct ReportFile {
    std::string text;
    // The device and inode it was read from.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> identity;
};

// The whole of a report file, by its name as bytes, or of standard input
// for "-"; no more than LargestReportBytes, of which no more than one byte
// past the limit is read. On a fault, none, and error says why ("too
// large: …", "cannot read: …").
std::optional<ReportFile> readReportFile(const std::string &name, bool standardInputClosed, std::string &error);
