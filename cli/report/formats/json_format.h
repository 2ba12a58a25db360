#pragma once

#include <QByteArray>

#include "cli/report/report.h"

// The version of the JSON report's layout. Keys may be added; one is never
// given another meaning. This changes only if one must.
constexpr int JsonReportFormat = 1;

// The one JSON document of a measurement.
QByteArray jsonReport(const Report &report);
