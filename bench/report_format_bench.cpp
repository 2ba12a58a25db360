// The cost of writing the report of 1000 runs: the HTML document, with its
// charts and tables, beside the JSON one, timed in turns in each round so
// that both meet the machine in the same state; the medians are printed
// with the ratio of HTML to JSON.
#include <cstdio>
#include <random>
#include <vector>

#include "bench/timing.h"
#include "cli/report/formats/report_formats.h"
#include "cli/measurement/run_flags.h"
#include "cli/report/report_assembly.h"

namespace {

constexpr int Rounds = 15;
constexpr int Runs = 1000;

// 1000 runs around 119638 equivalent MHz, 1 % apart, one in fifty disturbed.
Report thousandRuns()
{
    MeasurementHeader header;
    header.program = "skoroschet-cli";
    header.version = "bench";
    header.host = "bench-host";
    header.plan.requestedRuns = Runs;
    header.conditions.arithmetic = "x87";
    std::mt19937_64 random(7);
    std::normal_distribution<double> spread(119638, 1196);
    std::vector<RunRecord> runs;
    for (int number = 1; number <= Runs; ++number) {
        RunRecord run;
        run.number = number;
        run.result.Mhz = static_cast<std::int32_t>(spread(random));
        run.result.Iterations = static_cast<std::int64_t>(run.result.Mhz) * 12400;
        run.started = "2026-12-16T05:50:13+03:00";
        run.seconds = 10.0;
        run.iterationsPerSecond = run.result.Iterations / 10;
        run.evidence.cpuShare = number % 50 == 0 ? 0.9 : 0.999;
        flagDisturbance(run);
        runs.push_back(run);
    }
    return assembleReport(header, runs, false, 0);
}

double secondsToWrite(const ReportFormat &format, const Report &report, std::size_t &bytes)
{
    timespec from, to;
    clock_gettime(CLOCK_MONOTONIC, &from);
    bytes = format.document(report).size();
    clock_gettime(CLOCK_MONOTONIC, &to);
    return seconds(from, to);
}

}  // namespace

int main()
{
    const Report report = thousandRuns();
    const ReportFormat &json = *reportFormatNamed("json"), &html = *reportFormatNamed("html");
    std::vector<double> jsonTimes, htmlTimes;
    std::size_t jsonBytes = 0, htmlBytes = 0;
    for (int round = 0; round < Rounds; ++round) {
        jsonTimes.push_back(secondsToWrite(json, report, jsonBytes));
        htmlTimes.push_back(secondsToWrite(html, report, htmlBytes));
    }
    std::printf("%-6s %10s %10s\n", "format", "ms", "bytes");
    std::printf("%-6s %10.2f %10zu\n", "json", 1e3 * median(jsonTimes), jsonBytes);
    std::printf("%-6s %10.2f %10zu\n", "html", 1e3 * median(htmlTimes), htmlBytes);
    std::printf("html / json: %.2f (medians of %d rounds, %d runs)\n", median(htmlTimes) / median(jsonTimes), Rounds,
                Runs);
    return 0;
}
