#include "cli/stats/mann_whitney.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include <boost/math/distributions/normal.hpp>

#include "cli/stats/exact_u_distribution.h"

namespace {

// SciPy switches to the normal approximation when both samples pass this.
constexpr std::size_t LargestExactSide = 8;
// The exact distribution's cost grows with the square of the larger
// sample: 0.05 s at 2000 against 8, minutes at 100,000 (a report of many
// small runs). Past this the normal approximation is taken.
constexpr std::size_t LargestExactOtherSide = 2000;

struct Ranking {
    double u = 0;        // of the first sample
    double tieTerm = 0;  // the sum of t³ − t over groups of t equal values
    bool tied = false;
};

Ranking rank(const std::vector<double> &first, const std::vector<double> &second)
{
    std::vector<std::pair<double, bool>> values;  // value, from the first sample
    values.reserve(first.size() + second.size());
    for (double value : first)
        values.emplace_back(value, true);
    for (double value : second)
        values.emplace_back(value, false);
    std::sort(values.begin(), values.end());

    // Twice the rank sum, so that the average ranks of ties stay integers.
    std::int64_t doubledRankSum = 0;
    Ranking ranking;
    for (std::size_t from = 0; from < values.size();) {
        std::size_t to = from + 1;
        while (to < values.size() && values[to].first == values[from].first)
            ++to;
        const auto group = static_cast<std::int64_t>(to - from);
        const auto doubledRank = static_cast<std::int64_t>(from + 1 + to);  // ranks from+1 .. to
        for (std::size_t i = from; i < to; ++i)
            if (values[i].second)
                doubledRankSum += doubledRank;
        if (group > 1) {
            ranking.tied = true;
            const double t = static_cast<double>(group);
            ranking.tieTerm += t * t * t - t;
        }
        from = to;
    }
    const auto m = static_cast<std::int64_t>(first.size());
    ranking.u = static_cast<double>(doubledRankSum - m * (m + 1)) / 2;
    return ranking;
}

double exactPValue(double u, std::size_t m, std::size_t n)
{
    const double smaller = std::min(u, static_cast<double>(m * n) - u);
    return std::min(1.0, 2 * exactUCdf(m, n, static_cast<std::size_t>(smaller)));
}

// In SciPy's order of operations, so that the figures agree to the last bits
// the arithmetic allows.
double asymptoticPValue(double u, std::size_t m, std::size_t n, double tieTerm)
{
    const double product = static_cast<double>(m * n);
    const double mean = product / 2;
    const double count = static_cast<double>(m + n);
    const double deviation = std::sqrt(product / 12 * ((count + 1) - tieTerm / (count * (count - 1))));
    if (!(deviation > 0))
        return 1.0;  // every value the same
    // The upper tail of the larger U, less the half for continuity.
    const double z = (std::max(u, product - u) - mean - 0.5) / deviation;
    return std::min(1.0, 2 * boost::math::cdf(boost::math::complement(boost::math::normal(), z)));
}

}  // namespace

TestMethod mannWhitneyMethod(std::size_t m, std::size_t n, bool tied)
{
    if ((m > LargestExactSide && n > LargestExactSide) || std::max(m, n) > LargestExactOtherSide)
        return TestMethod::Asymptotic;
    return tied ? TestMethod::Asymptotic : TestMethod::Exact;
}

MannWhitneyResult mannWhitneyU(const std::vector<double> &first, const std::vector<double> &second)
{
    const Ranking ranking = rank(first, second);
    MannWhitneyResult result;
    result.u = ranking.u;
    result.method = mannWhitneyMethod(first.size(), second.size(), ranking.tied);
    result.pValue = result.method == TestMethod::Exact
                        ? exactPValue(ranking.u, first.size(), second.size())
                        : asymptoticPValue(ranking.u, first.size(), second.size(), ranking.tieTerm);
    return result;
}

double smallestPValue(std::size_t m, std::size_t n, TestMethod method)
{
    if (method == TestMethod::Exact)
        return exactPValue(0, m, n);
    const auto cube = [](double t) { return t * t * t - t; };
    return asymptoticPValue(0, m, n, cube(static_cast<double>(m)) + cube(static_cast<double>(n)));
}
