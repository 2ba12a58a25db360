#pragma once

#include <optional>
#include <vector>

struct RatioInterval {
    double low = 0;
    double high = 0;
};

struct GeometricMeanRatio {
    // The geometric mean of the other sample over that of the base.
    double ratio = 1;
    // None with fewer than 2 values on a side, where a spread is undefined.
    std::optional<RatioInterval> interval;
};

// The ratio with its interval at `confidence` (0.95 for 95 %) from Welch's
// t on the natural logarithms: the difference of the mean logs, the
// Welch–Satterthwaite degrees of freedom, exp of the bounds. With no spread
// on either side the interval is the ratio itself. Values must be positive;
// neither sample may be empty.
GeometricMeanRatio geometricMeanRatio(const std::vector<double> &base, const std::vector<double> &other,
                                      double confidence);
