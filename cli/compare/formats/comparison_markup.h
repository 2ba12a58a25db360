#pragma once

#include <cstddef>
#include <string>

#include "cli/compare/compared_pair.h"
#include "cli/output/markup_document.h"

// What compare's documents for people hold, whatever they are written in.

// "BASE: host (base.json)", "OTHER: host (faster.json)", "OTHER 2"
std::string baseLabel(const ComparedSide &side);
std::string otherLabel(const ComparedSide &side);
std::string otherNumber(std::size_t number);

// Each OTHER's change against BASE with its interval, p and verdict, a
// row each, without a caption.
MarkupTable changesTable(const ComparisonResult &result);
// One OTHER against BASE: both sides, the ratio, the interval and the
// test, as name and value.
MarkupTable pairTable(const ComparedPair &pair);

// The whole result in a markup language: the change of each OTHER, then
// each pair with its verdict, figures and caveats.
MarkupDocument comparisonMarkup(const ComparisonResult &result);
