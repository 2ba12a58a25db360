// The cost of compare's reading of a report, with every check it makes,
// beside nlohmann's plain parse of the same bytes, on inputs of the largest
// size a report may have and of the shapes that cost a reader most: many
// small objects, a valid report of many runs, values nested as deep as a
// report may nest them, and long texts. Both are timed in turns in each
// round, so that they meet the machine in the same state; the medians are
// printed with their ratio, which is to stay at most 2.
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/timing.h"
#include "cli/compare/report_file.h"
#include "cli/compare/report_reader.h"
#include "cli/report/formats/report_formats.h"
#include "cli/report/report_assembly.h"
#include "core/score.h"

namespace {

constexpr int Rounds = 5;
constexpr double Goal = 2.0;

using Json = nlohmann::json;

// A report of the program's own making.
Json realReport(int runs)
{
    MeasurementHeader header;
    header.version = "bench";
    header.host = "bench-host";
    header.plan.requestedRuns = runs;
    header.conditions.arithmetic = "x87";
    std::vector<RunRecord> records;
    for (int number = 1; number <= runs; ++number) {
        RunRecord run;
        run.number = number;
        run.result.Iterations = 9'300'000 + 1'000 * (number % 7);
        run.result.Mhz = scoreMhz(run.result.Iterations);
        run.seconds = 10;
        run.evidence.cpuShare = 1;
        records.push_back(run);
    }
    return Json::parse(reportFormatNamed("json")->document(assembleReport(header, records, false, 1'797'389'413)));
}

// The pieces repeated between the opening and the closing until the whole
// is as large as a report may be.
std::string filled(const std::string &opening, const std::string &piece, const std::string &between,
                   const std::string &closing)
{
    std::string text = opening + piece;
    while (text.size() + between.size() + piece.size() + closing.size() <= LargestReportBytes)
        text += between + piece;
    return text + closing;
}

// As many runs as the limit holds, each as the program writes it.
std::string manyRuns()
{
    const Json report = realReport(5);
    std::string text = report.dump(2);
    const std::string run = report["runs"][0].dump(2);
    const std::string opening = R"("runs": [)";
    const std::size_t runs = text.find(opening) + opening.size();
    const std::string head = text.substr(0, runs), tail = text.substr(text.find("\n  ],", runs));
    return filled(head, run, ",", tail);
}

// A valid report whose host and one warning are each half the limit, in
// Latin and Cyrillic letters.
std::string longTexts()
{
    Json report = realReport(5);
    const std::size_t half = LargestReportBytes / 2 - 4096;
    std::string host, warning;
    while (host.size() < half)
        host += "host-";
    while (warning.size() < half)
        warning += "предупреждение ";
    report["host"] = host;
    report["warnings"] = Json::array({warning});
    return report.dump(2);
}

// Arrays nested as deep as a report may nest its values (16 levels with
// the object and the list around them), side by side.
std::string deepest()
{
    return filled(R"({"runs":[)", "[[[[[[[[[[[[[[]]]]]]]]]]]]]]", ",", "]}");
}

struct Shape {
    const char *name;
    std::string text;
};

double secondsFor(void (*work)(const std::string &), const std::string &text)
{
    timespec from, to;
    clock_gettime(CLOCK_MONOTONIC, &from);
    work(text);
    clock_gettime(CLOCK_MONOTONIC, &to);
    return seconds(from, to);
}

void parse(const std::string &text)
{
    volatile bool parsed = !Json::parse(text).is_discarded();
    static_cast<void>(parsed);
}

bool taken(const std::string &text)
{
    std::string error;
    return readReport(text, "bench.json", error).has_value();
}

void read(const std::string &text)
{
    volatile bool read = taken(text);
    static_cast<void>(read);
}

}  // namespace

int main()
{
    const Shape shapes[] = {
        {"many small objects [{},{},...]", filled("[", "{}", ",", "]")},
        {"many small runs {\"runs\":[{},{},...]}", filled(R"({"runs":[)", "{}", ",", "]}")},
        {"a valid report of many runs", manyRuns()},
        {"nested as deep as a report may be", deepest()},
        {"long texts", longTexts()},
    };
    std::printf("%-36s %6s %10s %10s %8s %8s\n", "median of 5, per 32 MiB", "MiB", "parse ms", "read ms", "read/parse",
                "taken");
    bool met = true;
    for (const Shape &shape : shapes) {
        std::vector<double> parsing, reading;
        for (int round = 0; round < Rounds; ++round) {
            // Every other round the other way round.
            if (round % 2 == 0)
                parsing.push_back(secondsFor(parse, shape.text));
            reading.push_back(secondsFor(read, shape.text));
            if (round % 2 == 1)
                parsing.push_back(secondsFor(parse, shape.text));
        }
        const double ratio = median(reading) / median(parsing);
        met = met && ratio <= Goal;
        std::printf("%-36s %6.1f %10.1f %10.1f %8.2f %8s\n", shape.name,
                    static_cast<double>(shape.text.size()) / (1 << 20), 1e3 * median(parsing), 1e3 * median(reading),
                    ratio, taken(shape.text) ? "yes" : "refused");
    }
    std::printf("reading within %.0f x the plain parse on every shape: %s\n", Goal, met ? "yes" : "NO");
    return 0;
}
