#pragma once

#include <cstdint>
#include <string>

#include "cli/compare/compared_pair.h"

// A comparison in words, as the formats for people give it, in the
// reader's language.
// "faster", "too few runs to decide"
std::string shownVerdict(Verdict verdict);
// "5 runs (1 flagged left out)"
std::string runsText(const ComparedSide &side);
// "750 equivalent MHz"
std::string mhzText(std::int64_t mhz);
// "faster", "too few runs to decide with 3 and 3 runs: 4 and 4 runs are needed"
std::string verdictText(const Comparison &comparison);
// "95 % interval 102.91 % to 103.34 %"
std::string intervalText(const Comparison &comparison);
// "the CPU-time figure, per second of the counting thread's CPU time (the
// runs lost CPU time, which it takes out)": which figure was compared and
// why.
std::string figureText(const ComparisonResult &result);
// "Mann-Whitney U = 25, p = 0.00794 (exact)"
std::string testText(const Comparison &comparison);
