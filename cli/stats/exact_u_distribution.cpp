#include "cli/stats/exact_u_distribution.h"

#include <algorithm>
#include <vector>

double exactUCdf(std::size_t m, std::size_t n, std::size_t k)
{
    const std::size_t small = std::min(m, n);
    const std::size_t large = std::max(m, n);
    if (k >= small * large)
        return 1.0;

    // The counting recurrence over the largest of all values: it is one of
    // the small sample's with chance j / (j + seen), and then beats every
    // one of the `seen` others. Kept as probabilities rather than counts,
    // which pass 2^64 at 8 against 1000: every step only adds positive
    // terms, so nothing overflows or cancels.
    // probability[j][u] = P(U = u) for j values against `seen`.
    std::vector<std::vector<double>> probability(small + 1, std::vector<double>(k + 1, 0.0));
    for (std::vector<double> &row : probability)
        row[0] = 1.0;
    for (std::size_t seen = 1; seen <= large; ++seen) {
        for (std::size_t j = 1; j <= small; ++j) {
            const double total = static_cast<double>(j + seen);
            const double stays = static_cast<double>(seen) / total;
            const double shifts = static_cast<double>(j) / total;
            std::vector<double> &row = probability[j];
            const std::vector<double> &fewer = probability[j - 1];  // already for `seen`
            const std::size_t top = std::min(k, j * seen);
            for (std::size_t u = 0; u < std::min(seen, top + 1); ++u)
                row[u] *= stays;
            for (std::size_t u = seen; u <= top; ++u)
                row[u] = stays * row[u] + shifts * fewer[u - seen];
        }
    }
    double cdf = 0;
    for (double mass : probability[small])
        cdf += mass;
    return std::min(cdf, 1.0);
}
