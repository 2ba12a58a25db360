#include <gtest/gtest.h>

#include "cli/command_line/arguments.h"
#include "cli/measure/measure_options.h"

namespace {

ParsedCommandLine parsed(const std::vector<std::string> &arguments)
{
    std::vector<std::string> all{"skoroschet-cli"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return parseCommandLine(argumentsFromBytes(all), {0, 1, 2, 3});
}

}  // namespace

TEST(Options, AcceptedAtTheBounds)
{
    struct Case {
        std::vector<std::string> arguments;
        int runs, warmup;
        ReportFormat format;
    };
    const Case cases[] = {
        {{}, 1, 0, ReportFormat::Text},
        {{"--runs", "1000"}, 1000, 0, ReportFormat::Text},
        {{"-n", "1", "--warmup", "0"}, 1, 0, ReportFormat::Text},
        {{"--warmup", "1000"}, 1, 1000, ReportFormat::Text},
        {{"--json"}, 1, 0, ReportFormat::Json},
        {{"--json", "--format", "json"}, 1, 0, ReportFormat::Json},
        {{"--format", "csv"}, 1, 0, ReportFormat::Csv},
        {{"--format=markdown"}, 1, 0, ReportFormat::Markdown},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const ParsedCommandLine command = parsed(c.arguments);
        ASSERT_EQ(command.outcome, ParsedCommandLine::Measure) << command.text.toStdString();
        EXPECT_EQ(command.options.runs, c.runs);
        EXPECT_EQ(command.options.warmupRuns, c.warmup);
        EXPECT_EQ(command.options.format, c.format);
    }
}

TEST(Options, ErrorsNameWhatWentWrong)
{
    const std::string huge(100'000, 'x');
    struct Case {
        std::vector<std::string> arguments;
        const char *says;
    };
    const Case cases[] = {
        {{"--runs", "1001"}, "--runs '1001': allowed is a whole number from 1 to 1000"},
        {{"--warmup", "-1"}, "--warmup '-1': allowed is a whole number from 0 to 1000"},
        {{"--format", "xml"}, "--format 'xml': allowed is one of text|json|csv|markdown"},
        {{"--json", "--format", "csv"}, "--json is short for --format json"},
        {{"--output", ""}, "--output ''"},
        {{"-nq", "3"}, "'-nq' gave -n the value 'q'"},
        {{"--runs", huge}, "--runs 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx... (100000 bytes)'"},
        {{"--" + huge}, "unknown option 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx... (100000 bytes)'"},
        {{"--runs", "1\xff\xfe"}, "--runs '1\\xFF\\xFE'"},
        {{"--cpu", "7"}, "--cpu '7': allowed is a CPU this process may use: 0-3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments).substr(0, 80));
        const ParsedCommandLine command = parsed(c.arguments);
        ASSERT_EQ(command.outcome, ParsedCommandLine::UsageError);
        const std::string text = command.text.toStdString();
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        EXPECT_LT(text.size(), 400u) << "one readable line";
        EXPECT_EQ(text.find('\n'), std::string::npos);
    }
}

TEST(Arguments, BytesThatAreNotUtf8SurviveTheRoundTrip)
{
    for (const std::string bytes : {"plain", "отчёт.json", "bad\xff\xc3(\x80name", "\xed\xa0\x80 surrogate"}) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(bytesFromArgument(argumentFromBytes(bytes)), bytes);
    }
    EXPECT_EQ(printableArgument(argumentFromBytes("a\xff\tb")), "a\\xFF\\x09b");
    EXPECT_EQ(printableArgument(argumentFromBytes("отчёт")), "отчёт");
}
