#include "cli/output/html/html_text.h"

#include "cli/output/utf8_text.h"

std::string escapedHtml(const std::string &text)
{
    std::string escaped;
    for (char c : validUtf8(text)) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string element(const char *tag, const std::string &text, const char *cssClass)
{
    const std::string classAttribute = *cssClass ? std::string(" class=\"") + cssClass + "\"" : "";
    return std::string("<") + tag + classAttribute + ">" + escapedHtml(text) + "</" + tag + ">";
}

std::string htmlTable(const HtmlTable &table)
{
    const auto alignment = [&table](std::size_t column) {
        return column < table.numeric.size() && table.numeric[column] ? "num" : "";
    };
    std::string html = table.cssClass.empty() ? "<table>" : "<table class=\"" + table.cssClass + "\">";
    if (!table.caption.empty())
        html += element("caption", table.caption);
    html += "<thead><tr>";
    for (std::size_t i = 0; i < table.headings.size(); ++i)
        html += std::string("<th scope=\"col\"") + (*alignment(i) ? " class=\"num\"" : "") + ">" +
                escapedHtml(table.headings[i]) + "</th>";
    html += "</tr></thead><tbody>";
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        const std::string rowClass = row < table.rowClasses.size() ? table.rowClasses[row] : "";
        html += rowClass.empty() ? "<tr>" : "<tr class=\"" + rowClass + "\">";
        for (std::size_t i = 0; i < table.rows[row].size(); ++i)
            html += element("td", table.rows[row][i], alignment(i));
        html += "</tr>\n";
    }
    return html + "</tbody></table>\n";
}

std::string namedValuesTable(const std::string &caption, const std::vector<std::pair<std::string, std::string>> &rows)
{
    std::string html = "<table class=\"named\">" + element("caption", caption) + "<tbody>";
    for (const auto &[name, value] : rows)
        html += "<tr><th scope=\"row\">" + escapedHtml(name) + "</th>" + element("td", value) + "</tr>\n";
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
