// The report for people on a terminal: a line a run as it ends, then the
// summary, the flagged runs, the figures of each CPU, the conditions and
// the warnings.
#include <algorithm>

#include "cli/report/flag_reasons.h"
#include "cli/report/formats/report_format.h"
#include "cli/output/number_text.h"
#include "cli/output/outside_text.h"
#include "cli/report/report.h"
#include "cli/report/field_table.h"
#include "cli/report/report_fields.h"
#include "cli/report/sparkline.h"
#include "cli/output/text_table.h"
#include "cli/words/words.h"

namespace {

// The columns come from cpuSeriesFields, the same fields other formats read, and each row is
// indented two spaces under the heading.
std::string perCpuTable(const std::vector<CpuSeries> &perCpu)
{
    return textTable(fieldTable(words("TextReport", "per CPU (equivalent MHz):"), cpuSeriesFields(), perCpu), "  ");
}

// "run 2/5: 1483506316 iterations, 119638 equivalent MHz, 119650 per CPU
// second, CPU 1, CPU share 99.9 %", and the reasons known so far when the
// headline figure is flagged.
std::string runText(const RunRecord &run, const RunPlan &plan)
{
    // The count picks the plural form of the iterations.
    const int iterations = wordsCount(run.result.Iterations);
    // Two whole phrasings, not an optional suffix, so that a translation can place the flag
    // reasons where its grammar needs them.
    const std::string line =
        run.flagged()
            ? words("TextReport",
                    "%1: %2 iterations, %3 equivalent MHz, %4 per CPU second, CPU %5, CPU share %6 "
                    "(flagged: %7)",
                    nullptr, iterations)
            : words("TextReport", "%1: %2 iterations, %3 equivalent MHz, %4 per CPU second, CPU %5, CPU share %6",
                    nullptr, iterations);
    // The values fill %1 to %7 in order. The unflagged phrasing has no %7 for the reasons, and the
    // reasons go through terminalText before they are shown.
    return filled(line,
                  {plan.countedRunName(run.number), std::to_string(run.result.Iterations),
                   std::to_string(run.result.Mhz), std::to_string(run.cpuTimeMhz), std::to_string(run.evidence.cpu),
                   percentText(run.evidence.cpuShare, 1), terminalText(flagReasons(run))});
}

// "run 1/3 on 2 CPUs at once: 18600000 iterations, 1500 equivalent MHz in all,
// starts 0.000012 s and ends 0.000004 s apart".
std::string atOnceText(const AtOnceRun &run, const RunPlan &plan)
{
    // The count of iterations picks the plural form of the phrase.
    const int iterations = wordsCount(run.iterations);
    // The denominator is the requested runs, because runs at once are counted one for each
    // requested run. Six decimals show the skews to the microsecond.
    return filled(words("TextReport",
                        "run %1/%2 on %3 CPUs at once: %4 iterations, %5 equivalent MHz in all, starts %6 s and ends "
                        "%7 s apart",
                        nullptr, iterations),
                  {std::to_string(run.number), std::to_string(plan.requestedRuns), std::to_string(plan.allCpus.size()),
                   std::to_string(run.iterations), std::to_string(run.mhz), fixedText(run.startSkewSeconds, 6),
                   fixedText(run.endSkewSeconds, 6)});
}

// This reads report.atOnce without a check, so a caller must call it only when atOnce is set, as
// documentAfterRunLines does.
std::string atOnceSection(const Report &report)
{
    std::string text = words("TextReport", "on all CPUs at once:") + "\n";
    // Each summary field of the whole processor becomes a label and its text, indented under the
    // heading.
    for (const Field<Report> &field : atOnceFields())
        text += "  " + labelOf(field) + ": " + terminalText(fieldText(field, report)) + "\n";
    if (!report.atOnceRuns.empty())
        text +=
            textTable(fieldTable(words("TextReport", "each run at once:"), atOnceRunFields(), report.atOnceRuns), "  ");
    if (!report.atOnce->alone.empty())
        text += textTable(fieldTable(words("TextReport", "each CPU at once and alone:"), atOnceAndAloneFields(),
                                     report.atOnce->alone),
                          "  ");
    return text;
}

class TextFormat final : public ReportFormat {
public:
    const char *name() const override { return "text"; }
    bool isText() const override { return true; }
    const char *extension() const override { return ".txt"; }

