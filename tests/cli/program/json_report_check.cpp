// Reads the program's JSON report on standard input and checks it against
// the core's own arithmetic: every run's MHz is the score of its count, the
// average is the program's average of the runs, and the summary agrees with
// them. The report's shape is its schema's to check. Usage: json_report_check RUNS [SECONDS]. Prints each fault; exit 1
// when there is one.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "core/fpu_control.h"
#include "core/score.h"

namespace {

// Counted by check and read at the end to choose the exit status. The checks go on after a fault,
// so that every fault is printed.
int faults = 0;

void check(bool ok, const std::string &what)
{
    if (!ok) {
        std::printf("FAIL: %s\n", what.c_str());
        ++faults;
    }
}

bool isInteger(const QJsonValue &value)
{
    return value.isDouble() && value.toDouble() == std::floor(value.toDouble());
}

}  // namespace

int main(int argc, char **argv)
{
    // The core's figures are compared exactly, so they are worked out here under the FPU setting
    // this call ensures, before any of them is computed.
    ensureExtendedPrecisionRoundToNearest();
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s RUNS [SECONDS]\n", argv[0]);
        // Exit 2 means a usage or input error, as against 1 for a report that fails a check.
        return 2;
    }
    // atoi gives 0 for text that is no number, in which case an empty runs array is expected.
    const int expectedRuns = std::atoi(argv[1]);
    const double expectedSeconds = argc > 2 ? std::atof(argv[2]) : 10.0;

    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 2;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(input.readAll(), &error);
    // A parse error, or JSON whose top level is not an object, stops here, since none of the later
    // checks could read their keys.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        std::printf("FAIL: not a JSON object: %s\n", qPrintable(error.errorString()));
        return 1;
    }
    const QJsonObject root = document.object();
    // The report's version must equal SKOROSCHET_VERSION exactly as this check was built with it.
    check(root.value(QLatin1String("version")).toString() == QLatin1String(SKOROSCHET_VERSION), "version");
    check(root.value(QLatin1String("warnings")).isArray(), "warnings is an array");
    for (const QJsonValue &warning : root.value(QLatin1String("warnings")).toArray())
        check(warning.isString() && !warning.toString().contains(QLatin1Char('\n')), "a warning is one line");

    // A run lasts its time at least, and no longer than the whole
    // measurement, whose marks have whole seconds: a loaded machine may
    // keep a run's thread from its end mark for a while.
    const auto utc = [&](const char *key) {
        return QDateTime::fromString(root.value(QLatin1String(key)).toString(), Qt::ISODate);
    };
    // The marks have whole seconds, so one is added for the fractions they drop: marks at 10:00:00
    // and 10:00:10 allow 11 seconds.
    const double measurementSeconds =
        static_cast<double>(utc("started_utc").secsTo(utc("ended_utc"))) + 1;
    const QJsonArray runs = root.value(QLatin1String("runs")).toArray();
    check(runs.size() == expectedRuns, "runs has " + std::to_string(expectedRuns) + " entries");
    const QRegularExpression isoWithOffset(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$"));
    // lowest and highest are set from the first run, so their starting zero never takes part.
    std::int64_t sum = 0, lowest = 0, highest = 0;
    double sumOfFigures = 0, sumOfSeconds = 0;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const QJsonObject run = runs[i].toObject();
        const std::string name = "runs[" + std::to_string(i) + "]";
        check(isInteger(run.value(QLatin1String("iterations"))) && isInteger(run.value(QLatin1String("mhz"))),
              name + " has whole iterations and mhz");
        // toInteger gives 0 for a missing or non-numeric field, which the positive and score
        // checks then fail.
        const std::int64_t iterations = run.value(QLatin1String("iterations")).toInteger();
        const std::int64_t mhz = run.value(QLatin1String("mhz")).toInteger();
        check(iterations > 0, name + ".iterations is positive");
        // scoreMhz is the core's score of a count, and the report must hold exactly that figure.
        check(mhz == scoreMhz(iterations), name + ".mhz is the score of its iterations: " + std::to_string(mhz) +
                                               " against " + std::to_string(scoreMhz(iterations)));
        const double seconds = run.value(QLatin1String("seconds")).toDouble();
        // A run may fall short of its time by less than half a second. With the default of 10,
        // seconds must exceed 9.5 and be at most the measurement's span.
        check(seconds > expectedSeconds - 0.5 && seconds <= measurementSeconds,
              name + ".seconds is at least " + std::to_string(expectedSeconds) + " less 0.5 and within the " +
                  std::to_string(measurementSeconds) + " s of the measurement: " + std::to_string(seconds));
        sumOfSeconds += seconds;
        check(isoWithOffset.match(run.value(QLatin1String("started")).toString()).hasMatch(),
              name + ".started is local ISO 8601 with an offset: " +
                  run.value(QLatin1String("started")).toString().toStdString());
        // iterations_per_second is written as a whole number, so its product with the seconds is
        // matched to one part in 10,000 rather than exactly.
        const double perSecond = static_cast<double>(run.value(QLatin1String("iterations_per_second")).toInteger());
        check(seconds > 0 && std::fabs(perSecond * seconds / static_cast<double>(iterations) - 1) < 1e-4,
              name + ".iterations_per_second is its iterations over its seconds (to the millisecond)");
        sum += mhz;
        sumOfFigures += static_cast<double>(mhz);
        lowest = i == 0 ? mhz : std::min(lowest, mhz);
        highest = i == 0 ? mhz : std::max(highest, mhz);
    }

    // Besides each run's own bound, the runs' seconds together must fit in the measurement's span.
    check(sumOfSeconds <= measurementSeconds, "the runs' seconds add up to no more than the measurement's " +
                                                  std::to_string(measurementSeconds) + ": " +
                                                  std::to_string(sumOfSeconds));

    const QJsonObject summary = root.value(QLatin1String("summary")).toObject();
    const auto figure = [&](const char *key) { return summary.value(QLatin1String(key)).toInteger(); };
    // With no runs there is no last or average figure, so the summary is checked only when runs
    // exist.
    if (!runs.isEmpty()) {
        check(figure("last_mhz") == runs.last().toObject().value(QLatin1String("mhz")).toInteger(), "last_mhz");
        // Checked against the core's own averageMhz of the sum and count, not against a mean
        // worked out here.
        check(figure("average_mhz") == averageMhz(sum, static_cast<std::uint64_t>(runs.size())),
              "average_mhz is the program's average of the runs");
        check(figure("min_mhz") == lowest && figure("max_mhz") == highest, "min_mhz and max_mhz");
        // The median is not recomputed here; only its place between min and max is checked.
        check(figure("min_mhz") <= figure("median_mhz") && figure("median_mhz") <= figure("max_mhz"),
              "median_mhz lies between min and max");
    }
    const QJsonValue cv = summary.value(QLatin1String("cv_percent"));
    // Fewer than two runs have no spread, so cv_percent must be null, with zero runs as well as
    // with one.
    if (runs.size() < 2) {
        check(cv.isNull(), "cv_percent is null for one run");
    } else {
        const double mean = sumOfFigures / static_cast<double>(runs.size());
        double squares = 0;
        for (const QJsonValue &run : runs) {
            const double mhz = static_cast<double>(run.toObject().value(QLatin1String("mhz")).toInteger());
            squares += (mhz - mean) * (mhz - mean);
        }
        // This is the sample standard deviation, over n − 1, as a percent of the mean. Runs of
        // 700, 800 and 900 give a deviation of 100 and 12.5 %.
        const double expected = 100.0 * std::sqrt(squares / static_cast<double>(runs.size() - 1)) / mean;
        // A tolerance of 0.0005 allows a cv_percent written to three decimals; the 1e-9 covers the
        // double's own error at that boundary.
        check(cv.isDouble() && std::fabs(cv.toDouble() - expected) <= 0.0005 + 1e-9,
              "cv_percent agrees with the runs: " + std::to_string(cv.toDouble()) + " against " +
                  std::to_string(expected));
    }
    if (faults == 0)
        std::printf("ok: the JSON report of %d runs agrees with the core\n", expectedRuns);
    // Exit 0 only when no check failed.
    return faults == 0 ? 0 : 1;
}
