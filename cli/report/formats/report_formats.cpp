/*
 * Gathers every report format into one list in the help's order, and answers from that list the
 * lookup by name, the list of names and the list of extensions, through the generic formatNamed,
 * formatNames and formatExtensions. Markdown and AsciiDoc are one markup template given two
 * languages, not two classes. ReportFormat's default hooks are defined here too: a format that
 * does not show runs as they end writes nothing for each run and gives its whole document
 * afterwards.
 */
#include "cli/report/formats/report_formats.h"

#include "cli/output/markup_document.h"
#include "cli/report/formats/markup_report.h"
#include "cli/report/report.h"

// Each format's file gives its one instance; a format is added here.
const ReportFormat &textReportFormat();
const ReportFormat &jsonReportFormat();
const ReportFormat &csvReportFormat();
const ReportFormat &prometheusReportFormat();
const ReportFormat &htmlReportFormat();

const std::vector<const ReportFormat *> &reportFormats()
{
    // A markup language's format is the one report in its language.
    using Markup = MarkupFormat<Report, markupReport, ReportFormat>;
    // These are function-local statics, built once on the first call, so the addresses kept in the
    // list stay valid for the rest of the program.
    static const Markup markdown(markdownLanguage()), asciidoc(asciidocLanguage());
    // The other formats come from the accessor function of each one.
    static const std::vector<const ReportFormat *> formats = {
        &textReportFormat(),       &jsonReportFormat(), &csvReportFormat(), &markdown,
        &prometheusReportFormat(), &htmlReportFormat(), &asciidoc,
    };
    return formats;
}

// This looks in the same list, so a format added to the list is found by name with no change here.
const ReportFormat *reportFormatNamed(const std::string &name)
{
    return formatNamed(reportFormats(), name);
}

std::string reportFormatNames()
{
    return formatNames(reportFormats());
}

std::string reportFormatExtensions()
{
    return formatExtensions(reportFormats());
}

std::string ReportFormat::runLine(const RunRecord &, const RunPlan &) const
{
    // The default for a format that does not show runs as they end: no line.
    return {};
}

std::string ReportFormat::atOnceRunLine(const AtOnceRun &, const RunPlan &) const
{
    return {};
}

std::string ReportFormat::documentAfterRunLines(const Report &report) const
{
    // Such a format wrote no lines before, so by default what follows the run lines is the whole
    // document.
    return document(report);
}
