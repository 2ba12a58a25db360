#pragma once

#include "cli/command_line/command_list.h"
#include "cli/measure/measure_environment.h"

// Adds every command of the program to the list, in the order the help and
// the completions give them; a command is added here, and nowhere else.
// Each takes what it needs of the environment, which none keeps a hold on:
// the order of the commands is the help's, never one that construction
// needs. standardInputClosed: as holdClosedStandardStreams() found it.
void addProgramCommands(CommandList &commands, const MeasureEnvironment &environment, bool standardInputClosed);
