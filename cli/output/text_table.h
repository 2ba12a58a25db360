#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cli/output/markup_table.h"

// The table in columns two blanks apart, each as wide as its widest cell
// by the characters shown, figures to the right and words to the left;
// its caption on a line of its own, then the headings and the rows, each
// line after the indent. Each cell is shown as a terminal may be given it
// (terminalText).
// A table wider than the width TablesFitTo gives is split into parts of
// the columns that fit, one under the other, each led by the first column,
// so that no line of it has to be folded.
std::string textTable(const MarkupTable &table, const std::string &indent);

// While it lives, the tables of textTable() on this thread fit the width
// in characters shown (a terminal's); without one, a table is one part.
class TablesFitTo {
public:
    explicit TablesFitTo(std::size_t width);
    ~TablesFitTo();
    TablesFitTo(const TablesFitTo &) = delete;
    TablesFitTo &operator=(const TablesFitTo &) = delete;

private:
    std::size_t previous;
};

// Columns of cells, each right-aligned to its widest, each line after the
// indent.
std::string alignedTable(const std::vector<std::vector<std::string>> &rows, const std::string &indent);
