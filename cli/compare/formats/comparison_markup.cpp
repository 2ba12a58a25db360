/*
 * Builds compare's markup document from a ComparisonResult: a level-1 heading naming BASE, a
 * paragraph saying whether flagged runs were kept, the changes table, then a section for each pair
 * with its verdict in bold, its pair table and its caveats. The cell and sentence texts come from
 * the comparison_words helpers, so this format says what the text format says. OTHERs are numbered
 * from 1 in the order of result.pairs, both in the table rows and in the section headings, so a
 * row and its section share a number. comparisonMarkup reads result.pairs.front(), so it needs at
 * least one pair.
 */
#include "cli/compare/formats/comparison_markup.h"

#include "cli/compare/formats/comparison_words.h"
#include "cli/output/number_text.h"
#include "cli/words/words.h"

std::string baseLabel(const ComparedSide &side)
{
    return filled(words("Compare", "BASE: %1 (%2)"), {side.report->host, side.report->name});
}

std::string otherLabel(const ComparedSide &side)
{
    return filled(words("Compare", "OTHER: %1 (%2)"), {side.report->host, side.report->name});
}

// The caller passes a number counted from 1, not an index.
std::string otherNumber(std::size_t number)
{
    return filled(words("Compare", "OTHER %1"), {std::to_string(number)});
}

MarkupTable changesTable(const ComparisonResult &result)
{
    MarkupTable table;
    // The first heading is empty because its column holds the "OTHER n" label.
    table.headings = {"",  words("Compare", "file"),   words("Compare", "change"), words("Compare", "95 % interval"),
                      "p", words("Compare", "verdict")};
    // There is one flag per heading, marking the change, interval and p columns as figures; it
    // must stay in step with the headings and with each row's six cells.
    table.figures = {false, false, true, true, true, false};
    for (std::size_t i = 0; i < result.pairs.size(); ++i) {
        const Comparison &c = result.pairs[i].comparison;
        // The interval holds ratios, and 100 * (ratio - 1) turns each bound into a change in
        // percent, e.g. low 1.0291 gives 2.91 and high 1.0334 gives 3.34, both with two decimals.
        const std::string interval =
            c.interval ? filled(words("Compare", "%1 % to %2 %"), {signedFixedText(100 * (c.interval->low - 1), 2),
                                                                   signedFixedText(100 * (c.interval->high - 1), 2)})
                       : words("Compare", "none");
        // The row number i + 1 is the one the pair's section heading uses. p shows three
        // significant digits only when a test ran, otherwise "-".
        table.rows.push_back({otherNumber(i + 1), result.pairs[i].other.report->name,
                              signedFixedText(c.changePercent(), 2) + " %", interval,
                              c.tested() ? significantText(c.pValue, 3) : "-", shownVerdict(c.verdict)});
    }
    return table;
}

MarkupTable pairTable(const ComparedPair &pair)
{
    const Comparison &c = pair.comparison;
    // Each side's cell joins its label, its run count (with any flagged runs left out) and its
    // median.
    const auto side = [](const std::string &label, const ComparedSide &one) {
        return filled(words("Compare", "%1, %2, median %3"), {label, runsText(one), mhzText(one.medianMhz)});
    };
    MarkupTable table;
    table.caption = words("Compare", "The comparison");
    // The first cell of each row is its name, not data.
    table.namedRows = true;
    // The ratio row gives the ratio in percent, then the signed change in parentheses.
    table.rows = {{words("Compare", "base"), side(baseLabel(pair.base), pair.base)},
                  {words("Compare", "other"), side(otherLabel(pair.other), pair.other)},
                  {words("Compare", "ratio of the geometric means"),
                   fixedText(c.ratioPercent(), 2) + " % (" + signedFixedText(c.changePercent(), 2) + " %)"},
                  {words("Compare", "interval"), intervalText(c)},
                  {words("Compare", "test"), testText(c)}};
    return table;
}

MarkupDocument comparisonMarkup(const ComparisonResult &result)
{
    // The heading names the first pair's BASE, with the report name before the host, the reverse
    // of baseLabel's order.
    const ComparedSide &base = result.pairs.front().base;
    MarkupDocument document = {
        MarkupHeading{1, filled(words("Compare", "Compared with %1 (%2)"), {base.report->name, base.report->host})},
        MarkupParagraph{result.allRuns ? words("Compare", "Every run takes part, the flagged ones too.")
                                       : words("Compare", "Flagged runs are left out; --all-runs takes them too.")},
        changesTable(result)};
    for (std::size_t i = 0; i < result.pairs.size(); ++i) {
        const ComparedPair &pair = result.pairs[i];
        document.push_back(
            MarkupHeading{2, filled(words("Compare", "OTHER %1: %2 against %3"),
                                    {std::to_string(i + 1), pair.other.report->name, pair.base.report->name})});
        document.push_back(
            MarkupParagraph{filled(words("Compare", "Verdict: %1."), {"**" + verdictText(pair.comparison) + "**"})});
        document.push_back(pairTable(pair));
        document.push_back(MarkupHeading{3, words("Compare", "Caveats")});
        // Caveats are worked out once per pair; an empty list gives a sentence instead of an empty
        // list.
        if (const std::vector<std::string> caveats = caveatsOf(pair); caveats.empty())
            document.push_back(MarkupParagraph{words("Compare", "None: the conditions that change the figure agree.")});
        else
            document.push_back(MarkupList{caveats});
    }
    return document;
}
