#include "cli/output/html/html_text.h"

#include "cli/output/utf8_text.h"

std::string escapedHtml(const std::string &text)
{
    std::string escaped;
    for (char c : validUtf8(text)) {
        switch (c) {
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
            escaped += c;
        }
    }
    return escaped;
}

std::string element(const char *tag, const std::string &text, const char *cssClass)
{
    const std::string classAttribute = *cssClass ? std::string(" class=\"") + cssClass + "\"" : "";
    return std::string("<") + tag + classAttribute + ">" + escapedHtml(text) + "</" + tag + ">";
}

std::string htmlTable(const MarkupTable &table, const std::string &cssClass)
{
    const auto alignment = [&table](std::size_t column) { return table.figure(column) ? "num" : ""; };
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
