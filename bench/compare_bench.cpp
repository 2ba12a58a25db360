// The cost of comparing two sets of runs (the statistics alone, no files):
// 1000 runs against 1000, which takes the normal approximation, and 8
// against 1000 without ties, the largest the exact distribution is computed
// for, with U near its middle, where that costs most. Each round times one
// comparison of each kind and, beside them, one sort of the 2000 figures as
// the yardstick of this machine at this moment; the medians are printed with
// their ratio to the sort's.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "cli/stats/run_comparison.h"

namespace {

constexpr int Rounds = 15;

std::vector<double> runsAround(std::mt19937_64 &random, std::size_t count, double mhz)
{
    std::normal_distribution<double> spread(mhz, mhz / 100);
    std::vector<double> runs(count);
    for (double &run : runs)
        run = std::round(spread(random));
    return runs;
}

// Different figures on both sides, interleaved, so that U lands mid-way.
std::pair<std::vector<double>, std::vector<double>> interleaved(std::size_t few, std::size_t many)
{
    std::vector<double> base, other;
    const std::size_t step = (few + many) / few;
    for (std::size_t i = 0; i < few + many; ++i)
        (i % step == step / 2 && base.size() < few ? base : other).push_back(1500.0 + static_cast<double>(i));
    return {base, other};
}

template <typename Work>
double secondsFor(Work &&work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

volatile double sink;

} // namespace

int main()
{
    std::mt19937_64 random(20240917);
    const std::vector<double> base = runsAround(random, 1000, 2400);
    const std::vector<double> other = runsAround(random, 1000, 2405);
    const std::pair<std::vector<double>, std::vector<double>> few = interleaved(8, 1000);
    std::vector<double> both = base;
    both.insert(both.end(), other.begin(), other.end());

    std::vector<double> large, exact, sorting;
    Comparison lastLarge, lastExact;
    for (int round = 0; round < Rounds; ++round) {
        large.push_back(secondsFor([&] { lastLarge = compareRuns(base, other); }));
        exact.push_back(secondsFor([&] { lastExact = compareRuns(few.first, few.second); }));
        sorting.push_back(secondsFor([&] {
            std::vector<double> copy = both;
            std::sort(copy.begin(), copy.end());
            sink = copy.front();
        }));
    }

    const double yardstick = median(sorting);
    std::printf("%-44s %12s %10s\n", "median of 15", "ms", "× sort");
    std::printf("%-44s %12.3f %10.1f\n", "sort of the 2000 figures", 1e3 * yardstick, 1.0);
    std::printf("%-44s %12.3f %10.1f   (%s, U %.1f of %zu)\n", "1000 against 1000", 1e3 * median(large),
                median(large) / yardstick, lastLarge.method == TestMethod::Exact ? "exact" : "asymptotic",
                lastLarge.u, lastLarge.runs.base * lastLarge.runs.other);
    std::printf("%-44s %12.3f %10.1f   (%s, U %.1f of %zu)\n", "8 against 1000, no ties, U near the middle",
                1e3 * median(exact), median(exact) / yardstick,
                lastExact.method == TestMethod::Exact ? "exact" : "asymptotic", lastExact.u,
                lastExact.runs.base * lastExact.runs.other);
    return 0;
}
