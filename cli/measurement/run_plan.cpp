#include "cli/measurement/run_plan.h"

std::string RunPlan::countedRunName(int number) const
{
    return "run " + std::to_string(number) + "/" + std::to_string(countedRuns());
}
