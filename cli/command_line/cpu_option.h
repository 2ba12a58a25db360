#pragma once

#include <optional>
#include <vector>

#include "cli/command_line/option_spec.h"

class CommandLine;

// --cpu K, one of the CPUs this process may use, as every command takes it.
OptionSpec cpuOptionSpec(const QString &description, const std::vector<int> &allowedCpus);

// The CPU given, or none. Throws BadInput for one the process may not use.
std::optional<int> readCpuOption(const CommandLine &command, const std::vector<int> &allowedCpus);

// "0-3,6": the CPUs as ranges.
QString cpuRanges(const std::vector<int> &cpus);
