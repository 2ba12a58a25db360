#pragma once

#include <cstddef>
#include <string>

// Texts that come from outside the program (a host or process name, a CPU
// model, a file name, a field of a report read) as each output shows them,
// so that none can steer a terminal, a renderer or a spreadsheet: a name
// of "\e]0;PWN\a" cannot set a terminal's title, "<b>" or "*x*" is not
// markup, and a right-to-left override at a host name's end cannot turn
// the figure after it round.

// For a terminal and plain text: a control character (C0, DEL, C1), a
// bidirectional control and a byte that is not UTF-8 shown as \xNN, a
// byte each (a C1 control and a bidirectional control by their UTF-8
// bytes), as command-line arguments are shown.
std::string terminalText(const std::string &text);

// The same, cut after so many characters (an escaped byte one), never
// inside one, and "... (N bytes)" after the cut.
std::string cutTerminalText(const std::string &text, std::size_t characters);

// The same, each run of characters without a blank that is longer than so
// many cut so: a value echoed in a sentence keeps the sentence readable.
std::string longWordsCut(const std::string &text, std::size_t characters);

// Markdown as CommonMark and GitHub read it: the terminal's escapes, line
// ends as blanks, and what would be read as markup (emphasis, code, links,
// HTML, entities, math, a heading's closing marks) escaped by a backslash.
// A bar is left to the table (barredCell).
std::string markdownText(const std::string &text);
// An item of a list: also a start that would begin a list or quote of its own.
std::string markdownItem(const std::string &text);

// AsciiDoc: the terminal's escapes and line ends as blanks; a text that
// holds anything AsciiDoc could read as markup (formatting marks,
// {attribute} references, macros, links, replacements such as "--") is
// passed through as pass:c[...], which only escapes <, > and &. A bar is
// left to the table (barredCell).
std::string asciidocText(const std::string &text);

// A field of CSV as RFC 4180 has it, quoted where it must be, with the
// terminal's escapes (so no line end or control inside). A text that a
// spreadsheet would take for a formula (=, +, - or @ first) and that is not
// a number gets a ' before it; a number is left as it is.
std::string csvField(const std::string &text);

// A label's value in the Prometheus text exposition: \\, \" and \n as the
// format escapes them, every other control and bidirectional control with
// the terminal's escapes.
std::string metricLabelValue(const std::string &text);

// A JSON document as Qt writes it, with DEL, the C1 controls and the
// bidirectional controls, which Qt leaves as they are, written as \uXXXX:
// the same strings to a program, and nothing a terminal acts on or a
// viewer turns round when the file is shown. They stand in strings only.
std::string jsonControlsEscaped(const std::string &json);

// A bidirectional formatting control: an embedding, override, isolate or
// mark (U+202A-U+202E, U+2066-U+2069, U+200E, U+200F, U+061C).
bool isBidiControl(char32_t codePoint);
