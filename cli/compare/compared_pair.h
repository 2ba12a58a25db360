#pragma once

#include <list>
#include <string>
#include <vector>

#include "cli/compare/report_reader.h"
#include "cli/stats/run_comparison.h"

// One side of a comparison: the runs of a report that take part.
struct ComparedSide {
    const ReadReport *report = nullptr;
    std::vector<double> mhz;
    std::size_t leftOut = 0;  // flagged runs, left out unless every run is asked for
    std::int64_t medianMhz = 0;
};

// The runs a comparison takes from a report: those not flagged, or all.
ComparedSide comparedSide(const ReadReport &report, bool allRuns);

// OTHER against BASE.
struct ComparedPair {
    ComparedSide base;
    ComparedSide other;
    Comparison comparison;
};

ComparedPair comparedPair(const ComparedSide &base, const ComparedSide &other);

// The caveats of a pair: conditions that differ between the two and change
// the figure, and what either report warned of, in the reader's language
// (in English for scripts, under WordsInEnglish). What a report warned of
// is quoted as the report holds it.
std::vector<std::string> caveatsOf(const ComparedPair &pair);

// Every OTHER against BASE, and whether they took every run.
struct ComparisonResult {
    std::vector<ComparedPair> pairs;
    bool allRuns = false;
};

// Every report after the first against the first. Throws BadInput for a
// report whose runs cannot be compared: every one flagged, or a figure of 0.
// The result's sides point into the reports, which must outlive it.
ComparisonResult comparisonOf(const std::list<ReadReport> &reports, bool allRuns);
