/*
 * Checks that wrappedText breaks long lines only at blanks and measures width in characters shown.
 * Continuation lines are indented two past the line's own leading blanks, or set under an option's
 * description. A second test checks that wrapping keeps every word and every line fits the width.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/output/wrapped_text.h"
#include "cli/words/shown_width.h"

TEST(WrappedText, BreaksLongLinesAtBlanksOnly)
{
    struct Case {
        const char *name;
        const char *text;
        std::size_t width;
        const char *wrapped;
    };
    // In the hanging case, "  runs vary by a" is two blanks plus 14 characters: exactly the width
    // of 16.
    const Case cases[] = {
        {"fits", "a short line\nanother", 20, "a short line\nanother"},
        {"hanging", "warning: the runs vary by a lot", 16, "warning: the\n  runs vary by a\n  lot"},
        {"in a list", "  an item of many words", 14, "  an item of\n    many words"},
        {"an option's description", "  -n, --runs <N>   Number of runs, 1 to 1000", 38,
         "  -n, --runs <N>   Number of runs, 1\n                   to 1000"},
        // Measured in the characters shown: 16 Cyrillic letters are 32 bytes.
        {"Cyrillic", "прогон завершён успешно", 16, "прогон завершён\n  успешно"},
        {"a word wider than the line", "see /a/very/long/path/name here", 10, "see\n  /a/very/long/path/name\n  here"},
        {"a sign stays with its figure", "share 99.9 % now", 11, "share\n  99.9 %\n  now"},
        {"a dash stays at the end", "one two — three", 9, "one two —\n  three"},
        // A short reference in brackets is one word, kept with the one before.
        {"a short bracketed group", "a script of the shell (completion --help).", 36,
         "a script of the\n  shell (completion --help)."},
        {"a long bracketed group", "runs (1 of 5 lost time to other work)", 21,
         "runs (1 of 5 lost\n  time to other work)"},
        {"the last newline kept", "one two three\n", 8, "one two\n  three\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(wrappedText(c.text, c.width), c.wrapped) << c.name;
}

TEST(WrappedText, KeepsEveryWordAndEachLineWithinTheWidth)
{
    const std::string text = "skoroschet-cli: предупреждение: машина занята (1 из 5 прогонов потеряли время ЦП "
                             "из-за другой работы или гипервизора): остановите другую работу и повторите";
    // Every line must fit. At 30, the longest words, of 15 characters, still fit with the indent.
    for (std::size_t width : {30, 40, 80, 120}) {
        const std::string wrapped = wrappedText(text, width);
        std::istringstream lines(wrapped);
        std::string line, words;
        while (std::getline(lines, line)) {
            EXPECT_LE(shownWidth(line), width) << line;
            // Joining the lines, each stripped of its leading blanks, with one blank must give
            // back the text. So a break replaces exactly one blank and adds nothing else.
            words += (words.empty() ? "" : " ") + line.substr(line.find_first_not_of(' '));
        }
        EXPECT_EQ(words, text) << width;
    }
}
