#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/measurement/run_record.h"
#include "cli/report/report_fields.h"
#include "cli/report/warnings.h"

// A warning as a report holds it: its text in English and, where the
// report gives them, its code and the values its sentence is made of.
struct ReadWarning {
    std::string text;
    std::string code;  // none in a report of an earlier version
    WarningValues values;

    // In the reader's language where this program knows the code and its
    // values fit it; otherwise as the report says it.
    std::string shown() const;
};

// A JSON report as compare reads it. Every key it takes is checked for its
// type and range, and every run's figure against the score of its
// iterations, so that a file no measurement can give is refused with the
// key that is wrong. Every text is escaped (printableText): a report from
// elsewhere cannot write control characters to a terminal.
struct ReadReport {
    std::string name;  // the file's, printable, or "-" for standard input
    std::string host;
    // Each run's number, iterations, MHz figure and flags, its CPU and
    // CPU share, and where the report gives it, its CPU time, CPU-time
    // figure and that figure's flags.
    std::vector<RunRecord> runs;
    // Whether the runs have a CPU-time figure: reports of earlier versions
    // have none.
    bool hasCpuTimeFigure = false;
    // The CPUs of a measurement on each, in the order taken; empty for one
    // series.
    std::vector<int> eachCpu;
    // Measured on all CPUs at once ("mode": "all_cpus"); reports before
    // that mode have no mode. Its CPUs, and each run at once: its number,
    // the sum of its CPUs' counts and that sum's figure.
    bool allCpus = false;
    std::vector<int> atOnceCpus;
    std::vector<RunRecord> atOnceRuns;
    // Measured with --alone too: the runs of each CPU alone, in the order
    // taken, read as the runs are, each with the run at once it followed.
    // A part keeps its report's, so that a pair can tell.
    std::vector<RunRecord> aloneRuns;
    // Of one CPU's part of a report measured on each or on all at once,
    // named after the file and the CPU: that CPU and the file's own name.
    std::optional<int> cpu;
    std::string fileName;
    // Of the part of a report on all CPUs at once that holds its totals,
    // or one CPU's runs alone.
    bool atOnceTotal = false;
    bool alone = false;
    // The conditions by their keys, each as its kind in conditionTable()
    // has it: missing for null.
    std::map<std::string, FieldValue> conditions;
    std::vector<ReadWarning> warnings;
    bool interrupted = false;
    // The device and inode of the file it was read from, where known.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> file;
};

// Reads a report written by --format json. On a fault, returns none and
// says in one line what is wrong ("empty", "not JSON: …", "not a report:
// runs[2].mhz is …", "a report of format 2, this program reads format 1",
// "a report with no runs").
std::optional<ReadReport> readReport(const std::string &text, const std::string &name, std::string &error);
