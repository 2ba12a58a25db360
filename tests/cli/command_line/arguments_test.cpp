#include <gtest/gtest.h>

#include "cli/command_line/arguments.h"

TEST(Arguments, BytesThatAreNotUtf8SurviveTheRoundTrip)
{
    for (const std::string bytes : {"plain", "отчёт.json", "bad\xff\xc3(\x80name", "\xed\xa0\x80 surrogate"}) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(bytesFromArgument(argumentFromBytes(bytes)), bytes);
    }
    EXPECT_EQ(printableArgument(argumentFromBytes("a\xff\tb")), "a\\xFF\\x09b");
    EXPECT_EQ(printableArgument(argumentFromBytes("отчёт")), "отчёт");
    // A character of each UTF-8 length, written back byte for byte.
    EXPECT_EQ(printableText("a\u00e9\u20ac\U0001F600"), "a\u00e9\u20ac\U0001F600");
}

TEST(Arguments, NoOverlongFormOrControlReachesAMessage)
{
    struct Case {
        std::string bytes;
        const char *shown;
    };
    const Case cases[] = {
        // "/" and NUL in overlong forms, which a lax decoder takes for them.
        {"\xC0\xAF", "\\xC0\\xAF"},
        {"\xE0\x80\xAF", "\\xE0\\x80\\xAF"},
        {"\xC0\x80", "\\xC0\\x80"},
        // A surrogate, and past U+10FFFF.
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        // ESC, DEL and the C1 control CSI, which some terminals obey.
        {"a\x1b[2Jb\x7f", "a\\x1B[2Jb\\x7F"},
        {"\xC2\x9B" "2J", "\\xC2\\x9B2J"},
        // A character cut short at the end.
        {"ab\xE2\x82", "ab\\xE2\\x82"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(shownArgument(argumentFromBytes(c.bytes)), c.shown);
        EXPECT_EQ(printableText(c.bytes), c.shown);
        EXPECT_EQ(bytesFromArgument(argumentFromBytes(c.bytes)), c.bytes);
    }
}

TEST(Arguments, ACutArgumentGivesItsLengthInBytes)
{
    // 60 Cyrillic letters of two bytes each, and 30 emoji of four (two
    // UTF-16 units each): the length is the bytes given.
    std::string cyrillic, emoji;
    for (int i = 0; i < 60; ++i)
        cyrillic += "ж";
    for (int i = 0; i < 30; ++i)
        emoji += "\xF0\x9F\x98\x80";
    std::string first40;
    for (int i = 0; i < 40; ++i)
        first40 += "ж";
    EXPECT_EQ(shownArgument(argumentFromBytes(cyrillic)), first40 + "... (120 bytes)");
    EXPECT_EQ(shownArgument(argumentFromBytes(emoji + emoji)), emoji + std::string(emoji, 0, 40) + "... (240 bytes)");
}
