#pragma once

#include <string>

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
    return messageLine("warning: " + text);
}
