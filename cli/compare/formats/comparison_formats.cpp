#include "cli/compare/formats/comparison_format.h"

// Each format's file gives its one instance; a format is added here.
const ComparisonFormat &comparisonTextFormat();
const ComparisonFormat &comparisonJsonFormat();
const ComparisonFormat &comparisonHtmlFormat();

const std::vector<const ComparisonFormat *> &comparisonFormats()
{
    static const std::vector<const ComparisonFormat *> formats = {&comparisonTextFormat(), &comparisonJsonFormat(),
                                                                   &comparisonHtmlFormat()};
    return formats;
}

const ComparisonFormat *comparisonFormatNamed(const std::string &name)
{
    return formatNamed(comparisonFormats(), name);
}
