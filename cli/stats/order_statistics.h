#pragma once

#include <vector>

// The middle of the values: the middle one, or the mean of the two middle
// ones. The values must not be empty.
double median(std::vector<double> values);

// The median of the distances of the values from the centre. The values
// must not be empty.
double medianAbsoluteDeviation(const std::vector<double> &values, double centre);

// The p-quantile (p in [0, 1]) between the order statistics, as numpy's
// quantile gives it by default: at rank (n − 1)·p, interpolated linearly.
// The values must not be empty.
double quantile(std::vector<double> values, double p);
