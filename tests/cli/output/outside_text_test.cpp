/*
 * Checks how each output escapes a name that comes from outside the program: the terminal,
 * Markdown, AsciiDoc, HTML, JSON, CSV and metric-label forms. Each form gets one shared hostile
 * string plus shorter cases of its own. Every result must match its expected string exactly and
 * hold no control, no bidirectional control and no byte that is not UTF-8. A second test checks
 * that a long name cut for the terminal is cut between characters, with the whole name's size in
 * bytes added.
 */
#include <gtest/gtest.h>

#include "cli/output/html/html_text.h"
#include "cli/output/outside_text.h"
#include "cli/output/utf8_text.h"

namespace {

// A name as a hostile machine or report may give it: a terminal's title
// set, a line end, a table's bar, HTML, emphasis, an AsciiDoc attribute, a
// right-to-left override and a byte that is not UTF-8.
const std::string Hostile = "\x1b]0;PWN\x07 a\nb |<b>*x*{x}\u202e\xff";

// Each ж is two bytes in UTF-8, so 60 letters make the 120 bytes the cut reports.
std::string cyrillicName(int letters)
{
    std::string name;
    for (int i = 0; i < letters; ++i)
        name += "ж";
    return name;
}

// Whether the text holds a C0 control other than tab and line end, DEL, a
// C1 control or a bidirectional control, or is not UTF-8.
bool holdsControls(const std::string &text)
{
    // Walks the text one UTF-8 character at a time; a length of 0 from utf8CharacterAt counts as
    // text that is not UTF-8.
    const auto *data = reinterpret_cast<const unsigned char *>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const std::size_t length = utf8CharacterAt(data + at, text.size() - at, c);
        // 0x7F is DEL and 0x80 to 0x9F are the C1 controls. Tab and line end are allowed, since
        // the HTML form keeps a line end.
        if (length == 0 || (c < 0x20 && c != '\t' && c != '\n') || (c >= 0x7F && c <= 0x9F) || isBidiControl(c))
            return true;
        at += length;
    }
    return false;
}

struct Case {
    const char *what;
    std::string (*escaping)(const std::string &);
    std::string text;
    std::string expected;
};

