#pragma once

#include <string>

#include "cli/words/words.h"

// The name every message, report and the help give the program.
inline constexpr char ProgramName[] = "skoroschet-cli";

// "skoroschet-cli: cannot write …"
inline std::string messageLine(const std::string &text)
{
    return std::string(ProgramName) + ": " + text;
}

// "skoroschet-cli: warning: …"
inline std::string warningLine(const std::string &text)
{
    return messageLine(filled(words("Messages", "warning: %1"), {text}));
}
