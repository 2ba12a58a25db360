#include "cli/output/text_table.h"

#include <algorithm>

#include "cli/words/shown_width.h"

std::string alignedTable(const std::vector<std::vector<std::string>> &rows, const std::string &indent)
{
    std::vector<std::size_t> widths;
    for (const auto &row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths.resize(std::max(widths.size(), row.size()));
            widths[i] = std::max(widths[i], shownWidth(row[i]));
        }
    std::string text;
    for (const auto &row : rows) {
        std::string line = indent;
        for (std::size_t i = 0; i < row.size(); ++i)
            line += (i == 0 ? "" : "  ") + std::string(widths[i] - shownWidth(row[i]), ' ') + row[i];
        text += line + "\n";
    }
    return text;
}
