/*
 * Lists every format of check's answer, built once on first call, and finds one by name in that
 * list.
 */
#include "cli/check/formats/check_format.h"
#include "cli/check/formats/check_markup.h"

// Each format's file gives its one instance; a format is added here.
const CheckFormat &checkTextFormat();
const CheckFormat &checkJsonFormat();
const CheckFormat &checkHtmlFormat();

const std::vector<const CheckFormat *> &checkFormats()
{
    // Markdown and AsciiDoc share checkMarkup and differ only in markup language; as
    // function-local statics they outlive every pointer kept in the list.
    static const MarkupFormat<CheckAnswer, checkMarkup> markdown(markdownLanguage()), asciidoc(asciidocLanguage());
    static const std::vector<const CheckFormat *> formats = {&checkTextFormat(), &checkJsonFormat(), &markdown,
                                                             &asciidoc, &checkHtmlFormat()};
    return formats;
}

const CheckFormat *checkFormatNamed(const std::string &name)
{
    return formatNamed(checkFormats(), name);
}
