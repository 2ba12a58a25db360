#pragma once

#include <csignal>

class Console;

// SIGINT and SIGTERM end a measurement through one thread that waits for
// them, so the counting loop never checks for them. Block them first, before
// any other thread starts, so that every thread inherits the block; a signal
// the process was started with ignored stays ignored.
sigset_t blockTerminationSignals();

// Exits with 128 + the signal's number when one arrives.
void exitOnTerminationSignals(const sigset_t &watched, Console &console);
