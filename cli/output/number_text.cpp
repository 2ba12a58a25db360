/*
 * Formats numbers through snprintf into a fixed buffer and strips the minus sign from any result
 * that prints as zero. wordsCount maps a 64-bit figure to an int count of the same plural form.
 * headedList writes a heading followed by indented items, or the word for none.
 */
#include "cli/output/number_text.h"

#include <cstdio>
#include <limits>

#include "cli/words/words.h"

namespace {

std::string printed(const char *format, int precision, double value)
{
    // snprintf writes at most 400 bytes, terminator included, so longer output is cut off rather
    // than overrunning the buffer.
    char text[400];
    std::snprintf(text, sizeof text, format, precision, value);
    return text;
}

// A value that rounds to zero is shown without a minus: "-0.00 %" reads as
// a loss where there is none.
std::string withoutNegativeZero(std::string text, const char *positiveSign)
{
    // The text must start with a minus, have no nonzero digit and have at least one zero: "-0.00"
    // becomes "0.00", or "+0.00" when signed, while "-inf" and "-nan" hold no zero and are kept.
    if (text.size() > 1 && text[0] == '-' && text.find_first_of("123456789") == std::string::npos &&
        text.find_first_of("0") != std::string::npos)
        text.replace(0, 1, positiveSign);
    return text;
}

}  // namespace

std::string fixedText(double value, int decimals)
{
    return withoutNegativeZero(printed("%.*f", decimals, value), "");
}

std::string signedFixedText(double value, int decimals)
{
    return withoutNegativeZero(printed("%+.*f", decimals, value), "+");
}

std::string significantText(double value, int digits)
{
    return printed("%.*g", digits, value);
}

std::string percentText(double share, int decimals)
{
    return fixedText(share * 100.0, decimals) + " %";
}

int wordsCount(std::int64_t figure)
{
    if (figure < 0)
        return 0;
    // Beyond an int, the figure keeps its last two digits plus 100: 5000000021 gives 121, which
    // has the same ending as 21.
    return static_cast<int>(figure <= std::numeric_limits<int>::max() ? figure : figure % 100 + 100);
}

std::string headedList(const std::string &heading, const std::vector<std::string> &items)
{
    // Without items, the result is the heading, a blank, the words for none and a line end.
    std::string text = heading + (items.empty() ? " " + words("ReportFields", "none") + "\n" : "\n");
    for (const std::string &item : items)
        text += "  " + item + "\n";
    return text;
}
