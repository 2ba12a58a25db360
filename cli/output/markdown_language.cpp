// Markdown as issue trackers read it: pipe tables, fenced code.
#include "cli/output/markup_document.h"
#include "cli/output/outside_text.h"

namespace {

std::string row(const std::vector<std::string> &cells)
{
    std::string text = "|";
    for (const std::string &c : cells)
        text += " " + barredCell(markdownText(c)) + " |";
    return text + "\n";
}

class Markdown final : public MarkupLanguage {
public:
    const char *name() const override { return "markdown"; }
    const char *extension() const override { return ".md"; }

    // Three levels down: a document is pasted under an issue's own
    // headings.
    std::string heading(const MarkupHeading &heading) const override
    {
        return std::string(heading.level + 2, '#') + " " + barredCell(markdownText(heading.text)) + "\n";
    }

    // Markdown has no caption. A table of name and value has always had
    // its rule without blanks.
    std::string table(const MarkupTable &table) const override
    {
        std::vector<std::string> headings = table.headings, rule;
        headings.resize(table.columns());
        std::string compactRule = "|";
        for (std::size_t i = 0; i < table.columns(); ++i) {
            rule.push_back(table.figure(i) ? "---:" : ":---");
            compactRule += rule.back() + "|";
        }
        std::string text = row(headings) + (table.namedRows ? compactRule + "\n" : row(rule));
        for (const auto &cells : table.rows)
            text += row(cells);
        return text;
    }

    std::string literal(const MarkupLiteral &literal) const override { return fenced("```", literal.lines); }
    std::string list(const MarkupList &list) const override
    {
        std::vector<std::string> items;
        for (const std::string &item : list.items)
            items.push_back(markdownItem(item));
        return marked("- ", items);
    }
};

}  // namespace

const MarkupLanguage &markdownLanguage()
{
    static const Markdown language;
    return language;
}
