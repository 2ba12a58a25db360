#include "cli/report/formats/csv_report.h"

#include "cli/report/report_fields.h"

namespace {

std::string quoted(const std::string &field)
{
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    std::string text = "\"";
    for (char c : field)
        text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + "\"";
}

std::string row(const std::vector<std::string> &fields)
{
    std::string text;
    for (const std::string &field : fields)
        text += (text.empty() ? "" : ",") + quoted(field);
    return text + "\r\n";
}

}  // namespace

std::string csvReport(const Report &report)
{
    std::vector<std::string> header;
    for (const Field<RunRecord> &field : runFields())
        header.push_back(field.key);
    header.push_back("interrupted");
    std::string text = row(header);

    for (const RunRecord &run : report.runs) {
        std::vector<std::string> fields;
        for (const Field<RunRecord> &field : runFields())
            fields.push_back(fieldText(field.value(run), ""));
        fields.push_back(report.interrupted ? "true" : "false");
        text += row(fields);
    }
    return text;
}
