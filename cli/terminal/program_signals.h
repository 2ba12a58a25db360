#pragma once

#include <csignal>
#include <functional>

// SIGINT and SIGTERM end a measurement through one thread that waits for
// them, so the counting loop never checks for them; the same thread hears
// of a resized terminal (SIGWINCH). Block them first, before any other
// thread starts, so that every thread inherits the block; a termination
// signal the process was started with ignored stays ignored.
sigset_t blockProgramSignals();

// Starts the thread: onTermination(signal) must end the process;
// onResize runs for each SIGWINCH.
void watchProgramSignals(const sigset_t &watched, std::function<void(int)> onTermination,
                         std::function<void()> onResize);
