/*
 * Checks that fixedText and signedFixedText round to the given number of decimals and show no
 * minus on a value that rounds to zero. The signed form gives such a value a plus.
 */
#include <gtest/gtest.h>

#include "cli/output/number_text.h"

TEST(NumberText, ShowsNoMinusOnAValueThatRoundsToZero)
{
    struct Case {
        double value;
        int decimals;
        const char *fixed;
        const char *signedFixed;
    };
    // -0.005001 lies just past half a hundredth, so it rounds to -0.01 and keeps its minus.
    const Case cases[] = {
        {-0.001, 2, "0.00", "+0.00"},
        {-0.0, 1, "0.0", "+0.0"},
        {0.004, 2, "0.00", "+0.00"},
        {-0.005001, 2, "-0.01", "-0.01"},
        {-0.5, 2, "-0.50", "-0.50"},
        {-10.0, 0, "-10", "-10"},
        {3.14159, 2, "3.14", "+3.14"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(fixedText(c.value, c.decimals), c.fixed) << c.value;
        EXPECT_EQ(signedFixedText(c.value, c.decimals), c.signedFixed) << c.value;
    }
}
