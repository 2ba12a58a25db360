/*
 * Builds a counted run's label, "run 5/8", from the translated words and countedRuns().
 */
#include "cli/measurement/run_plan.h"

#include "cli/words/words.h"

std::string RunPlan::countedRunName(int number) const
{
    return filled(words("Measurement", "run %1/%2"), {std::to_string(number), std::to_string(countedRuns())});
}
