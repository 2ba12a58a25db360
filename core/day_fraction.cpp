/*
 * Computes a run's stop time as the start reading widened to extended plus RunLength, with one
 * rounding to 64 bits.
 */
#include "core/day_fraction.h"

Extended stopTimeAfter(double startReading)
{
#if SKOROSCHET_X87
    return static_cast<Extended>(startReading) + RunLength;
#else
    return softStopTimeAfter(startReading);
#endif
}
