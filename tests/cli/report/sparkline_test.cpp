#include <gtest/gtest.h>

#include "cli/output/wrapped_text.h"
#include "cli/report/sparkline.h"
#include "../words/marked_words.h"
#include "cli/words/shown_width.h"

namespace {

std::vector<RunRecord> runsOf(const std::vector<std::int32_t> &mhz, const std::vector<int> &flagged = {})
{
    std::vector<RunRecord> runs;
    for (std::size_t i = 0; i < mhz.size(); ++i) {
        RunRecord run;
        run.number = static_cast<int>(i) + 1;
        run.result.Mhz = mhz[i];
        for (int number : flagged)
            if (number == run.number)
                run.flags.push_back(RunFlag::Outlier);
        runs.push_back(run);
    }
    return runs;
}

}  // namespace

TEST(Sparkline, DrawsEachRunFromTheLowestToTheHighest)
{
    struct Case {
        std::vector<std::int32_t> mhz;
        std::vector<int> flagged;
        CharacterSet characters;
        std::size_t width;
        const char *bars, *marks;
        std::size_t runsPerCharacter;
    };
    const Case cases[] = {
        {{700, 800, 750}, {}, CharacterSet::Ascii, 60, "_@+", "", 1},
        {{700, 800, 750}, {}, CharacterSet::Utf8, 60, "▁█▅", "", 1},
        // All alike: the middle of the scale.
        {{750, 750}, {}, CharacterSet::Utf8, 60, "▄▄", "", 1},
        {{750}, {}, CharacterSet::Ascii, 60, "=", "", 1},
        // A mark under each flagged run, none after the last.
        {{700, 800, 750, 760}, {2, 3}, CharacterSet::Ascii, 60, "_@++", " ^^", 1},
        // Four runs in two characters: the medians 705 and 800, the second
        // marked for its flagged run.
        {{700, 710, 790, 810}, {4}, CharacterSet::Ascii, 2, "_@", " ^", 2},
        // Five in two: three to a character, the last holds two.
        {{700, 700, 700, 800, 800}, {}, CharacterSet::Ascii, 2, "_@", "", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.mhz));
        const Sparkline line = sparklineOf(runsOf(c.mhz, c.flagged), c.characters, c.width);
        EXPECT_EQ(line.bars, c.bars);
        EXPECT_EQ(line.marks, c.marks);
        EXPECT_EQ(line.runsPerCharacter, c.runsPerCharacter);
    }
}

TEST(Sparkline, FitsAThousandRunsInALineAndSaysHowManyAMark)
{
    std::vector<std::int32_t> mhz(1000, 750);
    mhz[999] = 800;
    const std::vector<std::string> lines = sparklineLines(runsOf(mhz, {1000}), CharacterSet::Ascii);
    ASSERT_EQ(lines.size(), 2u);
    // Within a text's width with the marks' legend, which wrapping would
    // part from the bars.
    EXPECT_EQ(lines[0].rfind("runs in order (26 runs a mark): ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[0].size(), std::string("runs in order (26 runs a mark): ").size() + 39);
    EXPECT_EQ(lines[1].size(), DefaultTextWidth) << lines[1];
    EXPECT_EQ(lines[1].back(), 'd') << "ends in 'flagged'";
    EXPECT_TRUE(sparklineLines({}, CharacterSet::Utf8).empty());
}

TEST(Sparkline, TheMarksStayUnderTheirRunsAfterATranslatedHeading)
{
    const MarkedWords translated;
    const std::vector<std::string> lines = sparklineLines(runsOf({700, 800, 750}, {2}), CharacterSet::Utf8);
    ASSERT_EQ(lines.size(), 2u);
    // The second of three bars, each one character.
    const std::size_t secondBar = shownWidth(lines[0]) - 2;
    EXPECT_EQ(shownWidth(lines[1].substr(0, lines[1].find('^'))), secondBar) << lines[0] << "\n" << lines[1];
}
