#pragma once

#include <string>
#include <vector>

#include "cli/report/formats/prometheus_metrics.h"
#include "cli/report/report.h"

// One series of runs in an exposition, with the labels that set it apart
// from the others there (e.g. {"cpu", "3"}); they come before the labels of
// each sample and must not share their names.
struct LabelledSeries {
    const Report &report;
    MetricLabels labels;
};

// The series in the Prometheus text exposition format 0.0.4, the one the
// node exporter's textfile collector reads: per metric a HELP and a TYPE
// line, then its samples of every series. No sample carries a timestamp,
// since the textfile collector refuses a file with one.
// The metrics are prometheusMetrics() unless others are given.
std::string prometheusExposition(const std::vector<LabelledSeries> &series);
std::string prometheusExposition(const std::vector<LabelledSeries> &series,
                                 const std::vector<PrometheusMetric> &metrics);
