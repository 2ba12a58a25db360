#include <gtest/gtest.h>

#include "cli/words/words.h"

TEST(Filled, PutsEachValueWhereItsNumberStands)
{
    struct Case {
        const char *text;
        std::initializer_list<std::string> values;
        const char *expected;
    };
    const Case cases[] = {
        {"run %1 of %2", {"3", "7"}, "run 3 of 7"},
        // A translation may put the figures in its own order.
        {"%2: прогон %1", {"3", "7"}, "7: прогон 3"},
        // The lowest number present takes the first value, as Qt's arg() does.
        {"%3 and %5", {"a", "b"}, "a and b"},
        {"%1 and %1", {"x"}, "x and x"},
        // A value is not read again for place holders.
        {"%1 then %2", {"%2", "y"}, "%2 then y"},
        // Too few values leave the rest as written; a lone % stays.
        {"%1 %2 100 %", {"a"}, "a %2 100 %"},
        {"%10 %9", {"ten", "nine"}, "nine ten"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(filled(c.text, c.values), c.expected) << c.text;
}

TEST(Words, TheEnglishStandsWithoutALookup)
{
    EXPECT_EQ(words("Context", "as written"), "as written");
    EXPECT_EQ(words("Context", "%n runs, %n left", nullptr, 4), "4 runs, 4 left");
}

TEST(Words, GoesThroughTheInstalledLookup)
{
    installWordsLookup([](const char *context, const char *text, const char *, int count) {
        return std::string(context) + "/" + text + "/" + std::to_string(count);
    });
    EXPECT_EQ(words("Warnings", "%n runs", nullptr, 2), "Warnings/%n runs/2");
    installWordsLookup(nullptr);
    EXPECT_EQ(words("Warnings", "plain"), "plain");
}

TEST(Words, InEnglishWhileAScopeForScriptsLives)
{
    installWordsLookup([](const char *, const char *, const char *, int) { return std::string("по-русски"); });
    {
        const WordsInEnglish forScripts;
        {
            const WordsInEnglish nested;
        }
        EXPECT_EQ(words("Context", "in English"), "in English");
        EXPECT_EQ(words("Context", "%n runs", nullptr, 3), "3 runs");
    }
    EXPECT_EQ(words("Context", "in English"), "по-русски");
    installWordsLookup(nullptr);
}

TEST(Words, TheEnglishPluralsServeWhereverTheEnglishStands)
{
    installEnglishPluralsLookup([](const char *, const char *, const char *, int count) {
        return count == 1 ? std::string("1 run") : std::to_string(count) + " runs";
    });
    EXPECT_EQ(words("Context", "%n runs", nullptr, 1), "1 run");
    installWordsLookup([](const char *, const char *, const char *, int) { return std::string("по-русски"); });
    EXPECT_EQ(words("Context", "%n runs", nullptr, 1), "по-русски");
    {
        const WordsInEnglish forScripts;
        EXPECT_EQ(words("Context", "%n runs", nullptr, 1), "1 run");
        // A text without a count is not a plural's to give.
        EXPECT_EQ(words("Context", "in English"), "in English");
    }
    installWordsLookup(nullptr);
    installEnglishPluralsLookup(nullptr);
}
