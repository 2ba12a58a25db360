#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QJsonDocument>

#include "cli/measurement/cpu_time_figure.h"
#include "cli/report/report_assembly.h"
#include "core/score.h"
#include "fuzz_checks.h"

// What both fuzz targets write: a measurement of the program's own making,
// and the checks every output of either command passes.

// Five runs of the program's own making.
inline MeasurementHeader realHeader()
{
    MeasurementHeader header;
    header.version = "1.0.0";
    header.host = "real";
    header.plan.requestedRuns = 5;
    header.conditions.arithmetic = "x87";
    return header;
}

inline std::vector<RunRecord> realRuns()
{
    std::vector<RunRecord> runs;
    for (std::int64_t iterations : {9'300'000, 9'310'000, 9'290'000, 8'000'000, 9'305'000}) {
        RunRecord run;
        run.number = static_cast<int>(runs.size()) + 1;
        run.result = {iterations, scoreMhz(iterations)};
        run.seconds = 10;
        run.evidence.cpuShare = 1;
        setThreadCpuSeconds(run, 10);
        runs.push_back(run);
    }
    return runs;
}

// Every output of either command: UTF-8 with no control character but tab
// and the line end (CSV's carriage return before it too) and no
// bidirectional control; a page strict HTML5; JSON that reads back.
inline void requireClean(const std::string &document, const std::string &format, const std::string &command)
{
    const std::string forbidden = fuzz_checks::firstForbidden(document, format == "csv");
    require(forbidden.empty(), ("a character no output may hold, in " + command + "'s " + format).c_str(), forbidden);
    if (format == "html") {
        const std::string fault = fuzz_checks::strictHtmlFault(document);
        require(fault.empty(), ("not strict HTML5, " + command + "'s html").c_str(), fault);
    }
    if (format == "json") {
        QJsonParseError error;
        QJsonDocument::fromJson(QByteArray::fromStdString(document), &error);
        require(error.error == QJsonParseError::NoError, ("the JSON does not read back, " + command).c_str(),
                document.substr(0, 2000));
    }
}
