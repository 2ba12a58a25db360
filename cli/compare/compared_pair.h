#pragma once

#include <list>
#include <memory>
#include <optional>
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

// Which figure compare compares: the one asked for, or by itself the
// CPU-time figure where runs lost CPU time.
enum class FigureChoice { Auto, Wall, CpuTime };

// Why the figure compared is the one it is.
enum class FigureReason {
    Asked,            // by --figure
    LostCpuTime,      // a run lost CPU time, which the CPU-time figure takes out
    NoLostCpuTime,    // no run lost CPU time: the headline figure
    NoCpuTimeFigure,  // a report has no CPU-time figure
};

// The runs a comparison takes from a report, of the figure: those its own
// flags leave, or all.
ComparedSide comparedSide(const ReadReport &report, bool allRuns, RunFigure figure = RunFigure::Wall);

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

// Every OTHER against BASE, whether they took every run, and the figure
// compared.
struct ComparisonResult {
    std::vector<ComparedPair> pairs;
    bool allRuns = false;
    RunFigure figure = RunFigure::Wall;
    FigureReason reason = FigureReason::NoLostCpuTime;
    // Of reports measured on each CPU: one a CPU, which the sides of their
    // pairs point into.
    std::shared_ptr<const std::list<ReadReport>> cpuParts;
};

// Every report after the first against the first, by the figure chosen.
// Reports measured on each CPU are compared CPU by CPU: BASE's runs on
// CPU K against OTHER's on CPU K, one pair a CPU both took. Reports on all
// CPUs at once are compared so too, after one pair of their totals (the
// runs' totals as the sample), which stands whatever CPUs each took, and
// then by their runs alone, CPU K alone against CPU K alone, where both
// took them.
// Reports of different modes are compared only where mixedModes allows:
// CPU by CPU, a report of one CPU against each CPU of the other, and
// totals never against a single CPU. Throws BadInput for reports that
// cannot be compared: every run flagged, a figure of 0, a CPU-time figure
// asked of a report without it, modes that differ unless allowed, or no
// pair at all. The result's sides point into the reports, which must
// outlive it.
ComparisonResult comparisonOf(const std::list<ReadReport> &reports, bool allRuns,
                              FigureChoice choice = FigureChoice::Auto, bool mixedModes = false);
