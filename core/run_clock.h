#pragma once

#include <cstdint>

#include "core/day_fraction.h"
#include "core/local_time_source.h"

// The counting loop: one reading, one comparison, one increment. The reading
// that ends the loop is not counted.
template <class TimeOfDay>
std::int64_t countReadingsBefore(TimeOfDay &source, Extended stopTime)
{
    std::int64_t iterations = 0;
    while (greaterThan(stopTime, extendedFromDouble(dayFraction(source.now()))))
        ++iterations;
    return iterations;
}

// What a run needs of a clock: the start reading and the counting loop. The
// loop sits behind the one virtual call so that each reading stays inline.
class RunClock {
public:
    virtual ~RunClock() = default;
    virtual double startReading() = 0;
    virtual std::int64_t countReadingsBefore(Extended stopTime) = 0;
};

template <class TimeOfDay>
class RunClockOver final : public RunClock {
public:
    explicit RunClockOver(TimeOfDay source = TimeOfDay()) : source(source) {}

    double startReading() override { return dayFraction(source.start()); }
    std::int64_t countReadingsBefore(Extended stopTime) override
    {
        // A local copy lets the compiler keep the start values in registers
        // across the clock calls.
        TimeOfDay local = source;
        return ::countReadingsBefore(local, stopTime);
    }

private:
    TimeOfDay source;
};

using SystemRunClock = RunClockOver<SystemTimeOfDay>;
