#include <gtest/gtest.h>

#include "cli/output/html/html_text.h"
#include "cli/output/html/svg_chart.h"

TEST(HtmlText, EscapesWhatCouldEndAnElementOrAnAttribute)
{
    EXPECT_EQ(escapedHtml("<script>alert('1' & \"2\")</script>"),
              "&lt;script&gt;alert(&#39;1&#39; &amp; &quot;2&quot;)&lt;/script&gt;");
    // Bytes that are not UTF-8 become U+FFFD rather than spoil the page.
    EXPECT_EQ(escapedHtml("host\xff"), "host\xEF\xBF\xBD");
}

TEST(SvgChart, TicksAreRoundAndHoldTheRange)
{
    struct Case {
        double low, high;
        int most;
        double first, step;
        int count;
        const char *firstLabel;
    };
    // The finest of 1, 2 and 5 times a power of ten that needs no more
    // than the ticks allowed: 645 to 751 in steps of 20 would take 7.
    const Case cases[] = {
        {645, 751, 6, 600, 50, 5, "600"},
        {645, 751, 7, 640, 20, 7, "640"},
        {119000, 121400, 6, 119000, 500, 6, "119000"},
        {741, 758, 7, 740, 5, 5, "740"},
        {1, 1000, 8, 0, 200, 6, "0"},
        {-1, 3.33, 7, -1, 1, 6, "-1"},
        {0.12, 0.31, 6, 0.1, 0.05, 6, "0.10"},
        // No width: widened by 1 % around the value.
        {750, 750, 6, 740, 5, 5, "740"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + " to " + std::to_string(c.high));
        const Ticks ticks = roundTicks(c.low, c.high, c.most);
        EXPECT_NEAR(ticks.first, c.first, 1e-9);
        EXPECT_NEAR(ticks.step, c.step, 1e-9);
        EXPECT_EQ(ticks.count, c.count);
        EXPECT_LE(ticks.count, c.most);
        EXPECT_LE(ticks.first, c.low);
        EXPECT_GE(ticks.last() + 1e-9, c.high);
        EXPECT_EQ(ticks.label(ticks.first), c.firstLabel);
    }
}
