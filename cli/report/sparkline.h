#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cli/measurement/run_record.h"

// The characters a report for people may draw with.
enum class CharacterSet { Ascii, Utf8 };

// The runs' figures in order, a character each from the lowest figure to
// the highest ("▁▂▃▄▅▆▇█", or "_.-=+*#@" in ASCII), and a line under it
// with a mark under each flagged run. With more runs than the width, each
// character stands for as many consecutive runs as it takes to fit: their
// median, marked when any of them is flagged.
struct Sparkline {
    std::string bars;
    std::string marks;  // blanks and '^', or empty when no run is flagged
    std::size_t runsPerCharacter = 1;
};

constexpr std::size_t SparklineWidth = 60;
constexpr std::size_t MinimumSparklineWidth = 20;

Sparkline sparklineOf(const std::vector<RunRecord> &runs, CharacterSet characters, std::size_t width = SparklineWidth);

// The lines the text and Markdown reports give: "runs in order: ▁█▃" and
// the marks under it, each within DefaultTextWidth; none without runs.
std::vector<std::string> sparklineLines(const std::vector<RunRecord> &runs, CharacterSet characters);
