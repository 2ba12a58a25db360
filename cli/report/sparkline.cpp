/*
 * Draws a run series as one line of level characters and, under it, a line of marks for flagged
 * runs. sparklineOf groups consecutive runs so that they fit a given width, takes each group's
 * median MHz, and scales the medians between the lowest and the highest. sparklineLines calls it
 * with narrower and narrower widths until the heading, the bars and the legend fit in
 * DefaultTextWidth, then puts the marks under the bars.
 */
#include "cli/report/sparkline.h"

#include <algorithm>
#include <cmath>

#include "cli/output/wrapped_text.h"
#include "cli/stats/order_statistics.h"
#include "cli/words/words.h"
#include "cli/words/shown_width.h"

namespace {

// Each UTF-8 level is a multi-byte string, so the bars' byte length is not their width on screen.
const char *const Utf8Levels[] = {"▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};
const char AsciiLevels[] = "_.-=+*#@";
constexpr int Levels = 8;

// level runs from 0 to Levels - 1, one character of the chosen set each.
std::string levelCharacter(int level, CharacterSet characters)
{
    return characters == CharacterSet::Utf8 ? Utf8Levels[level] : std::string(1, AsciiLevels[level]);
}

}  // namespace

Sparkline sparklineOf(const std::vector<RunRecord> &runs, CharacterSet characters, std::size_t width)
{
    Sparkline line;
    if (runs.empty() || width == 0)
        return line;
    // Rounded up so that the characters never outnumber the width: 150 runs at width 60 gives 3
    // runs a character and 50 characters.
    line.runsPerCharacter = (runs.size() + width - 1) / width;
    std::vector<double> figures;
    bool anyFlagged = false;
    std::string marks;
    for (std::size_t first = 0; first < runs.size(); first += line.runsPerCharacter) {
        const std::size_t end = std::min(runs.size(), first + line.runsPerCharacter);
        std::vector<double> group;
        bool flagged = false;
        for (std::size_t i = first; i < end; ++i) {
            group.push_back(static_cast<double>(runs[i].result.Mhz));
            flagged = flagged || runs[i].flagged();
        }
        // The last group may be shorter than the rest: 150 runs at 4 a character leave 2 runs in
        // the last group.
        figures.push_back(median(group));
        marks += flagged ? '^' : ' ';
        anyFlagged = anyFlagged || flagged;
    }
    const auto [lowest, highest] = std::minmax_element(figures.begin(), figures.end());
    for (double figure : figures) {
        // All alike: the middle of the scale, neither high nor low.
        const int level = *highest == *lowest
                              ? Levels / 2 - 1
                              : static_cast<int>(std::lround((figure - *lowest) / (*highest - *lowest) * (Levels - 1)));
        // Scaled onto 0..7: with medians from 9000 to 9700, a median of 9350 gives lround(0.5 * 7)
        // = 4. When all medians are alike, every bar is level 3.
        line.bars += levelCharacter(level, characters);
    }
    if (anyFlagged)
        line.marks = marks.substr(0, marks.find_last_not_of(' ') + 1);
    return line;
}

std::vector<std::string> sparklineLines(const std::vector<RunRecord> &runs, CharacterSet characters)
{
    // As few characters as it takes for the lines to fit in a text's width:
    // wrapped, the marks would leave the bars they mark.
    const std::string legend = "  " + words("Sparkline", "flagged");
    // The width shrinks by the excess on each pass, down to no less than MinimumSparklineWidth.
    // Each pass regroups the runs, and the heading may then name another count of runs a mark.
    std::size_t width = SparklineWidth;
    Sparkline line;
    std::string heading;
    while (true) {
        line = sparklineOf(runs, characters, width);
        // No runs give no bars, and so no lines.
        if (line.bars.empty())
            return {};
        const int perCharacter = static_cast<int>(line.runsPerCharacter);
        heading = (perCharacter > 1 ? words("Sparkline", "runs in order (%n runs a mark)", nullptr, perCharacter)
                                    : words("Sparkline", "runs in order")) +
                  ": ";
        const std::size_t wanted = shownWidth(heading) + shownWidth(line.bars) + shownWidth(legend);
        // At MinimumSparklineWidth the lines are given as they are, even when they are wider than
        // the text.
        if (wanted <= DefaultTextWidth || width <= MinimumSparklineWidth)
            break;
        width = std::max(MinimumSparklineWidth, width - (wanted - DefaultTextWidth));
    }
    std::vector<std::string> lines = {heading + line.bars};
    // The marks under the bars they mark, however many bytes a character
    // of the heading takes.
    if (!line.marks.empty())
        lines.push_back(std::string(shownWidth(heading), ' ') + line.marks + legend);
    return lines;
}
