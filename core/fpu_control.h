#pragma once

#include <cstdint>

// The x87 control word: exception masks in bits 0-5, precision control in
// bits 8-9, rounding control in bits 10-11.
std::uint16_t x87ControlWord();
void setX87ControlWord(std::uint16_t word);

// Makes sure extended operations use the full 64-bit significand and round to
// nearest, ties to even. The exception masks are left as the platform set
// them: the GUI toolkit's own floating-point code relies on masked exceptions.
// Returns true when the control word had to be changed.
bool ensureExtendedPrecisionRoundToNearest();
