#pragma once

#include <string>

#include "cli/output/document_format.h"

struct AtOnceRun;
struct Report;
struct RunPlan;
struct RunRecord;

// One way to write a report: text for a terminal, JSON, CSV, Markdown,
// the Prometheus exposition. A format reads the report through its field
// tables (report_fields.h), so that every format gives the same figures
// under the same names.
class ReportFormat : public DocumentFormat<Report> {
public:
    // A format that shows each run on standard output as it ends gives its
    // line, and the document that follows the lines at the end.
    virtual bool showsRunsAsTheyEnd() const { return false; }
    virtual std::string runLine(const RunRecord &run, const RunPlan &plan) const;
    // The line after the runs of each CPU of a run on all CPUs at once.
    virtual std::string atOnceRunLine(const AtOnceRun &run, const RunPlan &plan) const;
    virtual std::string documentAfterRunLines(const Report &report) const;
};
