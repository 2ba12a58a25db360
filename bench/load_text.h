#pragma once

#include <array>
#include <cstdio>
#include <optional>
#include <string>

// A load average as the benchmarks print it: "0.52 0.31 0.12".
inline std::string loadText(const std::optional<std::array<double, 3>> &load)
{
    if (!load)
        return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", (*load)[0], (*load)[1], (*load)[2]);
    return text;
}
