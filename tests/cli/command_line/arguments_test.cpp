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
}
