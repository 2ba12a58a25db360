#pragma once

#include <string>
#include <vector>

#include "cli/output/markup_table.h"
#include "cli/report/report_fields.h"

// How a field's cells read: as people read it, with its unit and the text
// for a missing value; or the bare value, a missing one empty, as a table
// of the runs has them.
enum class FieldCells { Shown, Bare };

// The sources, a row each, a column a field, under the fields' labels:
// figures to the right, words to the left.
template <class Source>
MarkupTable fieldTable(std::string caption, const std::vector<Field<Source>> &fields,
                       const std::vector<Source> &sources, FieldCells cells = FieldCells::Shown)
{
    MarkupTable table;
    table.caption = std::move(caption);
    for (const Field<Source> &field : fields) {
        table.headings.push_back(labelOf(field));
        table.figures.push_back(!field.words);
    }
    for (const Source &source : sources) {
        std::vector<std::string> &row = table.rows.emplace_back();
        for (const Field<Source> &field : fields)
            row.push_back(cells == FieldCells::Shown || field.shown ? fieldText(field, source)
                                                                    : fieldText(field.value(source), ""));
    }
    return table;
}

// One source as name and value, a field a row, under the headings given,
// or none.
template <class Source>
MarkupTable namedFieldTable(std::string caption, std::vector<std::string> headings,
                            const std::vector<Field<Source>> &fields, const Source &source)
{
    MarkupTable table;
    table.caption = std::move(caption);
    table.headings = std::move(headings);
    table.namedRows = true;
    for (const Field<Source> &field : fields)
        table.rows.push_back({labelOf(field), fieldText(field, source)});
    return table;
}
