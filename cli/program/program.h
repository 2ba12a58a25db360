#pragma once

#include "cli/measure/measure_environment.h"

// The program's start for a main(): holds closed standard streams, sets the
// extended precision, blocks the signals and starts their thread before any
// other thread starts, makes the Qt Core application and takes decimal
// points whatever the locale, then runs the command the arguments ask for,
// the measurement in the environment. Returns the exit code.
int programMain(int argc, char **argv, MeasureEnvironment environment);
