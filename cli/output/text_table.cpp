/*
 * Copies the headings and rows into one list of lines, escapes each cell for a terminal, and takes
 * each column's width as its widest escaped cell. It then splits the columns into parts by the
 * width this thread's innermost TablesFitTo sets, and writes every line once per part. TablesFitTo
 * saves the width it replaces and puts it back when destroyed, so nested ones undo in order.
 * alignedTable marks each column up to the widest row as a figure, which right-aligns it.
 */
#include "cli/output/text_table.h"

#include <algorithm>
#include <limits>

#include "cli/output/outside_text.h"
#include "cli/words/shown_width.h"

namespace {

// The largest size_t means no limit: without a TablesFitTo, every column fits and a table is one
// part.
thread_local std::size_t tablesWidth = std::numeric_limits<std::size_t>::max();

// The cells of the columns given, in that order.
std::string line(const std::vector<std::string> &cells, const std::vector<std::size_t> &widths,
                 const std::vector<std::size_t> &columns, const MarkupTable &table, const std::string &indent)
{
    std::string text = indent;
    for (std::size_t n = 0; n < columns.size(); ++n) {
        const std::size_t i = columns[n];
        // A row shorter than the widest gets empty cells, padded like any other.
        const std::string cell = i < cells.size() ? cells[i] : "";
        // Widths come from the same escaped cells, so no cell is wider than its column and this
        // never underflows.
        const std::string padding(widths[i] - shownWidth(cell), ' ');
        const bool last = n + 1 == columns.size();
        // No blanks at the end of a line.
        text += (n == 0 ? "" : "  ") + (table.figure(i) ? padding + cell : cell + (last ? "" : padding));
    }
    return text + "\n";
}

// The columns of each part: the first column, then as many of the others
// in their order as fit the width after the indent; a column too wide for
// any part has one of its own.
std::vector<std::vector<std::size_t>> parts(const std::vector<std::size_t> &widths, std::size_t indent)
{
    std::vector<std::vector<std::size_t>> parts;
    if (widths.empty())
        return parts;
    // Each part is led by the first column, so a reader can tell which row a split-off column
    // belongs to.
    parts.push_back({0});
    std::size_t used = indent + widths[0];
    for (std::size_t i = 1; i < widths.size(); ++i) {
        // A new part starts only once the current one holds a column besides the first, so a
        // column too wide for any line still goes in. With width 20, indent 2 and widths {5,6,6}:
        // used is 7, column 1 makes 15, column 2 would make 23, so the parts are {0,1} and {0,2}.
        if (used + 2 + widths[i] > tablesWidth && parts.back().size() > 1) {
            parts.push_back({0});
            used = indent + widths[0];
        }
        parts.back().push_back(i);
        used += 2 + widths[i];
    }
    return parts;
}

}  // namespace

TablesFitTo::TablesFitTo(std::size_t width) : previous(tablesWidth)
{
    tablesWidth = width;
}

TablesFitTo::~TablesFitTo()
{
    tablesWidth = previous;
}

std::string textTable(const MarkupTable &table, const std::string &indent)
{
    std::vector<std::vector<std::string>> lines;
    if (!table.headings.empty())
        lines.push_back(table.headings);
    lines.insert(lines.end(), table.rows.begin(), table.rows.end());
    for (auto &cells : lines)
        for (std::string &cell : cells)
            cell = terminalText(cell);
    std::vector<std::size_t> widths;
    for (const auto &cells : lines) {
        widths.resize(std::max(widths.size(), cells.size()));
        for (std::size_t i = 0; i < cells.size(); ++i)
            widths[i] = std::max(widths[i], shownWidth(cells[i]));
    }
    std::string text = table.caption.empty() ? "" : terminalText(table.caption) + "\n";
    for (const std::vector<std::size_t> &columns : parts(widths, shownWidth(indent)))
        for (const auto &cells : lines)
            text += line(cells, widths, columns, table, indent);
    return text;
}

std::string alignedTable(const std::vector<std::vector<std::string>> &rows, const std::string &indent)
{
    MarkupTable table;
    table.rows = rows;
    for (const auto &row : rows)
        table.figures.resize(std::max(table.figures.size(), row.size()), true);
    return textTable(table, indent);
}
