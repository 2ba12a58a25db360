#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>

#include "cli/measurement/run_record.h"

// A JSON report as compare reads it: every key it takes is checked against
// the rules of the report's schema, so a file that is not a report is
// refused with the key that is wrong.
struct ReadReport {
    std::string name;  // the file's, or "-" for standard input
    std::string host;
    // Each run's number, MHz figure and flags.
    std::vector<RunRecord> runs;
    // The conditions as text ("x87", "KVM", "true", "null"), by key.
    std::map<std::string, std::string> conditions;
    std::vector<std::string> warnings;
    bool interrupted = false;
};

// Reads a report written by --format json. On a fault, returns none and
// says in one line what is wrong ("not JSON: …", "not a report: …", "a
// report of format 2, this program reads format 1", "a report with no
// runs").
std::optional<ReadReport> readReport(const QByteArray &text, const std::string &name, std::string &error);
