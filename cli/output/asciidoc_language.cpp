// AsciiDoc as documentation sites read it: sections, |=== tables, literal
// blocks.
#include "cli/output/markup_document.h"
#include "cli/output/outside_text.h"

namespace {

// Joins a row's cells on one line. Each cell follows a bar, and every cell after the first also
// has a space before its bar. Each cell passes through asciidocText, then barredCell.
std::string row(const std::vector<std::string> &cells)
{
    std::string text;
    for (const std::string &c : cells)
        text += (text.empty() ? "|" : " |") + barredCell(asciidocText(c));
    return text + "\n";
}

class AsciiDoc final : public MarkupLanguage {
public:
    const char *name() const override { return "asciidoc"; }
    const char *extension() const override { return ".adoc"; }

    std::string heading(const MarkupHeading &heading) const override
    {
        // A level-2 heading gets "==" before its text.
        return std::string(heading.level, '=') + " " + asciidocText(heading.text) + "\n";
    }

    // Figures to the right; the names of a table of name and value as
    // headings.
    std::string table(const MarkupTable &table) const override
    {
        // One spec per column: ">" for a figure, "<" otherwise, and "h" added to the first column
        // when rows are named. Three columns with named rows and a figure last give "<h,<,>".
        std::string columns;
        for (std::size_t i = 0; i < table.columns(); ++i)
            columns +=
                (i == 0 ? "" : ",") + std::string(table.figure(i) ? ">" : "<") + (i == 0 && table.namedRows ? "h" : "");
        std::string text = table.caption.empty() ? "" : "." + asciidocText(table.caption) + "\n";
        // The header option is set only when there are headings; without it, the first row stays a
        // data row.
        text += "[cols=\"" + columns + (table.headings.empty() ? "\"" : "\",options=\"header\"") + "]\n|===\n";
        text += table.headings.empty() ? "" : row(table.headings);
        for (const auto &cells : table.rows)
            text += row(cells);
        return text + "|===\n";
    }

    // The lines go in a block delimited by "....", which AsciiDoc shows as literal text.
    std::string literal(const MarkupLiteral &literal) const override { return fenced("....", literal.lines); }
    std::string list(const MarkupList &list) const override
    {
        std::vector<std::string> items;
        for (const std::string &item : list.items)
            items.push_back(asciidocText(item));
        return marked("* ", items);
    }
};

}  // namespace

// A single static instance, built on first use, is returned to every caller.
const MarkupLanguage &asciidocLanguage()
{
    static const AsciiDoc language;
    return language;
}
