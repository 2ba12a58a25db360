#pragma once

#include <string>
#include <vector>

// Columns of blank-separated cells, each right-aligned to its widest, each
// line after the indent.
std::string alignedTable(const std::vector<std::vector<std::string>> &rows, const std::string &indent);
