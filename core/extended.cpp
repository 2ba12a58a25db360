/*
 * Gives the x87 build a bit view of an extended value and a ties-to-even rounding to integer. The
 * software build reads the same bits straight from the modelled fields.
 */
#include "core/extended.h"

#include <cmath>
#include <cstring>

#if SKOROSCHET_X87
ExtendedBits bitsOf(Extended value)
{
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &value, sizeof value);
    ExtendedBits bits{};
    // In memory the x87 value is little-endian: bytes 0-7 hold the significand, and bytes 8-9 hold
    // the sign bit above the 15-bit biased exponent.
    std::memcpy(&bits.significand, bytes, 8);
    std::uint16_t signAndExponent = 0;
    std::memcpy(&signAndExponent, bytes + 8, 2);
    bits.negative = (signAndExponent & 0x8000u) != 0;
    bits.biasedExponent = signAndExponent & 0x7FFFu;
    return bits;
}

std::int64_t roundHalfEven(Extended value)
{
    // nearbyintl follows the current mode, so compute ties-to-even explicitly.
    const Extended down = std::floor(value);
    const Extended fraction = value - down;  // exact: both share the exponent range
    std::int64_t result = static_cast<std::int64_t>(down);
    // Example: 2.5 gives down 2 and fraction 0.5, and 2 is even, so the result stays 2; -2.5 gives
    // down -3 and fraction 0.5, and -3 is odd, so the result is -2.
    if (fraction > 0.5L || (fraction == 0.5L && (result % 2 != 0)))
        ++result;
    return result;
}
#else
ExtendedBits bitsOf(Extended value)
{
    return {value.negative, static_cast<std::uint16_t>(value.exponent), value.significand};
}
#endif
