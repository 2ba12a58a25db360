#pragma once

#include <string>
#include <vector>

#include "cli/compare/compared_pair.h"
#include "cli/output/document_format.h"

// One way to write the result of compare: text, JSON, HTML, AsciiDoc or
// Markdown.
using ComparisonFormat = DocumentFormat<ComparisonResult>;

// Every format of compare, and one by its name, or none.
const std::vector<const ComparisonFormat *> &comparisonFormats();
const ComparisonFormat *comparisonFormatNamed(const std::string &name);
