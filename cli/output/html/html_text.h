#pragma once

#include <string>
#include <vector>

#include "cli/output/markup_table.h"

// Text from the machine or the command line as HTML and SVG take it: valid
// UTF-8, with & < > " ' as character references, so that a host name of
// "<script>" reads as those characters in an element and in an attribute
// alike; a byte that is not UTF-8, a control other than tab and line feed,
// a noncharacter and a bidirectional control as U+FFFD, which a strict
// parser takes and which turns no text round.
std::string escapedHtml(const std::string &text);

// <tag class="...">escaped text</tag>; the class is left out when empty.
std::string element(const char *tag, const std::string &text, const char *cssClass = "");

// The table, its cells escaped here: figures in cells of class "num", a
// row's name in a heading cell of its own, a marked row of class
// "flagged"; of the class given, or "named" for a table of name and value
// by default.
std::string htmlTable(const MarkupTable &table, const std::string &cssClass = "");

// A list of items, or the words for none.
std::string itemList(const std::vector<std::string> &items, const std::string &none);
