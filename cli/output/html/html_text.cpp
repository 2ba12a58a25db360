/*
 * Turns text into HTML that a strict parser accepts. escapedHtml walks the UTF-8 one character at
 * a time, replacing malformed bytes and refused characters with U+FFFD and markup characters with
 * entities. element, htmlTable and itemList build their markup around it, so each caption,
 * heading, cell and list item passes through it.
 */
#include "cli/output/html/html_text.h"

#include "cli/output/outside_text.h"
#include "cli/output/utf8_text.h"

namespace {

// What a strict HTML5 parser refuses in the stream (controls other than
// tab and line ends, and noncharacters), a carriage return, which no text
// of the page's making holds, and a bidirectional control, which could
// turn round the text after it: each as U+FFFD.
bool refused(char32_t c)
{
    // The test (c & 0xFFFE) == 0xFFFE catches the last two code points of every plane: U+FFFE and
    // U+FFFF, U+1FFFE and U+1FFFF, and so on.
    return (c < 0x20 && c != '\t' && c != '\n') || (c >= 0x7F && c <= 0x9F) || (c >= 0xFDD0 && c <= 0xFDEF) ||
           (c & 0xFFFE) == 0xFFFE || isBidiControl(c);
}

}  // namespace

std::string escapedHtml(const std::string &text)
{
    std::string escaped;
    const auto *data = reinterpret_cast<const unsigned char *>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        char32_t codePoint = 0;
        const std::size_t length = utf8CharacterAt(data + at, text.size() - at, codePoint);
        if (length == 0 || refused(codePoint)) {
            escaped += "\xEF\xBF\xBD";  // U+FFFD
            // A malformed sequence, where length is 0, advances by one byte so the walk always
            // moves on; a refused character advances by its whole length.
            at += length == 0 ? 1 : length;
            continue;
        }
        switch (codePoint) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            // Any other character is copied as its own bytes.
            escaped.append(text, at, length);
        }
        at += length;
    }
    return escaped;
}

std::string element(const char *tag, const std::string &text, const char *cssClass)
{
    // An empty class string gives no attribute at all, rather than class="".
    const std::string classAttribute = *cssClass ? std::string(" class=\"") + cssClass + "\"" : "";
    return std::string("<") + tag + classAttribute + ">" + escapedHtml(text) + "</" + tag + ">";
}

std::string htmlTable(const MarkupTable &table, const std::string &cssClass)
{
    const auto alignment = [&table](std::size_t column) { return table.figure(column) ? "num" : ""; };
    // A table of named rows takes the class "named" unless the caller passes a class of its own.
    const std::string tableClass = cssClass.empty() && table.namedRows ? "named" : cssClass;
    std::string html = tableClass.empty() ? "<table>" : "<table class=\"" + tableClass + "\">";
    if (!table.caption.empty())
        html += element("caption", table.caption);
    if (!table.headings.empty()) {
        html += "<thead><tr>";
        for (std::size_t i = 0; i < table.headings.size(); ++i)
            html += std::string("<th scope=\"col\"") + (*alignment(i) ? " class=\"num\"" : "") + ">" +
                    escapedHtml(table.headings[i]) + "</th>";
        html += "</tr></thead>";
    }
    html += "<tbody>";
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        html += table.markedRow(row) ? "<tr class=\"flagged\">" : "<tr>";
        const std::vector<std::string> &cells = table.rows[row];
        for (std::size_t i = 0; i < cells.size(); ++i)
            html += i == 0 && table.namedRows ? "<th scope=\"row\">" + escapedHtml(cells[i]) + "</th>"
                                              : element("td", cells[i], alignment(i));
        html += "</tr>\n";
    }
    return html + "</tbody></table>\n";
}

std::string itemList(const std::vector<std::string> &items, const std::string &none)
{
    if (items.empty())
        return element("p", none);
    std::string html = "<ul>";
    for (const std::string &item : items)
        html += element("li", item);
    return html + "</ul>\n";
}
