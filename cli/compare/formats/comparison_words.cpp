/*
 * Turns the parts of a comparison into phrases in the reader's language: the verdict, run counts,
 * MHz, interval, test and which figure was compared. The markup and text formats call these and
 * only arrange the results. Each phrase comes from words() in the "Compare" context, with
 * placeholders put in by filled(), and the numbers are formatted here with fixed or significant
 * digits.
 */
#include "cli/compare/formats/comparison_words.h"

#include "cli/output/number_text.h"
#include "cli/words/words.h"

std::string shownVerdict(Verdict verdict)
{
    // The reports' codes are stats/'s; the words shown are these.
    switch (verdict) {
    case Verdict::Faster:
        return words("Compare", "faster");
    case Verdict::Slower:
        return words("Compare", "slower");
    case Verdict::NoSignificantDifference:
        return words("Compare", "no significant difference");
    // TooFewRuns breaks to the return after the switch, which also catches any value outside the
    // enum.
    case Verdict::TooFewRuns:
        break;
    }
    return words("Compare", "too few runs to decide");
}

std::string runsText(const ComparedSide &side)
{
    // The count is made an int because the plural form of words() takes an int.
    const int runs = static_cast<int>(side.mhz.size());
    // English has a singular of its own; a translation's plural forms take
    // every count.
    std::string text =
        runs == 1 ? words("Compare", "%n run", nullptr, runs) : words("Compare", "%n runs", nullptr, runs);
    // Counted apart: the translation tools do not read a cast among the
    // arguments.
    const int leftOut = static_cast<int>(side.leftOut);
    // The left-out note shows only when runs were left out, e.g. 5 runs with 1 left out gives "5
    // runs (1 flagged left out)".
    if (leftOut > 0)
        text += " (" + words("Compare", "%n flagged left out", nullptr, leftOut) + ")";
    return text;
}

std::string mhzText(std::int64_t mhz)
{
    const int figure = static_cast<int>(mhz);
    return words("Compare", "%n equivalent MHz", nullptr, figure);
}

std::string verdictText(const Comparison &comparison)
{
    const std::string verdict = shownVerdict(comparison.verdict);
    // The note on disagreement is added only to "no significant difference".
    if (comparison.verdict == Verdict::NoSignificantDifference && comparison.testAndIntervalDisagree)
        return filled(words("Compare", "%1 (the test and the interval disagree)"), {verdict});
    // runsNeeded is dereferenced here, so a TooFewRuns comparison must carry it.
    if (comparison.verdict == Verdict::TooFewRuns)
        return filled(words("Compare", "%1 with %2 and %3 runs: %4 and %5 runs are needed"),
                      {verdict, std::to_string(comparison.runs.base), std::to_string(comparison.runs.other),
                       std::to_string(comparison.runsNeeded->base), std::to_string(comparison.runsNeeded->other)});
    return verdict;
}

std::string intervalText(const Comparison &c)
{
    if (!c.interval)
        return words("Compare", "no interval with fewer than 2 runs a side");
    // The level comes from alpha (0.05 gives "95"). The bounds are shown as a percentage of BASE,
    // e.g. 1.0291 becomes "102.91".
    return filled(
        words("Compare", "%1 % interval %2 % to %3 %"),
        {fixedText(100 * (1 - c.alpha), 0), fixedText(100 * c.interval->low, 2), fixedText(100 * c.interval->high, 2)});
}

std::string testText(const Comparison &c)
{
    if (!c.tested())
        return words("Compare", "none with one run a side");
    // U is shown with six significant digits and p with three.
    const std::string u = significantText(c.u, 6), p = significantText(c.pValue, 3);
    return c.method == TestMethod::Exact
               ? filled(words("Compare", "Mann-Whitney U = %1, p = %2 (exact)"), {u, p})
               : filled(words("Compare", "Mann-Whitney U = %1, p = %2 (normal approximation)"), {u, p});
}

std::string figureText(const ComparisonResult &result)
{
    // With the CPU-time figure, LostCpuTime gives its own reason; every other reason gives the
    // "--figure cpu-time" sentence.
    if (result.figure == RunFigure::CpuTime)
        return result.reason == FigureReason::LostCpuTime
                   ? words("Compare", "per CPU second, the count of 10 seconds of the counting thread's CPU time "
                                      "(runs lost CPU time, which this figure takes out)")
                   : words("Compare", "per CPU second, the count of 10 seconds of the counting thread's CPU time "
                                      "(--figure cpu-time)");
    // For the wall figure, the cases that break fall through to the final "no run lost CPU time"
    // sentence.
    switch (result.reason) {
    case FigureReason::Asked:
        return words("Compare", "the 10-second runs' figure (--figure wall)");
    case FigureReason::NoCpuTimeFigure:
        return words("Compare", "the 10-second runs' figure (a report has no CPU-time figure)");
    case FigureReason::LostCpuTime:
    case FigureReason::NoLostCpuTime:
        break;
    }
    return words("Compare", "the 10-second runs' figure (no run lost CPU time)");
}
