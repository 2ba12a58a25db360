#include "core/local_time_source.h"

// Reads the real-time clock once and turns its local hour, minute and second, plus whole
// milliseconds of the nanoseconds, into milliseconds since local midnight.
std::int64_t SystemClocks::localMillisecondsSinceMidnight() const
{
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return local.tm_hour * 3'600'000LL + local.tm_min * 60'000LL + local.tm_sec * 1'000LL +
           now.tv_nsec / 1'000'000;
}
