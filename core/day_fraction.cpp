#include "core/day_fraction.h"

Extended stopTimeAfter(double startReading)
{
    return static_cast<Extended>(startReading) + RunLength;
}
