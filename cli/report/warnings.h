#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "cli/machine/conditions.h"
#include "cli/report/at_once.h"
#include "cli/report/per_cpu.h"
#include "cli/measurement/run_flags.h"
#include "cli/measurement/run_record.h"
#include "cli/measurement/run_statistics.h"
#include "cli/words/words.h"

// A value a warning's sentence is made of, as the JSON report keeps it:
// text, a whole number, a decimal, yes or no, a list of texts or of whole
// numbers.
using WarningValue =
    std::variant<std::string, std::int64_t, double, bool, std::vector<std::string>, std::vector<std::int64_t>>;
// By name, in the order the sentence takes them.
using WarningValues = std::vector<std::pair<std::string, WarningValue>>;

// A warning in one line, saying what spoils the measurement and what to do
// about it, with a code that scripts can rely on and the values its
// sentence is made of, so that a reader of the report can say it in its
// own language.
struct Warning {
    std::string code;
    std::string text;   // in English, as scripts read it
    std::string shown;  // in the reader's language, as people read it
    WarningValues values = {};
};

// The sentence of a measurement's warning, of its code and values, in the
// reader's language; none for a code this program does not know or values
// that do not fit it (a report of another version).
std::optional<std::string> warningSentence(const std::string &code, const WarningValues &values);

// What a warning of the code is about, in a few words for the heading of
// its line ("busy machine"); none for a code this program does not know.
std::optional<std::string> warningName(const std::string &code);

// Every code a report's warning may have: the one list the JSON Schema's
// must agree with.
std::vector<std::string> warningCodes();

// The warning of the text that compose() puts together of words(): once in
// the reader's language and once in English, so that the two say the same.
template <class Compose> Warning warningOf(std::string code, const Compose &compose)
{
    std::string shown = compose();
    const WordsInEnglish forScripts;
    return {std::move(code), compose(), std::move(shown)};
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

// Runs on all CPUs at once whose threads started or stopped further apart
// than the coarse clock's tick; none without a tick.
std::optional<Warning> skewWarning(const std::vector<AtOnceRun> &runs, double tickSeconds);

// Whether the CPU counted at least 5 % less at once than alone.
bool lostAtOnce(const CpuAtOnceAndAlone &cpu);

// CPUs that counted at least 5 % less at once than alone, one warning for
// each cause the runs at once show beside it: SMT siblings counting too, a
// lower clock, throttling, steal, or none of them.
std::vector<Warning> lostAtOnceWarnings(const std::vector<CpuAtOnceAndAlone> &cpus);
