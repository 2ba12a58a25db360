/*
 * Gathers compare's output formats into one list, built once on the first call. Text, JSON and
 * HTML come from their own files' accessors. AsciiDoc and Markdown are two instances of one markup
 * format over comparisonMarkup that differ only by their language. Lookup by name searches that
 * same list.
 */
#include "cli/compare/formats/comparison_format.h"
#include "cli/compare/formats/comparison_markup.h"

// Each format's file gives its one instance; a format is added here.
const ComparisonFormat &comparisonTextFormat();
const ComparisonFormat &comparisonJsonFormat();
const ComparisonFormat &comparisonHtmlFormat();

const std::vector<const ComparisonFormat *> &comparisonFormats()
{
    // Function-local statics are built on the first call and live until the program ends, so the
    // pointers handed out stay valid.
    static const MarkupFormat<ComparisonResult, comparisonMarkup> asciidoc(asciidocLanguage()),
        markdown(markdownLanguage());
    static const std::vector<const ComparisonFormat *> formats = {&comparisonTextFormat(), &comparisonJsonFormat(),
                                                                  &comparisonHtmlFormat(), &asciidoc, &markdown};
    return formats;
}

const ComparisonFormat *comparisonFormatNamed(const std::string &name)
{
    return formatNamed(comparisonFormats(), name);
}
