#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/machine/conditions.h"
#include "cli/report/per_cpu.h"
#include "cli/measurement/run_flags.h"
#include "cli/measurement/run_record.h"
#include "cli/measurement/run_statistics.h"
#include "cli/words/words.h"

// A warning in one line, saying what spoils the measurement and what to do
// about it, with a code that scripts can rely on.
struct Warning {
    std::string code;
    std::string text;   // in English, as scripts read it
    std::string shown;  // in the reader's language, as people read it
};

// What a report warns of; each has its code in warningCode().
enum class ReportWarning {
    Governor,
    OnBattery,
    Hypervisor,
    Busy,
    BusySibling,
    Throttled,
    UnknownProcessCpu,
    Spread,
    SlowerCpus,
    LostCpuTime,
    SlowerCpu,
};

// "governor", "on_battery", ...: the code the reports give.
const char *warningCode(ReportWarning warning);
// Every code a report's warning may have, in the order above.
std::vector<std::string> warningCodes();

// The warning, with the given code, of the text that compose() puts
// together of words(): once in the reader's language and once in English,
// so that the two say the same.
template <class Compose> Warning wordedWarning(std::string code, const Compose &compose)
{
    std::string shown = compose();
    const WordsInEnglish forScripts;
    return {std::move(code), compose(), std::move(shown)};
}

// A report's warning: only those of the table have a code.
template <class Compose> Warning warningOf(ReportWarning warning, const Compose &compose)
{
    return wordedWarning(warningCode(warning), compose);
}

// Conditions that spoil a measurement, known before the first run.
std::vector<Warning> conditionWarnings(const Conditions &conditions);

// Runs that other work, the hypervisor, the core's other hardware thread or
// heat disturbed, judged from their evidence.
std::vector<Warning> disturbedRunsWarnings(const std::vector<RunRecord> &runs);

// Runs that spread more than promised; needs 2 runs or more to judge.
std::optional<Warning> spreadWarning(std::size_t runs, std::optional<double> cvPercent, bool pinned);

// What spread the runs of one series beyond the promise: time they lost
// to other work, which their CPU-time figures take out, or a CPU that ran
// slower while the counting thread had it, which nothing in the machine
// takes out. None where neither figure spread.
std::optional<Warning> spreadCauseWarning(const std::vector<RunRecord> &runs, const std::optional<RunStatistics> &wall,
                                          const std::optional<RunStatistics> &cpuTime);

// CPUs significantly slower than the fastest, in a measurement on every CPU.
std::optional<Warning> slowerCpusWarning(const std::vector<CpuSeries> &perCpu);
