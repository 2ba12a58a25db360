/*
 * markupText writes each block of a document through a language's virtual writers, using Written
 * as the std::visit visitor. The free functions are the pieces the languages share: flattening
 * line ends, escaping bars in table cells, fencing literal lines and marking list items.
 */
#include "cli/output/markup_document.h"

namespace {

// There is one overload per MarkupBlock alternative; a new block type needs one here, or
// std::visit will not compile.
struct Written {
    const MarkupLanguage &language;
    std::string operator()(const MarkupHeading &heading) const { return language.heading(heading); }
    std::string operator()(const MarkupParagraph &paragraph) const { return language.paragraph(paragraph); }
    std::string operator()(const MarkupTable &table) const { return language.table(table); }
    std::string operator()(const MarkupLiteral &literal) const { return language.literal(literal); }
    std::string operator()(const MarkupList &list) const { return language.list(list); }
};

}  // namespace

std::string markupText(const MarkupDocument &document, const MarkupLanguage &language)
{
    std::string text;
    for (const MarkupBlock &block : document)
        text += (text.empty() ? "" : "\n") + std::visit(Written{language}, block);
    return text;
}

std::string oneLine(const std::string &text)
{
    std::string line = text;
    // A CR LF pair becomes two blanks.
    for (char &c : line)
        if (c == '\n' || c == '\r')
            c = ' ';
    return line;
}

std::string barredCell(const std::string &text)
{
    std::string escaped;
    // Line ends are flattened first, so a cell cannot end its row; then "a|b" becomes "a\|b".
    for (char c : oneLine(text))
        escaped += c == '|' ? std::string("\\|") : std::string(1, c);
    return escaped;
}

std::string fenced(const std::string &fence, const std::vector<std::string> &lines)
{
    std::string text = fence + "\n";
    for (const std::string &line : lines)
        text += line + "\n";
    return text + fence + "\n";
}

std::string marked(const std::string &mark, const std::vector<std::string> &items)
{
    std::string text;
    for (const std::string &item : items)
        text += mark + oneLine(item) + "\n";
    return text;
}
