#include "cli/output/text_table.h"

#include <algorithm>

#include "cli/output/outside_text.h"
#include "cli/words/shown_width.h"

namespace {

std::string line(const std::vector<std::string> &cells, const std::vector<std::size_t> &widths,
                 const MarkupTable &table, const std::string &indent)
{
    std::string text = indent;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string padding(widths[i] - shownWidth(cells[i]), ' ');
        const bool last = i + 1 == cells.size();
        // No blanks at the end of a line.
        text += (i == 0 ? "" : "  ") + (table.figure(i) ? padding + cells[i] : cells[i] + (last ? "" : padding));
    }
    return text + "\n";
}

}  // namespace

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
    for (const auto &cells : lines)
        text += line(cells, widths, table, indent);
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
