/*
 * Compares two samples of positive values by the ratio of their geometric means, working on
 * natural logarithms throughout. summariseLogs gives each side's mean log and the variance of that
 * mean. geometricMeanRatio exponentiates the difference of the two mean logs to get the ratio.
 * When both sides have a spread, it builds a Welch t interval on the log scale and maps its bounds
 * back with exp.
 */
#include "cli/stats/geometric_mean_ratio.h"

#include <cmath>

#include <boost/math/distributions/students_t.hpp>

namespace {

struct LogSummary {
    double mean = 0;
    // The variance of the mean: the sample variance over the count.
    double meanVariance = 0;
    double count = 0;
};

LogSummary summariseLogs(const std::vector<double> &values)
{
    LogSummary summary;
    summary.count = static_cast<double>(values.size());
    for (double value : values)
        summary.mean += std::log(value);
    summary.mean /= summary.count;
    // With one value, meanVariance stays 0; the caller returns before it would be read.
    if (values.size() < 2)
        return summary;
    double squares = 0;
    for (double value : values)
        squares += (std::log(value) - summary.mean) * (std::log(value) - summary.mean);
    // The sample variance (over count − 1) divided again by the count. For the values 1 and e²,
    // the logs are 0 and 2, the mean is 1, the squares sum to 2, and 2 / 1 / 2 gives 1.
    summary.meanVariance = squares / (summary.count - 1) / summary.count;
    return summary;
}

}  // namespace

GeometricMeanRatio geometricMeanRatio(const std::vector<double> &base, const std::vector<double> &other,
                                      double confidence)
{
    const LogSummary logBase = summariseLogs(base);
    const LogSummary logOther = summariseLogs(other);
    const double difference = logOther.mean - logBase.mean;
    GeometricMeanRatio result;
    result.ratio = std::exp(difference);
    if (base.size() < 2 || other.size() < 2)
        return result;

    const double variance = logOther.meanVariance + logBase.meanVariance;
    // Both sides have no spread, so the degrees of freedom below would be 0 / 0.
    if (variance == 0) {
        result.interval = RatioInterval{result.ratio, result.ratio};
        return result;
    }
    // Welch–Satterthwaite: each side's squared mean variance is weighted by 1 over its count − 1.
    const double freedom = variance * variance /
                           (logOther.meanVariance * logOther.meanVariance / (logOther.count - 1) +
                            logBase.meanVariance * logBase.meanVariance / (logBase.count - 1));
    // The upper (1 − confidence) / 2 tail, for example 0.025 at 0.95.
    const double quantile =
        boost::math::quantile(boost::math::complement(boost::math::students_t(freedom), (1 - confidence) / 2));
    const double halfWidth = quantile * std::sqrt(variance);
    // The interval is symmetric in logs, so after exp it is wider above the ratio than below it.
    result.interval = RatioInterval{std::exp(difference - halfWidth), std::exp(difference + halfWidth)};
    return result;
}
