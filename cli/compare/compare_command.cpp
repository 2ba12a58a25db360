#include "cli/compare/compare_command.h"

#include <cerrno>
#include <cstring>
#include <list>

#include <QCommandLineParser>
#include <QFile>

#include "cli/command_line/arguments.h"
#include "cli/compare/comparison_report.h"
#include "cli/terminal/console.h"
#include "cli/command_line/program_name.h"

namespace {

struct CompareOptions {
    std::vector<QString> files;
    bool allRuns = false;
    bool json = false;
    std::optional<double> failIfSlowerPercent;
};

int badInput(Console &console, const std::string &message)
{
    console.warn(messageLine("compare: " + message));
    return 2;
}

QByteArray contentsOf(const QString &file, std::string &error)
{
    QFile input;
    const bool opened =
        file == QLatin1String("-")
            ? input.open(stdin, QIODevice::ReadOnly)
            : (input.setFileName(QString::fromStdString(bytesFromArgument(file))), input.open(QIODevice::ReadOnly));
    if (!opened) {
        error = "cannot read: " + input.errorString().toStdString();
        return {};
    }
    const QByteArray text = input.readAll();
    if (input.error() != QFileDevice::NoError)
        error = "cannot read: " + input.errorString().toStdString();
    return text;
}

}  // namespace

int runCompare(const QStringList &arguments, Console &console)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Compares the runs of OTHER reports with those of BASE, each a "
                                                    "report of --format json\n(a file, or - for standard input)."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption allRuns(QStringLiteral("all-runs"),
                                     QStringLiteral("Take every run, the flagged ones too."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("One JSON document instead of text."));
    const QCommandLineOption failIfSlower(QStringLiteral("fail-if-slower"),
                                          QStringLiteral("Exit 3 when an OTHER is significantly slower than BASE by "
                                                         "more than PERCENT."),
                                          QStringLiteral("PERCENT"));
    parser.addOptions({allRuns, json, failIfSlower});
    parser.addPositionalArgument(QStringLiteral("BASE.json"), QStringLiteral("The report to compare with."));
    parser.addPositionalArgument(QStringLiteral("OTHER.json"), QStringLiteral("One or more reports to compare."),
                                 QStringLiteral("OTHER.json [MORE.json...]"));

    const std::string allowed = ". Allowed: compare [--all-runs] [--json] [--fail-if-slower PERCENT] BASE.json "
                                "OTHER.json [MORE.json...]";
    QStringList rest = arguments;
    rest.removeAt(1);  // "compare"
    if (!parser.parse(rest)) {
        const QStringList unknown = parser.unknownOptionNames();
        return badInput(console, (unknown.isEmpty() ? parser.errorText().toStdString()
                                                    : "unknown option '" + shownArgument(unknown.first()) + "'") +
                                     allowed);
    }
    if (parser.isSet(help)) {
        console.printLine(parser.helpText().trimmed().toStdString());
        if (!console.outputFailed())
            return 0;
        console.warn(messageLine("cannot write to standard output"));
        return 1;
    }

    CompareOptions options;
    options.allRuns = parser.isSet(allRuns);
    options.json = parser.isSet(json);
    if (parser.isSet(failIfSlower)) {
        bool number = false;
        const double percent = parser.value(failIfSlower).toDouble(&number);
        if (!number || !(percent >= 0) || percent >= 100)
            return badInput(console, "--fail-if-slower '" + shownArgument(parser.value(failIfSlower)) +
                                         "': allowed is a percentage from 0 to below 100");
        options.failIfSlowerPercent = percent;
    }
    for (const QString &file : parser.positionalArguments())
        options.files.push_back(file);
    if (options.files.size() < 2)
        return badInput(console, "needs BASE.json and at least one OTHER.json" + allowed);
    if (std::count(options.files.begin(), options.files.end(), QStringLiteral("-")) > 1)
        return badInput(console, "'-' (standard input) may be given once");

    // Kept in a list: the sides point at them.
    std::list<ReadReport> reports;
    for (const QString &file : options.files) {
        const std::string name = file == QLatin1String("-") ? "-" : printableArgument(file);
        std::string error;
        const QByteArray text = contentsOf(file, error);
        std::optional<ReadReport> report;
        if (error.empty())
            report = readReport(text, name, error);
        if (!report)
            return badInput(console, shownArgument(file) + ": " + error);
        reports.push_back(std::move(*report));
    }

    std::vector<ComparedSide> sides;
    for (const ReadReport &report : reports) {
        sides.push_back(comparedSide(report, options.allRuns));
        if (sides.back().mhz.empty())
            return badInput(console, report.name + ": every run is flagged; --all-runs compares them all the same");
    }
    std::vector<ComparedPair> pairs;
    for (std::size_t i = 1; i < sides.size(); ++i)
        pairs.push_back(comparedPair(sides.front(), sides[i]));

    console.printDocument(options.json ? comparisonJson(pairs, options.allRuns) : comparisonText(pairs));
    if (console.outputFailed()) {
        console.warn(messageLine("compare: cannot write to standard output"));
        return 1;
    }
    if (options.failIfSlowerPercent) {
        for (const ComparedPair &pair : pairs)
            if (pair.comparison.verdict == Verdict::Slower &&
                -pair.comparison.changePercent() > *options.failIfSlowerPercent)
                return 3;
    }
    return 0;
}
