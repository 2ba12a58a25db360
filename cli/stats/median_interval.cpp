#include "cli/stats/median_interval.h"

#include <boost/math/distributions/binomial.hpp>

namespace {

// P(B ≤ k) for B binomial (n, 1/2).
double belowOrAt(std::size_t n, std::size_t k)
{
    return boost::math::cdf(boost::math::binomial_distribution<double>(static_cast<double>(n), 0.5),
                            static_cast<double>(k));
}

}  // namespace

std::optional<MedianIntervalRanks> medianIntervalRanks(std::size_t n, double confidence)
{
    const double tail = (1 - confidence) / 2;
    if (n == 0 || belowOrAt(n, 0) > tail)
        return std::nullopt;
    // The largest k − 1 whose lower tail stays within the tail allowed; the
    // tail grows with k, so a bisection finds it.
    std::size_t within = 0, beyond = n / 2 + 1;
    while (beyond - within > 1) {
        const std::size_t middle = within + (beyond - within) / 2;
        (belowOrAt(n, middle) <= tail ? within : beyond) = middle;
    }
    MedianIntervalRanks ranks;
    ranks.lower = within + 1;
    ranks.upper = n - within;
    ranks.coverage = 1 - 2 * belowOrAt(n, within);
    return ranks;
}

std::size_t fewestValuesForMedianInterval(double confidence)
{
    std::size_t n = 1;
    while (!medianIntervalRanks(n, confidence))
        ++n;
    return n;
}
