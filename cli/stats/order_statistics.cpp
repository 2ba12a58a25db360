/*
 * Order statistics on copies of the values. median selects with nth_element rather than sorting,
 * medianAbsoluteDeviation reuses median on the distances from the centre, and quantile sorts and
 * interpolates linearly.
 */
#include "cli/stats/order_statistics.h"

#include <algorithm>
#include <cmath>

double median(std::vector<double> values)
{
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
    if (values.size() % 2 == 1)
        return values[middle];
    const double above = values[middle];
    // nth_element leaves every element before the middle no greater than it, so the lower middle
    // one is their largest. For {4, 1, 3, 2}: above is 3, below is 2, giving 2.5.
    const double below = *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle));
    return (below + above) / 2;
}

double medianAbsoluteDeviation(const std::vector<double> &values, double centre)
{
    std::vector<double> distances;
    distances.reserve(values.size());
    for (double value : values)
        distances.push_back(std::fabs(value - centre));
    return median(std::move(distances));
}

double quantile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    // For 5 values at p 0.3 the rank is 1.2: value 1 plus a fifth of the way to value 2.
    const double rank = static_cast<double>(values.size() - 1) * p;
    const std::size_t below = static_cast<std::size_t>(std::floor(rank));
    // At p = 1 the rank is n − 1, which has no next value.
    if (below + 1 >= values.size())
        return values.back();
    return values[below] + (rank - static_cast<double>(below)) * (values[below + 1] - values[below]);
}
