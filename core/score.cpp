/*
 * Scores a run and averages scores in the x87 extended format. Elsewhere both are handed to the
 * software model, so the results agree bit for bit.
 */
#include "core/score.h"

#include "core/extended.h"

#if SKOROSCHET_X87

std::int64_t scoreMhz(std::int64_t iterations)
{
    // Widening the exact single-precision figures to extended changes nothing.
    const Extended quotient = static_cast<Extended>(iterations) / static_cast<Extended>(ReferenceCountAsSingle);
    const Extended product = quotient * static_cast<Extended>(ReferenceMhzAsSingle);
    // The integer rounding ignores the rounding mode, so a score does not depend on what mode the
    // control word holds.
    return roundHalfEven(product);
}

std::int64_t averageMhz(std::int64_t sum, std::uint64_t count)
{
    // Zero runs average to 0 rather than dividing by zero.
    if (count == 0)
        return 0;
    const Extended quotient = static_cast<Extended>(sum) / static_cast<Extended>(count);
    return roundHalfEven(quotient);
}
#else
std::int64_t scoreMhz(std::int64_t iterations)
{
    return softScoreMhz(iterations);
}

std::int64_t averageMhz(std::int64_t sum, std::uint64_t count)
{
    return softAverageMhz(sum, count);
}
#endif
