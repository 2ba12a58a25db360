#pragma once

#include <string>
#include <vector>

struct ComparisonResult;

// One way to write the result of compare: text or JSON.
class ComparisonFormat {
public:
    virtual ~ComparisonFormat() = default;

    // The name the format goes by: "json".
    virtual const char *name() const = 0;
    virtual std::string document(const ComparisonResult &result) const = 0;
};

// Every format of compare, and one by its name, or none.
const std::vector<const ComparisonFormat *> &comparisonFormats();
const ComparisonFormat *comparisonFormatNamed(const std::string &name);
