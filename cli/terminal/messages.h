#pragma once

#include <string>

#include "cli/output/outside_text.h"
#include "cli/words/words.h"

// The name every message, report and the help give the program.
inline constexpr char ProgramName[] = "skoroschet-cli";

// "skoroschet-cli: cannot write …", on one line: a name in the text (a
// file's, a process's) shows its controls as escapes (terminalText).
inline std::string messageLine(const std::string &text)
{
    return std::string(ProgramName) + ": " + terminalText(text);
}

// "skoroschet-cli: warning: …"
inline std::string warningLine(const std::string &text)
{
    return messageLine(filled(words("Messages", "warning: %1"), {text}));
}
