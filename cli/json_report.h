#pragma once

#include <string>
#include <vector>

#include <QByteArray>

#include "cli/conditions.h"
#include "cli/run_record.h"
#include "cli/statistics.h"

// The one JSON document of a measurement. Scripts read its keys: they stay
// as they are.
QByteArray jsonReport(const std::string &version, const std::vector<RunRecord> &runs, const RunStatistics &statistics,
                      const Conditions &conditions, const std::vector<std::string> &warnings);
