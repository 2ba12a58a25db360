/*
 * Checks that one MarkupTable comes out alike from the text, HTML, AsciiDoc and Markdown writers,
 * each escaping whatever would end a cell or a row in its own markup. It also checks that a text
 * table too wide for the terminal is split into parts, each led by the key column. Finally, it
 * checks that the blocks of a MarkupDocument stand a blank line apart. The helpers build tables
 * from headings, a flag a column for figures, and rows, and every case compares the whole rendered
 * string.
 */
#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

#include "cli/output/html/html_text.h"
#include "cli/output/markup_document.h"
#include "cli/output/text_table.h"

namespace {

// Any language name not matched here falls through to Markdown, so a misspelt case would test
// Markdown rather than fail.
std::string rendered(const std::string &language, const MarkupTable &table)
{
    if (language == "text")
        return textTable(table, "  ");
    if (language == "html")
        return htmlTable(table);
    if (language == "asciidoc")
        return asciidocLanguage().table(table);
    return markdownLanguage().table(table);
}

// figures holds one flag a column; a true column is set right, as the expected ---: in Markdown
// and class "num" in HTML show.
MarkupTable table(std::vector<std::string> headings, std::vector<bool> figures,
                  std::vector<std::vector<std::string>> rows)
{
    MarkupTable table;
    table.headings = std::move(headings);
    table.figures = std::move(figures);
    table.rows = std::move(rows);
    return table;
}

// A value with a bar and a line end, as a host name or a process's command
// may hold; a figure column.
const MarkupTable Hostile = table({"host", "MHz"}, {false, true}, {{"a|b", "750"}, {"two\nlines", "7"}});

// Cyrillic, two bytes a character, and figures of different widths.
MarkupTable cyrillic()
{
    // The first two columns are figures and are set right; the verdict column holds words and is
    // set left.
    MarkupTable t =
        table({"ЦП", "медиана", "вердикт"}, {true, true, false}, {{"0", "750", "быстрее"}, {"12", "7", "нет"}});
    t.caption = "по ЦП:";
    return t;
}

// Name and value, no headings, the second row marked.
MarkupTable named()
{
    // There are no headings and no figure flags. With namedRows, the first cell of each row names
    // it, and marked flags the second row, which HTML shows with class "flagged".
    MarkupTable t = table({}, {}, {{"cv", "6.4 %"}, {"<b>", "x & y"}});
    t.caption = "Summary";
    t.namedRows = true;
    t.marked = {false, true};
    return t;
}

}  // namespace

