#pragma once

#include <string>
#include <vector>

// A table as every document for people holds it, whatever it is written
// in: text, Markdown, AsciiDoc or HTML. Cells are plain text; each
// language escapes them its own way.
struct MarkupTable {
    std::string caption;  // or none
    // A heading a column, or none: a table of name and value may go
    // without.
    std::vector<std::string> headings;
    // By column: figures, set to the right; a column past its end holds
    // words, set to the left.
    std::vector<bool> figures;
    std::vector<std::vector<std::string>> rows;
    // The first cell of a row names it, as in a table of name and value.
    bool namedRows = false;
    // By row: marked out, as a flagged run is; a row past its end is not.
    std::vector<bool> marked;

    // As many as the headings, or the first row's cells without them.
    std::size_t columns() const { return headings.empty() && !rows.empty() ? rows[0].size() : headings.size(); }
    bool figure(std::size_t column) const { return column < figures.size() && figures[column]; }
    bool markedRow(std::size_t row) const { return row < marked.size() && marked[row]; }
};
