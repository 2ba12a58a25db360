#pragma once

#include <cstddef>
#include <string>

// The text as valid UTF-8: bytes that are not part of a UTF-8 character
// (a host name or CPU model may hold any) become U+FFFD, so that a format
// that must be UTF-8 is not spoilt by one.
std::string validUtf8(const std::string &text);

// The length of the UTF-8 character that starts at the byte, with its code
// point; 0 where none starts there (a byte that is not UTF-8: a stray
// continuation, a sequence cut short, an overlong form or a surrogate).
std::size_t utf8CharacterAt(const unsigned char *bytes, std::size_t available, char32_t &codePoint);
