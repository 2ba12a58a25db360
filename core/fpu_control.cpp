/*
 * Reads and writes the x87 control word, and forces its precision field to 64 bits and its
 * rounding field to nearest. The exception masks and all other bits are kept as found. Without an
 * x87 unit the calls do nothing and report no change.
 */
#include "core/fpu_control.h"

namespace {
constexpr std::uint16_t PrecisionMask = 0x0300;
constexpr std::uint16_t Precision64 = 0x0300;
constexpr std::uint16_t RoundingMask = 0x0C00;
constexpr std::uint16_t RoundToNearest = 0x0000;
}

#if defined(__x86_64__) || defined(__i386__)
std::uint16_t x87ControlWord()
{
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

void setX87ControlWord(std::uint16_t word)
{
    asm volatile("fldcw %0" : : "m"(word));
}

bool ensureExtendedPrecisionRoundToNearest()
{
    const std::uint16_t current = x87ControlWord();
    // Clears bits 8-11, then sets precision to 0b11 (64-bit) and rounding to 0b00 (nearest).
    const std::uint16_t wanted =
        static_cast<std::uint16_t>((current & ~(PrecisionMask | RoundingMask)) | Precision64 | RoundToNearest);
    // A control word that is already right is not reloaded.
    if (wanted == current)
        return false;
    setX87ControlWord(wanted);
    return true;
}
#else
// Without an x87 unit the software model does the extended arithmetic and
// there is no control word to check.
std::uint16_t x87ControlWord()
{
    return 0;
}

void setX87ControlWord(std::uint16_t) {}

bool ensureExtendedPrecisionRoundToNearest()
{
    return false;
}
#endif
