#pragma once

#include <csignal>
#include <functional>

class Console;

// SIGINT, SIGTERM and SIGHUP end the program through one thread that waits
// for them, so that no other thread is ever interrupted by them, whatever
// it is doing: counting, or waiting in a read or an open that may never
// return. The same thread hears of a resized terminal (SIGWINCH). Block
// them first, before any other thread starts, so that every thread
// inherits the block; a termination signal the process was started with
// ignored (nohup) stays ignored.
sigset_t blockProgramSignals();

// Starts the thread. A termination signal runs the termination action,
// then ends the process with 128 + the signal's number, the progress line
// wiped; a second one while the action runs ends it at once. A resize runs
// the resize action.
void watchProgramSignals(const sigset_t &watched, Console &console);

// What a termination signal does before the process ends (writes what the
// program owes, removes what it must not leave). Each call replaces the
// last; an empty one does nothing.
void setTerminationAction(std::function<void(int signal)> action);
void setResizeAction(std::function<void()> action);
