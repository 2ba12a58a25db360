// One row a counted run, as RFC 4180 has it, for spreadsheets and scripts.
#include <algorithm>
#include <utility>

#include "cli/output/outside_text.h"
#include "cli/report/formats/report_format.h"
#include "cli/report/report.h"
#include "cli/report/report_fields.h"
#include "cli/words/words.h"

namespace {

std::string row(const std::vector<std::string> &fields)
{
    std::string text;
    for (const std::string &field : fields)
        text += (text.empty() ? "" : ",") + csvField(field);
    return text + "\r\n";
}

// A field as a program reads it: a missing value empty, truth values as
// in JSON.
template <class Source> std::string cellOf(const Field<Source> &field, const Source &source)
{
    return fieldText(field.value(source), "", TruthWords::TrueFalse);
}

class CsvFormat final : public ReportFormat {
public:
    const char *name() const override { return "csv"; }
    const char *extension() const override { return ".csv"; }

    // The run's fields, then whether the measurement was interrupted; on
    // all CPUs at once, then the run at once, its thread's marks and how
    // the run was counted, whether with --alone or not, so that the
    // columns are the mode's. The runs alone follow the run at once they
    // came after, as they were taken.
    std::string document(const Report &report) const override
    {
        const WordsInEnglish forScripts;
        std::vector<std::string> header;
        for (const Field<RunRecord> &field : runFields())
            header.push_back(field.key);
        header.push_back(interruptedField().key);
        const bool atOnce = report.atOnce.has_value();
        if (atOnce) {
            for (const Field<RunRecord> &field : atOnceMarkFields())
                header.push_back(field.key);
            header.push_back("counted");
        }
        std::string text = row(header);
        const auto runRow = [&](const RunRecord &run) {
            std::vector<std::string> cells;
            for (const Field<RunRecord> &field : runFields())
                cells.push_back(cellOf(field, run));
            cells.push_back(cellOf(interruptedField(), report));
            if (atOnce) {
                for (const Field<RunRecord> &field : atOnceMarkFields())
                    cells.push_back(cellOf(field, run));
                cells.push_back(run.alone ? "alone" : "at_once");
            }
            text += row(cells);
        };
        // Both lists are in the order taken: by the run at once, the runs
        // alone after the counts at once of theirs.
        std::vector<const RunRecord *> rows;
        for (const std::vector<RunRecord> *list : {&report.runs, &report.aloneRuns})
            for (const RunRecord &run : *list)
                rows.push_back(&run);
        std::stable_sort(rows.begin(), rows.end(), [](const RunRecord *a, const RunRecord *b) {
            return std::pair(a->atOnceRun, a->alone) < std::pair(b->atOnceRun, b->alone);
        });
        for (const RunRecord *run : rows)
            runRow(*run);
        return text;
    }
};

}  // namespace

const ReportFormat &csvReportFormat()
{
    static const CsvFormat format;
    return format;
}
