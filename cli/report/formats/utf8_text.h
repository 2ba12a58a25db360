#pragma once

#include <string>

// The text as valid UTF-8: bytes that are not part of a UTF-8 character
// (a host name or CPU model may hold any) become U+FFFD, so that a format
// that must be UTF-8 is not spoilt by one.
std::string validUtf8(const std::string &text);

// The characters a line of UTF-8 text takes on a terminal: its code points,
// so that a label in Cyrillic pads to a column as one in Latin letters does.
std::size_t shownLength(const std::string &text);
