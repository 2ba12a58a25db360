/*
 * Fills the list with the measure, compare, check and completion commands, each built from its
 * share of the environment or from whether standard input was closed; the completion command
 * receives the list itself.
 */
#include "cli/program/program_commands.h"

#include "cli/check/check_command.h"
#include "cli/compare/compare_command.h"
#include "cli/completion/completion_command.h"
#include "cli/measure/measure_command.h"

void addProgramCommands(CommandList &commands, const MeasureEnvironment &environment, bool standardInputClosed)
{
    commands.add<MeasureCommand>(environment);
    commands.add<CompareCommand>(standardInputClosed);
    commands.add<CheckCommand>(environment.files, environment.makeEvidence, environment.allowedCpus());
    commands.add<CompletionCommand>(commands);
}
