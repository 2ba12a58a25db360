#pragma once

#include <string>
#include <vector>

#include "cli/output/markup_table.h"

// The table in columns two blanks apart, each as wide as its widest cell
// by the characters shown, figures to the right and words to the left;
// its caption on a line of its own, then the headings and the rows, each
// line after the indent. Each cell is shown as a terminal may be given it
// (terminalText).
std::string textTable(const MarkupTable &table, const std::string &indent);

// Columns of cells, each right-aligned to its widest, each line after the
// indent.
std::string alignedTable(const std::vector<std::vector<std::string>> &rows, const std::string &indent);
