#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cli/report/report.h"

// Label names and values of a sample, in the order written.
using MetricLabels = std::vector<std::pair<std::string, std::string>>;

// One sample of a metric: the labels of its own and its value.
struct MetricSample {
    MetricLabels labels;
    double value = 0;
};

// A metric of one series of runs, named after Prometheus's conventions:
// base units (seconds, a ratio rather than percent), "_info" for what
// describes the machine, "_timestamp_seconds" for Unix time. The figure
// stays in MHz only where the name says "equivalent_mhz": that unit is the
// program's own.
struct PrometheusMetric {
    const char *name;
    const char *help;
    // The samples of one series; a figure the report lacks gives no sample,
    // since Prometheus has no null.
    std::vector<MetricSample> (*samples)(const Report &report);
};

// Every metric in the order written. All are gauges: each measurement
// replaces the figures of the one before.
const std::vector<PrometheusMetric> &prometheusMetrics();

// The whole processor's figures of a measurement on all CPUs at once.
const std::vector<PrometheusMetric> &atOnceMetrics();

// Of each CPU that also counted alone between the runs at once (--alone).
const std::vector<PrometheusMetric> &aloneMetrics();
