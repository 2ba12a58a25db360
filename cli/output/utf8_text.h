#pragma once

#include <string>

// The text as valid UTF-8: bytes that are not part of a UTF-8 character
// (a host name or CPU model may hold any) become U+FFFD, so that a format
// that must be UTF-8 is not spoilt by one.
std::string validUtf8(const std::string &text);
