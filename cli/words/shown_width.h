#pragma once

#include <string>

// The columns a UTF-8 text takes on a terminal: one a character, as the
// program's words are Latin and Cyrillic, none of them wide.
std::size_t shownWidth(const std::string &text);

// The text's first characters that fill no more than the width, never cut
// inside a character.
std::string cutToWidth(const std::string &text, std::size_t width);