TEST(MarkupTable, EachLanguageWritesTheSameTable)
{
    struct Case {
        const char *what;
        std::string language;
        MarkupTable table;
        std::string expected;
    };
    // Each expected string is the whole output, line ends included, so any change in spacing in a
    // writer fails here.
    const Case cases[] = {
        {"a bar cannot end a Markdown cell, nor a line end its row", "markdown", Hostile,
         "| host | MHz |\n| :--- | ---: |\n| a\\|b | 750 |\n| two lines | 7 |\n"},
        {"a bar cannot end an AsciiDoc cell, nor a line end its row", "asciidoc", Hostile,
         "[cols=\"<,>\",options=\"header\"]\n|===\n|host |MHz\n|a\\|b |750\n|two lines |7\n|===\n"},
        {"HTML sets figures to the right and needs no bar escaped", "html", Hostile,
         "<table><thead><tr><th scope=\"col\">host</th><th scope=\"col\" class=\"num\">MHz</th></tr></thead><tbody>"
         "<tr><td>a|b</td><td class=\"num\">750</td></tr>\n<tr><td>two\nlines</td><td class=\"num\">7</td></tr>\n"
         "</tbody></table>\n"},
        {"text aligns by the characters shown, figures right, words left, no blank at a line's end", "text", cyrillic(),
         "по ЦП:\n"
         "  ЦП  медиана  вердикт\n"
         "   0      750  быстрее\n"
         "  12        7  нет\n"},
        {"Markdown has no caption and gives a table of name and value its rule", "markdown", named(),
         "|  |  |\n|:---|:---|\n| cv | 6.4 % |\n| \\<b> | x \\& y |\n"},
        {"AsciiDoc gives the caption, and a table of name and value its names as headings", "asciidoc", named(),
         ".Summary\n[cols=\"<h,<\"]\n|===\n|cv |6.4 %\n|pass:c[<b>] |pass:c[x & y]\n|===\n"},
        {"HTML names a row in a heading cell, escapes, and marks a row", "html", named(),
         "<table class=\"named\"><caption>Summary</caption><tbody><tr><th scope=\"row\">cv</th><td>6.4 %</td></tr>\n"
         "<tr class=\"flagged\"><th scope=\"row\">&lt;b&gt;</th><td>x &amp; y</td></tr>\n</tbody></table>\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rendered(c.language, c.table), c.expected);
    }
}

TEST(MarkupTable, AlignedColumnsAreFiguresAll)
{
    // The first row serves as headings and every column is set right, two blanks apart. "pid" is
    // padded to the 5 characters of "12345", and "make" to the 7 of "command", giving "12345" then
    // five blanks then "make".
    EXPECT_EQ(alignedTable({{"pid", "command"}, {"12345", "make"}}, ""), "  pid  command\n12345     make\n");
}

TEST(MarkupTable, ATextTableWiderThanTheTerminalIsSplitIntoPartsLedByTheFirstColumn)
{
    // A key column "CPU", then columns headed "b", "cc", ... of 1 to 9
    // letters: 68 characters a line with the indent.
    std::vector<std::string> headings = {"CPU"}, row = {"17"};
    // Column k is headed by the letter 'a' + k repeated k times ("b", "cc", ...), and its cell
    // holds the single digit k. One line is 2 + 3 + 9 × 2 + (1 + ... + 9) = 68 characters.
    for (int width = 1; width <= 9; ++width) {
        headings.push_back(std::string(static_cast<std::size_t>(width), static_cast<char>('a' + width)));
        row.push_back(std::to_string(width));
    }
    const MarkupTable wide = table(headings, std::vector<bool>(headings.size(), true), {row});
    struct Case {
        std::size_t width;
        std::size_t parts;
    };
    // At 68 the table just fits in one part, and at 67 it splits. At 5, each of the nine columns
    // needs a part of its own, since even "CPU" beside one column exceeds the width.
    for (const Case &c : {Case{200, 1}, Case{68, 1}, Case{67, 2}, Case{40, 2}, Case{20, 6}, Case{5, 9}}) {
        // The width holds only while fit lives, which the check after the loop relies on.
        const TablesFitTo fit(c.width);
        std::istringstream lines(textTable(wide, "  "));
        std::vector<std::string> headingCells = {"CPU"}, rowCells = {"17"};
        std::size_t parts = 0;
        // Each part is two lines, headings and then the row, so the body reads the row line itself
        // and one part is counted for each pair.
        for (std::string line; std::getline(lines, line); ++parts) {
            // A column too wide for any width has a part of its own.
            EXPECT_LE(line.size(), std::max<std::size_t>(c.width, 2 + 3 + 2 + 9)) << c.width << ": " << line;
            std::istringstream cells(line);
            std::string cell;
            cells >> cell;
            EXPECT_EQ(cell, "CPU") << c.width << ": each part led by the key's heading";
            while (cells >> cell)
                headingCells.push_back(cell);
            ASSERT_TRUE(std::getline(lines, line));
            cells = std::istringstream(line);
            cells >> cell;
            EXPECT_EQ(cell, "17") << c.width << ": each row led by its key";
            while (cells >> cell)
                rowCells.push_back(cell);
        }
        EXPECT_EQ(parts, c.parts) << c.width;
        // Gathered across all parts, the cells must give back the headings in order, so that
        // splitting neither drops nor repeats a column.
        EXPECT_EQ(headingCells, headings) << c.width << ": every column once, in order";
        EXPECT_EQ(rowCells, row) << c.width;
    }
    const std::string whole = textTable(wide, "  ");
    // Outside any TablesFitTo, the same table is one heading line and one row line.
    EXPECT_EQ(std::count(whole.begin(), whole.end(), '\n'), 2) << "one part where no width is given: " << whole;
}

TEST(MarkupDocument, BlocksStandABlankLineApart)
{
    // Both expected outputs show the heading's line end written as a blank, while the paragraph's
    // ** passes unchanged.
    const MarkupDocument document = {MarkupHeading{1, "host\nname"}, MarkupParagraph{"**Interrupted** after 2."},
                                     MarkupLiteral{{"@@_", "^"}}, MarkupList{{"one", "two"}}};
    EXPECT_EQ(markupText(document, markdownLanguage()),
              "### host name\n\n**Interrupted** after 2.\n\n```\n@@_\n^\n```\n\n- one\n- two\n");
    EXPECT_EQ(markupText(document, asciidocLanguage()),
              "= host name\n\n**Interrupted** after 2.\n\n....\n@@_\n^\n....\n\n* one\n* two\n");
}
