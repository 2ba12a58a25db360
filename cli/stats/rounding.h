#pragma once

#include <cmath>

// The value rounded to the given number of decimals, halves away from
// zero: the figures a report keeps of a measured quantity.
inline double roundedTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}
