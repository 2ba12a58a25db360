#pragma once

#include <string>
#include <vector>

// Text from the machine or the command line as HTML and SVG take it: valid
// UTF-8, with & < > " ' as character references, so that a host name of
// "<script>" reads as those characters in an element and in an attribute
// alike.
std::string escapedHtml(const std::string &text);

// <tag class="...">escaped text</tag>; the class is left out when empty.
std::string element(const char *tag, const std::string &text, const char *cssClass = "");

// A table: a heading a column, a row of cells each; the columns that hold
// numbers are set to the right. Cells are text, escaped here.
struct HtmlTable {
    std::vector<std::string> headings;
    std::vector<bool> numeric;  // by column; a column past its end holds words
    std::vector<std::vector<std::string>> rows;
    std::string caption;
    std::string cssClass;  // of the table, or none
    // By row: a class for the row ("flagged"), or none.
    std::vector<std::string> rowClasses;
};
std::string htmlTable(const HtmlTable &table);

// Name and value, a row each.
std::string namedValuesTable(const std::string &caption,
                             const std::vector<std::pair<std::string, std::string>> &rows);

// A list of items, or the words for none.
std::string itemList(const std::vector<std::string> &items, const std::string &none);
