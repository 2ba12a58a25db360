/*
 * Checks how the measure command reads its options. Each case goes through parsed, which runs the
 * program's own parsing on a machine said to have CPUs 0 to 3. A case then compares the runs,
 * warm-up runs and report format that result, or the text of the BadInput that is thrown. The
 * accepted cases sit at the bounds and on the ways a format is chosen: by --format, by --json, or
 * by the extension given to -o.
 */
#include <gtest/gtest.h>

#include "cli/command_line/arguments.h"
#include "cli/command_line/bad_input.h"
#include "cli/command_line/command_dispatch.h"
#include "cli/measure/measure_command.h"
#include "cli/report/formats/report_formats.h"

namespace {

// The measurement's options as the arguments give them, on a machine of
// four CPUs; throws BadInput as the program would refuse them.
MeasureOptions parsed(const std::vector<std::string> &arguments)
{
    // parseCommandLine expects the program's name first, as argv gives it.
    std::vector<std::string> all{"skoroschet-cli"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    MeasureEnvironment fourCpus;
    // allowedCpus is replaced so that --cpu is checked against CPUs 0 to 3 on whatever machine
    // runs the test.
    fourCpus.allowedCpus = [] { return std::vector<int>{0, 1, 2, 3}; };
    MeasureCommand measure(fourCpus);
    measure.readOptions(parseCommandLine(measure, argumentsFromBytes(all)));
    return measure.measureOptions();
}

}  // namespace

TEST(MeasureOptions, AcceptedAtTheBounds)
{
    struct Case {
        std::vector<std::string> arguments;
        int runs, warmup;
        const char *format;
    };
    // With no options, a measurement takes one run, no warm-up and the text format. Runs and
    // warm-ups go up to 1000. The extension is matched without regard to case, and only the file's
    // own name counts, so dir.d is ignored. A format given outright wins over the extension.
    const Case cases[] = {
        {{}, 1, 0, "text"},
        {{"--runs", "1000"}, 1000, 0, "text"},
        {{"-n", "1", "--warmup", "0"}, 1, 0, "text"},
        {{"--warmup", "1000"}, 1, 1000, "text"},
        {{"--json"}, 1, 0, "json"},
        {{"--json", "--format", "json"}, 1, 0, "json"},
        {{"--format", "csv"}, 1, 0, "csv"},
        {{"--format=markdown"}, 1, 0, "markdown"},
        {{"--format", "html"}, 1, 0, "html"},
        {{"--format", "prometheus"}, 1, 0, "prometheus"},
        // The name the Prometheus format went by before.
        {{"--format", "openmetrics"}, 1, 0, "prometheus"},
        // -o picks the format by the file's extension, unless one is given.
        {{"-o", "report.html"}, 1, 0, "html"},
        {{"-o", "dir.d/report.PROM"}, 1, 0, "prometheus"},
        {{"-o", "runs.csv"}, 1, 0, "csv"},
        {{"-o", "notes.md"}, 1, 0, "markdown"},
        {{"-o", "report.txt"}, 1, 0, "text"},
        {{"-o", "report.json"}, 1, 0, "json"},
        {{"-o", "report.html", "--format", "csv"}, 1, 0, "csv"},
        {{"-o", "report.anything", "--json"}, 1, 0, "json"},
        // What is written through has no extension to go by.
        {{"-o", "/dev/null"}, 1, 0, "text"},
        {{"-o", "/dev/null", "--format", "csv"}, 1, 0, "csv"},
        {{"-o", "-"}, 1, 0, "text"},
        {{"-o", "-", "--json"}, 1, 0, "json"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const MeasureOptions options = parsed(c.arguments);
        EXPECT_EQ(options.runs, c.runs);
        EXPECT_EQ(options.warmupRuns, c.warmup);
        EXPECT_STREQ(options.format->name(), c.format);
    }
    EXPECT_FALSE(parsed({"-o", "-"}).output) << "-o - is standard output, not a file named -";
}

TEST(MeasureOptions, ErrorsNameWhatWentWrong)
{
    const std::string huge(100'000, 'x');
    struct Case {
        std::vector<std::string> arguments;
        std::string says;
    };
    // A value over 40 bytes is cut to 40 bytes with its full length told, and the bytes \xff and
    // \xfe are shown as escapes, so every message stays short. -nq shows a short option with its
    // value joined on. ./r.json is refused as the same file as r.json.
    const Case cases[] = {
        {{"--runs", "1001"}, "--runs '1001': allowed is a whole number from 1 to 1000"},
        {{"--warmup", "-1"}, "--warmup '-1': allowed is a whole number from 0 to 1000"},
        {{"--format", "xml"}, "--format 'xml': allowed is one of " + reportFormatNames()},
        {{"--json", "--format", "csv"}, "--json is short for --format json"},
        {{"-o", "report.xlsx"}, "--output 'report.xlsx': without --format, allowed is a name ending in .txt, .json, "},
        {{"-o", "report"}, "--output 'report': without --format"},
        {{"-o", ".html"}, "--output '.html': without --format"},
        {{"--output", ""}, "--output ''"},
        {{"-nq", "3"}, "'-nq' gave -n the value 'q'"},
        {{"--runs", huge}, "--runs 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx... (100000 bytes)'"},
        {{"--" + huge}, "unknown option 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx... (100000 bytes)'"},
        {{"--runs", "1\xff\xfe"}, "--runs '1\\xFF\\xFE'"},
        {{"--cpu", "7"}, "--cpu '7': allowed is a CPU this process may use: 0-3"},
        {{"-o", "r.json", "--json-file", "./r.json"},
         "--json-file './r.json': allowed is another file than --output's"},
        {{"--frobnicate"}, "Allowed options: -n/--runs N (1 to 1000), --warmup N (0 to 1000)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments).substr(0, 80));
        try {
            parsed(c.arguments);
            ADD_FAILURE() << "taken";
        } catch (const BadInput &bad) {
            const std::string text = bad.what();
            // Only part of each message is matched, so each case names just what must appear in
            // it.
            EXPECT_NE(text.find(c.says), std::string::npos) << text;
            EXPECT_LT(text.size(), 600u) << "one readable line";
        }
    }
    // A file of no known extension is told every one.
    try {
        parsed({"-o", "report.xlsx"});
        ADD_FAILURE() << "taken";
    } catch (const BadInput &bad) {
        // The message for an unknown extension must list every format's extension, each one after
        // a space.
        for (const ReportFormat *format : reportFormats())
            EXPECT_NE(std::string(bad.what()).find(std::string(" ") + format->extension()), std::string::npos)
                << format->name() << ": " << bad.what();
    }
}
