/*
 * Checks that each document format escapes a process name and user holding a pipe, a line end and
 * HTML tags. Each must stay inside one table cell, one line or one element's text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cli/check/formats/check_format.h"
#include "cli/check/readiness.h"

namespace {

// A process whose name and user would end a table's cell, its line, or an
// HTML element's text, were they written as they are.
CheckAnswer hostileAnswer()
{
    CheckAnswer answer;
    answer.look.cpu = 1;
    answer.look.busiest = {{42, "evil|name\n<b>x</b>", "us|er", 0.5}};
    answer.findings = findingsOf(answer.look);
    return answer;
}

std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// This is the finding as the markup lines expect it, with the line end in the name turned into a
// space.
const std::string Finding =
    "evil|name <b>x</b> (pid 42, user us|er) used 50.0 % of a CPU: close it or wait until it ends";

struct Case {
    const char *format;
    std::vector<std::string> lines;  // each a whole line of the document
};

// Markdown escapes pipes and angle brackets with backslashes. AsciiDoc wraps the text in
// pass:c[...] and escapes pipes only inside table cells.
const Case MarkupCases[] = {
    {"markdown",
     {"| 42 | evil\\|name \\<b>x\\</b> | us\\|er | 50.0 |",
      "- evil|name \\<b>x\\</b> (pid 42, user us|er) used 50.0 % of a CPU: close it or wait until it ends"}},
    {"asciidoc", {"|42 |pass:c[evil\\|name <b>x</b>] |us\\|er |50.0", "* pass:c[" + Finding + "]"}},
};

}  // namespace

TEST(CheckFormats, AMarkupLanguageKeepsAProcessNameInItsCellAndLine)
{
    for (const Case &c : MarkupCases) {
        SCOPED_TRACE(c.format);
        const std::vector<std::string> lines = linesOf(checkFormatNamed(c.format)->document(hostileAnswer()));
        for (const std::string &line : c.lines)
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
        // A line starting with <b> would mean the line end in the name split the document's line.
        for (const std::string &line : lines)
            EXPECT_NE(line.rfind("<b>", 0), 0u) << "a line end in the name began a line: " << line;
    }
}

TEST(CheckFormats, HtmlShowsAProcessNameAsText)
{
    const std::string html = checkFormatNamed("html")->document(hostileAnswer());
    // HTML keeps the line end but turns the tags into entities, so no raw <b> appears anywhere.
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_NE(html.find("<td>evil|name\n&lt;b&gt;x&lt;/b&gt;</td><td>us|er</td>"), std::string::npos) << html;
    EXPECT_NE(html.find("<li>evil|name\n&lt;b&gt;x&lt;/b&gt; (pid 42, user us|er) used"), std::string::npos) << html;
}