    std::string document(const Report &report) const override
    {
        std::string text;
        // The runs of one run at once lie next to each other, so the line of that run at once is
        // written after the last run of its group.
        for (std::size_t i = 0; i < report.runs.size(); ++i) {
            const RunRecord &run = report.runs[i];
            text += runText(run, report.plan) + "\n";
            // atOnceRun 0 means the run belongs to no run at once. With atOnceRun values 1, 1, 2,
            // 2, the lines at once come after the second and the fourth run.
            const bool lastOfItsRunAtOnce =
                run.atOnceRun > 0 && (i + 1 == report.runs.size() || report.runs[i + 1].atOnceRun != run.atOnceRun);
            // atOnceRun counts from 1. The bound check skips a group that has no entry in
            // atOnceRuns.
            if (lastOfItsRunAtOnce && run.atOnceRun <= static_cast<int>(report.atOnceRuns.size()))
                text += atOnceText(report.atOnceRuns[static_cast<std::size_t>(run.atOnceRun - 1)], report.plan) + "\n";
        }
        // The tail is the one printed after the live run lines, so a saved document matches what
        // the terminal showed.
        return text + documentAfterRunLines(report);
    }

    bool showsRunsAsTheyEnd() const override { return true; }

    // As the run ends, only its own evidence can flag it.
    std::string runLine(const RunRecord &run, const RunPlan &plan) const override { return runText(run, plan) + "\n"; }
    // Printed live after its CPUs' run lines, in the place document also gives it.
    std::string atOnceRunLine(const AtOnceRun &run, const RunPlan &plan) const override
    {
        return atOnceText(run, plan) + "\n";
    }

    // The sections come in a fixed order: the interruption note, the summary, the sparklines, the
    // flagged runs, the CPU-time flags, the per-CPU table, the section at once, the conditions and
    // then the warnings.
    std::string documentAfterRunLines(const Report &report) const override
    {
        std::string text;
        // %n takes the planned count, which also picks the plural, and %1 the runs that ended; 3
        // runs of 5 planned read "after 3 of 5 runs".
        if (report.interrupted)
            text += filled(words("TextReport", "interrupted: after %1 of %n runs", nullptr, report.plan.countedRuns()),
                           {std::to_string(report.runs.size())}) +
                    "\n";
        for (const Field<Report> &field : summaryFields())
            text += labelOf(field) + ": " + terminalText(fieldText(field, report)) + "\n";
        for (const std::string &line : sparklineLines(report.runs, report.characterSet))
            text += line + "\n";
        // The flags are listed again here with the report's reasons, because a run can be flagged
        // after its live line was printed.
        for (const RunRecord &run : report.runs)
            if (run.flagged())
                text += filled(words("TextReport", "flagged: run %1: %2"),
                               {std::to_string(run.number), terminalText(flagReasons(run))}) +
                        "\n";
        // The CPU-time figure has flags of its own, and they are listed with only the reasons for
        // that figure.
        for (const RunRecord &run : report.runs)
            if (run.flaggedFor(RunFigure::CpuTime))
                text += filled(words("TextReport", "CPU-time figure flagged: run %1: %2"),
                               {std::to_string(run.number), terminalText(flagReasons(run, RunFigure::CpuTime))}) +
                        "\n";
        // Only a measurement taken on every CPU has series of each CPU.
        if (!report.perCpu.empty())
            text += perCpuTable(report.perCpu);
        // atOnceSection reads report.atOnce without a check, so this test must stay before the
        // call.
        if (report.atOnce)
            text += atOnceSection(report);
        for (const Field<Conditions> &field : conditionFields())
            text += labelOf(field) + ": " + terminalText(fieldText(field, report.conditions)) + "\n";
        // The shown text of each warning goes through terminalText before headedList puts the list
        // under its heading.
        std::vector<std::string> warnings;
        for (const Warning &warning : report.warnings)
            warnings.push_back(terminalText(warning.shown));
        return text + headedList(words("TextReport", "warnings:"), warnings);
    }
};

}  // namespace

const ReportFormat &textReportFormat()
{
    // A single instance that lasts the program's life, whose address reportFormats keeps.
    static const TextFormat format;
    return format;
}
