#pragma once

#include <string>

// Figures as the reports write them, with a point as the decimal separator
// whatever the locale.
std::string fixedText(double value, int decimals);        // "3.14"
std::string signedFixedText(double value, int decimals);  // "+3.14", "-0.50"
std::string significantText(double value, int digits);    // "0.0107", "25"
// A share as a percentage: 0.912 at 1 decimal is "91.2 %".
std::string percentText(double share, int decimals);
