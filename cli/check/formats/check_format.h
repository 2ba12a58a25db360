#pragma once

#include <string>
#include <vector>

#include "cli/check/machine_look.h"
#include "cli/check/readiness.h"
#include "cli/output/document_format.h"

// What check answers: what the look saw, and what of it stands in the way.
struct CheckAnswer {
    MachineLook look;
    std::vector<Finding> findings;
};

// One way to write check's answer: text, Markdown, AsciiDoc or HTML for
// people, or JSON for scripts, described in the manual page.
using CheckFormat = DocumentFormat<CheckAnswer>;

// Every format of check, and one by its name, or none.
const std::vector<const CheckFormat *> &checkFormats();
const CheckFormat *checkFormatNamed(const std::string &name);
