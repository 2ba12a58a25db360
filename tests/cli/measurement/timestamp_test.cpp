/*
 * Checks that a moment is written as local ISO 8601 time with its zone's offset. Where that offset
 * has no ISO 8601 form, it falls back to UTC with a Z. A scoped guard sets TZ for each case and
 * puts the old value back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "cli/measurement/timestamps.h"

namespace {

// Sets TZ for the test and restores it after.
class TimeZone {
public:
    explicit TimeZone(const char *zone)
    {
        // An unset TZ leaves previous empty, so the destructor unsets TZ rather than setting it to
        // an empty zone. A TZ that was set but empty is unset as well.
        if (const char *old = std::getenv("TZ"))
            previous = old;
        setenv("TZ", zone, 1);
        // tzset makes the C library read TZ again; without it, local time could keep the zone it
        // read before.
        tzset();
    }
    ~TimeZone()
    {
        if (previous.empty())
            unsetenv("TZ");
        else
            setenv("TZ", previous.c_str(), 1);
        tzset();
    }

private:
    std::string previous;
};

}  // namespace

TEST(Timestamps, LocalWithItsOffsetOrElseUtc)
{
    const std::time_t moment = 1'797'400'213;  // 2026-12-16T05:50:13Z
    struct Case {
        const char *zone;
        const char *stamp;
    };
    const Case cases[] = {
        {"UTC0", "2026-12-16T05:50:13+00:00"},    {"MSK-3", "2026-12-16T08:50:13+03:00"},
        {"NST3:30", "2026-12-16T02:20:13-03:30"}, {"XYZ-25", "2026-12-16T05:50:13Z"},  // +25:00 has no ISO 8601 form
        {"LMT-2:30:17", "2026-12-16T05:50:13Z"},                                       // nor an offset with seconds
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.zone);
        // The guard lives for one iteration only, so each case sees its own zone, and the zone is
        // restored before the next case sets another.
        const TimeZone zone(c.zone);
        EXPECT_EQ(localIsoTimestamp(moment), c.stamp);
    }
    // Checked outside any guard, under whatever TZ the process had, since the UTC form does not
    // depend on it.
    EXPECT_EQ(utcIsoTimestamp(moment), "2026-12-16T05:50:13Z");
}
