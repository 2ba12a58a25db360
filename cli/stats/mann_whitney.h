#pragma once

#include <cstddef>
#include <vector>

enum class TestMethod { Exact, Asymptotic };

// The method SciPy's mannwhitneyu(method="auto") takes: the exact null
// distribution when one sample has 8 values or fewer and no value occurs
// twice across both; otherwise the normal approximation. Unlike SciPy, also
// the normal approximation where the other sample has more than 2000
// values, for which the exact distribution would take minutes.
TestMethod mannWhitneyMethod(std::size_t m, std::size_t n, bool tied);

struct MannWhitneyResult {
    // U of the first sample: the pairs (first, second) where the first value
    // is the larger, a tie counting half; between 0 and m·n.
    double u = 0;
    // Two-sided.
    double pValue = 1;
    TestMethod method = TestMethod::Exact;
};

// The two-sided Mann–Whitney U test as SciPy 1.10's
// mannwhitneyu(first, second, alternative="two-sided", method="auto"): the
// exact p-value, or the normal approximation with the tie correction and the
// continuity correction of 1/2. Neither sample may be empty.
MannWhitneyResult mannWhitneyU(const std::vector<double> &first, const std::vector<double> &second);

// The smallest p-value the method can give for samples of m and n values,
// whatever the values: the samples wholly apart, and for the normal
// approximation each sample all one value, the tie correction narrowing it
// most.
double smallestPValue(std::size_t m, std::size_t n, TestMethod method);
