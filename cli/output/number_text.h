#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Figures and lists as the text reports write them, with a point as the decimal separator
// whatever the locale.
std::string fixedText(double value, int decimals);        // "3.14"
std::string signedFixedText(double value, int decimals);  // "+3.14", "-0.50"
std::string significantText(double value, int digits);    // "0.0107", "25"
// A share as a percentage: 0.912 at 1 decimal is "91.2 %".
std::string percentText(double share, int decimals);

// The count words() takes for a figure, to choose the text's plural form:
// the figure, or beyond an int one of the same form (the same last two
// digits). A count is never below 0.
int wordsCount(std::int64_t figure);

// "warnings: none", or the heading and an indented line an item.
std::string headedList(const std::string &heading, const std::vector<std::string> &items);
