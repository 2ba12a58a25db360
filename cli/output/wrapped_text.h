#pragma once

#include <cstddef>
#include <string>

// The width the texts for people are wrapped to where no terminal gives
// its own: a file, a pipe.
inline constexpr std::size_t DefaultTextWidth = 80;

// The text with each line wider than the width, in characters shown,
// broken at blanks into lines that fit. A continuation line is indented
// two more than its line, or, for a line that is indented and has a gap
// of two blanks or more (an option of the help and its description), as
// far as the text after the gap. A word wider than the width stays whole,
// a word of no letter or digit ("%", a dash) stays with the one before, and
// so does a short bracketed group ("(compare --help)"), whole.
std::string wrappedText(const std::string &text, std::size_t width);
