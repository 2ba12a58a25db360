#pragma once

#include <string>
#include <vector>

class Subcommand;

// Each shell's completion script for the program's commands: their words,
// their options, and what each value takes (completion in OptionSpec).
// The scripts ask "skoroschet-cli completion --cpus" for the CPUs.
std::string bashCompletion(const std::vector<const Subcommand *> &commands);
std::string zshCompletion(const std::vector<const Subcommand *> &commands);
std::string fishCompletion(const std::vector<const Subcommand *> &commands);

// The shells the scripts are for, "bash|zsh|fish".
const char *completionShells();