// Expected strings that hold backslashes are raw literals, so each backslash shown is one
// backslash written.
const Case Cases[] = {
    {"a terminal sees each control, override and stray byte as its bytes", terminalText, Hostile,
     R"(\x1B]0;PWN\x07 a\x0Ab |<b>*x*{x}\xE2\x80\xAE\xFF)"},
    {"a C1 control by its UTF-8 bytes, as an argument shows it", terminalText, "a\u009bb", R"(a\xC2\x9Bb)"},
    {"Cyrillic passes as it is", terminalText, "Процессор", "Процессор"},
    {"Markdown: escapes shown, markup and their backslashes escaped, the bar left to the table", markdownText, Hostile,
     R"(\\x1B\]0;PWN\\x07 a b |\<b>\*x\*{x}\\xE2\\x80\\xAE\\xFF)"},
    {"Markdown: an underscore inside a word opens nothing", markdownText, "cpu_share _x_ `c` [l](u) &amp; $m$",
     R"(cpu_share \_x\_ \`c\` \[l\](u) \&amp; \$m\$)"},
    {"Markdown: a list item cannot start a list of its own", markdownItem, "- x", R"(\- x)"},
    {"Markdown: nor a numbered one", markdownItem, "12. x", R"(12\. x)"},
    {"AsciiDoc: passed through, its closing bracket escaped", asciidocText, Hostile,
     R"(pass:c[\x1B\]0;PWN\x07 a b |<b>*x*{x}\xE2\x80\xAE\xFF])"},
    {"AsciiDoc: a backslash cannot escape the closing bracket", asciidocText, "a\\", R"(pass:c[a\x5C])"},
    {"AsciiDoc: an attribute reference is passed", asciidocText, "{x}", "pass:c[{x}]"},
    {"AsciiDoc: a replacement is passed", asciidocText, "a--b", "pass:c[a--b]"},
    {"AsciiDoc: constrained emphasis is passed", asciidocText, "_x_ y", "pass:c[_x_ y]"},
    {"AsciiDoc: a line break is passed", asciidocText, "x +", "pass:c[x +]"},
    {"AsciiDoc: a plain name, a code and signed figures stay as they are", asciidocText,
     "golden-host cpu_share x86_64 +3.07 % to +3.38 % 06:00:00+03:00 Fake CPU @ 2.00GHz",
     "golden-host cpu_share x86_64 +3.07 % to +3.38 % 06:00:00+03:00 Fake CPU @ 2.00GHz"},
    {"HTML: controls, the override and the stray byte as U+FFFD, the line end kept", escapedHtml, Hostile,
     "\uFFFD]0;PWN\uFFFD a\nb |&lt;b&gt;*x*{x}\uFFFD\uFFFD"},
    {"HTML: a noncharacter as U+FFFD", escapedHtml, "a\uFDD0b\uFFFE", "a\uFFFDb\uFFFD"},
    {"HTML: a carriage return as U+FFFD, the line feed kept", escapedHtml, "a\r\nb", "a\uFFFD\nb"},
    {"JSON: DEL, a C1 control and bidirectional controls as escapes, the rest as it is", jsonControlsEscaped,
     "\"a\x7f\u009b\u202e\u2067\u200fж\\u0007\"", R"("a\u007f\u009b\u202e\u2067\u200fж\u0007")"},
    {"CSV: no line end or control in a field", csvField, Hostile,
     R"(\x1B]0;PWN\x07 a\x0Ab |<b>*x*{x}\xE2\x80\xAE\xFF)"},
    {"CSV: a formula is shown as text", csvField, "=HYPERLINK(\"x\")", R"c("'=HYPERLINK(""x"")")c"},
    {"CSV: so is a text after @", csvField, "@SUM(A1)", "'@SUM(A1)"},
    {"CSV: and one after + or -", csvField, "-x", "'-x"},
    {"CSV: a negative figure stays a figure", csvField, "-12.5", "-12.5"},
    {"CSV: a comma quotes the field", csvField, "make 0.9 s, cc1 0.1 s", "\"make 0.9 s, cc1 0.1 s\""},
    {"metrics: the format's escapes, every other control shown", metricLabelValue, Hostile,
     R"(\\x1B]0;PWN\\x07 a\nb |<b>*x*{x}\\xE2\\x80\\xAE\\xFF)"},
    {"metrics: a quote and a backslash", metricLabelValue, "a\"b\\", R"(a\"b\\)"},
};

}  // namespace

TEST(OutsideText, EachOutputEscapesAHostileName)
{
    // Both checks run on every case, so an expected string that itself held a control would fail
    // the second check.
    for (const Case &c : Cases) {
        const std::string written = c.escaping(c.text);
        EXPECT_EQ(written, c.expected) << c.what;
        EXPECT_FALSE(holdsControls(written)) << c.what;
    }
}

TEST(OutsideText, ALongNameIsCutBetweenCharacters)
{
    const std::string name = cyrillicName(60);
    // The cut is to 40 characters, not bytes, and the tail gives the whole name's size: 60 letters
    // at two bytes each make 120 bytes.
    EXPECT_EQ(cutTerminalText(name, 40), cyrillicName(40) + "... (120 bytes)");
    EXPECT_EQ(cutTerminalText(name, 60), name);
    // An escaped byte counts as one character and is never split.
    EXPECT_EQ(cutTerminalText("\x1b\x1b\x1b", 2), R"(\x1B\x1B... (3 bytes))");
    const std::string code(100, 'A');
    // The word is the quote, 100 A's, the quote and the comma, 103 bytes in all. It is cut to its
    // first 40 characters, the opening quote and 39 A's, and the rest of the text follows
    // unchanged.
    EXPECT_EQ(longWordsCut("holds '" + code + "', not one of x", 40),
              "holds '" + std::string(39, 'A') + "... (103 bytes) not one of x");
}
