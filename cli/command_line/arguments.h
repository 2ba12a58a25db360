#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

// Command-line arguments as the parser reads them: UTF-8, with each byte
// that is not part of a UTF-8 character kept as a lone surrogate
// (U+DC80 to U+DCFF), so that nothing is lost on the way back to bytes.
QString argumentFromBytes(const std::string &bytes);
QStringList argumentsFromBytes(const std::vector<std::string> &arguments);
std::string bytesFromArgument(const QString &argument);

// An argument as a report gives it: bytes that are not UTF-8, control
// characters and bidirectional controls shown as \xNN (terminalText).
std::string printableArgument(const QString &argument);

// Any text from outside (a report's host, a warning) as the program writes
// it: bytes that are not UTF-8, control characters and bidirectional
// controls shown as \xNN, so that no text can move the cursor, set a
// terminal's title, forge a line or turn round what follows it.
std::string printableText(const std::string &bytes);

// An argument as an error message echoes it: cut to a readable length
// (ShownArgumentCharacters), never inside a character, and escaped as
// printableArgument.
inline constexpr std::size_t ShownArgumentCharacters = 40;
std::string shownArgument(const QString &argument);
