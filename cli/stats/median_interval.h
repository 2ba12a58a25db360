#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

// The interval of a median that holds for any continuous distribution:
// from the k-th smallest to the k-th largest of n values, where the number
// of values below the true median is binomial (n, 1/2). It covers the
// median with the probability given, at least the confidence asked for.
struct MedianIntervalRanks {
    std::size_t lower = 0;  // from 1, in the values sorted
    std::size_t upper = 0;  // n + 1 - lower
    double coverage = 0;    // 1 − 2·P(B ≤ lower − 1)
};

// The widest k that still keeps the coverage at `confidence` or above; none
// where even the smallest and the largest value cannot (fewer than 6 values
// at 0.95). confidence is in (0, 1).
std::optional<MedianIntervalRanks> medianIntervalRanks(std::size_t n, double confidence);

// The fewest values for which an interval exists at `confidence`.
std::size_t fewestValuesForMedianInterval(double confidence);

// An interval of a median: two of the values themselves, of their own type
// (whole MHz figures of runs, or any figures), and the probability that
// they hold the median between them.
template <class Figure> struct MedianInterval {
    Figure low{};
    Figure high{};
    double coverage = 0;

    bool operator==(const MedianInterval &other) const
    {
        return low == other.low && high == other.high && coverage == other.coverage;
    }
    bool operator!=(const MedianInterval &other) const { return !(*this == other); }
};

// The interval of the values' median, or none with too few values.
template <class Figure>
std::optional<MedianInterval<Figure>> medianInterval(std::vector<Figure> values, double confidence)
{
    const auto ranks = medianIntervalRanks(values.size(), confidence);
    if (!ranks)
        return std::nullopt;
    std::sort(values.begin(), values.end());
    return MedianInterval<Figure>{values[ranks->lower - 1], values[ranks->upper - 1], ranks->coverage};
}
